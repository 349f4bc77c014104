/*
 * Converts the user's list files between Windows-1251 bytes and lines, splits and builds "name ::
 * value" lines, and reads or replaces whole files through WholeFile and SafeWrite. Reading drops
 * blank lines, so appendLine, which reads before it writes, leaves them out of the file it
 * rewrites.
 */
#include "EntryListFormat.h"

#include "Cp1251.h"
#include "SafeWrite.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

QStringList EntryListFormat::decodeLines(const QByteArray &bytes)
{
    QStringList lines;
    const QString text = Cp1251::decode(bytes);
    qsizetype start = 0;
    // Example: "a\r\n\r\nb\n" gives "a" and "b"; each CR LF counts as one ending, the empty line
    // between is dropped, and a lone CR or LF ends a line too. Kept lines keep their blanks; only
    // the blank test trims.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QString line = text.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            lines << line;
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QByteArray EntryListFormat::encodeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += Cp1251::encode(line);
        // The last line also gets CR LF; an empty list gives no bytes.
        out += "\r\n";
    }
    return out;
}

NamedEntry EntryListFormat::parseNamed(const QString &line)
{
    const qsizetype colon = line.indexOf(u':');
    // A hand-edited line without a colon is a bare value; dropping its first character, as the
    // reading rule of old did, would cut a path short.
    if (colon < 0)
        return {QString(), line.trimmed()};
    // A line as the program writes it ("name :: value") gives the value exactly, so a value that
    // starts with blanks keeps them; only trailing blanks go, which hand-edited files often carry.
    if (QStringView(line).mid(colon).startsWith(QLatin1String(":: "))) {
        QString value = line.mid(colon + 3);
        while (!value.isEmpty() && value.back().isSpace())
            value.chop(1);
        return {line.left(colon).trimmed(), value};
    }
    // Example: "Docs::C:\x", with no blank after "::", gives name "Docs" and value "C:\x".
    return {line.left(colon).trimmed(), line.mid(colon + 2).trimmed()};
}

QString EntryListFormat::formatNamed(const QString &name, const QString &value)
{
    return name + QStringLiteral(" :: ") + value;
}

QString EntryListFormat::separatorLine(Kind kind)
{
    return kind == PathList ? QStringLiteral("-") : QStringLiteral("- :: -");
}

bool EntryListFormat::readFile(const QString &path, QStringList *lines, QString *error)
{
    const std::optional<QByteArray> bytes = WholeFile::read(path, error);
    if (!bytes)
        return false;
    *lines = decodeLines(*bytes);
    return true;
}

bool EntryListFormat::writeFile(const QString &path, const QStringList &lines, QString *error)
{
    return SafeWrite::writeFile(path, encodeLines(lines), error);
}

bool EntryListFormat::appendLine(const QString &path, const QString &line, QString *error)
{
    QStringList lines;
    // An existing file that cannot be read stops the append, so its entries are never replaced by
    // the one new line.
    if (QFileInfo::exists(path) && !readFile(path, &lines, error))
        return false;
    lines << line;
    return writeFile(path, lines, error);
}

bool EntryListFormat::ensureFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    // Opening for writing creates the empty file; QFile closes it when it goes out of scope.
    return file.open(QIODevice::WriteOnly);
}

QList<NamedEntry> EntryListFormat::readNamedFile(const QString &path)
{
    QList<NamedEntry> entries;
    QStringList lines;
    // A missing or unreadable file gives an empty list after an attempt to create it.
    if (!readFile(path, &lines)) {
        ensureFile(path);
        return entries;
    }
    for (const QString &line : lines)
        entries << parseNamed(line);
    return entries;
}
