#include "LanguageFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// A language file is a few kilobytes; a file far larger than that is something else, and reading
// it whole would only cost memory.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

const QString kStringsSection = QStringLiteral("Strings");
const QString kLanguageNameKey = QStringLiteral("LanguageName");

// Only a plain decimal key ("4064", not "04064" or "+4064") is the entry a lookup by number means,
// as INI keys are matched by their spelling.
std::optional<int> entryNumber(QStringView key)
{
    if (key.isEmpty() || key.size() > 9 || (key.size() > 1 && key.front() == u'0'))
        return std::nullopt;
    if (!std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return key.toInt();
}

// Enclosing double quotes, the usual INI way to keep blanks at the ends of a value (" :: "), are
// dropped when they are the only quotes in it; any other quote belongs to the text.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"') && value.count(u'"') == 2)
        return value.mid(1, value.size() - 2);
    return value;
}

// Files saved on any system are accepted: CR LF, LF and lone CR all end a line.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

} // namespace

bool LanguageFile::load(const QString &path, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Read one byte past the limit so that devices reporting no size are caught as well.
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        return fail(QStringLiteral("Файл \"%1\" слишком велик для файла языка.").arg(path));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("Файл \"%1\" не является текстом в кодировке UTF-8.").arg(path));

    std::optional<QString> languageName;
    QHash<int, QString> texts;
    QHash<QString, QString> captions;
    QString section;
    bool inStrings = false;
    for (QStringView rawLine : splitLines(content)) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // A header without its closing bracket still ends the previous section, so that its
            // lines are not mistaken for texts.
            const qsizetype close = line.indexOf(u']');
            section = close > 0 ? line.sliced(1, close - 1).trimmed().toString() : QString();
            inStrings = section.compare(kStringsSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        if (!inStrings) {
            // Other sections name a window; their keys are the object names of its captions.
            const QString key = section + u'/' + line.first(equals).trimmed().toString();
            if (!section.isEmpty() && !captions.contains(key))
                captions.insert(key, unquoted(line.sliced(equals + 1).trimmed().toString()));
            continue;
        }
        const QStringView key = line.first(equals).trimmed();
        const QString value = unquoted(line.sliced(equals + 1).trimmed().toString());
        // The first occurrence of a key wins, as an INI lookup finds the first one.
        if (key.compare(kLanguageNameKey, Qt::CaseInsensitive) == 0) {
            // The name also names a folder, so blanks kept by quotes are dropped here.
            if (!languageName)
                languageName = value.trimmed();
        } else if (const std::optional<int> number = entryNumber(key); number && !texts.contains(*number)) {
            texts.insert(*number, QString(value).replace(QStringLiteral("||"), QStringLiteral("\r\n")));
        }
    }

    m_languageName = languageName.value_or(QString());
    m_texts = texts;
    m_captions = captions;
    return true;
}

QString LanguageFile::caption(const QString &window, const QString &object, const QString &fallback) const
{
    return m_captions.value(window + u'/' + object, fallback);
}

QString LanguageFile::text(int number, const QString &fallback) const
{
    return m_texts.value(number, fallback);
}

QList<int> LanguageFile::numbers() const
{
    QList<int> result = m_texts.keys();
    std::sort(result.begin(), result.end());
    return result;
}
