/*
 * Keeps the file as its list of lines and edits it in place, so untouched lines go back to disk as
 * they were. findLine walks the lines while tracking the current group header; entries and has
 * read through it, and setEntries replaces, removes or inserts the one line for a type. text()
 * joins the lines again, and save creates the folder before writing through SafeWrite.
 */
#include "MimeAppsList.h"

#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isGroupLine(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    // A lone [ is not a header; a header needs both brackets after trimming.
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    if (name)
        *name = t.mid(1, t.size() - 2);
    return true;
}

QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    // Comment lines and lines without = give an empty key, so findLine never matches them; the key
    // is trimmed, so text/html = x has the key text/html.
    return eq < 0 || line.trimmed().startsWith(u'#') ? QString() : line.left(eq).trimmed();
}

} // namespace

MimeAppsList::MimeAppsList(const QString &text)
{
    m_lines = text.split(u'\n');
    // The final newline leaves an empty last element, and dropping it keeps text() from adding a
    // blank line at each save. Carriage returns are cut, so a file with CRLF endings is written
    // back with LF only.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString &line : m_lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
}

MimeAppsList MimeAppsList::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return MimeAppsList(QString::fromUtf8(file.readAll()));
}

int MimeAppsList::findLine(const QString &group, const QString &type) const
{
    QString current;
    // current follows every header, so a group that appears twice is searched in both places; the
    // first matching line wins.
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (isGroupLine(m_lines[i], &name))
            current = name;
        else if (current == group && keyOf(m_lines[i]) == type)
            return i;
    }
    return -1;
}

QStringList MimeAppsList::entries(const QString &group, const QString &type) const
{
    const int i = findLine(group, type);
    if (i < 0)
        return {};
    const QString value = m_lines[i].mid(m_lines[i].indexOf(u'=') + 1).trimmed();
    QStringList ids;
    // Example: a.desktop; ;b.desktop; gives a.desktop and b.desktop. The blank piece survives
    // SkipEmptyParts but not the trim test.
    for (const QString &id : value.split(u';', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            ids.append(id.trimmed());
    return ids;
}

bool MimeAppsList::has(const QString &group, const QString &type) const
{
    return findLine(group, type) >= 0;
}

void MimeAppsList::setEntries(const QString &group, const QString &type, const QStringList &ids)
{
    const int i = findLine(group, type);
    // A written line always ends with a semicolon: text/html=a.desktop;b.desktop;.
    const QString line = type + u'=' + ids.join(u';') + u';';
    if (i >= 0) {
        if (ids.isEmpty())
            m_lines.removeAt(i);
        else
            m_lines[i] = line;
        return;
    }
    if (ids.isEmpty())
        return;
    // After the group's last value line, so that a comment heading the next group stays with it.
    int groupStart = -1;
    for (int k = 0; k < m_lines.size(); ++k) {
        QString name;
        if (isGroupLine(m_lines[k], &name) && name == group) {
            groupStart = k;
            break;
        }
    }
    if (groupStart < 0) {
        // A new group at the end is set off by one blank line unless the file already ends on one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + group + u']');
        m_lines.append(line);
        return;
    }
    int insertAt = groupStart + 1;
    // Example: header at 0, values at 1 and 2, blank at 3, comment at 4, next header at 5;
    // insertAt ends at 3.
    for (int k = groupStart + 1; k < m_lines.size() && !isGroupLine(m_lines[k]); ++k)
        if (!keyOf(m_lines[k]).isEmpty())
            insertAt = k + 1;
    m_lines.insert(insertAt, line);
}

QString MimeAppsList::text() const
{
    // An empty list gives an empty text rather than a lone newline.
    return m_lines.isEmpty() ? QString() : m_lines.join(u'\n') + u'\n';
}

bool MimeAppsList::save(const QString &path, QString *reason) const
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (reason)
            *reason = QStringLiteral("cannot create the folder of ") + path;
        return false;
    }
    return SafeWrite::writeFile(path, text().toUtf8(), reason);
}
