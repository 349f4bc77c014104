#include "JSWindow.h"

#include "JsText.h"
#include "SettingsStore.h"

namespace JSWindow {

QString build(const JSWindowOptions &o)
{
    QString text = QStringLiteral("window.open(\"") + JsText::literal(o.url, u'"') + u'"';
    if (o.name.trimmed().isEmpty())
        text += QStringLiteral(", null,");
    else
        text += QStringLiteral(", \"") + JsText::literal(o.name, u'"') + QStringLiteral("\",");
    text += QStringLiteral(" \"width=%1,height=%2").arg(o.width).arg(o.height);
    if (o.top != -1)
        text += QStringLiteral(",top=%1").arg(o.top);
    if (o.left != -1)
        text += QStringLiteral(",left=%1").arg(o.left);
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
    SettingsReader(settings).read(QStringLiteral("JSSaveOptions"), o.saveOptions);
    if (!o.saveOptions)
        return o;
    SettingsReader r(settings);
    r.read(QStringLiteral("JSName"), o.name);
    r.read(QStringLiteral("JSURL"), o.url);
    r.read(QStringLiteral("JSToolBar"), o.toolBar);
    r.read(QStringLiteral("JSMenuBar"), o.menuBar);
    r.read(QStringLiteral("JSStatusBar"), o.statusBar);
    r.read(QStringLiteral("JSDir"), o.directories);
    r.read(QStringLiteral("JSScroll"), o.scrollBars);
    r.read(QStringLiteral("JSResize"), o.resizable);
    r.read(QStringLiteral("JSLocation"), o.location);
    r.read(QStringLiteral("JSFullScreen"), o.fullScreen);
    r.read(QStringLiteral("JSWidth"), o.width);
    r.read(QStringLiteral("JSHeight"), o.height);
    r.read(QStringLiteral("JSTop"), o.top);
    r.read(QStringLiteral("JSLeft"), o.left);
    return o;
}

void write(SettingsStore &settings, const JSWindowOptions &o)
{
    settings.writeStored(QStringLiteral("JSName"), o.name);
    settings.writeStored(QStringLiteral("JSURL"), o.url);
    settings.writeStored(QStringLiteral("JSToolBar"), o.toolBar);
    settings.writeStored(QStringLiteral("JSMenuBar"), o.menuBar);
    settings.writeStored(QStringLiteral("JSStatusBar"), o.statusBar);
    settings.writeStored(QStringLiteral("JSDir"), o.directories);
    settings.writeStored(QStringLiteral("JSScroll"), o.scrollBars);
    settings.writeStored(QStringLiteral("JSResize"), o.resizable);
    settings.writeStored(QStringLiteral("JSLocation"), o.location);
    settings.writeStored(QStringLiteral("JSFullScreen"), o.fullScreen);
    settings.writeStored(QStringLiteral("JSWidth"), QString::number(o.width));
    settings.writeStored(QStringLiteral("JSHeight"), QString::number(o.height));
    settings.writeStored(QStringLiteral("JSTop"), QString::number(o.top));
    settings.writeStored(QStringLiteral("JSLeft"), QString::number(o.left));
    settings.writeStored(QStringLiteral("JSSaveOptions"), o.saveOptions);
}

} // namespace JSWindow
