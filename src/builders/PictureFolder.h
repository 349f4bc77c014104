#pragma once

#include <QSize>
#include <QStringList>

// The pictures of a folder as the Image builder lists them beside the current one.
namespace PictureFolder {

// Full paths, sorted by name, of the files of folder matching the picture chooser's filter of that
// index (PictureFilters::list()); an unknown index lists every picture kind.
QStringList pictures(const QString &folder, int filterIndex);

// The picture's size as its header gives it, without decoding the picture; invalid when unreadable.
QSize size(const QString &path);

} // namespace PictureFolder
