#pragma once

#include <QString>

class CommandTable;
class QAction;

// Where the library's commands sit among the window's own in the "Файл" menu.
namespace LibraryMenus {

// Moves the command's item to just after the item of another command (to the end when it is missing).
void placeAfter(CommandTable *commands, const QString &menu, const QString &name, const QString &after);

// A numbered interface text of the active language.
QString text(int number);

} // namespace LibraryMenus
