#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

// How the builders and colour tools write a colour as text and read it back.

// Six upper-case hexadecimal digits RRGGBB, without "#".
QString ColorToHex(const QColor &color);

// Up to six characters read as one hexadecimal number RRGGBB (red in bits 16-23); nullopt when
// the text is empty or not hexadecimal.
std::optional<QColor> HexToColor(QStringView text);

namespace ColorHex {

// A colour the author selected in the document: the six characters after a leading "#", or the
// first six without one. Fewer than six hexadecimal digits there is no colour: "#FFF" would
// otherwise read as 000FFF, not the white a page means by it.
std::optional<QColor> fromSelection(const QString &text);

// "#rrggbb" as the colour tools insert it.
QString insertText(const QColor &color);

// The label colour readable on a sample: each component 0 where the sample's is 128 or more,
// else 255.
QColor contrastingText(const QColor &sample);

// The integer colour value of colour files and settings: red in the lowest byte, then green, blue.
qint32 toColorValue(const QColor &color);
QColor fromColorValue(qint32 value);

} // namespace ColorHex
