/*
 * Builds the <hr> tag of the rule builder from RuleOptions and stores those options. read and
 * write both go through storedValues with a reader or a writer, so the keys are visited in the
 * same order both ways. previewPage wraps a tag for display.
 */
#include "RuleTag.h"

#include "ColorHex.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

using namespace Qt::StringLiterals;

namespace RuleTag {

namespace {

// The stored values, in the order they are read.
template <typename Io>
void storedValues(Io &io, RuleOptions &o)
{
    io(Keys::HrWidth, o.width);
    io(Keys::HrWidthPer, o.widthPercent);
    io(Keys::HrHeight, o.height);
    io(Keys::HrAlign, o.align);
    io(Keys::HrShade, o.noShade);
    io(Keys::chkHrColor, o.colored);
    // The colour goes through an integer value because that is the stored form; o.color changes
    // only when io reports that it handled the value.
    int color = ColorHex::toColorValue(o.color);
    if (io(Keys::HrColor, color))
        o.color = ColorHex::fromColorValue(color);
}

} // namespace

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
    storedValues(reader, o);
    // A stored align outside 0 … 2 is clamped here, before build or the dialog sees it.
    o.align = qBound(0, o.align, 2);
}

void write(SettingsStore &store, const RuleOptions &o)
{
    SettingsWriter writer(store);
    // storedValues takes a non-const reference, so the writer works on a copy and the caller's
    // options stay untouched.
    RuleOptions written = o;
    storedValues(writer, written);
}

QString previewPage(const QString &tag)
{
    return u"<html><body style=\"margin:12px\">"_s + tag + u"</body></html>"_s;
}

} // namespace RuleTag
