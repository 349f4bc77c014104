#include "EditorConversions.h"

#include "Cp1251.h"
#include "LargeBuffer.h"
#include "SourceEditor.h"

#include <QByteArray>

#include <cstring>
#include <algorithm>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// What each character of the Windows-1251 repertoire becomes, as UTF-8; characters that stay
// have no entry. All of them lie below U+2200.
constexpr char32_t kTableSize = 0x2200;
struct Replacement
{
    qint8 length = -1;
    char bytes[7] = {};
};
// The replacements, and for the two-byte characters (Cyrillic among them) the bytes each one
// becomes, unchanged ones included, so that a run of such characters needs no branch.
struct CharTable
{
    std::vector<Replacement> any = std::vector<Replacement>(kTableSize);
    struct TwoBytes
    {
        char bytes[7];
        qint8 length;
    };
    std::array<TwoBytes, 0x800> two{};
};

std::unique_ptr<CharTable> buildCharTable(const RusCod::Recoding &recoding)
{
    auto table = std::make_unique<CharTable>();
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QByteArray out = recoding.toTranslit ? RusCod::translit(one, recoding.from)
                                                   : RusCod::recode(one, recoding.from, recoding.to);
        if (out == one)
            continue;
        // Transliteration gives Latin letters; a recoding gives another byte of the code page.
        const QByteArray utf8 = recoding.toTranslit ? out : Cp1251::diskToUtf8(out);
        Replacement &r = table->any[Cp1251::toUnicode(uchar(b))];
        r.length = qint8(std::min<qsizetype>(utf8.size(), sizeof r.bytes));
        std::memcpy(r.bytes, utf8.constData(), size_t(r.length));
    }
    for (char32_t code = 0x80; code < 0x800; ++code) {
        CharTable::TwoBytes &t = table->two[code];
        const Replacement &r = table->any[code];
        if (r.length >= 0) {
            std::memcpy(t.bytes, r.bytes, sizeof t.bytes);
            t.length = r.length;
        } else {
            t.bytes[0] = char(0xC0 | (code >> 6));
            t.bytes[1] = char(0x80 | (code & 0x3F));
            t.length = 2;
        }
    }
    return table;
}

const CharTable &charTable(const RusCod::Recoding &recoding)
{
    static std::array<std::unique_ptr<CharTable>, RusCod::CodePageCount * (RusCod::CodePageCount + 1)> tables;
    const int to = recoding.toTranslit ? RusCod::CodePageCount : int(recoding.to);
    auto &slot = tables[recoding.from * (RusCod::CodePageCount + 1) + to];
    if (!slot)
        slot = buildCharTable(recoding);
    return *slot;
}

} // namespace

namespace EditorConversions {

QByteArray recodeUtf8(QByteArrayView text, const RusCod::Recoding &recoding)
{
    const CharTable &table = charTable(recoding);
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = text.size();
    // Written through a pointer into room made in advance: an append per character would cost
    // more than the recoding. A recoding never makes the text longer than half as long again;
    // transliteration may, and grows the room when it runs short.
    QByteArray out = LargeBuffer::uninitialized(n + n / 2 + 16);
    char *w = out.data();
    char *limit = w + out.size();
    auto room = [&](qsizetype need) {
        if (limit - w >= need)
            return;
        const qsizetype written = w - out.data();
        out.resize(out.size() + std::max(need, out.size() / 2));
        w = out.data() + written;
        limit = out.data() + out.size();
    };
    auto put = [&](char32_t code, qsizetype at, qsizetype size) {
        const Replacement *r = code < kTableSize ? &table.any[code] : nullptr;
        if (r && r->length >= 0) {
            std::memcpy(w, r->bytes, sizeof r->bytes);
            w += r->length;
        } else {
            std::memcpy(w, data + at, size_t(size));
            w += size;
        }
    };
    // Markup, Latin and Russian text (one and two bytes a character) go through the tight loop in
    // chunks that fit the room made for them; longer characters step out of it one at a time.
    constexpr qsizetype kChunk = 4096;
    qsizetype i = 0;
    while (i < n) {
        room(kChunk * qsizetype(sizeof(CharTable::TwoBytes)) + 16);
        const qsizetype end = std::min(n - 1, i + kChunk);
        while (i < end) {
            const unsigned char c = data[i];
            if (c < 0x80) {
                *w++ = char(c);
                ++i;
                continue;
            }
            if ((c & 0xE0) != 0xC0)
                break;
            const CharTable::TwoBytes &t = table.two[((c & 0x1F) << 6) | (data[i + 1] & 0x3F)];
            std::memcpy(w, t.bytes, sizeof t.bytes);
            w += t.length;
            i += 2;
        }
        if (i >= n)
            break;
        if (i == n - 1) {
            // The last byte: a character of its own, or one cut short; either stays.
            *w++ = char(data[i++]);
            break;
        }
        if (i < end) {
            const unsigned char c = data[i];
            if (c >= 0xE0 && c < 0xF0 && i + 2 < n) {
                put((char32_t(c & 0x0F) << 12) | (char32_t(data[i + 1] & 0x3F) << 6) | (data[i + 2] & 0x3F), i, 3);
                i += 3;
            } else {
                // Characters beyond the basic plane (and anything cut short) stay as they are.
                const qsizetype size = std::min<qsizetype>(c >= 0xF0 ? 4 : 1, n - i);
                put(kTableSize, i, size);
                i += size;
            }
        }
    }
    out.truncate(w - out.data());
    return out;
}

QString recodeText(const QString &text, const RusCod::Recoding &recoding)
{
    return QString::fromUtf8(recodeUtf8(text.toUtf8(), recoding));
}

void recodeDocument(SourceEditor &editor, const RusCod::Recoding &recoding)
{
    const QByteArrayView text = editor.utf8();
    if (text.isEmpty())
        return;
    const int selStart = editor.selStart(), selLength = editor.selLength();
    const int line = editor.caretLine(), column = editor.caretColumn(), top = editor.topLine();
    QByteArray recoded = recodeUtf8(text, recoding);
    // A recoding maps each character to one character, so offsets stay; transliteration keeps
    // them only when it changed nothing.
    const bool sameLength = !recoding.toTranslit || recoded == text;
    // One edit over the whole text: the editor's bulk path, which skips the per-change bookkeeping
    // that dominates on a page of megabytes. An unchanged text makes no undo step.
    editor.replaceBytes({{0, long(text.size()), std::move(recoded)}});
    if (sameLength)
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
