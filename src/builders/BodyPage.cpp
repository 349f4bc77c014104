/*
 * Builds the HTML for the page-body dialog. It can produce a whole page with an optional banner,
 * document type, title, background sound, icon, style block and body tag, or any one of those
 * pieces alone. It also builds a preview page and saves templates. Small helpers each return one
 * piece, empty when its option is off, and build() joins them; pieces that start with a line break
 * are trimmed when returned alone. Colour themes are read from text lines into numbered entries
 * and applied to the page or scrollbar colours. read() and write() share headValues() and
 * restValues(), so the stored keys keep one order in both directions.
 */
#include "BodyPage.h"

#include "ColorHex.h"
#include "Cp1251.h"
#include "SafeWrite.h"
#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace BodyPage {

namespace {

// Indexed by scroll element 0 … 7, in the same order as scrollCaptions() and BodyOptions::scroll.
const char *const kScrollNames[] = {"face",       "shadow", "highlight", "3dlight",
                                    "darkshadow", "base",   "arrow",     "track"};
// Indexed like BodyOptions::margins; a margin of 0 writes no attribute.
const char *const kMarginAttributes[] = {"leftmargin",   "topmargin",    "rightmargin",
                                         "bottommargin", "marginHeight", "marginWidth"};
// Indexed like BodyOptions::colors: 0 background, 1 text, 2 link, 3 active link, 4 visited link.
// previewPage() relies on 0, 1 and 2 … 4.
const char *const kColorAttributes[] = {"bgcolor", "text", "link", "alink", "vlink"};

// One row per entry of underlineModes(). Row 0 is empty, so the first mode adds no rule. Rows 1 …
// 4 give the link, visited, hover and active rules.
const char *const kUnderline[][4] = {
    {},
    {"    a:link { text-decoration: none; }", "    a:visited { text-decoration: none; }",
     "    a:hover { text-decoration: none; }", "    a:active {text-decoration: none; }"},
    {"    a:link { text-decoration: none; }", "    a:visited { text-decoration: none; }",
     "    a:hover { text-decoration: underline; }", "    a:active { text-decoration: none; }"},
    {"    a:link { text-decoration: underline; }", "    a:visited { text-decoration: underline; }",
     "    a:hover { text-decoration: none; }", "    a:active { text-decoration: underline; }"},
    {"    a:link { text-decoration: none; }", "    a:visited { text-decoration: none; }",
     "    a:hover { text-decoration: overline underline; }", "    a:active { text-decoration: none; }"},
};

// A colour is stored as its colour value.
template <typename Io>
void color(Io &io, StoredInt key, QColor &target)
{
    // The current colour is converted first so the writer has a value to store. The target changes
    // only when io reports the key handled, so an unread key keeps the old colour.
    int value = ColorHex::toColorValue(target);
    if (io(key, value))
        target = ColorHex::fromColorValue(value);
}

// The remember option and the three values stored beside it, read whether or not it is on.
template <typename Io>
void headValues(Io &io, BodyOptions &o)
{
    // read() takes these four whether or not the remember flag turns out to be on.
    io(Keys::BodySaveOpt, o.saveOptions);
    io(Keys::BodyDialogFullPath, o.fullPath);
    io(Keys::BodyDocType, o.docType);
    io(Keys::BodyRem, o.banner);
}

// The rest, in the order they are read.
template <typename Io>
void restValues(Io &io, BodyOptions &o)
{
    io(Keys::BodyTitle, o.title);
    // Each of the five colours stores its on flag and its colour under separate keys, index by
    // index.
    for (int i = 0; i < 5; ++i) {
        io(Keys::BodyCheck[i], o.colors[i].on);
        color(io, Keys::BodyColor[i], o.colors[i].color);
    }
    io(Keys::BodyTheme, o.bodyTheme);
    for (int i = 0; i < 6; ++i)
        io(Keys::BodyMargin[i], o.margins[i]);
    io(Keys::BodyNoBody, o.noBody);
    io(Keys::BodyNoCopy, o.noCopy);
    io(Keys::BodyNoSelect, o.noSelect);
    io(Keys::BodyNoMenu, o.noMenu);
    io(Keys::BodyCheckScrEnable, o.scrollColors);
    io(Keys::BodyCheckScrDisable, o.scrollDisabled);
    for (int i = 0; i < 8; ++i)
        io(Keys::BodyCheckScr[i], o.scroll[i].on);
    for (int i = 0; i < 8; ++i)
        color(io, Keys::BodyColorScr[i], o.scroll[i].color);
    io(Keys::ScrollTheme, o.scrollTheme);
    io(Keys::BodyCheckScrLeft, o.scrollLeft);
    io(Keys::BodyCheckLHover, o.hover);
    color(io, Keys::BodyColorLHover, o.hoverColor);
    io(Keys::BodyLinkUnder, o.underline);
    io(Keys::BodyTextImage, o.picture);
    io(Keys::BodyCheckLockImage, o.lockPicture);
    io(Keys::BodyCheckIcon, o.icon);
    io(Keys::BodyTextIcon, o.iconPath);
    io(Keys::BodyCheckMusic, o.music);
    io(Keys::BodyTextMusic, o.musicPath);
    io(Keys::BodyRepeatMusic, o.repeat);
    io(Keys::BodyLoopMusic, o.loop);
}

QString hex(const QColor &color)
{
    return ColorToHex(color);
}

QString bannerText()
{
    // Both lines are 80 characters before the line break: 2 + 77 + 1 for the rule and 4 + 73 + 3
    // for the blank line. The banner is rule, two blanks, rule.
    const QString rule = u"<!"_s + QString(77, u'-') + u">\r\n"_s;
    const QString blank = u"<!--"_s + QString(73, u' ') + u"-->\r\n"_s;
    return rule + blank + blank + rule;
}

QString soundPiece(const BodyOptions &o)
{
    if (!o.music)
        return {};
    // Starts with a line break and one space, the three characters trimmedPiece() drops. The loop
    // flag wins over the repeat count; repeat 3 without loop gives loop="3".
    return u"\r\n <BgSound src=\""_s + o.musicPath + u'"' +
           (o.loop ? u" loop=infinity"_s : u" loop=\""_s + QString::number(o.repeat) + u'"') + u'>';
}

QString iconPiece(const BodyOptions &o)
{
    if (!o.icon)
        return {};
    return u"\r\n <link rel=\"Shortcut Icon\" href=\""_s + o.iconPath + u"\">"_s;
}

QString stylePiece(const BodyOptions &o, bool leadingBreak)
{
    // The block is written only for scrollbar colours or a hover colour, so the underline choice
    // alone writes nothing.
    if (!o.scrollColors && !o.hover)
        return {};
    // leadingBreak is true inside a whole page, where the block follows the title line, and false
    // when the block is returned by itself.
    QString s = (leadingBreak ? u"\r\n"_s : QString()) + u" <style type=\"text/css\">\r\n  <!--"_s;
    // qBound keeps a stored mode outside 0 … 4 from indexing past kUnderline.
    const int mode = qBound(0, o.underline, 4);
    if (mode != 0)
        for (const char *line : kUnderline[mode])
            s += u"\r\n"_s + QLatin1String(line);
    if (o.hover)
        s += u"\r\n    a:hover   { color: #"_s + hex(o.hoverColor) + u"; }"_s;
    if (o.scrollColors) {
        s += u"\r\n    BODY {"_s;
        // Only elements whose flag is on get a line, each indented nine spaces under BODY.
        for (int i = 0; i < 8; ++i)
            if (o.scroll[i].on)
                s += u"\r\n"_s + QString(9, u' ') + scrollFragment(o, i);
        s += u"\r\n         }"_s;
    }
    return s + u"\r\n  -->\r\n </style>"_s;
}

QString bodyTag(const BodyOptions &o)
{
    if (o.noBody)
        return {};
    // Attributes follow a fixed order: background picture, colours, non-zero margins, fixed
    // background, no scrolling, the copy, selection and context-menu blockers, then right-to-left.
    QString a;
    if (!o.picture.trimmed().isEmpty())
        a += u" background=\""_s + o.picture + u'"';
    for (int i = 0; i < 5; ++i)
        if (o.colors[i].on)
            a += u' ' + QLatin1String(kColorAttributes[i]) + u"=\"#"_s + hex(o.colors[i].color) + u'"';
    for (int i = 0; i < 6; ++i)
        if (o.margins[i] != 0)
            a += u' ' + QLatin1String(kMarginAttributes[i]) + u"=\""_s + QString::number(o.margins[i]) + u'"';
    if (o.lockPicture)
        a += u" BgProperties=\"Fixed\""_s;
    if (o.scrollDisabled)
        a += u" scroll=\"No\""_s;
    if (o.noCopy)
        a += u" oncopy=\"return false\""_s;
    if (o.noSelect)
        a += u" onselectstart=\"return false\""_s;
    if (o.noMenu)
        a += u" oncontextmenu=\"return false;\""_s;
    if (o.scrollLeft)
        a += u" dir=\"rtl\""_s;
    // With nothing chosen, the tag is a bare <body>.
    return a.trimmed().isEmpty() ? u"<body>"_s : u"<body"_s + a + u'>';
}

QString trimmedPiece(const QString &piece)
{
    // Removes the leading CRLF and space of a sound or icon piece, so a piece asked for alone
    // begins at its tag.
    return piece.isEmpty() ? piece : piece.mid(3);
}

} // namespace

