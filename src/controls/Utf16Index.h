#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// Maps byte positions of a UTF-8 text to UTF-16 offsets and back, for texts of any size, without
// decoding them. It keeps a checkpoint every few kilobytes from the start of the text and counts
// only from the nearest one; an edit drops the checkpoints after it, and they come back as far as
// the next question needs. Counting is one branch-free pass over the bytes, so even a whole large
// text is recounted in a few milliseconds, far less than a line-by-line index costs to keep
// current through every edit.
class Utf16Index
{
public:
    // Gives a pointer to the bytes [from, from + length) of the text.
    using Reader = std::function<const char *(long from, long length)>;

    explicit Utf16Index(Reader reader) : m_reader(std::move(reader)) {}

    // Forget everything from byte position pos on (an edit happened there).
    void invalidateFrom(long pos);

    // UTF-16 units before byte position pos of a text of textLength bytes (pos is clamped).
    qint64 unitsBefore(long pos, long textLength);
    // The byte position of the first character that starts at or after UTF-16 offset units.
    long positionOf(qint64 units, long textLength);

    // UTF-16 units of bytes: one per character, two for a character outside the basic plane.
    static qint64 countUnits(const char *bytes, long length);
    // From byte position pos of bytes, which stands at UTF-16 offset *unit, on to the first
    // character that starts at or past offset target (or the end); *unit follows.
    static long advance(const char *bytes, long length, long pos, qint64 *unit, qint64 target);

private:
    struct Checkpoint
    {
        long pos;
        qint64 units;
    };
    static constexpr long kStride = 8192;

    // Adds checkpoints until the last one is at or past pos, or the text ends.
    void extendTo(long pos, long textLength);
    // Adds checkpoints until the last one's units reach units, or the text ends.
    void extendToUnits(qint64 units, long textLength);
    void appendNext(long textLength);

    Reader m_reader;
    std::vector<Checkpoint> m_points{{0, 0}};
};
