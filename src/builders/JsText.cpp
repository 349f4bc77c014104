/*
 * Escapes typed text for JavaScript string literals one character at a time, with an extra HTML
 * pass for literals that sit inside attributes.
 */
#include "JsText.h"

namespace JsText {

QString literal(const QString &text, QChar quote)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == quote)
            out += u'\\';
        if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'/' && i > 0 && text.at(i - 1) == u'<')
            out += QStringLiteral("\\/");
        else
            out += c;
    }
    return out;
}

QString literalInAttribute(const QString &text, QChar quote)
{
    // With a single-quote literal, it's "x" becomes it\'s &quot;x&quot;, so neither the literal
    // nor the attribute ends early.
    return literal(text, quote).replace(u'"', QStringLiteral("&quot;"));
}

} // namespace JsText
