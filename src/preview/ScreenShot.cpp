/*
 * Builds the screenshot's file name from the moment it was taken, checks the quality typed by the
 * user, and writes the picture as a JPEG into an existing folder, returning an error text instead
 * of showing it.
 */
#include "ScreenShot.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace ScreenShot {

QString fileName(const QDateTime &taken)
{
    return QStringLiteral("shot_") + taken.toString(QStringLiteral("dd-MM-yyyy_HH-mm-ss")) + QStringLiteral(".jpg");
}

std::optional<int> parseQuality(const QString &typed)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 85 " gives 85, while "8.5", "0" and "101" all give
    // nothing.
    const int quality = typed.trimmed().toInt(&ok);
    if (!ok || quality < 1 || quality > 100)
        return std::nullopt;
    return quality;
}

QString qualityError(const QString &typed)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(typed);
}

std::optional<QString> save(const QImage &picture, const QString &folder, int quality, const QDateTime &taken)
{
    const QString path = QDir(folder).filePath(fileName(taken));
    // The path is built before this check so that the message names the file that would have been
    // written.
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("Cannot create file \"%1\". The folder does not exist.").arg(QDir::toNativeSeparators(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
    QImageWriter writer(&file, "jpg");
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so
        // cancelling leaves no partial picture at the path.
        file.cancelWriting();
        return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), writer.errorString());
    }
    if (!file.commit())
        return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}

} // namespace ScreenShot
