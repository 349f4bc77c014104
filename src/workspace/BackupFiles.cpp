#include "BackupFiles.h"

#include "SafeWrite.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BackupFiles {

qint64 fileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    return info.lastModified().toMSecsSinceEpoch();
}

namespace {

bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Creates path as a new file of ours holding data; false when the name is taken or the copy fails.
bool createCopy(const QString &path, const QByteArray &data, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode is set after creation so that the umask neither widens nor narrows it.
    bool ok = ::fchmod(fd, mode & 0777) == 0;
    QFile out;
    ok = ok && out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) &&
         SafeWrite::writeAll(out, data) && ::fsync(fd) == 0;
    out.close();
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(native.constData());
    return ok;
}

} // namespace

namespace {

// The backup name of path with the given number of "_" before its extension.
QString backupCandidate(const QString &path, int underscores)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(u'.');
    const QString ext = dot >= 0 ? name.mid(dot + 1) : QString();
    const QString base = path.left(path.size() - (dot >= 0 ? name.size() - dot : 0));
    return base + QString(underscores, u'_') + QStringLiteral(".~") + ext;
}

// A backup left behind by an earlier session (a crash, or backups kept by choice) that already
// holds exactly data is taken over instead of adding one more name beside it. Only a plain file
// of our own with no other names qualifies, so nothing planted under the name is ever adopted.
// On success it gets the source's mode and stamp, like a fresh copy.
bool adoptIdentical(const QString &path, const QByteArray &data, const struct stat &source)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1 || st.st_size != data.size())
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    if (same) {
        QFile in;
        same = in.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) && in.read(data.size() + 1) == data;
        in.close();
    }
    if (same) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
        same = ::fchmod(fd, source.st_mode & 0777) == 0 && ::futimens(fd, times) == 0;
    }
    ::close(fd);
    return same;
}

} // namespace

QString MakeBackupName(const QString &path)
{
    int underscores = 0;
    while (taken(backupCandidate(path, underscores)))
        ++underscores;
    return backupCandidate(path, underscores);
}

QString makeBackup(const QString &source)
{
    QFile in(source);
    struct stat st {};
    if (!in.open(QIODevice::ReadOnly) || ::fstat(in.handle(), &st) != 0)
        return {};
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return {};
    // Along the names in use up to the first free one; a name can be taken between the look and
    // the creation, and the walk goes on from there.
    int underscores = 0;
    for (int attempt = 0; attempt < 8;) {
        const QString name = backupCandidate(source, underscores);
        if (taken(name)) {
            if (adoptIdentical(name, data, st))
                return name;
            ++underscores;
            continue;
        }
        if (createCopy(name, data, st.st_mode)) {
            copyStamp(source, name);
            return name;
        }
        if (errno != EEXIST)
            return {};
        ++attempt;
    }
    return {};
}

void copyStamp(const QString &reference, const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(reference).constData(), &st) != 0)
        return;
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

} // namespace BackupFiles
