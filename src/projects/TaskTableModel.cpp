/*
 * Holds the task list as a flat table and takes every edit from the views through data and
 * setData. Edits in place and moves emit edited; setTasks, append and removeTask change rows with
 * the usual begin/end notifications but do not emit it. Reordering is an internal drag: mimeData
 * puts the dragged row number under a private type, dropMimeData turns the drop point into a
 * target row, and moveTask performs the move.
 */
#include "TaskTableModel.h"

#include <QMimeData>

namespace {

// The type that carries a dragged row; dropMimeData refuses drops of any other format.
const QString kMime = QStringLiteral("application/x-tessamark-task-row");

} // namespace

TaskTableModel::TaskTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void TaskTableModel::setTasks(const QList<ProjectTask> &tasks)
{
    beginResetModel();
    m_tasks = tasks;
    endResetModel();
}

void TaskTableModel::append(const ProjectTask &task)
{
    beginInsertRows({}, int(m_tasks.size()), int(m_tasks.size()));
    m_tasks.append(task);
    endInsertRows();
}

void TaskTableModel::removeTask(int row)
{
    // A row out of range is ignored, not reported.
    if (row < 0 || row >= m_tasks.size())
        return;
    beginRemoveRows({}, row, row);
    m_tasks.removeAt(row);
    endRemoveRows();
}

QStringList TaskTableModel::priorityTexts()
{
    return {QStringLiteral("Без приоритета"), QStringLiteral("Низкий"), QStringLiteral("Нормальный"),
            QStringLiteral("Высокий"), QStringLiteral("Приоритетный")};
}

QStringList TaskTableModel::statusTexts()
{
    return {QStringLiteral("Не началось"), QStringLiteral("Выполнено"), QStringLiteral("В работе"),
            QStringLiteral("Остановлено")};
}

// value() gives an empty string for a number outside the list, e.g. priority 7.
QString TaskTableModel::priorityText(int priority)
{
    return priorityTexts().value(priority);
}

QString TaskTableModel::statusText(int status)
{
    return statusTexts().value(status);
}

int TaskTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tasks.size());
}

int TaskTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tasks.size())
        return {};
    const ProjectTask &t = m_tasks[index.row()];
    // The complete column answers only the check-state role; its display role falls to the default
    // case and is empty.
    if (index.column() == Complete && role == Qt::CheckStateRole)
        return t.complete ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return {};
    const bool edit = role == Qt::EditRole;
    switch (index.column()) {
    case Subject: return t.subject;
    // Display and tooltip show the notes on one line, each line break becoming a space; the edit
    // role gets the text as stored.
    case Notes: return edit ? t.notes : QString(t.notes).replace(u'\n', u' ');
    // The edit role gives the number the delegate's combo uses as its item index, display and
    // tooltip the matching text.
    case Status: return edit ? QVariant(t.status) : QVariant(statusText(t.status));
    case Priority: return edit ? QVariant(t.priority) : QVariant(priorityText(t.priority));
    case Completion: return edit ? QVariant(t.completion) : QVariant(QString::number(t.completion) + u'%');
    default: return {};
    }
}

bool TaskTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_tasks.size())
        return false;
    // Works on a copy so that an unchanged result can be detected before anything is emitted.
    ProjectTask t = m_tasks[index.row()];
    switch (index.column()) {
    case Complete:
        if (role != Qt::CheckStateRole)
            return false;
        t.complete = value.toInt() == Qt::Checked;
        break;
    case Subject:
    case Notes: {
        if (role != Qt::EditRole)
            return false;
        const QString text = value.toString();
        // A text the file format cannot hold is refused through refused, and the task stays as it
        // was.
        if (!TaskFile::fits(text)) {
            emit refused(QStringLiteral("Текст длиннее %1 байт не помещается в файл заданий проекта.")
                             .arg(TaskFile::kMaxTextBytes));
            return false;
        }
        (index.column() == Subject ? t.subject : t.notes) = text;
        break;
    }
    // Clamped to the enum ranges: a status of 7 becomes 3, a completion of -5 becomes 0.
    case Status: t.status = qBound(0, value.toInt(), 3); break;
    case Priority: t.priority = qBound(0, value.toInt(), 4); break;
    case Completion: t.completion = qBound(0, value.toInt(), 100); break;
    default: return false;
    }
    // Choosing the same value again returns true without dataChanged or edited, so no save
    // follows.
    if (t == m_tasks[index.row()])
        return true;
    m_tasks[index.row()] = t;
    emit dataChanged(index, index);
    emit edited();
    return true;
}

QVariant TaskTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Subject: return QStringLiteral("Источник");
    case Notes: return QStringLiteral("Задание");
    case Status: return QStringLiteral("Статус");
    case Priority: return QStringLiteral("Приоритет");
    case Completion: return QStringLiteral("Выполнение");
    default: return QString();
    }
}

Qt::ItemFlags TaskTableModel::flags(const QModelIndex &index) const
{
    // Drops are enabled on the root too, so a row can be dropped below the last one.
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (!index.isValid())
        return f;
    switch (index.column()) {
    // Only the handle column starts a drag; the complete column is a check box and the others are
    // editable.
    case Handle: return f | Qt::ItemIsDragEnabled;
    case Complete: return f | Qt::ItemIsUserCheckable;
    default: return f | Qt::ItemIsEditable;
    }
}

QStringList TaskTableModel::mimeTypes() const
{
    return {kMime};
}

QMimeData *TaskTableModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    // Only the first index's row travels, as decimal text; a drag moves one task.
    data->setData(kMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool TaskTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                  const QModelIndex &parent)
{
    if (action != Qt::MoveAction || !data || !data->hasFormat(kMime))
        return false;
    bool ok = false;
    const int from = data->data(kMime).toInt(&ok);
    if (!ok)
        return false;
    // A drop between rows uses row; a drop onto a cell puts the task before that cell's row; a
    // drop on empty space sends it to the end.
    const int to = row >= 0 ? row : parent.isValid() ? parent.row() : int(m_tasks.size());
    return moveTask(from, to);
}

bool TaskTableModel::moveTask(int from, int to)
{
    // A target equal to from or from + 1 leaves the order as it is, so it is refused instead of
    // announced as a move.
    if (from < 0 || from >= m_tasks.size() || to < 0 || to > m_tasks.size() || to == from || to == from + 1)
        return false;
    beginMoveRows({}, from, from, {}, to);
    // beginMoveRows counts the target before the removal, QList::move after it: moving row 2 to
    // stand before row 5 is beginMoveRows with 5 and move(2, 4).
    m_tasks.move(from, to > from ? to - 1 : to);
    endMoveRows();
    emit edited();
    return true;
}
