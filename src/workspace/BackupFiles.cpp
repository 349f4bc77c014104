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

QString MakeBackupName(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(u'.');
    const QString ext = dot >= 0 ? name.mid(dot + 1) : QString();
    QString base = path.left(path.size() - (dot >= 0 ? name.size() - dot : 0));
    const QString backupExt = QStringLiteral(".~") + ext;
    QString candidate = base + backupExt;
    while (taken(candidate)) {
        base += u'_';
        candidate = base + backupExt;
    }
    return candidate;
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
    // A name can be taken between the choice and the creation; the next free one is tried then.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = MakeBackupName(source);
        if (createCopy(name, data, st.st_mode)) {
            copyStamp(source, name);
            return name;
        }
        if (errno != EEXIST)
            return {};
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
