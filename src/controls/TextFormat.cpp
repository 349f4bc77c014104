/*
 * Works out how a file's bytes are encoded and how its lines break, and converts between those
 * bytes and the editor's UTF-8 text with LF breaks. detect reads the line breaks first and then
 * the byte-order mark. After that it runs isValidUtf8, and for pure ASCII it falls back to the
 * character set the page declares, found through declaredCharset and declaredCharsetSpan. The
 * resulting TextFormat then drives toEditor and toDisk: Windows-1251 goes through the Cp1251
 * codec, while UTF-8 is copied with the mark stripped or added and CR LF folded to LF or expanded
 * back. encodingName and lineBreakName give the labels for the chosen format.
 */
#include "TextFormat.h"

#include "Cp1251.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// The UTF-8 byte-order mark, used as the prefix to test for and, through its first three bytes, as
// what toDisk writes.
constexpr char kBom[] = "\xEF\xBB\xBF";

// A page names its character set near its top; browsers look at the first kilobytes only.
constexpr qsizetype kDeclarationWindow = 4096;

} // namespace

bool TextFormat::isValidUtf8(const char *data, qsizetype size, bool *hasNonAscii)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    const auto *end = s + size;
    bool nonAscii = false;
    while (s < end) {
        // Fast path: eight bytes are copied into one word and skipped when no byte has its high
        // bit set, meaning all eight are ASCII; memcpy avoids an unaligned read.
        if (end - s >= 8) {
            quint64 word;
            std::memcpy(&word, s, 8);
            if (!(word & 0x8080808080808080ULL)) {
                s += 8;
                continue;
            }
        }
        const unsigned char c = *s;
        if (c < 0x80) {
            ++s;
            continue;
        }
        nonAscii = true;
        int more;
        char32_t code;
        // Lead bytes C0 and C1 could only start overlong two-byte forms, so the two-byte range
        // begins at C2; F5 and above would exceed U+10FFFF, and stray continuation bytes fall into
        // the else branch.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its continuation bytes must all fit: with two bytes left and more = 2,
        // end - s is 2 and the sequence counts as cut short.
        if (end - s <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (s[i] & 0x3F);
        }
        // Overlong three- and four-byte forms and surrogates are rejected after decoding; for
        // example E0 80 80 decodes to 0 and fails the 0x800 bound.
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        s += more + 1;
    }
    // hasNonAscii is written only on success; a false return leaves the caller's value as it was.
    if (hasNonAscii)
        *hasNonAscii = nonAscii;
    return true;
}

std::pair<qsizetype, qsizetype> TextFormat::declaredCharsetSpan(const QString &text)
{
    static const QRegularExpression patterns[] = {
        // <meta charset="utf-8"> and <meta http-equiv="Content-Type" content="text/html; charset=utf-8">
        QRegularExpression(QStringLiteral(R"(<meta\b[^>]*?\bcharset\s*=\s*["']?\s*([-\w.:]+))"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"(<\?xml\b[^>]*?\bencoding\s*=\s*["']([-\w.:]+))"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"(@charset\s+["']([-\w.:]+))"), QRegularExpression::CaseInsensitiveOption),
    };
    // Only the first 4096 UTF-16 units are searched, and the patterns are tried in order, so a
    // <meta> declaration wins over an XML or @charset one even if those stand earlier.
    const QString head = text.left(kDeclarationWindow);
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(head);
        if (match.hasMatch())
            return {match.capturedStart(1), match.capturedLength(1)};
    }
    return {-1, 0};
}

QByteArray TextFormat::declaredCharset(const QByteArray &bytes)
{
    // Latin-1 keeps every byte one character, so the match is found whatever the real encoding.
    const QString head = QString::fromLatin1(bytes.left(kDeclarationWindow));
    const auto [start, length] = declaredCharsetSpan(head);
    // Decoded as Latin-1, offsets in head equal byte offsets, so the captured name is taken back
    // byte for byte.
    return start < 0 ? QByteArray() : head.mid(start, length).toLatin1().toLower();
}

