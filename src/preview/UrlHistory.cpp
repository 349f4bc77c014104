/*
 * Keeps addresses most recent first; fromStored and add both keep each address once and at most
 * kMaxEntries.
 */
#include "UrlHistory.h"

#include <QRegularExpression>

UrlHistory UrlHistory::fromStored(const QString &stored)
{
    UrlHistory history;
    // CR LF is matched before CR alone and empty pieces are skipped; a duplicate keeps its first,
    // most recent place.
    const QStringList lines = stored.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (history.m_entries.size() < kMaxEntries && !history.m_entries.contains(line))
            history.m_entries << line;
    return history;
}

QString UrlHistory::toStored() const
{
    return m_entries.join(QLatin1String("\r\n"));
}

void UrlHistory::add(const QString &address)
{
    if (address.isEmpty())
        return;
    m_entries.removeAll(address);
    m_entries.prepend(address);
    // With 21 entries, adding a new address makes 22 and drops the oldest.
    while (m_entries.size() > kMaxEntries)
        m_entries.removeLast();
}
