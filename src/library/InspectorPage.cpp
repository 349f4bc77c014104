/*
 * Shows one inspector list as a tree, keeps the flat node list it was built from, and turns the
 * user's actions into signals. setNodes makes one NodeItem per node and records it in m_items, so
 * a node's index leads to its item and an item's kIndexRole data leads back to its node.
 * Selection, search and the context menu all work through that index. Double clicks on leaves and
 * the menu's insert action emit insertRequested, and the help action emits helpRequested. Dragging
 * hands the node's text over in the page's own MIME format.
 */
#include "InspectorPage.h"

#include "InspectorTree.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Role under which an item reports its index in m_nodes.
constexpr int kIndexRole = Qt::UserRole + 1;

// A node of a list keeps its index in the list and draws its icon from whether it has children,
// so that filling a tree of thousands of nodes stores no data of its own per item.
class NodeItem : public QTreeWidgetItem
{
public:
    NodeItem(qsizetype index, const QIcon *icons) : m_index(index), m_icons(icons) {}
    NodeItem(QTreeWidgetItem *parent, qsizetype index, const QIcon *icons)
        : QTreeWidgetItem(parent), m_index(index), m_icons(icons)
    {
    }

    // The icon follows childCount each time it is asked for: slot 0 for a node with children, slot
    // 1 for a leaf.
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::DecorationRole)
            return m_icons[childCount() > 0 ? 0 : 1];
        if (column == 0 && role == kIndexRole)
            return qlonglong(m_index);
        return QTreeWidgetItem::data(column, role);
    }

private:
    qsizetype m_index;
    // Points at the page's m_icons, which lives as long as the tree that holds the items.
    const QIcon *m_icons;
};

// A style makes a new icon, reading and decoding its image files again, each time it is asked
// for one, and that reading costs more than filling the tree. The pair is asked for once per style
// and kept on the style itself, so that it goes with the style and a new style is asked afresh.
QList<QIcon> nodeIcons(QStyle *style)
{
    static const char *const kProperty = "tessamarkInspectorNodeIcons";
    const QVariant kept = style->property(kProperty);
    // A style without the property gives an invalid variant, so the icons are made only on the
    // first call for each style.
    if (kept.isValid())
        return kept.value<QList<QIcon>>();
    const QList<QIcon> icons{style->standardIcon(QStyle::SP_DirIcon), style->standardIcon(QStyle::SP_FileIcon)};
    style->setProperty(kProperty, QVariant::fromValue(icons));
    return icons;
}

// The tree hands a dragged node over as its text in a format of its own, so that only the
// editor's drop handler that knows it takes the node.
class NodeTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    QStringList mimeTypes() const override { return {InspectorPage::dragFormat()}; }
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        if (items.isEmpty())
            return nullptr;
        auto *data = new QMimeData;
        // Only the first item's text goes into the data.
        data->setData(InspectorPage::dragFormat(), items.first()->text(0).toUtf8());
        return data;
    }
    // The tree takes no drops and serves only as a drag source.
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
};

} // namespace

InspectorPage::InspectorPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InspectorPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_lists = new QComboBox(this);
    m_lists->setObjectName(QStringLiteral("InspectorComboBox"));
    m_lists->addItems(InspectorTree::listCaptions());
    column->addWidget(m_lists);
    m_tree = new NodeTree(this);
    m_tree->setObjectName(QStringLiteral("InspectorTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setExpandsOnDoubleClick(true);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(m_tree, 1);

    // activated is emitted only for the user's choice, so setListIndex does not raise listChosen.
    connect(m_lists, &QComboBox::activated, this, &InspectorPage::listChosen);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { nodeDoubleClicked(item); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &InspectorPage::openContextMenu);
}

QString InspectorPage::dragFormat()
{
    return QStringLiteral("application/x-tessamark-inspector-node");
}

int InspectorPage::listIndex() const
{
    return m_lists->currentIndex();
}

void InspectorPage::setListIndex(int index)
{
    if (index >= 0 && index < m_lists->count())
        m_lists->setCurrentIndex(index);
}

void InspectorPage::setNodes(const QList<IndentedTree::Node> &nodes, bool expandFirst)
{
    m_nodes = nodes;
    // Painting stays off while the items are made, and the roots are added in one call.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_items.clear();
    m_items.reserve(nodes.size());
    // Copied into the member array before any item is made, because every item keeps a pointer to
    // it.
    const QList<QIcon> icons = nodeIcons(style());
    m_icons[0] = icons[0];
    m_icons[1] = icons[1];
    QList<QTreeWidgetItem *> roots;
    std::vector<QTreeWidgetItem *> parents; // the open node of every level
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const int level = nodes[i].level;
        // Cutting the stack to the node's level leaves its parent at the back. For levels 0, 1, 1,
        // 0 the second level-1 node cuts back to the level-0 node and hangs under it, and the last
        // node empties the stack and becomes a root. This relies on each level being at most one
        // deeper than the node before, as IndentedTree::read requires.
        parents.resize(level);
        auto *item = parents.empty() ? new NodeItem(i, m_icons) : new NodeItem(parents.back(), i, m_icons);
        if (parents.empty())
            roots.append(item);
        item->setText(0, nodes[i].text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        parents.push_back(item);
        // m_items[i] is the item of node i, which selectNode relies on.
        m_items.push_back(item);
    }
    m_tree->addTopLevelItems(roots);
    if (expandFirst && !roots.isEmpty())
        roots.first()->setExpanded(true);
    m_tree->setUpdatesEnabled(true);
}

qsizetype InspectorPage::selectedIndex() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // An item can stay current after being deselected, so both conditions are checked.
    return item && item->isSelected() ? item->data(0, kIndexRole).toLongLong() : -1;
}

