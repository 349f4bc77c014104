/*
 * Reads and writes colour set files as text holding one INI section "[color]" with keys color1 to
 * color9. write emits every slot and saves an empty one as kButtonFace. read scans line by line,
 * remembers whether the latest header was "[color]", accepts decimal values or hex after "$" or
 * "0x", and keeps the low 24 bits unless the top byte is 0xFF. Slots the file never sets stay
 * nullopt.
 */
#include "ColorSet.h"

#include "ColorHex.h"

#include <QList>
#include <QString>

#include <limits>

namespace ColorSet {

namespace {

// A whole number as INI files hold it: decimal, or hexadecimal after "$" or "0x".
std::optional<qint64> integer(QString text)
{
    text = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    // The accepted range covers both signed and unsigned 32-bit values. That way -16777201 and
    // 4278190095 both come back as the same bits, 0xFF00000F.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return value;
}

} // namespace

QByteArray write(const Colors &colors)
{
    QByteArray out = "[color]\n";
    for (int i = 0; i < kSlotCount; ++i) {
        // Empty slots are written as kButtonFace so that read turns them back into nullopt. Pure
        // red (255, 0, 0) is written as 255.
        const qint32 value = colors[i] ? ColorHex::toColorValue(*colors[i]) : kButtonFace;
        out += "color" + QByteArray::number(i + 1) + '=' + QByteArray::number(value) + '\n';
    }
    return out;
}

Colors read(const QByteArray &bytes)
{
    Colors colors;
    bool inSection = false;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Trimming also strips the CR that lines ending in CR LF keep after the split on '\n'.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Any other header ends the colour section, and the match ignores case.
            inSection = line.compare(QLatin1String("[color]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        if (!key.startsWith(QLatin1String("color")))
            continue;
        bool numbered = false;
        // "color12" parses but falls outside 1 to 9, and "colorx" or a bare "color" does not
        // parse, so these lines are skipped.
        const int slot = key.mid(5).toInt(&numbered);
        const std::optional<qint64> value = integer(line.mid(equals + 1));
        if (!numbered || slot < 1 || slot > kSlotCount || !value)
            continue;
        // Values with the top byte set name system colours, which only the button face is
        // saved as; the rest carry flags above the 24 colour bits.
        const quint32 bits = quint32(*value);
        // When a key appears twice, the later line wins. For 0x01FF8000 the top byte is 0x01, so
        // the low bits 0xFF8000 give red 0x00, green 0x80 and blue 0xFF.
        colors[slot - 1] = (bits >> 24) == 0xFF
                               ? std::nullopt
                               : std::optional<QColor>(ColorHex::fromColorValue(qint32(bits & 0xFFFFFF)));
    }
    return colors;
}

} // namespace ColorSet
