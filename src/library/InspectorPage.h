#pragma once

#include "IndentedTree.h"

#include <QIcon>
#include <QWidget>

#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The "Инспектор" page of the side panel: the list selector above the tree of the list it shows,
// and the tree's context menu. What a node does in the document is the glue's business: the page
// only says which node the author wants inserted or explained.
class InspectorPage : public QWidget
{
    Q_OBJECT

public:
    explicit InspectorPage(QWidget *parent = nullptr);

    // The MIME format of a node dragged from the tree; the data is its text, UTF-8.
    static QString dragFormat();

    QComboBox *listSelector() const { return m_lists; }
    QTreeWidget *tree() const { return m_tree; }
    int listIndex() const;
    // Selects a list without announcing it (restoring the stored choice).
    void setListIndex(int index);

    // Shows a list; its first root is expanded one level when asked.
    void setNodes(const QList<IndentedTree::Node> &nodes, bool expandFirst);
    const QList<IndentedTree::Node> &nodes() const { return m_nodes; }

    // The selected node's index in nodes(), -1 when none is selected.
    qsizetype selectedIndex() const;
    QString selectedText() const;
    bool selectedHasChildren() const;
    // Selects a node by its index in nodes() and brings it into view by TreeChange.
    void selectNode(qsizetype index);

    // Finds the node of a tag name, selects and shows it and gives the tree the focus; false when
    // the list has none.
    bool SearchTagInspector(const QString &text);
    // Scrolls so that the selected node stands about halfway down the tree.
    void TreeChange();

    // What the context menu enables: whether a document is open, and the folder whose pages count.
    void setDocumentOpen(bool open);
    void setPageFolder(const QString &folder);
    // The tree's context menu as it opens for the selected node; the caller owns it.
    QMenu *createContextMenu();

signals:
    // The list selector was changed by the author.
    void listChosen(int index);
    // A node is to be inserted into the document by the insertion rule.
    void insertRequested(const QString &item);
    // "Справка по тегу" for the selected node.
    void helpRequested();

private:
    void openContextMenu(const QPoint &pos);
    void nodeDoubleClicked(QTreeWidgetItem *item);

    QComboBox *m_lists;
    QTreeWidget *m_tree;
    QList<IndentedTree::Node> m_nodes;
    std::vector<QTreeWidgetItem *> m_items;
    // The icons of a node with children and of a leaf, shared by every item.
    QIcon m_icons[2];
    bool m_documentOpen = false;
    QString m_pageFolder;
};
