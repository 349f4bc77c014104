#pragma once

#include <QByteArray>
#include <QString>

// Numeric character references that hide text from address harvesters while a browser still shows
// it. There is deliberately no decoder: the page itself is the reader.
namespace Shifr {

// Every printable ASCII byte except the blank becomes "&#N;"; the anchor builder masks e-mail
// links with it.
QByteArray ShifrEngText(const QByteArray &text);

// Every Russian letter of code page 1251 (А..я, Ё, ё) becomes "&#N;" with its Unicode number.
QByteArray ShifrRusText(const QByteArray &text);

// "АнтиСпам (английский текст)" on the editor's selection. A character without a Windows-1251
// byte is left as it is (saving writes it as a reference), never encoded a second time.
QString antiSpamEnglish(const QString &selection);

// "АнтиСпам (русский текст)" on the editor's selection.
QString antiSpamRussian(const QString &selection);

} // namespace Shifr
