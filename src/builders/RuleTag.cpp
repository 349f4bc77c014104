#include "RuleTag.h"

#include "ColorHex.h"
#include "SettingsStore.h"

using namespace Qt::StringLiterals;

namespace RuleTag {

QString build(const RuleOptions &o)
{
    QString tag = u"<hr"_s;
    if (!o.width.trimmed().isEmpty())
        tag += u" width=\""_s + o.width + (o.widthPercent ? u"%\""_s : u"\""_s);
    if (!o.height.trimmed().isEmpty())
        tag += u" size=\""_s + o.height + u'"';
    if (o.align != 1)
        tag += u" align=\""_s + QLatin1String(kAligns[qBound(0, o.align, 2)]) + u'"';
    if (o.noShade)
        tag += u" noshade"_s;
    if (o.colored)
        tag += u" color=\"#"_s + ColorToHex(o.color) + u'"';
    return tag + u'>';
}

void read(const SettingsStore &store, RuleOptions &o)
{
    SettingsReader reader(store);
    int color = 0;
    reader.read(u"HrWidth"_s, o.width);
    reader.read(u"HrWidthPer"_s, o.widthPercent);
    reader.read(u"HrHeight"_s, o.height);
    reader.read(u"HrAlign"_s, o.align);
    reader.read(u"HrShade"_s, o.noShade);
    reader.read(u"chkHrColor"_s, o.colored);
    if (reader.read(u"HrColor"_s, color))
        o.color = ColorHex::fromColorValue(color);
    o.align = qBound(0, o.align, 2);
}

void write(SettingsStore &store, const RuleOptions &o)
{
    store.writeStored(u"HrWidth"_s, o.width);
    store.writeStored(u"HrWidthPer"_s, o.widthPercent);
    store.writeStored(u"HrHeight"_s, o.height);
    store.writeStored(u"HrAlign"_s, o.align);
    store.writeStored(u"HrShade"_s, o.noShade);
    store.writeStored(u"chkHrColor"_s, o.colored);
    store.writeStored(u"HrColor"_s, ColorHex::toColorValue(o.color));
}

QString previewPage(const QString &tag)
{
    return u"<html><body style=\"margin:12px\">"_s + tag + u"</body></html>"_s;
}

} // namespace RuleTag
