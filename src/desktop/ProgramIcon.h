#pragma once

#include <QIcon>
#include <QString>

// The program's own icon, built into the program in every size it is drawn in.
namespace ProgramIcon {

QIcon icon();
// Copies the sizes into an icon theme folder (".../icons/hicolor"), so that desktop entries written
// for a program that was not installed still show it; false when a file could not be written.
bool install(const QString &themeFolder);
// The sizes it is drawn in, in pixels.
QList<int> sizes();

} // namespace ProgramIcon
