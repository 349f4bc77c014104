/*
 * Converts colours to and from text in two byte orders: the RRGGBB text form with red in the high
 * byte, and the integer form of colour files with red in the low byte. HexToColor takes up to six
 * hex digits, while fromSelection insists on exactly six, so short forms are turned down.
 */
#include "ColorHex.h"

namespace {

bool allHex(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

} // namespace

QString ColorToHex(const QColor &color)
{
    return QStringLiteral("%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> HexToColor(QStringView text)
{
    // Only the first six characters count, so "FF00FF99" reads as FF00FF. Fewer digits are
    // right-aligned: "FF" gives red 0, green 0, blue 255.
    const QStringView digits = text.left(6);
    if (digits.isEmpty() || !allHex(digits))
        return std::nullopt;
    // allHex has already checked the digits, and six of them fit in 24 bits.
    const uint value = digits.toString().toUInt(nullptr, 16);
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

namespace ColorHex {

std::optional<QColor> fromSelection(const QString &text)
{
    const QStringView digits = QStringView(text).mid(text.startsWith(u'#') ? 1 : 0, 6);
    if (digits.size() < 6)
        return std::nullopt;
    return HexToColor(digits);
}

QString insertText(const QColor &color)
{
    // ColorToHex writes upper case, so this lowers it: (255, 128, 0) becomes "#ff8000".
    return u'#' + ColorToHex(color).toLower();
}

QColor contrastingText(const QColor &sample)
{
    // Each component is judged on its own: (200, 100, 128) gives (0, 255, 0).
    auto opposite = [](int component) { return component >= 128 ? 0 : 255; };
    return QColor(opposite(sample.red()), opposite(sample.green()), opposite(sample.blue()));
}

qint32 toColorValue(const QColor &color)
{
    // Red 0x12, green 0x34 and blue 0x56 give 0x563412.
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor fromColorValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace ColorHex