QString InspectorPage::selectedText() const
{
    const qsizetype index = selectedIndex();
    return index >= 0 ? m_nodes[index].text : QString();
}

bool InspectorPage::selectedHasChildren() const
{
    return IndentedTree::hasChildren(m_nodes, selectedIndex());
}

void InspectorPage::selectNode(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_items.size()))
        return;
    QTreeWidgetItem *item = m_items[index];
    // Every ancestor is opened so the item is visible before it is scrolled to.
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    m_tree->setCurrentItem(item);
    item->setSelected(true);
    TreeChange();
}

bool InspectorPage::SearchTagInspector(const QString &text)
{
    const qsizetype index = InspectorTree::find(m_nodes, text);
    if (index < 0)
        return false;
    selectNode(index);
    m_tree->setFocus();
    return true;
}

void InspectorPage::TreeChange()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    // Rows are taken as about 30 pixels. A tree 300 pixels high gives 10 steps, so up to nine
    // visible rows above the node are walked and the row reached goes to the top. A tree under 15
    // pixels high is not scrolled.
    const int steps = qRound(m_tree->height() / 30.0);
    if (steps <= 0)
        return;
    QTreeWidgetItem *top = item;
    for (int n = 1; n < steps; ++n) {
        QTreeWidgetItem *above = m_tree->itemAbove(top);
        if (!above)
            break;
        top = above;
    }
    m_tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void InspectorPage::setDocumentOpen(bool open)
{
    m_documentOpen = open;
}

void InspectorPage::setPageFolder(const QString &folder)
{
    m_pageFolder = folder;
}

QMenu *InspectorPage::createContextMenu()
{
    auto *menu = new QMenu(this);
    const QString text = selectedText();
    // A node that is no tag gives an empty page name, which pagePath rejects, so help is disabled
    // for it.
    const bool hasPage = !InspectorTree::pagePath(m_pageFolder, InspectorTree::pageName(text)).isEmpty();
    QAction *help = menu->addAction(QStringLiteral("Справка по тегу"), this, [this] { emit helpRequested(); });
    help->setObjectName(QStringLiteral("IPMHelp"));
    help->setEnabled(hasPage);
    menu->addSeparator();
    QAction *collapse = menu->addAction(QStringLiteral("Свернуть узел"), this, [this] {
        if (QTreeWidgetItem *item = m_tree->currentItem())
            item->setExpanded(false);
    });
    collapse->setObjectName(QStringLiteral("IPMCollapse"));
    QAction *expand = menu->addAction(QStringLiteral("Развернуть узел"), this, [this] {
        if (QTreeWidgetItem *item = m_tree->currentItem())
            item->setExpanded(true);
    });
    expand->setObjectName(QStringLiteral("IPMExpand"));
    collapse->setEnabled(selectedIndex() >= 0);
    expand->setEnabled(selectedIndex() >= 0);
    menu->addSeparator();
    // The text is captured when the menu is built, so the action inserts the node that was
    // selected then.
    QAction *insert = menu->addAction(QStringLiteral("Вставить содержимое"), this, [this, text] {
        if (!text.isEmpty() || selectedIndex() >= 0)
            emit insertRequested(text);
    });
    insert->setObjectName(QStringLiteral("IPMInsertTag"));
    insert->setEnabled(m_documentOpen && selectedIndex() >= 0);
    return menu;
}

void InspectorPage::openContextMenu(const QPoint &pos)
{
    // The node under the mouse is the one the menu speaks of.
    if (QTreeWidgetItem *item = m_tree->itemAt(pos)) {
        m_tree->setCurrentItem(item);
        item->setSelected(true);
    }
    QMenu *menu = createContextMenu();
    // exec blocks until the menu closes, and the actions' handlers run inside it, so the menu is
    // deleted only afterwards.
    menu->exec(m_tree->viewport()->mapToGlobal(pos));
    delete menu;
}

void InspectorPage::nodeDoubleClicked(QTreeWidgetItem *item)
{
    // Nodes with children only open and close; leaves are snippets to insert.
    const qsizetype index = item->data(0, kIndexRole).toLongLong();
    // Parents need no handling here, because the tree opens and closes them on a double click by
    // itself.
    if (!IndentedTree::hasChildren(m_nodes, index))
        emit insertRequested(m_nodes[index].text);
}
