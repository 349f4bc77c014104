/*
 * Reads a file's size, modification time and line count from disk with readFacts, then has report
 * turn those facts, plus character counts of the selection and the whole editor text, into the
 * "Статистика файла" page text. readFacts fills FileFacts step by step and returns early when the
 * path is not a regular file or cannot be opened; fields it has not reached keep their defaults.
 * report touches the disk only through the name and folder it takes from the stored path.
 */
#include "FileStatistics.h"

#include "TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Only U+0020 counts as a blank, so TABs and line breaks still count as characters: "a b\tc" gives
// 4.
qsizetype lengthWithoutBlanks(const QString &text)
{
    return text.size() - text.count(u' ');
}

} // namespace

namespace FileStatistics {

FileFacts readFacts(const QString &path)
{
    FileFacts facts;
    facts.path = path;
    const QFileInfo info(path);
    // A missing path or a folder leaves onDisk false, size 0 and no lines, and the report then
    // shows "нет файла на диске" for the time.
    if (!info.isFile())
        return facts;
    facts.onDisk = true;
    facts.size = info.size();
    facts.modified = info.lastModified();
    QFile file(path);
    // An unreadable file keeps onDisk, size and time but reports 0 lines.
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    qint64 breaks = 0;
    bool any = false;
    while (!file.atEnd()) {
        // Reading 1 MiB at a time keeps memory bounded whatever the file size. An empty read ends
        // the loop even if atEnd has not turned true.
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        any = true;
        breaks += chunk.count('\n');
    }
    // The line count is the LF count plus one: "a\nb" gives 2, "a\n" also gives 2 (the empty last
    // line counts), and a file with no bytes gives 0.
    facts.lines = any ? breaks + 1 : 0;
    return facts;
}

QString report(const FileFacts &file, const QString &selection, const QString &text, const QLocale &locale)
{
    QLocale grouped = locale;
    // The separator option is cleared on a copy, so every count gets the locale's group
    // separators, for example between the groups of 1234567, whatever the caller's locale options
    // say.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const auto number = [&](qint64 n) { return grouped.toString(n); };
    // Zero reads differently from the other counts ("0 - строк в файле").
    const auto count = [&](qint64 n, const QString &some, const QString &none) {
        // A positive count is followed by "some"; a zero is written as a literal "0" followed by
        // "none".
        return n > 0 ? number(n) + some : QStringLiteral("0") + none;
    };

    const QFileInfo info(file.path);
    // The folder gets a final '/' before the conversion to native separators, so on Windows it
    // prints as "C:\docs\".
    const QString folder = QDir::toNativeSeparators(info.absolutePath() + u'/');
    const QString time = file.onDisk ? locale.toString(file.modified, QLocale::ShortFormat)
                                     : QStringLiteral("нет файла на диске");
    const QStringList data = {
        QStringLiteral("Имя файла: ") + TextRules::asciiLower(info.fileName()),
        QStringLiteral("Путь к файла: ") + TextRules::asciiLower(folder),
        QStringLiteral("Время создания файла: ") + time,
        QStringLiteral("Размер файла в байтах: ") + number(file.size),
        count(file.lines, QStringLiteral(" - число строк в файле"), QStringLiteral(" - строк в файле")),
        count(selection.size(), QStringLiteral(" - число выделенных символов с пробелами"),
              QStringLiteral(" - выделенных символов с пробелами")),
        count(text.size(), QStringLiteral(" - число всех символов с пробелами"),
              QStringLiteral(" - всех символов с пробелами")),
        count(lengthWithoutBlanks(selection), QStringLiteral(" - число выделенных символов без пробелов"),
              QStringLiteral(" - выделенных символов без пробелов")),
        count(lengthWithoutBlanks(text), QStringLiteral(" - число всех символов без пробелов"),
              QStringLiteral(" - всех символов без пробелов")),
    };
    // The heading line comes first, and each data line is followed by an empty line.
    QString out = QStringLiteral("Статистика файла\n");
    for (const QString &line : data)
        out += line + QStringLiteral("\n\n");
    return out;
}

} // namespace FileStatistics
