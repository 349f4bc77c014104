/*
 * Exports the editor's text as a standalone HTML page or RTF document, coloured the way the active
 * lexer paints it. paletteOf reads each style's colours and font flags. colourisedText makes
 * Scintilla style the whole text and returns its buffer. forEachRun cuts that buffer into runs of
 * one style, and buildHtml and buildRtf wrap each run in a span or an RTF group, escaping its
 * bytes. The public methods either return the result or write it through QSaveFile.
 */
#include "SourceEditor.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <charconv>

// Both exports walk the document once, in runs of bytes that share a look, straight from
// Scintilla's buffer: a 20 MB page must not be copied or decoded as a whole more than once.

namespace {

// Number of bytes whose styles one SCI_GETSTYLEDTEXT call fetches; the call fills a buffer of
// twice that many bytes plus two.
constexpr long kChunk = 256 * 1024;

// Everything an export can show of a style; the defaulted == lets styles that look the same share
// one span or group.
struct Look
{
    QRgb fore = 0xFF000000;
    QRgb back = 0xFFFFFFFF;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Look &) const = default;
};

// The looks of all 256 styles as the active lexer paints them; black on white without one.
struct Palette
{
    std::array<Look, 256> looks;
    QRgb defaultBack = 0xFFFFFFFF;
    QRgb defaultFore = 0xFF000000;
    QFont font;
};

// Without a lexer only the font is taken, from the widget, and every style keeps the
// black-on-white defaults.
Palette paletteOf(QsciScintilla *sci)
{
    Palette p;
    QsciLexer *lexer = sci->lexer();
    if (!lexer) {
        p.font = sci->font();
        return p;
    }
    p.font = lexer->defaultFont();
    p.defaultFore = lexer->defaultColor().rgb();
    p.defaultBack = lexer->defaultPaper().rgb();
    for (int style = 0; style < int(p.looks.size()); ++style) {
        const QFont f = lexer->font(style);
        p.looks[style] = {lexer->color(style).rgb(), lexer->paper(style).rgb(), f.bold(), f.italic(), f.underline()};
    }
    return p;
}

// Calls onRun(style, from, to) for every run of bytes of one style, in order. Runs end only on
// character boundaries, so that each run is whole UTF-8.
template <class OnRun>
void forEachRun(QsciScintilla *sci, const char *text, long length, OnRun onRun)
{
    // runStyle and runStart carry over from one chunk to the next, so a run that crosses a chunk
    // boundary is still reported once.
    QByteArray styled;
    int runStyle = -1;
    long runStart = 0;
    for (long from = 0; from < length; from += kChunk) {
        const long to = std::min(length, from + kChunk);
        styled.resize(2 * (to - from) + 2);
        sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, from, to, styled.data());
        for (long i = 0; i < to - from; ++i) {
            // SCI_GETSTYLEDTEXT writes pairs of bytes, the character first and its style second.
            const int style = uchar(styled[2 * i + 1]);
            // A continuation byte (10xxxxxx) never starts a run, so a style change inside a
            // multibyte character takes effect at the next lead byte. For example, "a" in style 1
            // followed by "é" (C3 A9) in style 2 gives (1, 0, 1) and then (2, 1, 3).
            if (style == runStyle || (uchar(text[from + i]) & 0xC0) == 0x80)
                continue;
            if (runStyle >= 0)
                onRun(runStyle, runStart, from + i);
            runStyle = style;
            runStart = from + i;
        }
    }
    // On empty text runStyle stays -1 and onRun is never called.
    if (runStyle >= 0)
        onRun(runStyle, runStart, length);
}

