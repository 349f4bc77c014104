/*
 * Holds the settings of three highlighter slots and turns them into QScintilla lexers. A slot's
 * defaults come from a throwaway lexer of its language: its colours and font flags are paired with
 * the fixed-width system font and a built-in template list. createLexer builds the slot's lexer
 * type and then runs applyTo, which can also re-apply changed data to a lexer that already exists.
 * Slot numbers run from 1 to SlotCount and are clamped into that range when data is looked up.
 */
#include "HighlighterSet.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintillabase.h>

#include <QFontDatabase>

#include <memory>

namespace {
// Indexed by slot minus one, so the order must match the slot numbers: HTML, CSS, JavaScript.
const char *const kNames[HighlighterSet::SlotCount] = {"HTMLParser", "CSSParser", "JAVAParser"};

// Slot 2 gives a CSS lexer and slot 3 a JavaScript one; slot 1 and every other number fall to the
// HTML lexer.
QsciLexer *newLexer(int slot, QObject *parent)
{
    switch (slot) {
    case 2:
        return new QsciLexerCSS(parent);
    case 3:
        return new QsciLexerJavaScript(parent);
    default:
        return new QsciLexerHTML(parent);
    }
}

QList<CodeTemplate> htmlTemplates()
{
    // Each body holds exactly one "|", where the caret lands after expansion.
    return {
        {QStringLiteral("html"), QStringLiteral("Каркас страницы"),
         QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1251\">\n<title>|</title>\n"
                        "</head>\n<body>\n\n</body>\n</html>")},
        {QStringLiteral("a"), QStringLiteral("Ссылка"), QStringLiteral("<a href=\"|\"></a>")},
        {QStringLiteral("img"), QStringLiteral("Рисунок"),
         QStringLiteral("<img src=\"|\" width=\"\" height=\"\" alt=\"\">")},
        {QStringLiteral("table"), QStringLiteral("Таблица 2 x 2"),
         QStringLiteral("<table border=\"1\">\n  <tr>\n    <td>|</td>\n    <td></td>\n  </tr>\n  <tr>\n"
                        "    <td></td>\n    <td></td>\n  </tr>\n</table>")},
        {QStringLiteral("ul"), QStringLiteral("Маркированный список"),
         QStringLiteral("<ul>\n  <li>|</li>\n  <li></li>\n</ul>")},
        {QStringLiteral("form"), QStringLiteral("Форма"),
         QStringLiteral("<form action=\"|\" method=\"post\">\n  <input type=\"submit\" value=\"OK\">\n</form>")},
        {QStringLiteral("script"), QStringLiteral("Блок сценария"),
         QStringLiteral("<script type=\"text/javascript\">\n|\n</script>")},
        {QStringLiteral("style"), QStringLiteral("Таблица стилей в документе"),
         QStringLiteral("<style type=\"text/css\">\n|\n</style>")},
    };
}

QList<CodeTemplate> cssTemplates()
{
    return {
        {QStringLiteral("font"), QStringLiteral("Шрифт"),
         QStringLiteral("font-family: |Arial, sans-serif;\nfont-size: 10pt;")},
        {QStringLiteral("bg"), QStringLiteral("Фон"),
         QStringLiteral("background: #|ffffff url() no-repeat;")},
        {QStringLiteral("links"), QStringLiteral("Цвета ссылок"),
         QStringLiteral("a:link { color: #|0000ff; }\na:visited { color: #800080; }\na:hover { color: #ff0000; }")},
        {QStringLiteral("border"), QStringLiteral("Рамка"), QStringLiteral("border: |1px solid #000000;")},
        {QStringLiteral("media"), QStringLiteral("Стили для печати"), QStringLiteral("@media print {\n  |\n}")},
    };
}

