#pragma once

#include "NamedEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The two line formats shared by the user's list files (favourites, fast folders, utilities, help
// files, regular-expression templates): Windows-1251 text, one entry per line, CR LF line ends.
// A path list holds one whole entry per line; a named list holds "name :: value" lines.
class EntryListFormat
{
public:
    enum Kind { PathList, NamedList };

    // The file bytes as lines; blank lines carry no entry and are dropped, any line ending is accepted.
    static QStringList decodeLines(const QByteArray &bytes);
    // Lines as file bytes, every line ended by CR LF.
    static QByteArray encodeLines(const QStringList &lines);

    // Splits a named line at its first ":", so hand-edited files keep working; a value written by
    // the program keeps its leading blanks, and a line without ":" is a value of its own.
    static NamedEntry parseNamed(const QString &line);
    // The line the program writes for a named entry.
    static QString formatNamed(const QString &name, const QString &value);
    // The line that stands for a separator in a list of this kind.
    static QString separatorLine(Kind kind);

    // Reads a list file's lines; false with the reason when it cannot be read.
    static bool readFile(const QString &path, QStringList *lines, QString *error = nullptr);
    // Replaces a list file as a whole; the old file stays intact when writing fails.
    static bool writeFile(const QString &path, const QStringList &lines, QString *error = nullptr);
    // Adds a line at the end of a list file, creating the file when it is missing; the file is
    // replaced as a whole, so a failed write leaves it as it was.
    static bool appendLine(const QString &path, const QString &line, QString *error = nullptr);
    // Menus built from a list create its file empty when it is missing; false when that fails.
    static bool ensureFile(const QString &path);
    // A named list file read straight into entries; a missing file is created empty.
    static QList<NamedEntry> readNamedFile(const QString &path);
};
