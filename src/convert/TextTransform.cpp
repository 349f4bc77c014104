#include "TextTransform.h"

#include "Cp1251.h"
#include "TextRules.h"

namespace {

// The keys of one keyboard under the two layouts, position by position.
const QString &latinKeys()
{
    static const QString keys = QStringLiteral("`qwertyuiop[]asdfghjkl;'zxcvbnm,.~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>");
    return keys;
}

const QString &russianKeys()
{
    static const QString keys = QStringLiteral("ёйцукенгшщзхъфывапролджэячсмитьбюЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ");
    return keys;
}

// Upper case that never brings in a character the document's code page cannot hold (µ would
// otherwise become a Greek capital that saving must write as a reference).
QChar upper(QChar c)
{
    const QChar u = c.toUpper();
    return Cp1251::canEncode(c) && !Cp1251::canEncode(u) ? c : u;
}

QString mapKeys(const QString &text, const QString &from, const QString &to)
{
    QString out = text;
    for (QChar &c : out) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to.at(at);
    }
    return out;
}

} // namespace

namespace TextTransform {

QString firstUpper(const QString &text)
{
    QString out = text;
    if (!out.isEmpty())
        out[0] = upper(out.at(0));
    return out;
}

QString everyWordUpper(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || out.at(i - 1) == u' ')
            out[i] = upper(out.at(i));
    return out;
}

QString abbreviation(const QString &text)
{
    const QString words = TextRules::reduceBlanks(TextRules::trimControl(text));
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (i == 0 || words.at(i - 1) == u' ')
            out.append(upper(words.at(i)));
    return out;
}

QString reversed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        // A character outside the basic plane is two units; keep them in their order.
        if (i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) {
            out.append(text.at(i - 1)).append(text.at(i));
            --i;
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

QString russianToLatinLayout(const QString &text)
{
    return mapKeys(text, russianKeys(), latinKeys());
}

QString latinToRussianLayout(const QString &text)
{
    return mapKeys(text, latinKeys(), russianKeys());
}

} // namespace TextTransform