QString TextFormat::charsetName(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QStringLiteral("utf-8") : QStringLiteral("windows-1251");
}

TextFormat TextFormat::detectAs(const QByteArray &bytes, Encoding encoding)
{
    TextFormat format = detect(bytes);
    format.encoding = encoding;
    // The mark is kept only when it is actually present; the line-break setting still comes from
    // detect.
    format.bom = encoding == Encoding::Utf8 && bytes.startsWith(kBom);
    return format;
}

bool TextFormat::namesUtf8(const QByteArray &charset)
{
    // Expects the lower-cased name that declaredCharset returns.
    return charset == "utf-8" || charset == "utf8";
}

TextFormat TextFormat::detect(const QByteArray &bytes)
{
    TextFormat format;
    const qsizetype firstLf = bytes.indexOf('\n');
    // Example: "a\nb" has an LF and no CR LF, so crlf is false; "a", with no LF, and "a\r\nb\nc"
    // both give true.
    format.crlf = firstLf < 0 || bytes.contains("\r\n");
    if (bytes.startsWith(kBom)) {
        format.encoding = Encoding::Utf8;
        format.bom = true;
        return format;
    }
    bool nonAscii = false;
    // Bytes that are not valid UTF-8 keep the default Windows-1251.
    if (!isValidUtf8(bytes.constData(), bytes.size(), &nonAscii))
        return format;
    // Pure ASCII reads the same in both encodings, so only the page's own declaration can tip it
    // to UTF-8.
    if (nonAscii || namesUtf8(declaredCharset(bytes)))
        format.encoding = Encoding::Utf8;
    return format;
}

QByteArray TextFormat::toEditor(const QByteArray &disk) const
{
    if (!isUtf8())
        return Cp1251::diskToUtf8(disk);
    // The mark is skipped only when the format says there is one and the bytes do start with it.
    const qsizetype skip = bom && disk.startsWith(kBom) ? 3 : 0;
    // The output can only shrink, so the buffer is sized to the input and truncated to the bytes
    // written.
    QByteArray out(disk.size() - skip, Qt::Uninitialized);
    const char *src = disk.constData() + skip;
    const char *end = disk.constData() + disk.size();
    char *dst = out.data();
    while (src < end) {
        // Runs up to each CR are copied with one memcpy; for example "a\r\nb\rc" becomes
        // "a\nb\rc".
        const char *cr = static_cast<const char *>(std::memchr(src, '\r', size_t(end - src)));
        const char *stop = cr ? cr : end;
        std::memcpy(dst, src, size_t(stop - src));
        dst += stop - src;
        src = stop;
        if (cr) {
            // CR LF becomes LF; a lone CR stays.
            if (cr + 1 >= end || cr[1] != '\n')
                *dst++ = '\r';
            ++src;
        }
    }
    out.truncate(dst - out.constData());
    return out;
}

QByteArray TextFormat::toDisk(const char *utf8, qsizetype size) const
{
    if (!isUtf8())
        return Cp1251::utf8ToDisk(utf8, size, crlf);
    QByteArray out;
    // Reserves room for one added CR per 32 bytes; append grows past that if lines are shorter.
    out.reserve(size + (bom ? 3 : 0) + (crlf ? size / 32 : 0));
    if (bom)
        out.append(kBom, 3);
    if (!crlf) {
        out.append(utf8, size);
        return out;
    }
    const char *src = utf8;
    const char *end = utf8 + size;
    while (src < end) {
        const char *lf = static_cast<const char *>(std::memchr(src, '\n', size_t(end - src)));
        if (!lf) {
            out.append(src, end - src);
            break;
        }
        // Each LF becomes CR LF, so "a\nb" gives "a\r\nb"; text after the last LF is copied as it
        // is.
        out.append(src, lf - src).append("\r\n", 2);
        src = lf + 1;
    }
    return out;
}

QString TextFormat::encodingName() const
{
    if (!isUtf8())
        return QStringLiteral("Windows-1251");
    return bom ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
}

QString TextFormat::lineBreakName() const
{
    return crlf ? QStringLiteral("CR LF") : QStringLiteral("LF");
}
