/*
 * Reads symbol set files and lists the ones found in a folder. decode picks the text encoding,
 * sections splits the text into a case-folded map of INI sections, and parse turns the General
 * section and the numbered sections into a SymbolSet. load adds a size limit and file access, and
 * scan walks a folder tree through load. insertion and buttonText decide what a symbol's button
 * inserts and shows.
 */
#include "SymbolSets.h"

#include "Cp1251.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace SymbolSets {

namespace {

using Section = QHash<QString, QString>;

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A single invalid byte sends the whole file to Windows-1251 decoding; a mixed file is never
    // decoded part one way and part the other.
    return utf8.hasError() ? Cp1251::decode(bytes) : text;
}

// Blanks and tabs only: a symbol may well be a no-break space.
QString stripBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text.at(start) == u' ' || text.at(start) == u'\t'))
        ++start;
    while (end > start && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    return text.mid(start, end - start);
}

QHash<QString, Section> sections(const QString &text)
{
    QHash<QString, Section> out;
    Section *current = nullptr;
    // Splitting on LF and then chopping a trailing CR handles both LF and CR LF files; a file
    // broken by CR alone reads as one line.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = stripBlanks(line);
        // Lines starting with ';' are comments.
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header with no ']' sets current to null, so the keys after it are ignored until
            // the next valid header. "[]" opens a section with an empty name. A repeated header
            // reopens the same map entry, so its keys merge with the earlier ones.
            current = close > 0 ? &out[stripBlanks(line.mid(1, close - 1)).toLower()] : nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Keys before any section, lines without '=', and lines that start with '=' are all
        // dropped.
        if (!current || equals <= 0)
            continue;
        const QString key = stripBlanks(line.left(equals)).toLower();
        QString value = stripBlanks(line.mid(equals + 1));
        // Only a value of two or more characters inside quotes is unwrapped: "\" \"" gives a
        // blank, "\"\"" gives an empty text, and a lone quote stays as it is.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        if (!current->contains(key))
            current->insert(key, value);
    }
    return out;
}

int integer(const Section &section, const char *key, int fallback)
{
    bool ok = false;
    const int value = section.value(QLatin1String(key)).toInt(&ok);
    // A missing key reads as empty text, which fails toInt, so it also falls back.
    return ok ? value : fallback;
}

} // namespace

SymbolSet parse(const QByteArray &bytes)
{
    const QHash<QString, Section> all = sections(decode(bytes));
    const Section general = all.value(QStringLiteral("general"));
    SymbolSet set;
    set.name = general.value(QStringLiteral("symbolname"));
    const QString registr = general.value(QStringLiteral("registr")).toLower();
    // Registr is on for "true" in any case or for a nonzero number; "0", "yes" or a missing key
    // leave it off.
    set.registr = registr == QLatin1String("true") || integer(general, "registr", 0) != 0;
    const int count = integer(general, "count", 0);
    // Only sections that exist are visited: a Count of millions costs nothing.
    QList<int> numbers;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        bool ok = false;
        const int n = it.key().toInt(&ok);
        // The round trip through QString::number accepts only the canonical decimal form: "01" and
        // "+1" are rejected, and negative numbers fail n >= 0. With Count 3 and sections 0, 2 and
        // 5, only 0 and 2 become symbols.
        if (ok && n >= 0 && n < count && QString::number(n) == it.key())
            numbers << n;
    }
    // Hash order is arbitrary, so sorting restores symbol order; a missing number leaves no gap in
    // the list.
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        const Section &s = all[QString::number(n)];
        set.symbols.append({integer(s, "imageindex", -1), s.value(QStringLiteral("caption")),
                            s.value(QStringLiteral("hint")), s.value(QStringLiteral("uppersym")),
                            s.value(QStringLiteral("lowersym"))});
    }
    return set;
}

std::optional<SymbolSet> load(const QString &path)
{
    QFile file(path);
    // The size is checked before opening. A missing file reports size 0, passes the check and then
    // fails to open.
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

QList<Entry> scan(const QString &folder)
{
    QList<Entry> out;
    QDirIterator it(folder, {QStringLiteral("*.dat")}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (const std::optional<SymbolSet> set = load(path))
            out.append({set->name.isEmpty() ? QFileInfo(path).completeBaseName() : set->name, path});
    }
    // The order of the folder listing is the file system's; the list reads better alphabetically.
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        // Sets with the same name are ordered by path, so the list keeps the same order on every
        // scan.
        return byName != 0 ? byName < 0 : a.path < b.path;
    });
    return out;
}

QString insertion(const Symbol &symbol, bool upperCaseEnabled, bool upperCase)
{
    // Lower case only when the case box is enabled and off; the three other combinations give the
    // upper form.
    return upperCaseEnabled && !upperCase ? symbol.lower : symbol.upper;
}

QString buttonText(const Symbol &symbol)
{
    return symbol.caption.isEmpty() ? symbol.upper : symbol.caption;
}

} // namespace SymbolSets
