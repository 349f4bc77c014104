/*
 * Walks a folder tree from its canonical root one folder at a time and hands each folder's
 * matching files to a callback; the list-returning overload only gathers those batches. Two sets
 * of resolved paths keep each folder and each file to one visit, and this is also what ends a loop
 * of links. The stop flag is checked before each folder is read, so a stop takes effect between
 * folders, never inside one.
 */
#include "FileCollector.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace FileCollector {

QStringList collect(const QString &folder, const WildcardMask &mask, bool recursive, const std::atomic<bool> *stop)
{
    QStringList all;
    collect(folder, mask, recursive, stop, [&all](QStringList &&files) { all += files; });
    return all;
}

void collect(const QString &folder, const WildcardMask &mask, bool recursive, const std::atomic<bool> *stop,
             const std::function<void(QStringList &&)> &take)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    // A root that does not exist resolves to an empty path, and the walk then hands over nothing
    // at all.
    if (root.isEmpty())
        return;
    QSet<QString> seenFolders{root};
    QSet<QString> seenFiles;
    // Pending folders are taken from the front, and subfolders are pushed to the front below, so
    // the list works as a stack.
    QStringList pending{root};
    while (!pending.isEmpty()) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const QString current = pending.takeFirst();
        QStringList out;
        const QFileInfoList entries = QDir(current).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase | QDir::DirsLast);
        QStringList subfolders;
        for (const QFileInfo &entry : entries) {
            if (entry.isDir()) {
                if (!recursive)
                    continue;
                // Only a link needs resolving: a plain folder under a canonical path is canonical.
                const QString real = entry.isSymLink() ? entry.canonicalFilePath() : entry.filePath();
                if (!real.isEmpty() && !seenFolders.contains(real)) {
                    seenFolders.insert(real);
                    subfolders << real;
                }
                continue;
            }
            // The mask sees only the entry's own name, so a link is matched by its name, not by
            // its target's name.
            if (!mask.matches(entry.fileName()))
                continue;
            // isFile follows links, so a link to a file counts and a broken link is dropped.
            if (!entry.isFile())
                continue;
            const QString real = entry.isSymLink() ? entry.canonicalFilePath() : entry.filePath();
            if (real.isEmpty() || seenFiles.contains(real))
                continue;
            seenFiles.insert(real);
            out << real;
        }
        // Folders with no matching file produce no call to take.
        if (!out.isEmpty())
            take(std::move(out));
        // Depth first in name order: a folder's subfolders come right after it.
        for (qsizetype i = subfolders.size() - 1; i >= 0; --i)
            pending.prepend(subfolders.at(i));
    }
}

} // namespace FileCollector