// Each entry holds a caption, a key and the declaration text; declaration() indexes this list.
const QList<DocType> &docTypes()
{
    static const QList<DocType> all = {
        {"HTML 4.01 Strict", "DocType1", R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN"> )"},
        {"HTML 4.01 Transitional", "DocType2",
         R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)"},
        {"HTML 4.01 Frameset", "DocType3", R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)"},
        {"HTML 4.01 Strict (with URL)", "DocType4",
         R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">)"},
        {"HTML 4.01 Transitional (with URL)", "DocType5",
         R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">)"},
        {"HTML 4.01 Frameset (with URL)", "DocType6",
         R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN" "http://www.w3.org/TR/html4/frameset.dtd">)"},
        {"XHTML 1.0 Strict (with URL)", "DocType7",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">)"},
        {"XHTML 1.0 Transitional (with URL)", "DocType8",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)"},
        {"XHTML 1.0 Frameset (with URL)", "DocType9",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Frameset//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd">)"},
        {"XHTML 1.0 Basic (with URL)", "DocType10",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML Basic 1.0//EN" "http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd">)"},
        {"XHTML 1.1 (with URL)", "DocType11",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd">)"},
        {"WML 1.1", "DocType21",
         R"(<!DOCTYPE wml PUBLIC "-//WAPFORUM//DTD WML 1.1//EN" "http://www.wapforum.org/DTD/wml_1.1.xml">)"},
    };
    return all;
}

QString declaration(int index)
{
    // An index outside the list gives an empty declaration.
    if (index < 0 || index >= docTypes().size())
        return {};
    return QLatin1String(docTypes().at(index).declaration);
}

const QStringList &underlineModes()
{
    // Index i is underline mode i, the row of kUnderline that stylePiece() uses.
    static const QStringList all = {u"Всегда подчеркивать ссылки"_s, u"Никогда не подчеркивать ссылки"_s,
                                    u"Подчеркивать ссылки при подсветке"_s,
                                    u"Не подчеркивать ссылки при подсветке"_s, u"Двойное подчеркивание"_s};
    return all;
}

const QStringList &scrollCaptions()
{
    static const QStringList all = {
        u"Scrollbar-Face"_s,       u"Scrollbar-Shadow"_s, u"Scrollbar-Highlight"_s, u"Scrollbar-3dLight"_s,
        u"Scrollbar-Darkshadow"_s, u"Scrollbar-Base"_s,   u"Scrollbar-Arrow"_s,     u"Scrollbar-Track"_s};
    return all;
}

const QStringList &scrollStyles()
{
    static const QStringList all = {u"Одиночный"_s, u"Полный"_s, u"Плоский"_s};
    return all;
}

// element must be 0 … 7. Element 0, when on with scrollbar colours on, gives
// "scrollbar-face-color: #", the colour's hex and "; ". With either flag off, it gives nothing.
QString scrollFragment(const BodyOptions &o, int element)
{
    if (!o.scrollColors || !o.scroll[element].on)
        return {};
    return u"scrollbar-"_s + QLatin1String(kScrollNames[element]) + u"-color: #"_s +
           hex(o.scroll[element].color) + u"; "_s;
}

QString build(const BodyOptions &o, Kind kind)
{
    // Each single-piece kind returns at once; only WholePage falls through to assemble the page.
    switch (kind) {
    case BodyOnly:
        // A body asked for alone is the tag, an empty line and the closing tag, or nothing when
        // the body is switched off.
        return o.noBody ? QString() : bodyTag(o) + u"\r\n\r\n</body>"_s;
    case StyleOnly:
        return stylePiece(o, false);
    case SoundOnly:
        return trimmedPiece(soundPiece(o));
    case IconOnly:
        return trimmedPiece(iconPiece(o));
    case WholePage:
        break;
    }
    QString page;
    if (o.banner)
        page += bannerText();
    // docType is the on flag and declaration the list index. An index out of range adds only the
    // line break.
    if (o.docType)
        page += declaration(o.declaration) + u"\r\n"_s;
    page += u"<html>\r\n<head>\r\n <title>"_s + o.title.trimmed() + u"</title>"_s;
    // The sound and icon pieces keep their leading line breaks here, and the style block is asked
    // for with one, so each starts on a new line of the head.
    page += soundPiece(o) + iconPiece(o) + stylePiece(o, true) + u"\r\n</head>"_s;
    // With the body switched off, the page ends with an empty line before </html>.
    page += u"\r\n"_s + bodyTag(o) + (o.noBody ? QString() : u"\r\n\r\n</body>"_s) + u"\r\n</html>"_s;
    return page;
}

QString previewPage(const BodyOptions &o)
{
    QString p;
    // Disabled scrolling replaces the scrollbar colours. Otherwise the colours go into an inline
    // style, base first and then the rest in element order, and the style attribute is written
    // even when empty.
    if (o.scrollDisabled) {
        p = u" scroll=no"_s;
    } else {
        p = u" style=\""_s;
        for (int element : {5, 0, 1, 2, 3, 4, 6, 7})
            p += scrollFragment(o, element);
        p += u'"';
    }
    // Only the background and text colours become body attributes; the three link colours show
    // through the coloured samples below.
    if (o.colors[0].on)
        p += u" bgcolor=#"_s + hex(o.colors[0].color);
    if (o.colors[1].on)
        p += u" text=#"_s + hex(o.colors[1].color);
    for (int i = 0; i < 6; ++i)
        if (o.margins[i] != 0)
            p += u' ' + QLatin1String(kMarginAttributes[i]) + u'=' + QString::number(o.margins[i]);
    if (o.scrollLeft)
        p += u" dir=rtl"_s;
    QString samples;
    const QString captions[] = {u"Ссылка"_s, u"Активная Ссылка"_s, u"Посещенная Ссылка"_s};
    for (int i = 0; i < 3; ++i) {
        const BodyOptions::ColorChoice &c = o.colors[i + 2];
        samples +=
            c.on ? u"<center><font color=#"_s + hex(c.color) + u'>' + captions[i] + u"</font></center><br>"_s
                 : u"<center>"_s + captions[i] + u"</center><br>"_s;
    }
    // The 110% table makes the content wider than the view.
    return u"<html><head><title></title></head><body"_s + p + u"><font size=-1>"_s + samples +
           u"Некоторые из перечисленных здесь свойств могут некорректно отображаться на броузерах отличных "
           u"от "
           u"Intenet Explorer 5.5 и ниже"_s +
           u"</font><table width=110%><tr><td>&nbsp;</td></tr></table></body></html>"_s;
}

// Gives the on flags of the eight scroll elements for a style. Single turns on face only; Flat
// turns on face, highlight, arrow and track; Full, or any other value, turns on all but base.
std::array<bool, 8> stylePattern(ScrollStyle style)
{
    switch (style) {
    case Single:
        return {true, false, false, false, false, false, false, false};
    case Flat:
        return {true, false, true, false, false, false, true, true};
    case Full:
        break;
    }
    return {true, true, true, true, true, false, true, true};
}

Theme readTheme(const QString &text)
{
    Theme theme;
    QStringList lines = text.split(u'\n');
    // A final line break ends the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Each line needs a digit 0 … 9 first, the entry's index, and hex digits from position 2; the
    // character at position 1 is skipped. The first bad line stops reading and sets error, but the
    // entries before it stay.
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // isDigit also accepts digits of other scripts, which the > '9' test turns away. An empty
        // line is refused too, with an error quoting an empty character.
        if (line.isEmpty() || !line.at(0).isDigit() || line.at(0).unicode() > '9') {
            theme.error = u"'"_s + line.left(1) + u"' is not a valid integer value"_s;
            break;
        }
        // mid(2, 6) takes up to six characters, so a short line passes fewer to HexToColor.
        const QString digits = line.mid(2, 6);
        const std::optional<QColor> color = HexToColor(digits);
        if (!color) {
            theme.error = u"'"_s + digits + u"' is not a valid integer value"_s;
            break;
        }
        // The index is the digit's value, 0 … 9.
        theme.entries.append({line.at(0).unicode() - '0', *color});
    }
    return theme;
}

void applyPageTheme(BodyOptions &o, const Theme &theme)
{
    // Only entries 0 … 4 change page colours, and only the colour; whether each colour is switched
    // on is left alone.
    for (const auto &[index, color] : theme.entries)
        if (index < 5)
            o.colors[index].color = color;
}

void applyScrollTheme(BodyOptions &o, const Theme &theme)
{
    // The file's element numbers: arrow, 3dlight, highlight, face, shadow, darkshadow, track, base.
    static const int kElement[] = {6, 3, 2, 0, 1, 4, 7, 5};
    // All scroll flags are cleared first, so a theme switches on exactly the elements it names.
    // Entries 8 and 9 are ignored.
    for (BodyOptions::ColorChoice &c : o.scroll)
        c.on = false;
    // An entry with index 0 sets element 6, the arrow, to its colour and turns it on. A repeated
    // index overwrites the earlier one.
    for (const auto &[index, color] : theme.entries)
        if (index < 8)
            o.scroll[kElement[index]] = {true, color};
}

QStringList themeNames(const QString &folder)
{
    QStringList names;
    // Only *.cth files are listed, each without its four-character extension: "blue.cth" gives
    // "blue".
    for (const QString &file : QDir(folder).entryList({u"*.cth"_s}, QDir::Files, QDir::Name))
        names.append(file.chopped(4));
    // QStringList::sort compares case-sensitively by default, which gives the final order.
    names.sort();
    return names;
}

QString saveTemplate(const QString &folder, const QString &name, const BodyOptions &options)
{
    // The path is made before the name check so the error message can name it.
    const QString path = QDir(folder).filePath(name + u".html"_s);
    // A name is a file name: a separator in it must not lead the page out of the template folder.
    if (name.contains(u'/') || name.contains(u'\\'))
        return u"Cannot create file \""_s + path + u"\". Недопустимое имя файла."_s;
    QString reason;
    // The whole page is saved with a closing line break, encoded as CP1251. An empty result means
    // success; otherwise the text says why.
    if (!SafeWrite::writeFile(path, Cp1251::encode(build(options, WholePage) + u"\r\n"_s), &reason))
        return u"Cannot write file \""_s + path + u"\". "_s + reason;
    return {};
}

void read(const SettingsStore &store, BodyOptions &o)
{
    // Fields that are not read keep the values o came in with.
    SettingsReader reader(store);
    headValues(reader, o);
    // If the head could not be read, or remembering is off, the remaining fields are not touched.
    if (!reader.ok() || !o.saveOptions)
        return;
    restValues(reader, o);
}

void write(SettingsStore &store, const BodyOptions &o)
{
    SettingsWriter writer(store);
    // The Io templates take non-const options and color() assigns back, so they work on a copy.
    // Every value is written whatever the remember flag says.
    BodyOptions written = o;
    headValues(writer, written);
    restValues(writer, written);
}

} // namespace BodyPage
