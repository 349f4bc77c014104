#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class QImage;

// "ScreenShot экрана редактора...": the screen picture written as a JPEG named after the moment
// it was taken, into the "ScreenShot" folder beside the program.
namespace ScreenShot {

// "shot_dd-mm-yyyy_hh-nn-ss.jpg", 24-hour clock.
QString fileName(const QDateTime &taken);
// The quality typed into the prompt: a whole number from 1 to 100, else nothing.
std::optional<int> parseQuality(const QString &typed);
// The error shown for a quality that is not a whole number.
QString qualityError(const QString &typed);
// Writes the picture into folder under fileName(taken); the error text on failure, nothing
// written. The folder is not created: a missing one is an error.
std::optional<QString> save(const QImage &picture, const QString &folder, int quality, const QDateTime &taken);

} // namespace ScreenShot
