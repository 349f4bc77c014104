#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QMimeData;

// The clipboard file ("*.clp"): a little-endian 4-byte count of the formats the clipboard listed,
// then per stored format its 4-byte number, the 4-byte length of its data and the data. A format
// whose data could not be had is left out, so a reader stops at the end of the file even when
// fewer records follow than the count says.
//
// This platform's clipboard speaks MIME types; they travel under these numbers:
//
// | Number | MIME type     | Data in the file                                                   |
// |--------|---------------|--------------------------------------------------------------------|
// | 1      | text/plain    | Windows-1251 bytes, CR LF line breaks, ending in a zero byte       |
// | 13     | text/plain    | UTF-16LE, CR LF line breaks, ending in a zero character            |
// | 0xC001 | text/html     | the bytes as the clipboard holds them                              |
// | 0xC002 | text/uri-list | the bytes as the clipboard holds them                              |
// | 0xC003 | image/png     | PNG bytes (an image the clipboard holds otherwise is encoded)      |
// | 0xC004 | text/rtf      | the bytes as the clipboard holds them                              |
//
// Numbers 1 and 13 are the two text forms older files carry; when both are read, 13 wins because
// it holds every character. Records of other numbers are skipped on reading.
namespace ClipboardFile {

enum Format : quint32 {
    Text = 1,
    UnicodeText = 13,
    Html = 0xC001,
    UriList = 0xC002,
    Png = 0xC003,
    Rtf = 0xC004,
};

struct Record
{
    quint32 format = 0;
    QByteArray data;
    bool operator==(const Record &) const = default;
};

struct Contents
{
    // How many formats the clipboard listed when the file was written.
    quint32 listed = 0;
    QList<Record> records;
    // The file ended inside a record or its header: what came before it is in records.
    bool truncated = false;
};

// The bytes of a clipboard file.
QByteArray write(const Contents &contents);
// What a clipboard file holds; never fails, a damaged file gives what could be read.
Contents read(const QByteArray &bytes);

// The numbered formats of the clipboard's data, in the order of the table above.
Contents fromMimeData(const QMimeData &data);
// Puts the records of known numbers into data, replacing what it held under the same MIME type.
void applyTo(const QList<Record> &records, QMimeData &data);

} // namespace ClipboardFile
