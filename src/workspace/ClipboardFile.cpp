/*
 * Converts clipboard MIME data to numbered records and back, and records to file bytes and back.
 * Saving runs fromMimeData and then write; loading runs read and then applyTo. Text is stored
 * twice, in Windows-1251 and in UTF-16LE, both with CR LF breaks and a terminator, and applyTo
 * turns one of them back into LF text. listed counts every format offered, including one left out
 * because its data was empty, so it can be larger than records.size().
 */
#include "ClipboardFile.h"

#include "Cp1251.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QtEndian>

namespace ClipboardFile {

namespace {

const QString kHtml = QStringLiteral("text/html");
const QString kUriList = QStringLiteral("text/uri-list");
const QString kPng = QStringLiteral("image/png");
const QString kRtf = QStringLiteral("text/rtf");

void putNumber(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 number(const QByteArray &bytes, qsizetype at)
{
    // Reads the 4 bytes starting at at. The callers make sure those bytes exist.
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The clipboard's text convention on the platform the files come from.
QString withCrLf(const QString &text)
{
    return QString(text).replace(u'\n', QStringLiteral("\r\n"));
}

QString withLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QByteArray ansiText(const QString &text)
{
    return Cp1251::encode(withCrLf(text)) + '\0';
}

QByteArray unicodeText(const QString &text)
{
    const QString terminated = withCrLf(text) + QChar(0);
    QByteArray out(terminated.size() * 2, Qt::Uninitialized);
    // Two bytes per UTF-16 unit, terminator included. For example, "a\nb" becomes a, CR, LF, b, 0:
    // five units, ten bytes.
    qToLittleEndian<char16_t>(terminated.utf16(), terminated.size(), out.data());
    return out;
}

QString fromAnsi(const QByteArray &data)
{
    const qsizetype end = data.indexOf('\0');
    return withLf(Cp1251::decode(end < 0 ? data : data.left(end)));
}

QString fromUnicode(const QByteArray &data)
{
    // Halving drops an odd trailing byte; for example, 7 bytes give 3 characters. The text ends at
    // the first zero character.
    QString text(data.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(data.constData(), text.size(), text.data());
    const qsizetype end = text.indexOf(QChar(0));
    return withLf(end < 0 ? text : text.left(end));
}

QByteArray pngOf(const QMimeData &data)
{
    QByteArray png = data.data(kPng);
    // PNG bytes from the clipboard are used as they are. An image is encoded only when no such
    // bytes exist; if encoding fails, the result is empty.
    if (!png.isEmpty() || !data.hasImage())
        return png;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

QByteArray write(const Contents &contents)
{
    QByteArray out;
    putNumber(out, contents.listed);
    for (const Record &record : contents.records) {
        putNumber(out, record.format);
        putNumber(out, quint32(record.data.size()));
        out.append(record.data);
    }
    return out;
}

Contents read(const QByteArray &bytes)
{
    Contents contents;
    if (bytes.isEmpty())
        return contents;
    if (bytes.size() < 4) {
        contents.truncated = true;
        return contents;
    }
    contents.listed = number(bytes, 0);
    qsizetype at = 4;
    // The count is only an upper bound: records end with the file.
    for (quint32 i = 0; i < contents.listed && at < bytes.size(); ++i) {
        if (bytes.size() - at < 8) {
            contents.truncated = true;
            break;
        }
        const quint32 format = number(bytes, at);
        const quint32 size = number(bytes, at + 4);
        at += 8;
        // The comparison is done in 64 bits, so a huge size from a damaged file is refused instead
        // of wrapping. For example, a size of 0xFFFFFFFF with 10 bytes left sets truncated.
        if (size > quint64(bytes.size() - at)) {
            contents.truncated = true;
            break;
        }
        contents.records.append({format, bytes.mid(at, size)});
        at += size;
    }
    return contents;
}

Contents fromMimeData(const QMimeData &data)
{
    Contents contents;
    // listed grows even when the data is empty and no record is added.
    auto add = [&contents](quint32 format, const QByteArray &bytes) {
        ++contents.listed;
        if (!bytes.isEmpty())
            contents.records.append({format, bytes});
    };
    if (data.hasText()) {
        const QString text = data.text();
        add(Text, ansiText(text));
        add(UnicodeText, unicodeText(text));
    }
    if (data.hasFormat(kHtml))
        add(Html, data.data(kHtml));
    if (data.hasFormat(kUriList))
        add(UriList, data.data(kUriList));
    if (data.hasFormat(kPng) || data.hasImage())
        add(Png, pngOf(data));
    if (data.hasFormat(kRtf))
        add(Rtf, data.data(kRtf));
    return contents;
}

void applyTo(const QList<Record> &records, QMimeData &data)
{
    const Record *ansi = nullptr;
    const Record *unicode = nullptr;
    // When a number repeats, the last Text or UnicodeText record wins, and each later record
    // replaces an earlier one under the same MIME type.
    for (const Record &record : records) {
        switch (record.format) {
        case Text:
            ansi = &record;
            break;
        case UnicodeText:
            unicode = &record;
            break;
        case Html:
            data.setData(kHtml, record.data);
            break;
        case UriList:
            data.setData(kUriList, record.data);
            break;
        // The raw bytes are always set; image data is set only when the bytes decode as a PNG.
        case Png: {
            data.setData(kPng, record.data);
            const QImage image = QImage::fromData(record.data, "PNG");
            if (!image.isNull())
                data.setImageData(image);
            break;
        }
        case Rtf:
            data.setData(kRtf, record.data);
            break;
        default:
            break;
        }
    }
    // Text is set after the loop, so UnicodeText is used whenever present, whatever the order of
    // the records.
    if (unicode)
        data.setText(fromUnicode(unicode->data));
    else if (ansi)
        data.setText(fromAnsi(ansi->data));
}

} // namespace ClipboardFile
