/*
 * Presents a ProjectTree to Qt views as a two-column item model and carries drags of nodes inside
 * it. Each index stores its node as the internal pointer, and the two columns show the two parts
 * of the node text. change() wraps every edit in a model reset. A drop never moves anything here:
 * it only emits moveRequested with the dragged node and the target, and the receiver does the
 * move.
 */
#include "ProjectTreeModel.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QMimeData>
#include <QStyle>

namespace {

const QString kMime = QStringLiteral("application/x-tessamark-project-node");

} // namespace

ProjectTreeModel::ProjectTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void ProjectTreeModel::change(const std::function<void(ProjectTree &)> &edit)
{
    // The whole model is reset, so any index kept from before an edit no longer names a node
    // afterwards.
    beginResetModel();
    edit(m_tree);
    endResetModel();
}

ProjectTree::Node *ProjectTreeModel::node(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<ProjectTree::Node *>(index.internalPointer()) : nullptr;
}

QModelIndex ProjectTreeModel::indexOf(const ProjectTree::Node *node) const
{
    if (!node || !node->parent)
        return {};
    // row() searches the siblings, so building an index costs time in proportion to the number of
    // siblings.
    return createIndex(node->row(), 0, const_cast<ProjectTree::Node *>(node));
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const ProjectTree::Node *p = parent.isValid() ? node(parent) : m_tree.top();
    // Both columns of a row carry the same node, so node() gives that node for column 0 and for
    // column 1 alike.
    if (row < 0 || row >= p->childCount() || column < 0 || column > 1)
        return {};
    return createIndex(row, column, p->child(row));
}

QModelIndex ProjectTreeModel::parent(const QModelIndex &index) const
{
    const ProjectTree::Node *n = node(index);
    // Root-level nodes hang under the invisible top, which has no index, so they report an invalid
    // parent.
    if (!n || !n->parent || n->parent == m_tree.top())
        return {};
    return indexOf(n->parent);
}

int ProjectTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, which keeps the tree to one expandable column.
    if (parent.column() > 0)
        return 0;
    const ProjectTree::Node *p = parent.isValid() ? node(parent) : m_tree.top();
    return p->childCount();
}

int ProjectTreeModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant ProjectTreeModel::data(const QModelIndex &index, int role) const
{
    const ProjectTree::Node *n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return ProjectTree::column(n->text, index.column());
    case Qt::ForegroundRole:
        return index.column() == 0 ? QColor(Qt::blue) : QColor(Qt::gray);
    case Qt::DecorationRole:
        if (index.column() != 0)
            return {};
        // The folder icon appears when the text has no second column. For example,
        // "a.txt;/d/a.txt" gives column 1 "/d/a.txt" and a file icon, while "/d" gives an empty
        // column 1 and a folder icon.
        return QApplication::style()->standardIcon(ProjectTree::column(n->text, 1).isEmpty() ? QStyle::SP_DirIcon
                                                                                             : QStyle::SP_FileIcon);
    default:
        return {};
    }
}

QVariant ProjectTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Файл") : QStringLiteral("Путь к файлу");
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    const ProjectTree::Node *n = node(index);
    if (!n)
        return f;
    f |= Qt::ItemIsDropEnabled;
    // Root-level nodes are never dragged, the same rule as ProjectTree::canMove.
    if (m_dragEnabled && n->parent != m_tree.top())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList ProjectTreeModel::mimeTypes() const
{
    return {kMime};
}

QMimeData *ProjectTreeModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // The path of rows from the top: valid only inside this model, as the drag is.
    QByteArray path;
    // This walks up to the top. A node at row 2 under the root-level node at row 0 gives "0,2,".
    // Only the first index is encoded.
    for (const ProjectTree::Node *n = node(indexes.first()); n && n->parent; n = n->parent)
        path.prepend(QByteArray::number(n->row()) + ',');
    auto *data = new QMimeData;
    data->setData(kMime, path);
    return data;
}

ProjectTree::Node *ProjectTreeModel::draggedNode(const QMimeData *data) const
{
    if (!data || !data->hasFormat(kMime))
        return nullptr;
    ProjectTree::Node *n = m_tree.top();
    for (const QByteArray &part : data->data(kMime).split(',')) {
        // The trailing comma leaves an empty last part.
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int row = part.toInt(&ok);
        if (!ok || row < 0 || row >= n->childCount())
            return nullptr;
        n = n->child(row);
    }
    // An empty path leads to the top itself, and that is not a draggable node.
    return n == m_tree.top() ? nullptr : n;
}

bool ProjectTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                       const QModelIndex &parent) const
{
    // Only onto a node: between nodes or outside any node the drag is cancelled.
    if (!m_dragEnabled || action != Qt::MoveAction || row != -1 || !parent.isValid())
        return false;
    return ProjectTree::canMove(draggedNode(data), node(parent));
}

bool ProjectTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                    const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    emit moveRequested(draggedNode(data), node(parent));
    return true;
}
