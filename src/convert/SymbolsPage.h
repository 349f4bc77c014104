#pragma once

#include <QHash>
#include <QWidget>

#include "SymbolTree.h"

class QTreeWidget;
class QTreeWidgetItem;
class WebView;

// The "Символы" page of the side panel: the fixed tree of named character entities with a
// one-line rendered preview of the selected node. It only offers references; the main window
// decides where they go.
class SymbolsPage : public QWidget
{
    Q_OBJECT

public:
    // Builds the tree from SymbolTree::groups(), collapsed, with an empty preview strip.
    explicit SymbolsPage(QWidget *parent = nullptr);

    // The tree drags start from; the editor accepts a drag only when it comes from here.
    QTreeWidget *tree() const { return m_tree; }
    // What a drop of the dragged (current) node inserts; empty for a group node.
    QString currentReference() const;
    // Shows a node in the preview strip as the browser renders it.
    void showPreview(QTreeWidgetItem *item);

signals:
    // A leaf was double-clicked: its reference should replace the document's selection.
    void insertRequested(const QString &reference);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(QTreeWidgetItem *parent, const QList<SymbolTree::Node> &nodes);

    QTreeWidget *m_tree;
    WebView *m_preview;
    QHash<const QTreeWidgetItem *, const SymbolTree::Node *> m_nodes;
};
