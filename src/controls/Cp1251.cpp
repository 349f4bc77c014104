#include "Cp1251.h"

#include <QSet>

#include <array>
#include <charconv>
#include <cstring>

namespace {

constexpr std::array<char16_t, 64> kHigh80 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

struct Tables
{
    std::array<char16_t, 256> toUni{};
    std::array<qint16, 65536> toByte{}; // -1: no byte

    Tables()
    {
        toByte.fill(-1);
        for (int b = 0; b < 256; ++b) {
            char16_t u = b < 0x80 ? char16_t(b) : b < 0xC0 ? kHigh80[b - 0x80] : char16_t(0x0410 + b - 0xC0);
            toUni[b] = u;
            toByte[u] = qint16(b);
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

// Eight bytes that are copied as they are: none outside ASCII and, when a line break byte is
// given (the one the conversion changes), none of that. Most of a page is such runs.
inline bool plainWord(const unsigned char *src, char lineBreak)
{
    constexpr quint64 high = 0x8080808080808080ULL;
    constexpr quint64 ones = 0x0101010101010101ULL;
    quint64 w;
    std::memcpy(&w, src, sizeof w);
    if (w & high)
        return false;
    if (!lineBreak)
        return true;
    const quint64 x = w ^ (ones * quint64(lineBreak));
    return ((x - ones) & ~x & high) == 0;
}

// The character of the UTF-8 sequence at src, whose first byte is not ASCII, and its length. The
// editor holds valid UTF-8 only; a broken sequence counts as U+FFFD of one byte.
inline char32_t decodeSequence(const unsigned char *src, const unsigned char *end, int &length)
{
    const unsigned char b = *src;
    if ((b & 0xE0) == 0xC0 && src + 1 < end) {
        length = 2;
        return char32_t(b & 0x1F) << 6 | (src[1] & 0x3F);
    }
    if ((b & 0xF0) == 0xE0 && src + 2 < end) {
        length = 3;
        return char32_t(b & 0x0F) << 12 | char32_t(src[1] & 0x3F) << 6 | (src[2] & 0x3F);
    }
    if ((b & 0xF8) == 0xF0 && src + 3 < end) {
        length = 4;
        return char32_t(b & 0x07) << 18 | char32_t(src[1] & 0x3F) << 12 | char32_t(src[2] & 0x3F) << 6 |
               (src[3] & 0x3F);
    }
    length = 1;
    return 0xFFFD;
}

inline qint16 byteOf(char32_t code)
{
    return code < 0x10000 ? tables().toByte[code] : qint16(-1);
}

} // namespace

namespace Cp1251 {

char16_t toUnicode(unsigned char b)
{
    return tables().toUni[b];
}

bool canEncode(QChar c)
{
    return tables().toByte[c.unicode()] >= 0;
}

QString decode(const QByteArray &bytes)
{
    const auto &t = tables().toUni;
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (unsigned char b : bytes)
        *dst++ = t[b];
    return out;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    encodeAppend(out, text);
    return out;
}

void encodeAppend(QByteArray &out, QStringView text)
{
    const auto &t = tables().toByte;
    // Room for one byte a character; a reference, longer than its character, makes room again.
    qsizetype used = out.size();
    out.resize(used + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const qint16 b = t[u];
        if (b >= 0) {
            out.data()[used++] = char(b);
            continue;
        }
        char32_t code = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(u, text[++i].unicode());
        out.resize(used);
        out.append("&#").append(QByteArray::number(quint32(code))).append(';');
        used = out.size();
        out.resize(used + (text.size() - i - 1));
    }
    out.resize(used);
}

QString unencodable(const QString &text)
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (canEncode(text.at(i)))
            continue;
        QString one(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            one.append(text.at(++i));
        if (!found.contains(one))
            found.append(one);
    }
    return found;
}

QString fromDisk(const QByteArray &bytes)
{
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QByteArray toDisk(const QString &text)
{
    QByteArray bytes = encode(text);
    bytes.replace('\n', "\r\n");
    return bytes;
}

QByteArray diskToUtf8(const QByteArray &bytes)
{
    // Each byte's UTF-8 form, at most three bytes (copied as four), built once.
    struct Utf8Table
    {
        char bytes[256][4];
        unsigned char length[256];
        Utf8Table()
        {
            for (int b = 0; b < 256; ++b) {
                const QByteArray u = QString(QChar(toUnicode(uchar(b)))).toUtf8();
                length[b] = uchar(u.size());
                std::copy(u.begin(), u.end(), bytes[b]);
            }
        }
    };
    static const Utf8Table table;
    QByteArray out(bytes.size() * 3 + 1, Qt::Uninitialized);
    char *dst = out.data();
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = src + bytes.size();
    while (src < end) {
        const unsigned char b = *src;
        if (b < 0x80) {
            if (end - src >= 8 && plainWord(src, '\r')) {
                std::memcpy(dst, src, 8);
                dst += 8;
                src += 8;
                continue;
            }
            if (!(b == '\r' && src + 1 < end && src[1] == '\n'))
                *dst++ = char(b);
        } else {
            std::memcpy(dst, table.bytes[b], 4);
            dst += table.length[b];
        }
        ++src;
    }
    out.truncate(dst - out.constData());
    return out;
}

QString unencodable(QByteArrayView utf8)
{
    QString found;
    QSet<char32_t> seen;
    auto note = [&](char32_t code) {
        if (!seen.contains(code)) {
            seen.insert(code);
            found += QString::fromUcs4(&code, 1);
        }
    };
    const auto *src = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = src + utf8.size();
    const qint16 *toByte = tables().toByte.data();
    while (src < end) {
        const unsigned char b = *src;
        if (b < 0x80) {
            src += end - src >= 8 && plainWord(src, 0) ? 8 : 1;
            continue;
        }
        // Two-byte letters (Cyrillic among them) are most of what is not ASCII: taken here
        // without the general decoding, which measured half as fast again.
        if ((b & 0xE0) == 0xC0 && src + 1 < end) {
            const char32_t code = char32_t(b & 0x1F) << 6 | (src[1] & 0x3F);
            src += 2;
            if (toByte[code] < 0)
                note(code);
            continue;
        }
        int length = 1;
        const char32_t code = decodeSequence(src, end, length);
        src += length;
        if (byteOf(code) < 0)
            note(code);
    }
    return found;
}

QByteArray utf8ToDisk(const char *utf8, qsizetype size, bool crlf)
{
    // Room for every byte and a CR for one line in 32, grown when a text needs more; written
    // through a pointer, since appending byte by byte costs more than the conversion itself.
    QByteArray out(size + size / 32 + 16, Qt::Uninitialized);
    const qint16 *toByte = tables().toByte.data();
    char *dst = out.data();
    char *limit = dst + out.size();
    const auto *src = reinterpret_cast<const unsigned char *>(utf8);
    const auto *end = src + size;
    while (src < end) {
        // The longest piece written at once is a reference "&#1114111;".
        if (limit - dst < 16) {
            const qsizetype used = dst - out.constData();
            out.resize(out.size() + out.size() / 2 + 16);
            dst = out.data() + used;
            limit = out.data() + out.size();
        }
        const unsigned char b = *src;
        if (b < 0x80) {
            // Words are tried only where ASCII starts: inside a word of letters they would fail.
            if (end - src >= 8 && plainWord(src, crlf ? '\n' : 0)) {
                std::memcpy(dst, src, 8);
                dst += 8;
                src += 8;
                continue;
            }
            if (b == '\n' && crlf)
                *dst++ = '\r';
            *dst++ = char(b);
            ++src;
            continue;
        }
        // Two-byte letters straight from the table, as in unencodable().
        if ((b & 0xE0) == 0xC0 && src + 1 < end) {
            const qint16 mapped = toByte[char32_t(b & 0x1F) << 6 | (src[1] & 0x3F)];
            if (mapped >= 0) {
                *dst++ = char(mapped);
                src += 2;
                continue;
            }
        }
        int length = 1;
        const char32_t code = decodeSequence(src, end, length);
        src += length;
        const qint16 mapped = byteOf(code);
        if (mapped >= 0) {
            *dst++ = char(mapped);
            continue;
        }
        *dst++ = '&';
        *dst++ = '#';
        dst = std::to_chars(dst, limit, quint32(code)).ptr;
        *dst++ = ';';
    }
    out.truncate(dst - out.constData());
    return out;
}

} // namespace Cp1251
