#pragma once

#include <QString>
#include <QStringList>

// The folders of the freedesktop base directory and user directory conventions, read from the
// environment at every call so that a test can point them at a temporary home.
namespace XdgPaths {

QString home();
// $XDG_CONFIG_HOME, else ~/.config.
QString configHome();
// $XDG_DATA_HOME, else ~/.local/share.
QString dataHome();
// $XDG_CONFIG_DIRS, else /etc/xdg.
QStringList configDirs();
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
QStringList dataDirs();
// The user's desktop folder as `xdg-user-dir DESKTOP` names it (its own rules when the program is
// missing): user-dirs.dirs of the configuration folder, else ~/Desktop.
QString desktopFolder();
// The value of XDG_<name>_DIR in the text of a user-dirs.dirs file, with $HOME expanded; empty when
// the file does not set it.
QString userDirFromText(const QString &text, const QString &name, const QString &home);

} // namespace XdgPaths
