#include "EditorConversions.h"

#include "Cp1251.h"
#include "SourceEditor.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every UTF-16 unit mapped to its recoded unit; units outside the code page map to themselves.
using CharTable = std::vector<char16_t>;

std::unique_ptr<CharTable> buildCharTable(const RusCod::Recoding &recoding)
{
    auto table = std::make_unique<CharTable>(0x10000);
    for (int u = 0; u < 0x10000; ++u)
        (*table)[u] = char16_t(u);
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QByteArray recoded = RusCod::recode(all, recoding.from, recoding.to);
    for (int b = 0; b < 256; ++b)
        (*table)[Cp1251::toUnicode(uchar(b))] = Cp1251::toUnicode(uchar(recoded.at(b)));
    return table;
}

const CharTable &charTable(const RusCod::Recoding &recoding)
{
    static std::array<std::unique_ptr<CharTable>, RusCod::CodePageCount * RusCod::CodePageCount> tables;
    auto &slot = tables[recoding.from * RusCod::CodePageCount + recoding.to];
    if (!slot)
        slot = buildCharTable(recoding);
    return *slot;
}

// In place: on a page of megabytes a second buffer of the same size costs more than the pass.
QString recodeChars(QString text, const RusCod::Recoding &recoding)
{
    const CharTable &table = charTable(recoding);
    char16_t *p = reinterpret_cast<char16_t *>(text.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        p[i] = table[p[i]];
    return text;
}

// The Windows-1251 byte of every UTF-16 unit, -1 for units outside the code page.
const std::vector<qint16> &byteOfChar()
{
    static const std::vector<qint16> table = [] {
        std::vector<qint16> t(0x10000, -1);
        for (int b = 0; b < 256; ++b)
            t[Cp1251::toUnicode(uchar(b))] = qint16(b);
        return t;
    }();
    return table;
}

QString translitChars(const QString &text, const RusCod::Recoding &recoding)
{
    // Only the 66 letters of the source code page change; each maps to its Latin string.
    std::array<QString, 256> latin;
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QByteArray out = RusCod::translit(one, recoding.from);
        if (out != one)
            latin[b] = QString::fromLatin1(out);
    }
    const std::vector<qint16> &byteOf = byteOfChar();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        const qint16 b = byteOf[c.unicode()];
        if (b >= 0 && !latin[b].isEmpty())
            out.append(latin[b]);
        else
            out.append(c);
    }
    return out;
}

} // namespace

namespace EditorConversions {

QString recodeText(QString text, const RusCod::Recoding &recoding)
{
    return recoding.toTranslit ? translitChars(text, recoding) : recodeChars(std::move(text), recoding);
}

void recodeDocument(SourceEditor &editor, const RusCod::Recoding &recoding)
{
    QString text = editor.text();
    const qsizetype length = text.size();
    if (length == 0)
        return;
    const int selStart = editor.selStart(), selLength = editor.selLength();
    const int line = editor.caretLine(), column = editor.caretColumn(), top = editor.topLine();
    const QString recoded = recodeText(std::move(text), recoding);
    // One edit over the whole text: the editor's bulk path, which skips the per-change bookkeeping
    // that dominates on a page of megabytes. An unchanged text makes no undo step.
    editor.replaceRanges({SourceEditor::Edit{0, int(length), recoded}});
    if (recoded.size() == length)
        editor.setSelection(selStart, selLength);
    else
        editor.setCaretPosition(line, column);
    editor.setTopLine(top);
}

bool transformSelection(SourceEditor &editor, const std::function<QString(const QString &)> &transform)
{
    if (!editor.hasSelection())
        return false;
    editor.replaceSelection(transform(editor.selText()));
    return true;
}

} // namespace EditorConversions
