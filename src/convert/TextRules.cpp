/*
 * Implements the shared text rules, each a single pass that keeps, drops or changes characters one
 * at a time, with twin versions for QString and QByteArray.
 */
#include "TextRules.h"

namespace {

// One body serves both string types. Only the ' ' character counts as a blank, so "a  \t b"
// becomes "a \t b".
template<typename Str>
Str squeezeSpaces(const Str &text)
{
    Str out;
    out.reserve(text.size());
    bool lastBlank = false;
    for (auto c : text) {
        const bool blank = c == ' ';
        if (!(blank && lastBlank))
            out.append(c);
        lastBlank = blank;
    }
    return out;
}

} // namespace

namespace TextRules {

QString asciiLower(const QString &text)
{
    QString out = text;
    // Adding 0x20 maps 'A'..'Z' onto 'a'..'z'; every other character, Cyrillic included, is left
    // alone.
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 0x20);
    return out;
}

QString reduceBlanks(const QString &text)
{
    return squeezeSpaces(text);
}

QByteArray reduceBlanks(const QByteArray &text)
{
    return squeezeSpaces(text);
}

QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Code units up to 0x20 go from both ends, e.g. "\t ab \r\n" gives "ab"; an all-blank text
    // gives an empty string.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString removeChars(const QString &text, QStringView chars)
{
    QString out;
    out.reserve(text.size());
    // chars works as a set, so order and repeats in it do not matter, and an empty set returns the
    // text unchanged.
    for (QChar c : text)
        if (!chars.contains(c))
            out.append(c);
    return out;
}

QByteArray removeChars(const QByteArray &text, const QByteArray &chars)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (!chars.contains(c))
            out.append(c);
    return out;
}

} // namespace TextRules
