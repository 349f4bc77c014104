// The ".tpl" and ".atr" files of a highlighter: UTF-8 text, LF line breaks (CR LF is read too),
// one entry per line. Empty lines and lines starting with ";" are ignored; any other line that
// does not fit is skipped and reported, the rest of the file still counts.
//
// Code templates (".tpl"):
//     [template]
//     name=table
//     description=Таблица
//     body=<table>
//     body=  <tr><td>|</td></tr>
//     body=</table>
// "[template]" starts the next template; each "body=" line adds one line of the body, taken
// verbatim after the "=" (a "|" marks the caret). A template without a name is dropped. Line
// breaks in names and descriptions are written as spaces.
//
// Display attributes (".atr"):
//     font=DejaVu Sans Mono
//     size=10
//     style=1,#000080,#ffffff,b
// A style line holds the lexer's style number (0-255), the foreground and background colours
// as #rrggbb (empty when the lexer's own colour stays) and any of the letters b, i, u for bold,
// italic and underline.

#include "HighlighterSet.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {

// Larger files are not ours; refusing them keeps a stray file from eating the memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// Highest style number a ".atr" style line may name; parseStyle rejects any number outside 0 to
// this.
constexpr int kMaxStyle = 255;

// Writes the message only when the caller passed somewhere to put it, so every reader and writer
// here accepts a null error pointer.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Reads the whole file into lines with line endings removed; on any failure lines is left
// untouched and error gets the native path and the reason. The regular-file check comes before
// open, and the size check before readAll, so neither a pipe nor a huge file is ever read.
bool readLines(const QString &path, QStringList *lines, QString *error)
{
    // Opening a pipe waits for a writer that may never come.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        setError(error, QStringLiteral("%1: не обычный файл").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    if (file.size() > kMaxFileSize) {
        setError(error, QStringLiteral("%1: файл слишком велик").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8); // drops a leading byte order mark
    *lines = QString(decoder(bytes)).split(u'\n');
    // Splitting at LF leaves a trailing CR on each line of a CR LF file; chopping it makes both
    // endings read alike. A final line break yields one last empty string, which the loaders skip
    // as ignorable.
    for (QString &line : *lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return true;
}

// Encodes the text as UTF-8 and hands the bytes to SafeWrite; its reason comes back prefixed with
// the native path.
bool writeText(const QString &path, const QString &text, QString *error)
{
    QString reason;
    if (!SafeWrite::writeFile(path, text.toUtf8(), &reason)) {
        setError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

// Blank or whitespace-only lines are ignored, and so are lines whose very first character is ";".
// The check runs on the untrimmed line, so " ;x" is not a comment and goes on to be parsed.
bool ignorable(const QString &line)
{
    return line.trimmed().isEmpty() || line.startsWith(u';');
}

// Keeps a name or description on its single "key=" line: "a\r\nb" becomes "a  b", with two spaces.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Collects the numbers of skipped lines and turns them into one message.
class SkippedLines
{
public:
    explicit SkippedLines(const QString &path) : m_path(path) {}
    // Stores the 1-based line number, so index 4 is reported as "5".
    void add(int index) { m_lines.append(QString::number(index + 1)); }
    // Returns true when nothing was skipped; otherwise it builds one message listing every skipped
    // line and returns false, though the caller has already kept whatever did parse.
    bool report(QString *error) const
    {
        if (m_lines.isEmpty())
            return true;
        setError(error, QStringLiteral("%1: пропущены нераспознанные строки %2")
                            .arg(QDir::toNativeSeparators(m_path), m_lines.join(QStringLiteral(", "))));
        return false;
    }

private:
    QString m_path;
    QStringList m_lines;
};

// An invalid colour, meaning the lexer's own colour stays, is written as empty text, which
// parseColor reads back as invalid.
QString colorText(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QString();
}

// Accepts only empty text or "#" followed by six characters that parse as hex. Anything else
// returns false and leaves color as it was.
bool parseColor(const QString &text, QColor *color)
{
    if (text.isEmpty()) {
        *color = QColor();
        return true;
    }
    if (text.size() != 7 || text.at(0) != u'#')
        return false;
    bool ok = false;
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return false;
    *color = QColor::fromRgb(QRgb(rgb));
    return true;
}

// Needs exactly four comma-separated fields. For example, "1,#000080,,b" gives number 1,
// foreground 0x000080, an invalid background and bold. An uppercase or unknown letter fails the
// whole line, and attributes is written only on success.
bool parseStyle(const QString &value, int *number, StyleAttributes *attributes)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    *number = parts[0].trimmed().toInt(&ok);
    if (!ok || *number < 0 || *number > kMaxStyle)
        return false;
    StyleAttributes a;
    if (!parseColor(parts[1].trimmed(), &a.foreground) || !parseColor(parts[2].trimmed(), &a.background))
        return false;
    for (QChar flag : parts[3].trimmed()) {
        if (flag == u'b')
            a.bold = true;
        else if (flag == u'i')
            a.italic = true;
        else if (flag == u'u')
            a.underline = true;
        else
            return false;
    }
    *attributes = a;
    return true;
}

} // namespace

// Each template becomes a "[template]" block, and its body is split at LF into one "body=" line
// per line. An empty body writes no body line, so it loads back empty.
bool HighlighterData::saveTemplates(const QString &path, QString *error) const
{
    QString text = QStringLiteral("; Tessamark code templates of %1\n").arg(name);
    for (const CodeTemplate &t : templates) {
        text += QStringLiteral("\n[template]\nname=%1\ndescription=%2\n").arg(oneLine(t.name), oneLine(t.description));
        if (!t.body.isEmpty())
            for (const QString &line : t.body.split(u'\n'))
                text += QStringLiteral("body=") + line + u'\n';
    }
    return writeText(path, text, error);
}

bool HighlighterData::loadTemplates(const QString &path, QString *error)
{
    QStringList lines;
    if (!readLines(path, &lines, error))
        return false;
    SkippedLines skipped(path);
    QList<CodeTemplate> result;
    QStringList body;
    bool open = false;
    int openedAt = 0;
    // Closes the open template: it joins the collected body lines with LF and drops the template
    // if it has no name, reporting the line of its "[template]". It runs at each new header and
    // once more after the last line.
    auto finish = [&] {
        if (!open)
            return;
        result.last().body = body.join(u'\n');
        if (result.last().name.isEmpty()) {
            result.removeLast();
            skipped.add(openedAt);
        }
        body.clear();
        open = false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (ignorable(line))
            continue;
        if (line.trimmed() == QLatin1String("[template]")) {
            finish();
            result.append(CodeTemplate{});
            open = true;
            openedAt = i;
            continue;
        }
        // A line with no "=", or with "=" as its first character, gets an empty key and is
        // skipped; so is any key line that comes before the first header. Only name is trimmed, so
        // body lines keep their indentation. A repeated name or description overwrites the earlier
        // one.
        const int eq = line.indexOf(u'=');
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        const QString value = line.mid(eq + 1);
        if (!open || key.isEmpty()) {
            skipped.add(i);
        } else if (key == QLatin1String("name")) {
            result.last().name = value.trimmed();
        } else if (key == QLatin1String("description")) {
            result.last().description = value;
        } else if (key == QLatin1String("body")) {
            body.append(value);
        } else {
            skipped.add(i);
        }
    }
    finish();
    // The templates are replaced even when lines were skipped; a false return only carries the
    // report.
    templates = result;
    return skipped.report(error);
}

// Always writes the family. The size is written only when the point size is positive, which a
// pixel-sized font's -1 is not. Then follows one line per stored style, in ascending style number.
bool HighlighterData::saveAttributes(const QString &path, QString *error) const
{
    QString text = QStringLiteral("; Tessamark display attributes of %1\nfont=%2\n").arg(name, oneLine(font.family()));
    if (font.pointSizeF() > 0)
        text += QStringLiteral("size=%1\n").arg(QString::number(font.pointSizeF(), 'g', QLocale::FloatingPointShortest));
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it) {
        const StyleAttributes &a = it.value();
        QString flags;
        if (a.bold)
            flags += u'b';
        if (a.italic)
            flags += u'i';
        if (a.underline)
            flags += u'u';
        text += QStringLiteral("style=%1,%2,%3,%4\n")
                    .arg(it.key())
                    .arg(colorText(a.foreground), colorText(a.background), flags);
    }
    return writeText(path, text, error);
}

