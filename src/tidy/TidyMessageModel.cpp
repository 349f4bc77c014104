/*
 * Shows a list of Tidy messages as a flat four-column table: setMessages swaps the whole list
 * inside a model reset, and data reads a row's message only when the view asks for it.
 */
#include "TidyMessageModel.h"

TidyMessageModel::TidyMessageModel(const QIcon &errorIcon, const QIcon &otherIcon, QObject *parent)
    : QAbstractTableModel(parent), m_errorIcon(errorIcon), m_otherIcon(otherIcon)
{
}

void TidyMessageModel::setMessages(QList<TidyReport::Message> messages)
{
    beginResetModel();
    m_messages = std::move(messages);
    endResetModel();
}

int TidyMessageModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, so no message row has children.
    return parent.isValid() ? 0 : int(m_messages.size());
}

int TidyMessageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant TidyMessageModel::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index gives an empty value rather than reading past the list.
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const TidyReport::Message &m = m_messages[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return m.kind;
        case 1:
            return m.line;
        case 2:
            return m.column;
        case 3:
            return m.description;
        }
    } else if (role == Qt::DecorationRole && index.column() == 0) {
        // Only the kind column has an icon; the message's error flag, set by the report parser,
        // picks between the two.
        return m.error ? m_errorIcon : m_otherIcon;
    }
    return {};
}

QVariant TidyMessageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const captions[] = {"Метка", "Строка", "Столбец", "Описание"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromUtf8(captions[section]);
    return {};
}
