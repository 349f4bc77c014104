/*
 * Shows SymbolTree's groups as a one-column tree above a fixed-height web preview and turns user
 * actions on leaves into insertions. Mouse clicks and navigation-key releases both go through
 * showPreview, which looks the item up in m_nodes to find its node. A double click turns the
 * item's text into a reference and emits insertRequested only when that reference is not empty,
 * that is, for leaves. Drags copy out of the tree, and the drop target asks currentReference for
 * the text.
 */
#include "SymbolsPage.h"

#include "WebView.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewHeight = 25;

} // namespace

SymbolsPage::SymbolsPage(QWidget *parent)
    : QWidget(parent), m_tree(new QTreeWidget(this)), m_preview(new WebView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tree->setObjectName(QStringLiteral("TreeViewSniperSymbol"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    // The tree is only ever a source: a drop copies a reference and never takes the node away.
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setDefaultDropAction(Qt::CopyAction);
    // The whole tree is filled before the event filter and signals are attached, with each item
    // mapped to its node as it is made.
    fill(nullptr, SymbolTree::groups());
    m_tree->installEventFilter(this);
    layout->addWidget(m_tree, 1);

    m_preview->setObjectName(QStringLiteral("PreWBSymbol"));
    m_preview->setFixedHeight(kPreviewHeight);
    m_preview->setScrollBarsEnabled(false);
    m_preview->setContextMenuEnabled(false);
    layout->addWidget(m_preview);

    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { showPreview(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString reference = SymbolTree::reference(item->text(0));
        if (!reference.isEmpty())
            emit insertRequested(reference);
    });
}

void SymbolsPage::fill(QTreeWidgetItem *parent, const QList<SymbolTree::Node> &nodes)
{
    for (const SymbolTree::Node &node : nodes) {
        auto *item = parent ? new QTreeWidgetItem(parent, {node.text}) : new QTreeWidgetItem(m_tree, {node.text});
        // The pointer refers into the static list from SymbolTree::groups(), so it stays valid for
        // the whole run.
        m_nodes.insert(item, &node);
        fill(item, node.children);
    }
}

QString SymbolsPage::currentReference() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? SymbolTree::reference(item->text(0)) : QString();
}

void SymbolsPage::showPreview(QTreeWidgetItem *item)
{
    // Null or unknown items map to no node and leave the preview as it was.
    if (const SymbolTree::Node *node = m_nodes.value(item))
        m_preview->writeHtml(SymbolTree::previewHtml(*node));
}

bool SymbolsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Moving through the tree with the keys shows the node reached, once the key is let go.
    if (watched == m_tree && event->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            showPreview(m_tree->currentItem());
            break;
        default:
            break;
        }
    }
    // The filter only watches: it returns the base result, so the tree still moves its current
    // item on the key.
    return QWidget::eventFilter(watched, event);
}
