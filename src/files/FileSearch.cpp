/*
 * Finds and replaces a pattern's matches in UTF-8 text with LF breaks, giving each hit's line,
 * column and length in UTF-16 units and each replaced stretch of whole lines before and after.
 * find and replace both step through matches with findForward and resume with resumeAfter. They
 * count line breaks only between successive match (or group) starts, so each byte is scanned for
 * newlines at most once. fromDisk turns raw file bytes into the editor's form, or marks a file
 * that is not text.
 */
#include "FileSearch.h"

#include "SearchPattern.h"

#include <cstring>

namespace FileSearch {

namespace {

// Lines longer than this are shown cut in the lists.
constexpr int kShownLine = 400;

// Counts every byte that is not a continuation byte (10xxxxxx); a lead byte of 0xF0 or above
// starts a four-byte character, which UTF-16 stores as a surrogate pair. Example: "é😀" is 2+4
// bytes and gives 1+2 = 3.
int utf16Length(QByteArrayView utf8)
{
    int n = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

QString shown(QByteArrayView line)
{
    // No character takes more than four bytes, so decoding at most kShownLine*4 bytes still yields
    // at least kShownLine characters of a long line without decoding all of it.
    QString text = QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), kShownLine * 4)));
    if (text.size() > kShownLine)
        text = text.left(kShownLine) + QStringLiteral("…");
    return text;
}

long lineStart(QByteArrayView text, long pos)
{
    while (pos > 0 && text[pos - 1] != '\n')
        --pos;
    return pos;
}

long lineEnd(QByteArrayView text, long pos)
{
    // A position at or past the end has no line break to search for, so the line ends at the
    // text's end.
    const void *lf = pos < text.size() ? std::memchr(text.data() + pos, '\n', size_t(text.size() - pos)) : nullptr;
    return lf ? long(static_cast<const char *>(lf) - text.data()) : long(text.size());
}

} // namespace

Text fromDisk(const QByteArray &bytes)
{
    Text t;
    // Pictures, archives and other binary files hold zero bytes early on; text never does.
    if (std::memchr(bytes.constData(), 0, size_t(std::min<qsizetype>(bytes.size(), 64 * 1024))))
        return t;
    t.ok = true;
    t.format = TextFormat::detect(bytes);
    t.utf8 = t.format.toEditor(bytes);
    return t;
}

QList<Hit> find(const SearchPattern &pattern, QByteArrayView text)
{
    QList<Hit> hits;
    long line = 1;
    long counted = 0;
    long from = 0;
    // The bound is inclusive so that a pattern can still match empty at the very end of the text.
    while (from <= text.size()) {
        const SearchPattern::Match m = pattern.findForward(text, from);
        if (!m.found())
            break;
        // Lines are counted only as far as the next match, once.
        for (const char *p = text.data() + counted, *end = text.data() + m.start;
             (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
            ++line;
        // The next count starts here, so the newlines before this match are never counted again.
        counted = m.start;
        const long start = lineStart(text, m.start);
        const long end = lineEnd(text, m.start);
        Hit hit;
        hit.line = int(line);
        // The column is the UTF-16 length of the bytes from the line's start up to the match.
        hit.column = utf16Length(text.sliced(start, m.start - start));
        hit.length = utf16Length(text.sliced(m.start, m.length));
        hit.lineText = shown(text.sliced(start, end - start));
        hits << hit;
        from = SearchPattern::resumeAfter(text, m);
        if (from > text.size())
            break;
    }
    return hits;
}

QByteArray replace(const SearchPattern &pattern, QByteArrayView text, QList<Change> *changes)
{
    QByteArray out;
    long copied = 0;
    long from = 0;
    // The stretch of whole lines that the current run of matches touches, and its new text.
    long groupStart = -1;
    long groupEnd = -1;
    long groupCopied = 0;
    QByteArray groupNew;
    long line = 1;
    long counted = 0;
    // Adds the unchanged rest of the group's last line to its new text and records the group under
    // the line number of its first line.
    auto closeGroup = [&] {
        if (groupStart < 0 || !changes)
            return;
        groupNew += text.sliced(groupCopied, groupEnd - groupCopied);
        changes->append({int(line), shown(text.sliced(groupStart, groupEnd - groupStart)), shown(groupNew)});
        groupNew.clear();
        groupStart = -1;
    };
    while (from <= text.size()) {
        const SearchPattern::Match m = pattern.findForward(text, from);
        if (!m.found())
            break;
        const QByteArray replacement = pattern.replacementFor(text, m);
        out += text.sliced(copied, m.start - copied);
        out += replacement;
        copied = m.end();
        if (changes) {
            if (groupStart >= 0 && m.start > groupEnd)
                closeGroup();
            if (groupStart < 0) {
                groupStart = lineStart(text, m.start);
                groupEnd = groupStart;
                groupCopied = groupStart;
                for (const char *p = text.data() + counted, *end = text.data() + groupStart;
                     (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
                    ++line;
                counted = groupStart;
            }
            groupNew += text.sliced(groupCopied, m.start - groupCopied);
            groupNew += replacement;
            groupCopied = m.end();
            groupEnd = std::max(groupEnd, lineEnd(text, m.end()));
        }
        from = SearchPattern::resumeAfter(text, m);
        if (from > text.size())
            break;
    }
    closeGroup();
    // Without any match, copied stays 0 and out empty, so the input comes back unchanged.
    if (copied == 0 && out.isEmpty())
        return text.toByteArray();
    out += text.sliced(copied);
    return out;
}

} // namespace FileSearch
