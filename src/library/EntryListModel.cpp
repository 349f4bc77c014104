/*
 * Holds one list file's lines and a sorted selection, and carries out the organiser buttons on
 * them. Every append selects the new last line, while remove and move act on the first selected
 * row and leave at most one row selected.
 */
#include "EntryListModel.h"

#include <QDir>

#include <algorithm>

EntryListModel::EntryListModel(EntryListFormat::Kind kind, const QStringList &lines)
    : m_kind(kind), m_lines(lines)
{
}

void EntryListModel::setSelection(const QList<int> &rows)
{
    m_selection.clear();
    // Example with four lines: rows {3, 1, 3, 9} become {1, 3}, as out-of-range rows and repeats
    // are dropped.
    for (int row : rows)
        if (row >= 0 && row < count() && !m_selection.contains(row))
            m_selection << row;
    std::sort(m_selection.begin(), m_selection.end());
}

void EntryListModel::append(const QString &line)
{
    m_lines << line;
    m_selection = {count() - 1};
}

void EntryListModel::appendNamed(const QString &name, const QString &value)
{
    append(EntryListFormat::formatNamed(name, value));
}

void EntryListModel::appendNamedOrFallback(const std::optional<QString> &name, const QString &value,
                                           const QString &fallbackPrefix)
{
    // A name of only blanks counts as missing; the value is then stored as a plain line after
    // fallbackPrefix.
    if (name && !name->trimmed().isEmpty())
        appendNamed(*name, value);
    else
        append(fallbackPrefix + value);
}

void EntryListModel::integrate(const QStringList &integrationLines, const QString &folder)
{
    const QString separator = EntryListFormat::separatorLine(EntryListFormat::NamedList);
    for (const QString &line : integrationLines) {
        if (line == separator) {
            append(line);
            continue;
        }
        const NamedEntry entry = EntryListFormat::parseNamed(line);
        // Values are joined to folder by QDir::filePath, so an absolute value stays as it is; the
        // last integrated line ends selected.
        append(EntryListFormat::formatNamed(entry.name, QDir(folder).filePath(entry.value)));
    }
}

void EntryListModel::appendSeparator()
{
    append(EntryListFormat::separatorLine(m_kind));
}

EntryListModel::Outcome EntryListModel::remove()
{
    // An empty list reports Nothing before the selection is looked at.
    if (m_lines.isEmpty())
        return Nothing;
    const int row = firstSelected();
    if (row < 0)
        return NoSelection;
    m_lines.removeAt(row);
    m_selection.clear();
    // Removing row 0 leaves nothing selected.
    if (row > 0)
        m_selection << row - 1;
    return Done;
}

EntryListModel::Outcome EntryListModel::moveUp()
{
    return move(-1);
}

EntryListModel::Outcome EntryListModel::moveDown()
{
    return move(+1);
}

EntryListModel::Outcome EntryListModel::move(int step)
{
    if (m_lines.isEmpty())
        return Nothing;
    const int row = firstSelected();
    if (row < 0)
        return NoSelection;
    const int to = row + step;
    // Moving past either end leaves the list and selection unchanged.
    if (to < 0 || to >= count())
        return Nothing;
    m_lines.swapItemsAt(row, to);
    m_selection = {to};
    return Done;
}

QStringList EntryListModel::selectedValues() const
{
    QStringList values;
    for (int row : m_selection)
        values << (m_kind == EntryListFormat::NamedList ? EntryListFormat::parseNamed(m_lines.at(row)).value
                                                         : m_lines.at(row));
    return values;
}
