#pragma once

#include <QString>

// What the picture panel inserts for a picture.
namespace PictureInsert {

struct Options
{
    // The three template items of the context menu, in order.
    bool templates[3] = {false, true, false};
    // The site folder field.
    QString siteFolder;
    // The "Ширина" and "Высота" fields.
    QString width;
    QString height;
};

// The tags of every template that is on, one after another, for the picture at path. The file
// name is spelled as on disk: on a server that tells cases apart a lowered name points nowhere.
QString tags(const QString &path, const Options &options);

// What the site folder field receives for a picture: the name of the folder that holds it.
QString siteFolderFor(const QString &path);

} // namespace PictureInsert
