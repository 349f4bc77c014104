#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Documents are 8-bit Windows-1251 text. This codec maps every one of the 256 byte values to a
// character and back, so any file (KOI8-R bytes, binary junk, UTF-8 opened by mistake) survives a
// load and a save byte for byte. The byte 0x98, unassigned in Windows-1251, maps to U+0098.
namespace Cp1251 {

// The character that byte b stands for.
char16_t toUnicode(unsigned char b);

// True when c has a byte in Windows-1251.
bool canEncode(QChar c);

QString decode(const QByteArray &bytes);

// Characters without a Windows-1251 byte are written as the numeric reference "&#N;" so that a page
// still shows them; callers that must warn the user first ask unencodable().
QByteArray encode(const QString &text);
// The same, added to the end of out (files written piece by piece build no text first).
void encodeAppend(QByteArray &out, QStringView text);

// The distinct characters of text that have no Windows-1251 byte, in order of first appearance.
QString unencodable(const QString &text);
// The same for the editor's UTF-8 text, read where it lies.
QString unencodable(QByteArrayView utf8);

// Bytes as read from disk into editor text: decoded, CR LF turned into LF.
QString fromDisk(const QByteArray &bytes);

// Editor text into the bytes written to disk: LF turned into CR LF, encoded.
QByteArray toDisk(const QString &text);

// The same two conversions straight between disk bytes and UTF-8, the editor's own encoding, in
// one pass and without an intermediate QString: what loading and saving large files use.
QByteArray diskToUtf8(const QByteArray &bytes);
// crlf false writes the editor's LF breaks as they are.
QByteArray utf8ToDisk(const char *utf8, qsizetype size, bool crlf = true);

} // namespace Cp1251
