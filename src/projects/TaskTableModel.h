#pragma once

#include "TaskFile.h"

#include <QAbstractTableModel>

// The project's task list in its seven columns: the drag handle, the complete box, "Источник"
// (subject), "Задание" (notes), "Статус", "Приоритет" and "Выполнение". Everything but the handle
// is edited in place; rows are reordered by dragging the handle.
class TaskTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Handle, Complete, Subject, Notes, Status, Priority, Completion, ColumnCount };

    explicit TaskTableModel(QObject *parent = nullptr);

    const QList<ProjectTask> &tasks() const { return m_tasks; }
    void setTasks(const QList<ProjectTask> &tasks);
    void append(const ProjectTask &task);
    void removeTask(int row);

    static QString priorityText(int priority);
    static QString statusText(int status);
    static QStringList priorityTexts();
    static QStringList statusTexts();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    // Moves one task to stand before row `to` (rowCount() for the end).
    bool moveTask(int from, int to);

signals:
    // An edit in place or a move was made: the project is saved.
    void edited();
    // An edit was refused (a text too long for the file); the reason is shown.
    void refused(const QString &reason);

private:
    QList<ProjectTask> m_tasks;
};
