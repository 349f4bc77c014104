/*
 * Builds one inline markup string from FontOptions. build() picks the content, collects the font
 * attributes and a style text, chooses a font wrapper, a span wrapper or none, then nests the
 * chosen formatting tags around the result. previewPage() puts a body tag carrying the background
 * in front of that same string.
 */
#include "FontMarkup.h"

#include "ColorHex.h"

using namespace Qt::StringLiterals;

namespace FontMarkup {

QString build(const FontOptions &o)
{
    // A text made only of blanks counts as empty, so the selection is wrapped instead.
    const QString inner = o.text.trimmed().isEmpty() ? o.selection : o.text;

    QString face;
    // The selector's font wins over the list; the list is used only when no font is chosen.
    if (!o.chosenFont.isEmpty())
        face = u" face=\""_s + o.chosenFont + u'"';
    else if (!o.fonts.isEmpty())
        face = u" face=\""_s + o.fonts.join(u", "_s) + u'"';

    QString size;
    QString style;
    const bool sized = !o.size.trimmed().isEmpty();
    if (sized) {
        // An empty, "+" or "-" unit keeps the size attribute with the sign in front, so "+" and
        // "2" give size="+2". Any other unit, such as "px", moves the size into font-size in the
        // style.
        if (o.sizeUnit.isEmpty() || o.sizeUnit == u"+" || o.sizeUnit == u"-")
            size = u" size=\""_s + o.sizeUnit + o.size.trimmed() + u'"';
        else
            style = u"font-size:"_s + o.size.trimmed() + o.sizeUnit;
    }
    const QString color = o.color ? u" color=\"#"_s + ColorToHex(*o.color) + u'"' : QString();
    auto addStyle = [&style](const QString &name, const QString &value, const QString &unit) {
        if (value.trimmed().isEmpty())
            return;
        if (!style.isEmpty())
            style += u"; "_s;
        style += name + u':' + value + unit;
    };
    addStyle(u"letter-spacing"_s, o.letterSpacing, o.letterUnit);
    addStyle(u"word-spacing"_s, o.wordSpacing, o.wordUnit);

    QString name;
    // Any font attribute, or a size even when it became a style, needs a font element. Spacing
    // alone gets a span, and with nothing set the content is returned bare.
    if (!face.isEmpty() || sized || o.color)
        name = u"font"_s;
    else if (!style.isEmpty())
        name = u"span"_s;
    QString result = inner;
    if (!name.isEmpty()) {
        const QString styleAttribute = style.isEmpty() ? QString() : u" style=\""_s + style + u'"';
        result = u'<' + name + color + size + face + styleAttribute + u'>' + inner + u"</"_s + name + u'>';
    }
    // Tags wrap in kTags order, each around the result so far, so b and i both on give
    // <i><b>text</b></i>.
    for (size_t i = 0; i < o.tags.size(); ++i)
        if (o.tags[i]) {
            const QLatin1String tag(kTags[i]);
            result = u'<' + tag + u'>' + result + u"</"_s + tag + u'>';
        }
    return result;
}

QString previewPage(const FontOptions &o)
{
    const QString body =
        o.background ? u"<body bgcolor=\"#"_s + ColorToHex(*o.background) + u"\">"_s : QString();
    return body + build(o);
}

} // namespace FontMarkup
