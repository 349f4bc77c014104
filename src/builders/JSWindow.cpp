/*
 * Writes a window.open() call from the window options and stores those options. build() escapes
 * the URL and the name, then lists the size, the position and the features that are on. read() and
 * write() share storedValues(), so both handle the same keys in the same order, with the remember
 * option kept outside that list.
 */
#include "JSWindow.h"

#include "JsText.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

namespace JSWindow {

namespace {

// The values after the remember option, in the order they are read.
template <typename Io>
void storedValues(Io &io, JSWindowOptions &o)
{
    io(Keys::JSName, o.name);
    io(Keys::JSURL, o.url);
    io(Keys::JSToolBar, o.toolBar);
    io(Keys::JSMenuBar, o.menuBar);
    io(Keys::JSStatusBar, o.statusBar);
    io(Keys::JSDir, o.directories);
    io(Keys::JSScroll, o.scrollBars);
    io(Keys::JSResize, o.resizable);
    io(Keys::JSLocation, o.location);
    io(Keys::JSFullScreen, o.fullScreen);
    io(Keys::JSWidth, o.width);
    io(Keys::JSHeight, o.height);
    io(Keys::JSTop, o.top);
    io(Keys::JSLeft, o.left);
}

} // namespace

QString build(const JSWindowOptions &o)
{
    QString text = QStringLiteral("window.open(\"") + JsText::literal(o.url, u'"') + u'"';
    if (o.name.trimmed().isEmpty())
        text += QStringLiteral(", null,");
    else
        text += QStringLiteral(", \"") + JsText::literal(o.name, u'"') + QStringLiteral("\",");
    text += QStringLiteral(" \"width=%1,height=%2").arg(o.width).arg(o.height);
    // Only -1 leaves a coordinate out; 0 is written as top=0.
    if (o.top != -1)
        text += QStringLiteral(",top=%1").arg(o.top);
    if (o.left != -1)
        text += QStringLiteral(",left=%1").arg(o.left);
    // The feature flags appear in this fixed order, each only when on.
    const std::pair<bool, const char *> features[] = {
        {o.toolBar, ",toolbar"},         {o.menuBar, ",menubar"},       {o.statusBar, ",status"},
        {o.directories, ",directories"}, {o.scrollBars, ",scrollbars"}, {o.resizable, ",resizable"},
        {o.location, ",location"},       {o.fullScreen, ",fullscreen"},
    };
    for (const auto &[on, feature] : features)
        if (on)
            text += QLatin1String(feature);
    return text + QStringLiteral("\")");
}

JSWindowOptions read(const SettingsStore &settings)
{
    JSWindowOptions o;
    // The remember option is read by its own short-lived reader. When it is off, every other field
    // keeps its default.
    SettingsReader{settings}(Keys::JSSaveOptions, o.saveOptions);
    if (!o.saveOptions)
        return o;
    SettingsReader r(settings);
    storedValues(r, o);
    return o;
}

void write(SettingsStore &settings, const JSWindowOptions &o)
{
    SettingsWriter w(settings);
    // A copy, because storedValues() needs a non-const reference.
    JSWindowOptions written = o;
    storedValues(w, written);
    w(Keys::JSSaveOptions, o.saveOptions);
}

} // namespace JSWindow
