/*
 * Holds the tag outline's choices, the fixed lists the dialog offers, the conversions of a colour
 * to its stored integer and its page form, and the script address built from them. Reading and
 * writing share one template, storedValues, called with a reader or a writer as io, so the keys,
 * their order and the range checks are written once for both directions.
 */
#include "TagOutline.h"

#include "BrowserScripts.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

namespace {

// The stored values, in the order they are read; a width or style out of range is not taken.
template <typename Io>
void storedValues(Io &io, TagOutline &o)
{
    io(Keys::FindBrowTag, o.tag);
    // The colour travels as its stored integer in both directions and is replaced only when io
    // reports the value handled.
    int color = TagOutline::storedColor(o.color);
    if (io(Keys::FindBrowColor, color))
        o.color = TagOutline::fromStoredColor(color);
    double thick = o.width;
    if (io(Keys::FindBrowThick, thick))
        o.width = qBound(1, qRound(thick), 10);
    int style = o.style;
    if (io(Keys::FindBrowStyle, style) && style >= 0 && style < TagOutline::styles().size())
        o.style = style;
}

} // namespace

const QStringList &TagOutline::tags()
{
    // Built once, on the first call, from one space-separated string.
    static const QStringList list = QStringLiteral(
        "a acronym address applet area b base big blockquote body br button caption center cite code col "
        "colgroup comment dd del dfn dir div dl dt em embed fieldset font form frame frameset h1 h2 h3 h4 h5 h6 "
        "head hr html i iframe ilayer img input ins isindex kbd keygen label layer legend li link map marquee "
        "menu meta multicol nobr noframes noscript object ol optgroup option p pre s samp script select small "
        "spacer span strike strong style sub sup table tbody td textarea tfoot th thead tr tt u ul var")
                                        .split(u' ');
    return list;
}

const QList<TagOutline::NamedColor> &TagOutline::colors()
{
    static const QList<NamedColor> list = {
        {"black", QColor(0x00, 0x00, 0x00)},  {"navy", QColor(0x00, 0x00, 0x80)},   {"maroon", QColor(0x80, 0x00, 0x00)},
        {"olive", QColor(0x80, 0x80, 0x00)},  {"green", QColor(0x00, 0x80, 0x00)},  {"teal", QColor(0x00, 0x80, 0x80)},
        {"blue", QColor(0x00, 0x00, 0xFF)},   {"gray", QColor(0x80, 0x80, 0x80)},   {"red", QColor(0xFF, 0x00, 0x00)},
        {"purple", QColor(0x80, 0x00, 0x80)}, {"fuchsia", QColor(0xFF, 0x00, 0xFF)}, {"yellow", QColor(0xFF, 0xFF, 0x00)},
        {"lime", QColor(0x00, 0xFF, 0x00)},   {"aqua", QColor(0x00, 0xFF, 0xFF)},   {"silver", QColor(0xC0, 0xC0, 0xC0)},
        {"white", QColor(0xFF, 0xFF, 0xFF)},
    };
    return list;
}

const QStringList &TagOutline::styles()
{
    static const QStringList list = {QStringLiteral("solid"),  QStringLiteral("dotted"), QStringLiteral("dashed"),
                                     QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
                                     QStringLiteral("inset"),  QStringLiteral("outset")};
    return list;
}

void TagOutline::read(const SettingsStore &settings)
{
    SettingsReader reader(settings);
    storedValues(reader, *this);
}

void TagOutline::write(SettingsStore &settings) const
{
    SettingsWriter writer(settings);
    // storedValues assigns into the outline it is given, so the writer works on a copy to keep
    // this method const.
    TagOutline written = *this;
    storedValues(writer, written);
}

QString TagOutline::htmlColor(const QColor &color)
{
    // Each channel is two zero-padded hexadecimal digits; arg writes lower-case digits, hence
    // toUpper, so (255, 0, 128) gives "#FF0080".
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

int TagOutline::storedColor(const QColor &color)
{
    // Red (255, 0, 0) is stored as 255 and blue (0, 0, 255) as 0xFF0000, that is 16711680; alpha
    // is not kept.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor TagOutline::fromStoredColor(int value)
{
    // Only the three low bytes are read, so fromStoredColor(storedColor(c)) gives c back at full
    // opacity.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// An out-of-range style index falls back to the first style, "solid"; the width goes in as whole
// pixels.
QString TagOutline::address(const std::function<QString(int)> &texts) const
{
    using BrowserScripts::jsString;
    // The tag and the message reach the page as string literals; the style is one of ours. Pieces
    // are joined, not substituted, so that a "%1" typed into the tag box stays as typed.
    const QString script = QStringLiteral("void(elName=") + jsString(tag) + QStringLiteral(");void(brdrClr=") +
                           jsString(htmlColor(color)) +
                           QStringLiteral(");if(elName){theEls=document.getElementsByTagName(elName);"
                                          "if(theEls.length!=0){for(i=0;i<theEls.length;i++){"
                                          "void(theEls[i].style.border='") +
                           styles().value(style, styles().first()) + u' ' + QString::number(width) +
                           QStringLiteral("px');void(theEls[i].style.borderColor=brdrClr)}}else{alert(") +
                           jsString(texts(3301) + u' ' + tag + u' ' + texts(3302)) + QStringLiteral(")}}");
    return BrowserScripts::javascriptAddress(script);
}
