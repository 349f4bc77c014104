/*
 * Recodes Russian text between four 8-bit code pages and writes it in Latin letters, all driven by
 * one 66-row letter table whose columns hold each letter's byte in every code page. buildTable
 * turns two columns into a 256-entry byte map, and table() builds all sixteen maps once, on first
 * use. recode() runs a text through one map; buildTranslit and translit() do the same with a Latin
 * string per byte. recodings() lists the sixteen menu commands, and apply() sends each one to
 * recode() or translit().
 */
#include "RusCod.h"

#include "LargeBuffer.h"

#include <cstring>
#include <string_view>

namespace {

using RusCod::CodePage;
using RusCod::Letter;

// Byte columns: Windows-1251, KOI8-R, code page 866, ISO 8859-5.
constexpr std::array<Letter, 66> kLetters = {{
    {u'А', {0xC0, 0xE1, 0x80, 0xB0}, "A"},   {u'Б', {0xC1, 0xE2, 0x81, 0xB1}, "B"},
    {u'В', {0xC2, 0xF7, 0x82, 0xB2}, "V"},   {u'Г', {0xC3, 0xE7, 0x83, 0xB3}, "G"},
    {u'Д', {0xC4, 0xE4, 0x84, 0xB4}, "D"},   {u'Е', {0xC5, 0xE5, 0x85, 0xB5}, "E"},
    {u'Ё', {0xA8, 0xB3, 0xF0, 0xA1}, "E"},   {u'Ж', {0xC6, 0xF6, 0x86, 0xB6}, "ZH"},
    {u'З', {0xC7, 0xFA, 0x87, 0xB7}, "Z"},   {u'И', {0xC8, 0xE9, 0x88, 0xB8}, "I"},
    {u'Й', {0xC9, 0xEA, 0x89, 0xB9}, "Y"},   {u'К', {0xCA, 0xEB, 0x8A, 0xBA}, "K"},
    {u'Л', {0xCB, 0xEC, 0x8B, 0xBB}, "L"},   {u'М', {0xCC, 0xED, 0x8C, 0xBC}, "M"},
    {u'Н', {0xCD, 0xEE, 0x8D, 0xBD}, "N"},   {u'О', {0xCE, 0xEF, 0x8E, 0xBE}, "O"},
    {u'П', {0xCF, 0xF0, 0x8F, 0xBF}, "P"},   {u'Р', {0xD0, 0xF2, 0x90, 0xC0}, "R"},
    {u'С', {0xD1, 0xF3, 0x91, 0xC1}, "S"},   {u'Т', {0xD2, 0xF4, 0x92, 0xC2}, "T"},
    {u'У', {0xD3, 0xF5, 0x93, 0xC3}, "U"},   {u'Ф', {0xD4, 0xE6, 0x94, 0xC4}, "F"},
    {u'Х', {0xD5, 0xE8, 0x95, 0xC5}, "H"},   {u'Ц', {0xD6, 0xE3, 0x96, 0xC6}, "C"},
    {u'Ч', {0xD7, 0xFE, 0x97, 0xC7}, "CH"},  {u'Ш', {0xD8, 0xFB, 0x98, 0xC8}, "SH"},
    {u'Щ', {0xD9, 0xFD, 0x99, 0xC9}, "SH"},  {u'Ъ', {0xDA, 0xFF, 0x9A, 0xCA}, "\"\""},
    {u'Ы', {0xDB, 0xF9, 0x9B, 0xCB}, "I"},   {u'Ь', {0xDC, 0xF8, 0x9C, 0xCC}, "\""},
    {u'Э', {0xDD, 0xFC, 0x9D, 0xCD}, "E"},   {u'Ю', {0xDE, 0xE0, 0x9E, 0xCE}, "IU"},
    {u'Я', {0xDF, 0xF1, 0x9F, 0xCF}, "IA"},
    {u'а', {0xE0, 0xC1, 0xA0, 0xD0}, "a"},   {u'б', {0xE1, 0xC2, 0xA1, 0xD1}, "b"},
    {u'в', {0xE2, 0xD7, 0xA2, 0xD2}, "v"},   {u'г', {0xE3, 0xC7, 0xA3, 0xD3}, "g"},
    {u'д', {0xE4, 0xC4, 0xA4, 0xD4}, "d"},   {u'е', {0xE5, 0xC5, 0xA5, 0xD5}, "e"},
    {u'ё', {0xB8, 0xA3, 0xF1, 0xF1}, "e"},   {u'ж', {0xE6, 0xD6, 0xA6, 0xD6}, "zh"},
    {u'з', {0xE7, 0xDA, 0xA7, 0xD7}, "z"},   {u'и', {0xE8, 0xC9, 0xA8, 0xD8}, "i"},
    {u'й', {0xE9, 0xCA, 0xA9, 0xD9}, "y"},   {u'к', {0xEA, 0xCB, 0xAA, 0xDA}, "k"},
    {u'л', {0xEB, 0xCC, 0xAB, 0xDB}, "l"},   {u'м', {0xEC, 0xCD, 0xAC, 0xDC}, "m"},
    {u'н', {0xED, 0xCE, 0xAD, 0xDD}, "n"},   {u'о', {0xEE, 0xCF, 0xAE, 0xDE}, "o"},
    {u'п', {0xEF, 0xD0, 0xAF, 0xDF}, "p"},   {u'р', {0xF0, 0xD2, 0xE0, 0xE0}, "r"},
    {u'с', {0xF1, 0xD3, 0xE1, 0xE1}, "s"},   {u'т', {0xF2, 0xD4, 0xE2, 0xE2}, "t"},
    {u'у', {0xF3, 0xD5, 0xE3, 0xE3}, "u"},   {u'ф', {0xF4, 0xC6, 0xE4, 0xE4}, "f"},
    {u'х', {0xF5, 0xC8, 0xE5, 0xE5}, "h"},   {u'ц', {0xF6, 0xC3, 0xE6, 0xE6}, "c"},
    {u'ч', {0xF7, 0xDE, 0xE7, 0xE7}, "ch"},  {u'ш', {0xF8, 0xDB, 0xE8, 0xE8}, "sh"},
    {u'щ', {0xF9, 0xDD, 0xE9, 0xE9}, "sh"},  {u'ъ', {0xFA, 0xDF, 0xEA, 0xEA}, "\"\""},
    {u'ы', {0xFB, 0xD9, 0xEB, 0xEB}, "y"},   {u'ь', {0xFC, 0xD8, 0xEC, 0xEC}, "\""},
    {u'э', {0xFD, 0xDC, 0xED, 0xED}, "e"},   {u'ю', {0xFE, 0xC0, 0xEE, 0xEE}, "iu"},
    {u'я', {0xFF, 0xD1, 0xEF, 0xEF}, "ia"},
}};

using Table = std::array<unsigned char, 256>;

// The first row whose source byte matches wins; the columns hold no duplicates, so building in
// reverse order would give the same table, but the table order is the rule.
Table buildTable(CodePage from, CodePage to)
{
    Table t;
    // Marks source bytes already set, so a later row that names the same source byte cannot
    // overwrite the target of the earlier row.
    std::array<bool, 256> taken{};
    // The map starts as the identity, so any byte that no row names passes through unchanged.
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (const Letter &l : kLetters) {
        const unsigned char src = l.bytes[from];
        if (!taken[src]) {
            taken[src] = true;
            // When from equals to, every row maps its byte to itself, so the whole table stays the
            // identity.
            t[src] = l.bytes[to];
        }
    }
    return t;
}

using TranslitTable = std::array<std::string_view, 256>;

// An empty view marks a byte with no Latin spelling, and translit() copies such a byte unchanged.
// As in buildTable, the first row that names a byte keeps it.
TranslitTable buildTranslit(CodePage from)
{
    TranslitTable t{};
    for (const Letter &l : kLetters)
        if (t[l.bytes[from]].empty())
            t[l.bytes[from]] = l.translit;
    return t;
}

// The byte-to-byte table of each recoding, built once and then shared.
const Table &table(CodePage from, CodePage to)
{
    // A function-local static is initialised once, on the first call, even when callers run at the
    // same time. It holds all sixteen 256-byte maps, indexed [from][to].
    static const auto all = [] {
        std::array<std::array<Table, RusCod::CodePageCount>, RusCod::CodePageCount> tables;
        for (int f = 0; f < RusCod::CodePageCount; ++f)
            for (int t = 0; t < RusCod::CodePageCount; ++t)
                tables[f][t] = buildTable(CodePage(f), CodePage(t));
        return tables;
    }();
    // from and to index the arrays directly, so each must be one of the four CodePage values.
    return all[from][to];
}

} // namespace

