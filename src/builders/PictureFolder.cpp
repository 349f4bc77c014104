/*
 * Lists the files of a folder that match one of the picture chooser's filters, and reads a
 * picture's dimensions without loading it.
 */
#include "PictureFolder.h"

#include <QDir>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace PictureFolder {

QStringList pictures(const QString &folder, int filterIndex)
{
    // The filters in the order of the chooser: all pictures, GIF, JPEG, PNG, BMP, ICO.
    static const QStringList kPatterns[] = {
        {u"*.gif"_s, u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.webp"_s, u"*.bmp"_s, u"*.ico"_s},
        {u"*.gif"_s},
        {u"*.jp*"_s},
        {u"*.png"_s},
        {u"*.bmp"_s},
        {u"*.ico"_s},
    };
    // Indices 1-5 pick a single kind; 0 and anything out of range list every kind, so 2 gives
    // "*.jp*" and 9 gives all pictures.
    const QStringList &patterns = kPatterns[filterIndex > 0 && filterIndex < 6 ? filterIndex : 0];
    const QDir dir(folder);
    QStringList out;
    // Only readable plain files, sorted by name ignoring case; filePath joins each name to the
    // folder.
    for (const QString &name :
         dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        out << dir.filePath(name);
    return out;
}

QSize size(const QString &path)
{
    return QImageReader(path).size();
}

} // namespace PictureFolder
