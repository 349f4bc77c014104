#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The four 8-bit Cyrillic code pages Russian pages still come in, and Latin transliteration.
// A recoding rewrites only the 66 Russian letters; every other byte keeps its value.
namespace RusCod {

// The byte columns of the letter table.
enum CodePage { Windows, Koi8, Dos, Iso };
inline constexpr int CodePageCount = 4;

struct Letter
{
    char16_t letter;
    std::array<unsigned char, CodePageCount> bytes; // indexed by CodePage
    const char *translit;
};

// The 66 rows: А..Я with Ё after Е, then the same in lower case.
const std::array<Letter, 66> &letters();

// Recodes a whole text from one code page to another in one pass through table().
QByteArray recode(const QByteArray &text, CodePage from, CodePage to);

// Writes the Russian letters of a text in the code page from as Latin letters; there is no way back.
QByteArray translit(const QByteArray &text, CodePage from);

// One item of the "Кодировка" menu's recodings: its command name and what it does.
struct Recoding
{
    const char *command; // `CpageWinKoi` ...
    CodePage from;
    CodePage to;         // ignored when toTranslit
    bool toTranslit;
};

// The sixteen recodings in menu order (four sources, each with three code pages and Translite),
// so the menu and the release step share one list.
const std::array<Recoding, 16> &recodings();

// Applies one recoding of the menu.
QByteArray apply(const Recoding &recoding, const QByteArray &text);

} // namespace RusCod
