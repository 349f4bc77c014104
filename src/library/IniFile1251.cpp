/*
 * Keeps an ini file as its list of decoded lines and edits it line by line. fromBytes splits the
 * text, and each lookup scans the lines afresh: findSection finds the header, sectionEnd finds the
 * next header, and findKey finds the key line between them. setValue rewrites or inserts a single
 * line, and toBytes joins every line with CR LF. load and save wrap this with WholeFile and
 * SafeWrite.
 */
#include "IniFile1251.h"

#include "Cp1251.h"
#include "SafeWrite.h"
#include "WholeFile.h"

#include <QFile>

namespace {

// The section named by a header line, or a null string when the line is no header.
QString headerName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return QString();
    // Blanks inside the brackets are dropped, so "[ Main ]" names the section "Main".
    return t.mid(1, t.size() - 2).trimmed();
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u';') || t.startsWith(u'#');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile1251 IniFile1251::fromBytes(const QByteArray &bytes)
{
    IniFile1251 ini;
    const QString text = Cp1251::decode(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        ini.m_lines << text.mid(start, end - start);
        // A CR directly before an LF is one ending, so "a\r\nb\n" gives "a" and "b" with no empty
        // line at the end.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return ini;
}

QByteArray IniFile1251::toBytes() const
{
    QByteArray out;
    for (const QString &line : m_lines) {
        out += Cp1251::encode(line);
        out += "\r\n";
    }
    return out;
}

bool IniFile1251::load(const QString &path, QString *error)
{
    if (!QFile::exists(path)) {
        m_lines.clear();
        return true;
    }
    const std::optional<QByteArray> bytes = WholeFile::read(path, error);
    if (!bytes)
        return false;
    *this = fromBytes(*bytes);
    return true;
}

bool IniFile1251::save(const QString &path, QString *error) const
{
    return SafeWrite::writeFile(path, toBytes(), error);
}

qsizetype IniFile1251::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString name = headerName(m_lines[i]);
        // The first header of that name wins, and a later header with the same name is never
        // searched.
        if (!name.isNull() && sameName(name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile1251::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && headerName(m_lines[i]).isNull())
        ++i;
    return i;
}

qsizetype IniFile1251::findKey(qsizetype header, const QString &key) const
{
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString &line = m_lines[i];
        const qsizetype eq = line.indexOf(u'=');
        // Comment lines are skipped even when they hold an "=", and the key is compared without
        // its surrounding blanks.
        if (eq < 0 || isComment(line))
            continue;
        if (sameName(line.left(eq).trimmed(), key))
            return i;
    }
    return -1;
}

bool IniFile1251::contains(const QString &section, const QString &key) const
{
    return findKey(findSection(section), key) >= 0;
}

QString IniFile1251::value(const QString &section, const QString &key, const QString &fallback) const
{
    const qsizetype line = findKey(findSection(section), key);
    if (line < 0)
        return fallback;
    // The value is not trimmed, so "Width= 10" gives " 10".
    return m_lines[line].mid(m_lines[line].indexOf(u'=') + 1);
}

void IniFile1251::setValue(const QString &section, const QString &key, const QString &value)
{
    QString single = value;
    // CR LF is replaced first, so the pair becomes one blank rather than two.
    single.replace(QLatin1String("\r\n"), QLatin1String(" "));
    single.replace(u'\r', u' ');
    single.replace(u'\n', u' ');
    const QString line = key + u'=' + single;

    qsizetype header = findSection(section);
    if (header < 0) {
        m_lines << u'[' + section + u']' << line;
        return;
    }
    const qsizetype existing = findKey(header, key);
    if (existing >= 0) {
        // The whole line is replaced, so the key is written as spelt in this call.
        m_lines[existing] = line;
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays there.
    qsizetype at = sectionEnd(header);
    // For "[A]", "x=1", "", "[B]", setting y in A stops at the blank line and gives "[A]", "x=1",
    // "y=2", "", "[B]". In an empty section the key goes right after the header.
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
}