namespace RusCod {

// Returns the static table itself rather than a copy, so the rows stay valid for the life of the
// program.
const std::array<Letter, 66> &letters()
{
    return kLetters;
}

QByteArray recode(const QByteArray &text, CodePage from, CodePage to)
{
    const Table &t = table(from, to);
    // The output has the same length as the input, because each byte maps to exactly one byte. The
    // two loops below together write every position.
    QByteArray out = LargeBuffer::uninitialized(text.size());
    const auto *src = reinterpret_cast<const unsigned char *>(text.constData());
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    const qsizetype n = text.size();
    // A copy of the table the output cannot alias, and eight bytes read and written at a time:
    // the loop is then bound by the table look-ups alone.
    Table local = t;
    qsizetype i = 0;
    // Example with 19 bytes: the loop runs for i = 0 and i = 8, then stops at 16 because 24 > 19.
    // The tail loop then handles bytes 16, 17 and 18.
    for (; i + 8 <= n; i += 8) {
        quint64 in;
        // memcpy reads the eight bytes without needing aligned memory.
        std::memcpy(&in, src + i, sizeof in);
        quint64 res = 0;
        for (int k = 0; k < 8; ++k)
            res |= quint64(local[(in >> (8 * k)) & 0xFF]) << (8 * k);
        std::memcpy(dst + i, &res, sizeof res);
    }
    for (; i < n; ++i)
        dst[i] = local[src[i]];
    return out;
}

QByteArray translit(const QByteArray &text, CodePage from)
{
    static const auto all = [] {
        std::array<TranslitTable, CodePageCount> tables;
        for (int f = 0; f < CodePageCount; ++f)
            tables[f] = buildTranslit(CodePage(f));
        return tables;
    }();
    const TranslitTable &t = all[from];
    QByteArray out;
    // The reserve is only a guess that allows for letters that become two characters; the array
    // grows past it when more room is needed.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        // The cast stops bytes above 0x7F from becoming negative indexes.
        const std::string_view latin = t[static_cast<unsigned char>(c)];
        if (latin.empty())
            out.append(c);
        else
            out.append(latin.data(), qsizetype(latin.size()));
    }
    return out;
}

