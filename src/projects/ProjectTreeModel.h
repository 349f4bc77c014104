#pragma once

#include "ProjectTree.h"

#include <QAbstractItemModel>

#include <functional>

// The project tree in the manager's two columns, "Файл" and "Путь к файлу". Nodes are dragged
// onto other nodes while dragging is allowed; a drop asks the owner to move the node.
class ProjectTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ProjectTreeModel(QObject *parent = nullptr);

    const ProjectTree &tree() const { return m_tree; }
    // Every change goes through here, so the views hear of it as a whole.
    void change(const std::function<void(ProjectTree &)> &edit);

    ProjectTree::Node *node(const QModelIndex &index) const;
    QModelIndex indexOf(const ProjectTree::Node *node) const;

    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool dragEnabled() const { return m_dragEnabled; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    // A node was dropped onto another one that may take it.
    void moveRequested(ProjectTree::Node *node, ProjectTree::Node *target);

private:
    ProjectTree::Node *draggedNode(const QMimeData *data) const;

    ProjectTree m_tree;
    bool m_dragEnabled = false;
};
