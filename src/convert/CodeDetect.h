#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// "Определить кодировку": which of the four Cyrillic code pages a text most likely uses, judged by
// how close its letter frequencies come to Russian text once decoded.
namespace CodeDetect {

// Names of the answers, indexed as the candidate loop numbers the code pages.
enum Answer { WindowsCp1251, Koi8, Iso, Dos866 };
const std::array<QString, 4> &names();

// The most likely code page of text. Counts the bytes once; every candidate decoding is then
// scored on the counts moved through its translation table, which equals translating the text.
Answer detect(const QByteArray &text);

// The lines the command writes to the "Статистика" page, or nothing for an empty text: the file and
// its code page (UTF-8 for a document kept in UTF-8), then the character set the page declares, if
// any, with a warning when the declaration and the bytes disagree.
QStringList report(const QString &fileName, const QByteArray &text, bool utf8 = false);

} // namespace CodeDetect
