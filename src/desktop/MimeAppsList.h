#pragma once

#include <QString>
#include <QStringList>

// A mimeapps.list file: groups of "type=entry;entry;" lines. Changing one value keeps every other
// line (comments, other groups, other types) as it was, so that the user's own choices survive.
class MimeAppsList
{
public:
    static constexpr auto kDefaults = "Default Applications";
    static constexpr auto kAdded = "Added Associations";
    static constexpr auto kRemoved = "Removed Associations";

    MimeAppsList() = default;
    explicit MimeAppsList(const QString &text);
    // The file's text; an empty list for a missing or unreadable file.
    static MimeAppsList load(const QString &path);

    // The desktop entry ids listed for type in group, in order; empty when the line is missing.
    QStringList entries(const QString &group, const QString &type) const;
    // Whether group has a line for type at all (an empty one included).
    bool has(const QString &group, const QString &type) const;
    // Replaces the line for type in group (adding the group when missing); an empty list removes
    // the line.
    void setEntries(const QString &group, const QString &type, const QStringList &ids);

    QString text() const;
    // Writes the file atomically, creating its folder; false with the reason otherwise.
    bool save(const QString &path, QString *reason) const;

private:
    int findLine(const QString &group, const QString &type) const;

    QStringList m_lines;
};
