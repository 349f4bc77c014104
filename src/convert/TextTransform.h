#pragma once

#include <QString>

// The selection transformations of "Правка › Преобразования текста". Each takes the selected text
// and returns its replacement; an empty selection comes back empty.
namespace TextTransform {

// "Слово с большой буквы".
QString firstUpper(const QString &text);

// "Все слова с большой буквы": only the space character starts a word, not TAB or a line break.
QString everyWordUpper(const QString &text);

// "Заменить слова на аббревиатуру": "новый год" gives "НГ".
QString abbreviation(const QString &text);

// "Перевернуть слово наоборот"; a line break moves with the rest.
QString reversed(const QString &text);

// "Перевести из русской раскладки в английскую": text typed with the Russian layout active.
QString russianToLatinLayout(const QString &text);

// "Перевести из английской раскладки в русскую": "ghbdtn" gives "привет".
QString latinToRussianLayout(const QString &text);

} // namespace TextTransform