// Works on copies that start from the current font and styles, so a file changes only what it
// names. The copies are assigned even when lines were skipped, while a read failure changes
// nothing.
bool HighlighterData::loadAttributes(const QString &path, QString *error)
{
    QStringList lines;
    if (!readLines(path, &lines, error))
        return false;
    SkippedLines skipped(path);
    QFont newFont = font;
    QMap<int, StyleAttributes> newStyles = styles;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (ignorable(line))
            continue;
        const int eq = line.indexOf(u'=');
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        const QString value = line.mid(eq + 1).trimmed();
        bool ok = false;
        // An empty "font=" value fails this test, reaches no other key and is reported as skipped.
        if (key == QLatin1String("font") && !value.isEmpty()) {
            newFont.setFamily(value);
        } else if (key == QLatin1String("size")) {
            const double size = value.toDouble(&ok);
            // A size that is not a number or lies outside 1 to 500 is skipped; for example,
            // "size=10.5" sets 10.5 points.
            if (ok && size >= 1 && size <= 500)
                newFont.setPointSizeF(size);
            else
                skipped.add(i);
        } else if (key == QLatin1String("style")) {
            int number = 0;
            StyleAttributes attributes;
            if (parseStyle(value, &number, &attributes))
                newStyles.insert(number, attributes);
            else
                skipped.add(i);
        } else {
            skipped.add(i);
        }
    }
    font = newFont;
    styles = newStyles;
    return skipped.report(error);
}

