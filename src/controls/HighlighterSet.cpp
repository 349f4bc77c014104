#include "HighlighterSet.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>

#include <QFontDatabase>

namespace {
const char *const kNames[HighlighterSet::SlotCount] = {"HTMLParser", "CSSParser", "JAVAParser"};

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
} // namespace

HighlighterSet::HighlighterSet(QObject *parent) : QObject(parent)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < SlotCount; ++i) {
        m_data[i].name = QString::fromLatin1(kNames[i]);
        m_data[i].font = fixed;
    }
}

HighlighterData &HighlighterSet::data(int slot)
{
    return m_data[std::clamp(slot, 1, SlotCount) - 1];
}

const HighlighterData &HighlighterSet::data(int slot) const
{
    return m_data[std::clamp(slot, 1, SlotCount) - 1];
}

QsciLexer *HighlighterSet::createLexer(int slot, QObject *parent) const
{
    QsciLexer *lexer = newLexer(slot, parent);
    applyTo(slot, lexer);
    return lexer;
}

void HighlighterSet::applyTo(int slot, QsciLexer *lexer) const
{
    const HighlighterData &d = data(slot);
    lexer->setDefaultFont(d.font);
    lexer->setFont(d.font, -1);
    for (auto it = d.styles.constBegin(); it != d.styles.constEnd(); ++it) {
        const StyleAttributes &a = it.value();
        QFont f = d.font;
        f.setBold(a.bold);
        f.setItalic(a.italic);
        f.setUnderline(a.underline);
        lexer->setFont(f, it.key());
        if (a.foreground.isValid())
            lexer->setColor(a.foreground, it.key());
        if (a.background.isValid())
            lexer->setPaper(a.background, it.key());
    }
}
