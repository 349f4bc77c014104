#pragma once

#include <QString>

// The texts the program puts where desktops look for programs and commands: its desktop entry (with
// the "Edit with Tessamark" action), the file managers' commands for HTML files, the "send to"
// script. Each names the program by the path of its executable.
namespace DesktopEntry {

// The id under which every desktop knows the program.
inline constexpr auto kId = "tessamark.desktop";
// The types the association boxes are about.
inline constexpr auto kHtml = "text/html";
inline constexpr auto kXhtml = "application/xhtml+xml";

// One argument of an Exec line, quoted when the rules of desktop entries require it, with the
// escaping of a string value applied on top.
QString execArgument(const QString &argument);
// The program's desktop entry; noDisplay keeps it out of the menus while it still opens files.
QString programEntry(const QString &exe, bool noDisplay = false);
// Whether a desktop entry's text shows it in menus (neither Hidden nor NoDisplay is true).
bool isShown(const QString &entryText);
// The service menu that gives Dolphin and Konqueror "Edit with Tessamark" on HTML files.
QString kdeEditMenu(const QString &exe);
// The same command for Nemo.
QString nemoEditAction(const QString &exe);
// The service menu that sends any file to the program.
QString kdeSendToMenu(const QString &exe);
// The script that the file managers with a scripts folder (Nautilus, Nemo, Caja) offer for every
// file; it passes the chosen files on.
QString sendToScript(const QString &exe);
// A text in single quotes for the shell.
QString shellQuote(const QString &text);

} // namespace DesktopEntry
