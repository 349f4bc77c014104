#include "DocumentWriter.h"

#include "BackupFiles.h"
#include "SafeWrite.h"
#include "StateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a path names once symbolic links are followed; a dangling link names its target.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

} // namespace

DocumentWriter::DocumentWriter(QString keepFolder) : m_keepFolder(std::move(keepFolder)) {}

QString DocumentWriter::defaultKeepFolder()
{
    return stateFolder() + QStringLiteral("/kept");
}

QString DocumentWriter::keptCopyName(const QString &path) const
{
    const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
    return m_keepFolder + u'/' + QFileInfo(path).fileName() + u'.' + QString::fromLatin1(id);
}

DocumentWriter::Result DocumentWriter::write(const QString &path, const QByteArray &bytes,
                                             const QString &backupName) const
{
    const QString target = resolved(path);
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) != 0) {
        Result result;
        result.ok = SafeWrite::writeFile(target, bytes, &result.reason);
        return result;
    }
    if (!S_ISREG(old.st_mode))
        return {false, systemReason(EINVAL), {}};

    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (old.st_nlink > 1 || ::access(folder.constData(), W_OK) != 0)
        return writeInPlace(target, bytes, backupName);

    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString(), {}};
    // The new file is ours: it must end up with the old one's owner, group and mode, or the rename
    // would quietly hand the file to someone else. Where that cannot be done, the old file stays
    // the file and takes the new text in place.
    struct stat made {};
    const int fd = file.handle();
    const bool sameOwner = ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        file.cancelWriting();
        return writeInPlace(target, bytes, backupName);
    }
    ::fchmod(fd, old.st_mode & 07777);
    if (SafeWrite::writeAll(file, bytes) && file.commit())
        return {true, {}, {}};
    Result failed{false, file.errorString(), {}};
    file.cancelWriting();
    return failed;
}

DocumentWriter::Result DocumentWriter::writeInPlace(const QString &path, const QByteArray &bytes,
                                                    const QString &backupName) const
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        result.reason = file.errorString();
        return result;
    }
    const QByteArray oldText = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        return result;
    }
    // A crash or a full disk in the middle of an in-place write leaves a cut file; the old text
    // must already be somewhere else. The backup holds it when it still matches the file.
    const bool backupHoldsIt = !backupName.isEmpty() && QFileInfo(backupName).size() == oldText.size() &&
                               BackupFiles::fileStamp(backupName) == BackupFiles::fileStamp(path);
    if (!backupHoldsIt) {
        QDir().mkpath(m_keepFolder);
        QFile::setPermissions(m_keepFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString kept = keptCopyName(path);
        if (!SafeWrite::writeFile(kept, oldText, &result.reason))
            return result;
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        result.keptCopy = kept;
    }

    int syncError = 0;
    auto replaceContents = [&](const QByteArray &text) {
        if (!file.seek(0) || !SafeWrite::writeAll(file, text) || !file.resize(text.size()))
            return false;
        if (::fsync(file.handle()) == 0)
            return true;
        syncError = errno;
        return false;
    };
    if (replaceContents(bytes)) {
        result.ok = true;
        return result;
    }
    result.reason = file.error() != QFileDevice::NoError ? file.errorString() : systemReason(syncError);
    // The file still has the blocks of its old length, so the old text fits back.
    replaceContents(oldText);
    return result;
}
