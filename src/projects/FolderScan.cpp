#include "FolderScan.h"

#include "FileMask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace {

struct Entry
{
    QString name;
    qsizetype folder; // index into Walker::folders
};

struct FolderId
{
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId &) const = default;
};
size_t qHash(const FolderId &id, size_t seed = 0)
{
    return ::qHash(quint64(id.inode), seed) ^ ::qHash(quint64(id.device));
}

class Walker
{
public:
    QList<Entry> files;
    QStringList folders;
    QSet<FolderId> entered;
    FolderScan::Result &result;

    explicit Walker(FolderScan::Result &r) : result(r) {}

    // Lists a folder, reading the sub-folders as they come: reading the file system's own order,
    // through the descriptor of the folder, so no path is looked up twice.
    void walk(int parentFd, const QByteArray &nameInParent, const QString &path)
    {
        const int fd = openat(parentFd, nameInParent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            result.unreadable.append(path);
            return;
        }
        struct stat st;
        if (fstat(fd, &st) != 0) {
            close(fd);
            result.unreadable.append(path);
            return;
        }
        if (entered.contains({st.st_dev, st.st_ino})) {
            close(fd);
            ++result.loopsSkipped;
            return;
        }
        entered.insert({st.st_dev, st.st_ino});
        std::unique_ptr<DIR, int (*)(DIR *)> dir(fdopendir(fd), &closedir);
        if (!dir) {
            close(fd);
            result.unreadable.append(path);
            return;
        }
        const qsizetype folderIndex = folders.size();
        folders.append(path);
        const QString prefix = path.endsWith(u'/') ? path : path + u'/';
        while (dirent *e = readdir(dir.get())) {
            const char *raw = e->d_name;
            if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                continue;
            unsigned char type = e->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                // The link's target decides; a broken link is neither file nor folder.
                struct stat target;
                if (fstatat(dirfd(dir.get()), raw, &target, 0) != 0)
                    continue;
                type = S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            // File names are UTF-8 here, as QFile::decodeName takes them.
            QString name = QString::fromUtf8(raw);
            if (type == DT_DIR)
                walk(dirfd(dir.get()), QByteArray(raw), prefix + name);
            else if (type == DT_REG)
                files.append({std::move(name), folderIndex});
        }
    }
};

// The folder as the tree names it: without a trailing separator, except the root itself.
QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

FolderScan::Result FolderScan::scan(const QString &folder, const QStringList &masks)
{
    Result result;
    const QString start = withoutTrailingSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    Walker walker(result);
    walker.walk(AT_FDCWD, QFile::encodeName(start), start);

    QList<FileMask> compiled;
    for (const QString &mask : masks)
        compiled.append(FileMask(mask));
    std::vector<bool> taken(walker.files.size(), false);
    result.files.reserve(walker.files.size());
    for (const FileMask &mask : compiled) {
        for (qsizetype i = 0; i < walker.files.size(); ++i) {
            if (taken[i])
                continue;
            const Entry &e = walker.files[i];
            if (!mask.matches(e.name))
                continue;
            taken[i] = true;
            result.files.append({e.name, walker.folders[e.folder]});
        }
    }
    return result;
}
