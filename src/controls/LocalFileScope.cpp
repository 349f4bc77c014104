/*
 * Decides whether a local page may load a local resource by comparing the two paths after links
 * are resolved.
 */
#include "LocalFileScope.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The path with every link resolved; for a file that does not exist, its nearest existing folder is
// resolved and the rest kept as written.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Walks up until an existing path is found, collecting the missing tail; once only the root or
    // nothing is left, the path comes back cleaned but unresolved.
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return QDir::cleanPath(path);
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

} // namespace

bool LocalFileScope::allows(const QUrl &page, const QUrl &resource, const QString &home)
{
    if (!page.isLocalFile() || !resource.isLocalFile())
        return false;
    const QString folder = resolved(QFileInfo(page.toLocalFile()).absolutePath());
    const QString target = resolved(resource.toLocalFile());
    if (target == folder)
        return true;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!target.startsWith(prefix))
        return false;
    // Checked at every depth, so a hidden folder anywhere below the page's folder is refused.
    const QStringList parts = target.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts)
        if (part.startsWith(u'.'))
            return false;
    const QString homeFolder = resolved(home);
    // E.g. a page in the home folder may load home/x.png (one part) but not home/docs/x.png (two
    // parts).
    const bool loose = folder == QLatin1String("/") || folder == homeFolder || homeFolder.startsWith(prefix);
    return !(loose && parts.size() > 1);
}
