#pragma once

#include <QString>

// The decisions of the separate preview window that need no engine: which files it shows as
// pages, how the two engine panels share the window, and its status texts.
namespace BrowserWindowRules {

enum class Layout { Both, FirstOnly, SecondOnly, None };

// Which panels show for the state of the two engine buttons.
Layout layoutFor(bool first, bool second);
// Width of the first engine's panel when both are shown, for the screen's width.
int firstPanelWidth(int screenWidth);
// The number of the interface text naming a layout (3034 to 3037).
int layoutTextNumber(Layout layout);

// Whether a document is shown as a page: only the exact extensions ".htm", ".html", ".shtm",
// ".shtml" and ".txt" qualify, in this case; everything else gets the stub page.
bool showsAsPage(const QString &fileName);

// A numbered interface text of the window in the selected language, else the built-in text.
QString text(int number);

} // namespace BrowserWindowRules
