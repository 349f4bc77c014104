/*
 * Turns bytes or editor characters into numeric character references "&#N;" under one of two
 * rules: englishCode for printable ASCII, and russianCode for the Russian letters of Windows-1251.
 * encodeBytes applies a rule to raw bytes. encodeText applies it to a QString by first mapping
 * each character to its Windows-1251 byte. Each public function picks one rule and one form.
 */
#include "Shifr.h"

#include "Cp1251.h"

namespace {

// The byte encoders' rules, shared by the byte and the editor-text forms; 0 means "leave it".
int englishCode(unsigned char b)
{
    // Example: 'a' is 97 and becomes "&#97;". The blank (0x20), control bytes and every byte from
    // 0x7F up return 0 and are copied as they are.
    return b >= 0x21 && b <= 0x7E ? b : 0;
}

int russianCode(unsigned char b)
{
    // From 0xC0 up, the Unicode number is the byte plus 848: 0xC0 (192) gives 1040, written
    // "&#1040;".
    if (b >= 0xC0)
        return b + 848;
    if (b == 0xA8)
        return 1025;
    if (b == 0xB8)
        return 1105;
    return 0;
}

void appendReference(QByteArray &out, int code)
{
    out.append("&#").append(QByteArray::number(code)).append(';');
}

QByteArray encodeBytes(const QByteArray &text, int (*codeOf)(unsigned char))
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const int code = codeOf(static_cast<unsigned char>(c));
        if (code)
            appendReference(out, code);
        else
            out.append(c);
    }
    return out;
}

QString encodeText(const QString &text, int (*codeOf)(unsigned char))
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        // A character with no Windows-1251 byte gets code 0 and is appended unchanged.
        const int code = Cp1251::canEncode(c) ? codeOf(static_cast<unsigned char>(Cp1251::encode(QString(c)).at(0))) : 0;
        if (code)
            out.append(QStringLiteral("&#%1;").arg(code));
        else
            out.append(c);
    }
    return out;
}

} // namespace

namespace Shifr {

QByteArray ShifrEngText(const QByteArray &text)
{
    return encodeBytes(text, englishCode);
}

QByteArray ShifrRusText(const QByteArray &text)
{
    return encodeBytes(text, russianCode);
}

QString antiSpamEnglish(const QString &selection)
{
    return encodeText(selection, englishCode);
}

QString antiSpamRussian(const QString &selection)
{
    return encodeText(selection, russianCode);
}

} // namespace Shifr
