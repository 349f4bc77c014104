#include "Utf16Index.h"

#include <algorithm>

qint64 Utf16Index::countUnits(const char *bytes, long length)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    // A character counts at its first byte, and a four-byte character once more: written so
    // that the compiler can do it in vector registers.
    qint64 units = 0;
    constexpr long kBlock = 256;
    long i = 0;
    for (; i + kBlock <= length; i += kBlock) {
        unsigned int block = 0;
        for (long k = 0; k < kBlock; ++k) {
            const unsigned char c = data[i + k];
            block += ((c & 0xC0) != 0x80) + (c >= 0xF0);
        }
        units += block;
    }
    for (; i < length; ++i) {
        const unsigned char c = data[i];
        units += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    return units;
}

void Utf16Index::invalidateFrom(long pos)
{
    // A checkpoint at pos itself stays: the bytes before it did not change.
    const auto firstAfter = std::upper_bound(m_points.begin(), m_points.end(), pos,
                                             [](long p, const Checkpoint &c) { return p < c.pos; });
    m_points.erase(std::max(firstAfter, m_points.begin() + 1), m_points.end());
}

void Utf16Index::appendNext(long textLength)
{
    const Checkpoint last = m_points.back();
    long end = std::min(last.pos + kStride, textLength);
    const long readEnd = std::min(end + 3, textLength);
    const char *bytes = m_reader(last.pos, readEnd - last.pos);
    // A checkpoint never falls inside a character.
    while (end < readEnd && (static_cast<unsigned char>(bytes[end - last.pos]) & 0xC0) == 0x80)
        ++end;
    m_points.push_back({end, last.units + countUnits(bytes, end - last.pos)});
}

void Utf16Index::extendTo(long pos, long textLength)
{
    while (m_points.back().pos < pos && m_points.back().pos < textLength)
        appendNext(textLength);
}

void Utf16Index::extendToUnits(qint64 units, long textLength)
{
    while (m_points.back().units < units && m_points.back().pos < textLength)
        appendNext(textLength);
}

qint64 Utf16Index::unitsBefore(long pos, long textLength)
{
    pos = std::clamp(pos, 0L, textLength);
    // Checkpoints past the end belong to a longer text that was not reported as edited.
    invalidateFrom(textLength);
    extendTo(pos, textLength);
    const auto after = std::upper_bound(m_points.begin(), m_points.end(), pos,
                                        [](long p, const Checkpoint &c) { return p < c.pos; });
    const Checkpoint &base = *(after - 1);
    return base.units + countUnits(m_reader(base.pos, pos - base.pos), pos - base.pos);
}

long Utf16Index::positionOf(qint64 units, long textLength)
{
    invalidateFrom(textLength);
    extendToUnits(units, textLength);
    const auto after = std::upper_bound(m_points.begin(), m_points.end(), units,
                                        [](qint64 u, const Checkpoint &c) { return u < c.units; });
    const Checkpoint &base = *(after - 1);
    const long span = std::min(kStride + 4, textLength - base.pos);
    qint64 unit = base.units;
    return base.pos + advance(m_reader(base.pos, span), span, 0, &unit, units);
}

long Utf16Index::advance(const char *bytes, long length, long pos, qint64 *unit, qint64 target)
{
    // Whole blocks while the target lies surely beyond them: no byte counts more than two units.
    constexpr long kBlock = 32;
    while (target - *unit > 2 * kBlock && length - pos >= kBlock) {
        *unit += countUnits(bytes + pos, kBlock);
        pos += kBlock;
    }
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    for (; pos < length; ++pos) {
        const unsigned char c = data[pos];
        if ((c & 0xC0) == 0x80)
            continue;
        if (*unit >= target)
            break;
        *unit += c >= 0xF0 ? 2 : 1;
    }
    return pos;
}