QList<CodeTemplate> javaScriptTemplates()
{
    return {
        {QStringLiteral("func"), QStringLiteral("Функция"), QStringLiteral("function |()\n{\n}")},
        {QStringLiteral("for"), QStringLiteral("Цикл for"),
         QStringLiteral("for (var i = 0; i < |; i++) {\n}")},
        {QStringLiteral("if"), QStringLiteral("Условие"), QStringLiteral("if (|) {\n}")},
        {QStringLiteral("ife"), QStringLiteral("Условие с иначе"), QStringLiteral("if (|) {\n} else {\n}")},
        {QStringLiteral("while"), QStringLiteral("Цикл while"), QStringLiteral("while (|) {\n}")},
        {QStringLiteral("switch"), QStringLiteral("Выбор"),
         QStringLiteral("switch (|) {\ncase :\n  break;\ndefault:\n}")},
        {QStringLiteral("try"), QStringLiteral("Обработка ошибок"),
         QStringLiteral("try {\n  |\n} catch (e) {\n}")},
        {QStringLiteral("timeout"), QStringLiteral("Отложенный вызов"),
         QStringLiteral("setTimeout(function () {\n  |\n}, 1000);")},
    };
}
} // namespace

HighlighterSet::HighlighterSet(QObject *parent) : QObject(parent)
{
    // Slots are numbered from 1, hence i + 1.
    for (int i = 0; i < SlotCount; ++i)
        m_data[i] = defaults(i + 1);
}

HighlighterData HighlighterSet::defaults(int slot)
{
    // Out-of-range slots are pulled to the nearest valid one, e.g. 0 becomes 1 and 5 becomes 3, so
    // kNames is never indexed past its end.
    slot = std::clamp(slot, 1, SlotCount);
    HighlighterData d;
    d.name = QString::fromLatin1(kNames[slot - 1]);
    d.font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    d.templates = slot == 2 ? cssTemplates() : slot == 3 ? javaScriptTemplates() : htmlTemplates();
    // A parentless lexer used only to read its defaults; unique_ptr deletes it when defaults
    // returns.
    const std::unique_ptr<QsciLexer> lexer(newLexer(slot, nullptr));
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        // Only numbers the lexer describes are real styles; the rest of 0..STYLE_MAX gets no entry
        // in the map.
        if (lexer->description(style).isEmpty())
            continue;
        const QFont f = lexer->defaultFont(style);
        // Only bold, italic and underline are kept from the lexer's default font; its family and
        // size give way to the slot-wide fixed-width font.
        d.styles.insert(style, {lexer->defaultColor(style), lexer->defaultPaper(style), f.bold(), f.italic(),
                                f.underline()});
    }
    return d;
}

HighlighterData &HighlighterSet::data(int slot)
{
    // Same clamping as defaults: slot 0 reads slot 1, and any slot above SlotCount reads the last.
    return m_data[std::clamp(slot, 1, SlotCount) - 1];
}

const HighlighterData &HighlighterSet::data(int slot) const
{
    return m_data[std::clamp(slot, 1, SlotCount) - 1];
}

QsciLexer *HighlighterSet::createLexer(int slot, QObject *parent) const
{
    QsciLexer *lexer = newLexer(slot, parent);
    // The new lexer carries its own built-in defaults until applyTo overwrites them with the
    // slot's data.
    applyTo(slot, lexer);
    return lexer;
}

void HighlighterSet::applyTo(int slot, QsciLexer *lexer) const
{
    const HighlighterData &d = data(slot);
    lexer->setDefaultFont(d.font);
    // Style -1 sets the font of every style, so styles absent from the map still use the slot
    // font.
    lexer->setFont(d.font, -1);
    for (auto it = d.styles.constBegin(); it != d.styles.constEnd(); ++it) {
        const StyleAttributes &a = it.value();
        // Each style's font is the slot font with that style's own bold, italic and underline
        // flags.
        QFont f = d.font;
        f.setBold(a.bold);
        f.setItalic(a.italic);
        f.setUnderline(a.underline);
        lexer->setFont(f, it.key());
        // An invalid colour leaves the lexer's own colour for that style in place.
        if (a.foreground.isValid())
            lexer->setColor(a.foreground, it.key());
        if (a.background.isValid())
            lexer->setPaper(a.background, it.key());
    }
}
