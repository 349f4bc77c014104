#pragma once

#include <QString>

class QTime;

// A link whose picture changes while the mouse is over it, as the rollover builder writes it.
struct RolloverOptions
{
    enum DefaultPicture { First, Second, Banner };

    // The three picture texts as they go into the markup (or, for the preview, the full paths).
    QString first;
    QString second;
    QString banner;
    DefaultPicture shown = Second;
    // The address is the URL list's scheme followed by the link field.
    QString url;
    QString link;
    QString target;
    QString alt;
    int border = 0;
    QString id;
};

namespace Rollover {

// How a chosen picture is written: "Полный путь к файлу", "Только имя файла", "Имя файла + каталог".
enum class PathForm { FullPath, FileName, FolderAndName };

QString build(const RolloverOptions &options);

// The text of a picture field for a chosen file.
QString pictureText(const QString &fullPath, PathForm form);

// "pic" + minutes and seconds as four digits + random (0 … 99).
QString identifier(const QTime &time, int random);

// The whole preview page showing the markup.
QString previewPage(const QString &markup);

} // namespace Rollover
