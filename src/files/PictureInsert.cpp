/*
 * Builds the image tags inserted for a picture and the folder name offered for it.
 */
#include "PictureInsert.h"

#include "ImageTag.h"

#include <QFileInfo>

namespace PictureInsert {

// Example: path "/a/b/pic.png", site folder "img", width 10, height 20 and only the second
// template on give <img src="img/pic.png" width="10" height="20">. With several templates on, the
// tags follow one another with nothing between them.
QString tags(const QString &path, const Options &o)
{
    const QString file = QFileInfo(path).fileName();
    const QString size = QStringLiteral("\" width=\"") + o.width + QStringLiteral("\" height=\"") + o.height + u'"';
    const QString inFolder = o.siteFolder + u'/' + file;
    QString out;
    if (o.templates[0])
        out += QStringLiteral("<img src=\"") + file + size + u'>';
    if (o.templates[1])
        out += QStringLiteral("<img src=\"") + inFolder + size + u'>';
    if (o.templates[2])
        out += QStringLiteral("<img src=\"") + inFolder + size + QStringLiteral(" alt=\"\">");
    return out;
}

QString siteFolderFor(const QString &path)
{
    return ImageTag::lastFolderName(path);
}

} // namespace PictureInsert
