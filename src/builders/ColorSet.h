#pragma once

#include <QByteArray>
#include <QColor>

#include <array>
#include <optional>

// Colour set files (*.cnh): the nine colour slots of the "Палитры" page in INI layout, one section
// "color" with the keys color1 ... color9 holding integer colour values (red in the lowest byte).
namespace ColorSet {

constexpr int kSlotCount = 9;

// The system's button-face colour as colour set files store it: what an empty slot is saved as.
constexpr qint32 kButtonFace = qint32(0xFF00000F);

// A slot's colour; nullopt for the button face, which each system shows in its own colour.
using Colors = std::array<std::optional<QColor>, kSlotCount>;

QByteArray write(const Colors &colors);

// A missing key, a value that is no whole number and any system colour value give the button face;
// malformed lines are skipped.
Colors read(const QByteArray &bytes);

} // namespace ColorSet
