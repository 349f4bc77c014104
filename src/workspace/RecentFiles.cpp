/*
 * Keeps the recent-files list in a QStringList, newest first, and builds the numbered menu
 * captions for its entries.
 */
#include "RecentFiles.h"

void RecentFiles::add(const QString &path)
{
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (m_files.at(i).compare(path, Qt::CaseInsensitive) == 0) {
            m_files.removeAt(i);
            break;
        }
    }
    m_files.prepend(path);
    while (m_files.size() > Limit)
        m_files.removeLast();
}

void RecentFiles::setFiles(const QStringList &files)
{
    m_files = files.mid(0, Limit);
}

QString RecentFiles::caption(int k, const QString &path)
{
    // Keys run 0 to 9, then letters: k = 10 gives 'A' (10 + 55 = 65), and k = 12 gives 'C'.
    const QChar key = k <= 9 ? QChar(u'0' + k) : QChar(k + 55);
    QString shown = path;
    shown.replace(u'&', QLatin1String("&&"));
    return u'&' + key + u' ' + shown;
}
