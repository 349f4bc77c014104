/*
 * Turns text into JavaScript source. jsString quotes text and escapes every character that could
 * end or alter the literal. javascriptAddress puts "javascript:" in front of a script after
 * protecting its "%" signs.
 */
#include "BrowserScripts.h"

namespace BrowserScripts {

QString jsString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        // "</script>" or "<!--" inside a literal would end a script block written into a page.
        case '<': out += QLatin1String("\\x3c"); break;
        // U+2028 and U+2029 count as line terminators in older JavaScript and would break the
        // literal, so they are escaped like newlines.
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default:
            // Other control characters become two-digit hex escapes; e.g. U+0001 becomes \x01.
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString javascriptAddress(const QString &script)
{
    // E.g. "50%" becomes "50%25", which percent-decodes back to "50%".
    return QStringLiteral("javascript:") + QString(script).replace(u'%', QLatin1String("%25"));
}

} // namespace BrowserScripts
