#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// An ini file in Windows-1251 ("[Section]" lines, then "Key=Value" lines) read and changed in
// place: lines the program does not touch — other keys, comments, blank lines — are written back
// as they were. Values are everything after the first "=", so ";", "=" and blanks in a value
// read back exactly. Section and key names compare without regard to case, as ini files always have.
class IniFile1251
{
public:
    IniFile1251() = default;
    // Any line ending is accepted; the text is kept line by line.
    static IniFile1251 fromBytes(const QByteArray &bytes);
    // The file, every line ended by CR LF.
    QByteArray toBytes() const;

    // Reads a file; a missing file is an empty one. False with the system's reason when a file
    // that is there cannot be read.
    bool load(const QString &path, QString *error = nullptr);
    // Replaces the file as a whole; the old file stays intact when writing fails.
    bool save(const QString &path, QString *error = nullptr) const;

    bool contains(const QString &section, const QString &key) const;
    // The value, or fallback when the key is missing.
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // Changes the key's line, or adds it at the end of its section (the section at the end of the
    // file when missing). A line break in value would start a line of its own, so it becomes a blank.
    void setValue(const QString &section, const QString &key, const QString &value);

    const QStringList &lines() const { return m_lines; }

private:
    // Index of the section's header line, -1 when missing.
    qsizetype findSection(const QString &section) const;
    // Index just past the section's last line.
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, const QString &key) const;

    QStringList m_lines;
};
