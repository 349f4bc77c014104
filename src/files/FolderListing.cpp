/*
 * Lists a folder's files through a WildcardMask and picks out those whose extension names an image
 * format Qt can read.
 */
#include "FolderListing.h"

#include <QDir>
#include <QImageReader>
#include <QSet>

namespace FolderListing {

QStringList files(const QString &folder, const WildcardMask &mask)
{
    QStringList out;
    // An empty folder gives no files rather than letting QDir read the current directory.
    if (folder.isEmpty())
        return out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (mask.matches(name))
            out << name;
    }
    return out;
}

bool isPictureName(const QString &fileName)
{
    // Built once, on first use, from the image formats Qt's plug-ins report, lowercased.
    static const QSet<QString> suffixes = [] {
        QSet<QString> set;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            set.insert(QString::fromLatin1(format).toLower());
        // Formats read by a plug-in under another name than their extension.
        set.insert(QStringLiteral("jpg"));
        set.insert(QStringLiteral("jpeg"));
        return set;
    }();
    // The suffix after the last dot decides, without regard to case: "Photo.JPG" looks up "jpg"; a
    // name with no dot is never a picture.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

QStringList pictures(const QString &folder, const WildcardMask &mask)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : files(folder, mask)) {
        if (isPictureName(name))
            out << dir.filePath(name);
    }
    return out;
}

} // namespace FolderListing