// For each slot, reads whichever of its two files exist, lists every file that failed in
// m_unreadFiles and keeps only the first failure's message. A missing file is no failure and
// leaves that slot's data as it was.
bool HighlighterSet::load(const QString &folder, QString *error)
{
    bool ok = true;
    m_unreadFiles.clear();
    auto note = [&](bool result, const QString &file, const QString &message) {
        if (result)
            return;
        m_unreadFiles << file;
        if (ok) {
            ok = false;
            setError(error, message);
        }
    };
    const QDir dir(folder);
    for (int i = 0; i < SlotCount; ++i) {
        HighlighterData &d = m_data[i];
        QString message;
        const QString tpl = d.name + QStringLiteral(".tpl");
        if (QFileInfo::exists(dir.filePath(tpl)))
            note(d.loadTemplates(dir.filePath(tpl), &message), tpl, message);
        const QString atr = d.name + QStringLiteral(".atr");
        if (QFileInfo::exists(dir.filePath(atr)))
            note(d.loadAttributes(dir.filePath(atr), &message), atr, message);
        // The snapshot is taken after loading, partial data included, so that save can tell later
        // which files the user changed.
        m_loaded[i] = d;
    }
    // Listeners are told even when some files failed, since the data that did parse is now in
    // place.
    notifyChanged();
    return ok;
}

// Writes both files of every slot, except a file that failed to load and whose data is unchanged
// since, so an unreadable file is not overwritten with data that never came from it. It goes on
// after a failure and returns the first message.
bool HighlighterSet::save(const QString &folder, QString *error) const
{
    bool ok = true;
    auto note = [&](bool result, const QString &message) {
        if (!result && ok) {
            ok = false;
            setError(error, message);
        }
    };
    const QDir dir(folder);
    for (int i = 0; i < SlotCount; ++i) {
        const HighlighterData &d = m_data[i], &loaded = m_loaded[i];
        QString message;
        const QString tpl = d.name + QStringLiteral(".tpl");
        if (!m_unreadFiles.contains(tpl) || d.templates != loaded.templates)
            note(d.saveTemplates(dir.filePath(tpl), &message), message);
        const QString atr = d.name + QStringLiteral(".atr");
        if (!m_unreadFiles.contains(atr) || d.font != loaded.font || d.styles != loaded.styles)
            note(d.saveAttributes(dir.filePath(atr), &message), message);
    }
    return ok;
}

QStringList HighlighterSet::unreadFiles() const
{
    return m_unreadFiles;
}

// Turns each assignment into "command=key,alternate" and joins them with ";". For example, command
// 5 with keys 10 and 0 gives "5=10,0".
QString HighlighterSet::keysToText() const
{
    QStringList pairs;
    for (auto it = keyAssignments.constBegin(); it != keyAssignments.constEnd(); ++it)
        pairs << QStringLiteral("%1=%2,%3").arg(it.key()).arg(it->first).arg(it->second);
    return pairs.join(u';');
}

// Parses that text back. A later pair for the same command wins, and the result replaces
// keyAssignments whole, so empty text clears them.
void HighlighterSet::keysFromText(const QString &text)
{
    QMap<int, std::pair<int, int>> read;
    for (const QString &pair : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList keys = pair.section(u'=', 1).split(u',');
        bool okCommand = false, okKey = false, okAlternate = false;
        const int command = pair.section(u'=', 0, 0).trimmed().toInt(&okCommand);
        const int key = keys.value(0).trimmed().toInt(&okKey);
        const int alternate = keys.value(1).trimmed().toInt(&okAlternate);
        // A pair missing "=", holding a non-number, or with other than two keys (such as
        // "5=10,0,3") is dropped without a report.
        if (okCommand && okKey && okAlternate && keys.size() == 2)
            read.insert(command, {key, alternate});
    }
    keyAssignments = read;
}