// Styles the whole document and returns its bytes, valid until the text changes.
const char *colourisedText(QsciScintilla *sci, long *length)
{
    // Styling from 0 to -1 covers the whole text, so a lexer that styles lazily has coloured
    // everything before the styles are read.
    sci->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    *length = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    return reinterpret_cast<const char *>(sci->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
}

// Gives "#rrggbb".
QByteArray cssColor(QRgb rgb)
{
    return QColor(rgb).name(QColor::HexRgb).toLatin1();
}

// Copies each stretch between special characters with a single append. "a<b" becomes "a", then
// "&lt;", then "b". UTF-8 bytes above 0x7F never match a case, so they pass through unchanged.
void appendHtmlEscaped(QByteArray &out, const char *text, long length)
{
    long plain = 0;
    for (long i = 0; i < length; ++i) {
        const char *entity = nullptr;
        switch (text[i]) {
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '&': entity = "&amp;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(text + plain, i - plain);
        out.append(entity);
        plain = i + 1;
    }
    out.append(text + plain, length - plain);
}

// The opening tag of a run in each style; empty for the page's own colours, which <pre> carries.
std::array<QByteArray, 256> spanOpeners(const Palette &p)
{
    std::array<QByteArray, 256> openers;
    // A style equal to the page's colours with no bold, italic or underline gets an empty opener
    // and so no span.
    const Look plain{p.defaultFore, p.defaultBack};
    for (int style = 0; style < int(p.looks.size()); ++style) {
        const Look &look = p.looks[style];
        if (look == plain)
            continue;
        QByteArray s = "<span style=\"color:" + cssColor(look.fore);
        if (look.back != p.defaultBack)
            s += ";background-color:" + cssColor(look.back);
        if (look.bold)
            s += ";font-weight:bold";
        if (look.italic)
            s += ";font-style:italic";
        if (look.underline)
            s += ";text-decoration:underline";
        openers[style] = s + "\">";
    }
    return openers;
}

QByteArray buildHtml(QsciScintilla *sci, const QString &title)
{
    const Palette p = paletteOf(sci);
    const std::array<QByteArray, 256> openers = spanOpeners(p);
    long length = 0;
    const char *text = colourisedText(sci, &length);

    QByteArray out;
    // Rough room for escaped text plus the markup.
    out.reserve(length * 3 + 1024);
    const QByteArray titleUtf8 = title.toUtf8();
    QByteArray family = p.font.family().toUtf8();
    // Quotes and markup characters are removed so the family name cannot end the quoted CSS value
    // or the style attribute early.
    family.replace('\'', "").replace('"', "").replace('<', "").replace('>', "").replace('&', "");
    out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    appendHtmlEscaped(out, titleUtf8.constData(), titleUtf8.size());
    out += "</title>\n</head>\n<body style=\"background-color:" + cssColor(p.defaultBack) + ";color:" +
           cssColor(p.defaultFore) + "\">\n<pre style=\"font-family:'" + family + "',monospace;font-size:" +
           QByteArray::number(p.font.pointSizeF() > 0 ? p.font.pointSizeF() : 10.0) + "pt\">";
    // Points into openers. Neighbouring runs whose openers are equal, even if their styles differ,
    // stay in one span. An empty opener means there is no span to close.
    const QByteArray *current = nullptr;
    forEachRun(sci, text, length, [&](int style, long from, long to) {
        const QByteArray &opener = openers[style];
        if (!current || opener != *current) {
            if (current && !current->isEmpty())
                out += "</span>";
            out += opener;
            current = &opener;
        }
        appendHtmlEscaped(out, text + from, to - from);
    });
    if (current && !current->isEmpty())
        out += "</span>";
    out += "</pre>\n</body>\n</html>\n";
    return out;
}

void appendRtfUnit(QByteArray &out, char16_t unit)
{
    char buffer[16] = {'\\', 'u'};
    char *end = std::to_chars(buffer + 2, buffer + sizeof buffer - 1, int(qint16(unit))).ptr;
    *end++ = '?';
    out.append(buffer, end - buffer);
}

// Escapes UTF-8 text for RTF: ASCII as it is, everything else as UTF-16 units in \uN? form.
void appendRtfEscaped(QByteArray &out, const char *text, long length)
{
    // Printable ASCII, apart from RTF's three special characters, is copied in runs.
    auto plain = [](uchar c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; };
    for (long i = 0; i < length;) {
        const uchar c = uchar(text[i]);
        if (plain(c)) {
            long end = i + 1;
            while (end < length && plain(uchar(text[end])))
                ++end;
            out.append(text + i, end - i);
            i = end;
            continue;
        }
        // Other ASCII: the special characters are escaped and LF becomes \par. A CR followed by LF
        // writes nothing, so CR LF gives one \par, while a lone CR gives one of its own.
        if (c < 0x80) {
            ++i;
            switch (c) {
            case '\\': out += "\\\\"; break;
            case '{': out += "\\{"; break;
            case '}': out += "\\}"; break;
            case '\n': out += "\\par\n"; break;
            case '\r':
                if (i >= length || text[i] != '\n')
                    out += "\\par\n";
                break;
            case '\t': out += "\\tab "; break;
            default:
                appendRtfUnit(out, c); // control characters
            }
            continue;
        }
        // extra is the count of continuation bytes the lead byte announces. A stray continuation
        // byte (extra 0) or a sequence cut short at the end is written as U+FFFD, and only one
        // byte is consumed.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        bool valid = extra > 0 && i + extra < length;
        for (int k = 1; valid && k <= extra; ++k) {
            const uchar cc = uchar(text[i + k]);
            valid = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            appendRtfUnit(out, 0xFFFD);
            ++i;
            continue;
        }
        i += 1 + extra;
        // Characters above U+FFFF become surrogate pairs. For U+1F600, 0xF600 is left after
        // subtracting 0x10000, which gives D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            appendRtfUnit(out, char16_t(0xD800 + (code >> 10)));
            appendRtfUnit(out, char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            appendRtfUnit(out, char16_t(code));
        }
    }
}

QByteArray rtfColor(QRgb rgb)
{
    return "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
           QByteArray::number(qBlue(rgb)) + ';';
}

QByteArray buildRtf(QsciScintilla *sci)
{
    const Palette p = paletteOf(sci);
    long length = 0;
    const char *text = colourisedText(sci, &length);

    // Colour table: entry 0 is the reader's default, ours start at 1.
    QList<QRgb> colors;
    // Adds colours without duplicates and returns 1-based indices, because the empty entry before
    // the first ';' of \colortbl is index 0. The search is linear over at most 513 colours.
    auto indexOf = [&colors](QRgb rgb) {
        qsizetype i = colors.indexOf(rgb);
        if (i < 0) {
            colors.append(rgb);
            i = colors.size() - 1;
        }
        return int(i) + 1;
    };
    // Every style gets a group opener, the default style included, and each opener always sets the
    // foreground colour.
    std::array<QByteArray, 256> prefixes;
    for (int style = 0; style < int(p.looks.size()); ++style) {
        const Look &look = p.looks[style];
        QByteArray &s = prefixes[style];
        s = "{\\cf" + QByteArray::number(indexOf(look.fore));
        if (look.back != p.defaultBack) {
            const QByteArray back = QByteArray::number(indexOf(look.back));
            s += "\\cb" + back + "\\highlight" + back;
        }
        if (look.bold)
            s += "\\b";
        if (look.italic)
            s += "\\i";
        if (look.underline)
            s += "\\ul";
        s += ' ';
    }
    // Looked up after the styles, so the page background can reuse an index a style already added.
    const int backIndex = indexOf(p.defaultBack);

    QByteArray out;
    out.reserve(length + length / 4 + 4096);
    out += "{\\rtf1\\ansi\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    const QByteArray family = p.font.family().toUtf8();
    appendRtfEscaped(out, family.constData(), family.size());
    out += ";}}\n{\\colortbl;";
    for (QRgb rgb : std::as_const(colors))
        out += rtfColor(rgb);
    // \fs counts half-points: 10.5pt gives 21, and the fallback of 10pt gives 20.
    const int halfPoints = p.font.pointSizeF() > 0 ? qRound(p.font.pointSizeF() * 2) : 20;
    out += "}\n\\viewkind4\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints) + "\\cb" +
           QByteArray::number(backIndex) + '\n';
    // Runs whose prefixes are byte-for-byte equal stay in one group, even if their styles differ.
    int current = -1;
    forEachRun(sci, text, length, [&](int style, long from, long to) {
        if (current < 0 || prefixes[style] != prefixes[current]) {
            if (current >= 0)
                out += '}';
            out += prefixes[style];
            current = style;
        }
        appendRtfEscaped(out, text + from, to - from);
    });
    if (current >= 0)
        out += '}';
    // Closes the outermost {\rtf1 group.
    out += "\n}\n";
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile replaces the target only on commit. Failing to open, a short write or a failed
    // commit returns false and leaves the target as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QByteArray SourceEditor::exportRtf()
{
    return buildRtf(scintilla());
}

QString SourceEditor::exportHtml(const QString &title)
{
    // Both builders produce UTF-8, since the text bytes come from the buffer unchanged.
    return QString::fromUtf8(buildHtml(scintilla(), title));
}

bool SourceEditor::exportRtfToFile(const QString &path)
{
    return writeFile(path, buildRtf(scintilla()));
}

bool SourceEditor::exportHtmlToFile(const QString &path)
{
    // The title is the file name without its last suffix: "page.old.html" gives "page.old".
    return writeFile(path, buildHtml(scintilla(), QFileInfo(path).completeBaseName()));
}
