#pragma once

#include <QStringList>

// The picture chooser's filters, shared by the Image and rollover builders.
namespace PictureFilters {

inline QStringList list()
{
    return {
        QStringLiteral(
            "Все (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.bmp;*.ico)|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.bmp;*.ico"),
        QStringLiteral("GIF (*.gif)|*.gif"),
        QStringLiteral("JPEG Image File (*.jpg; *.jpeg)|*.jpg;*.jpeg"),
        QStringLiteral("PNG (*.png)|*.png"),
        QStringLiteral("BMP (*.bmp)|*.bmp"),
        QStringLiteral("ICO (*.ico)|*.ico")};
}

} // namespace PictureFilters
