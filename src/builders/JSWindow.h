#pragma once

#include <QString>

class SettingsStore;

// The choices of "JavaScript - Window.Open()".
struct JSWindowOptions
{
    QString name;
    QString url = QStringLiteral("http://");
    // The window features, in the order they are written.
    bool toolBar = true;
    bool menuBar = false;
    bool statusBar = false;
    bool directories = false;
    bool scrollBars = false;
    bool resizable = false;
    bool location = false;
    bool fullScreen = false;
    int width = 300;
    int height = 300;
    // -1 leaves the coordinate to the browser.
    int top = 0;
    int left = 0;
    // "Восстанавливать последнии настройки".
    bool saveOptions = false;
};

namespace JSWindow {

// The window.open() call; the URL and the name cannot break out of their string literals.
QString build(const JSWindowOptions &options);

// The remember option is always read; the rest only when it is on, stopping silently at the first
// value that cannot be read.
JSWindowOptions read(const SettingsStore &settings);
void write(SettingsStore &settings, const JSWindowOptions &options);

} // namespace JSWindow