const std::array<Recoding, 16> &recodings()
{
    // Each Translite entry repeats its source code page as to; apply() never reads that field for
    // them.
    static constexpr std::array<Recoding, 16> kRecodings = {{
        {"CpageWinKoi", Windows, Koi8, false},  {"CpageWinDos", Windows, Dos, false},
        {"CpageWinISO", Windows, Iso, false},   {"CpageWinTranslite", Windows, Windows, true},
        {"CpageKoiWin", Koi8, Windows, false},  {"CpageKoiDos", Koi8, Dos, false},
        {"CpageKoiIso", Koi8, Iso, false},      {"CpageKoiTranslite", Koi8, Koi8, true},
        {"CpageDosWin", Dos, Windows, false},   {"CpageDosKoi", Dos, Koi8, false},
        {"CpageDosIso", Dos, Iso, false},       {"CpageDosTranslite", Dos, Dos, true},
        {"CpageIsoWin", Iso, Windows, false},   {"CpageIsoKoi", Iso, Koi8, false},
        {"CpageIsoDos", Iso, Dos, false},       {"CpageIsoTranslite", Iso, Iso, true},
    }};
    return kRecodings;
}

QByteArray apply(const Recoding &recoding, const QByteArray &text)
{
    return recoding.toTranslit ? translit(text, recoding.from) : recode(text, recoding.from, recoding.to);
}

} // namespace RusCod
