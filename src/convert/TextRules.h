#pragma once

#include <QByteArray>
#include <QString>

// Small text rules shared by the converters: several tools trim, squeeze blanks or lower-case only
// the ASCII letters, and each must do it the same way.
namespace TextRules {

// File names shown to the user are lower-cased in ASCII only, so Cyrillic names stay as written.
QString asciiLower(const QString &text);

// Runs of the space character collapse to one; TAB and line breaks are not blanks here.
QString reduceBlanks(const QString &text);
QByteArray reduceBlanks(const QByteArray &text);

// Trims blanks and control characters (everything up to U+0020) from both ends.
QString trimControl(const QString &text);

// Removes every character listed in chars.
QString removeChars(const QString &text, QStringView chars);
QByteArray removeChars(const QByteArray &text, const QByteArray &chars);

} // namespace TextRules
