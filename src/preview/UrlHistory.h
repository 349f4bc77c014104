#pragma once

#include <QString>
#include <QStringList>

// The address history of "Открыть как web...": most recent first, each address once, at most
// kMaxEntries; stored as one address per line.
class UrlHistory
{
public:
    static constexpr int kMaxEntries = 21;

    // Reads the stored form (CR LF or LF between addresses); blank lines are no addresses.
    static UrlHistory fromStored(const QString &stored);
    // The stored form, CR LF between addresses.
    QString toStored() const;

    // An address just opened goes to the top, leaving its older place; the oldest beyond the limit
    // is dropped. An empty address changes nothing.
    void add(const QString &address);
    // The addresses the dialog offers, most recent first.
    const QStringList &entries() const { return m_entries; }

private:
    QStringList m_entries;
};
