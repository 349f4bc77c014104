#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// How a document's text is kept on disk: its encoding and its line breaks. Windows-1251 documents
// go through the 256-byte codec exactly as always; a file that is UTF-8 is read and written as
// UTF-8, so typing into a modern page never damages it; a file read with LF line breaks is written
// back with LF so that version control sees only the lines the user changed.
struct TextFormat
{
    enum class Encoding { Windows1251, Utf8 };

    Encoding encoding = Encoding::Windows1251;
    // UTF-8 that started with a byte-order mark keeps it.
    bool bom = false;
    // Line breaks written as CR LF; false writes LF only.
    bool crlf = true;

    bool isUtf8() const { return encoding == Encoding::Utf8; }
    bool operator==(const TextFormat &) const = default;

    // The format of a file's bytes: UTF-8 when they start with the byte-order mark, when they are
    // valid UTF-8 holding at least one non-ASCII character, or when they are pure ASCII and the
    // page declares UTF-8; Windows-1251 otherwise. LF only when the text has LF breaks and no
    // CR LF; text without breaks and mixed text get CR LF.
    static TextFormat detect(const QByteArray &bytes);
    // The format of bytes read in a chosen encoding (a byte-order mark is kept for UTF-8).
    static TextFormat detectAs(const QByteArray &bytes, Encoding encoding);

    // The character set a page names for itself in a <meta> tag, an XML declaration or a style
    // sheet's @charset, lower-cased; empty when it names none.
    static QByteArray declaredCharset(const QByteArray &bytes);
    // Where in text that name stands: its offset and length, or -1 and 0 when none is declared.
    static std::pair<qsizetype, qsizetype> declaredCharsetSpan(const QString &text);
    // The name a page declares for encoding.
    static QString charsetName(Encoding encoding);
    static bool namesUtf8(const QByteArray &charset);

    // True when bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool isValidUtf8(const char *data, qsizetype size, bool *hasNonAscii = nullptr);

    // File bytes into the editor's text (UTF-8 with LF breaks) and back.
    QByteArray toEditor(const QByteArray &disk) const;
    QByteArray toDisk(const char *utf8, qsizetype size) const;

    // "UTF-8", "UTF-8 BOM" or "Windows-1251", and "CR LF" or "LF", as the status bar shows them.
    QString encodingName() const;
    QString lineBreakName() const;
};
