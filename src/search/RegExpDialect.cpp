#include "RegExpDialect.h"

#include <QRegularExpression>

int RegExpDialect::Translation::authorPosition(int enginePosition, int authorLength) const
{
    if (enginePosition < 0)
        return 0;
    if (enginePosition >= int(origin.size()))
        return authorLength;
    return origin[enginePosition];
}

RegExpDialect::Translation RegExpDialect::translate(const QString &expression)
{
    Translation out;
    out.pattern.reserve(expression.size() + 8);
    out.origin.reserve(expression.size() + 8);
    auto put = [&out](const QString &text, int from) {
        out.pattern += text;
        out.origin.insert(out.origin.end(), text.size(), from);
    };

    const int n = int(expression.size());
    bool inClass = false;
    for (int i = 0; i < n; ++i) {
        const QChar c = expression.at(i);
        if (c == u'\\') {
            // An escape goes to the engine whole; a quote after it is the author's literal quote.
            put(expression.mid(i, 2), i);
            out.origin.back() = std::min(i + 1, n - 1);
            ++i;
            continue;
        }
        if (inClass) {
            if (c == u']')
                inClass = false;
            put(c, i);
            continue;
        }
        if (c == u'[') {
            inClass = true;
            put(c, i);
            // A "]" right after "[" or "[^" belongs to the class.
            for (const char16_t leading : {u'^', u']'}) {
                if (i + 1 < n && expression.at(i + 1) == leading) {
                    ++i;
                    put(expression.at(i), i);
                }
            }
            continue;
        }
        if (c == u'"') {
            const int close = int(expression.indexOf(u'"', i + 1));
            // A quote that is never closed stays an ordinary character.
            if (close < 0) {
                put(c, i);
                continue;
            }
            // The quoted string becomes one group, so that a repeat after it repeats all of it.
            const QString literal = expression.mid(i + 1, close - i - 1);
            put(QStringLiteral("(?:"), i);
            for (int k = 0; k < literal.size(); ++k)
                put(QRegularExpression::escape(literal.at(k)), i + 1 + k);
            put(QStringLiteral(")"), close);
            i = close;
            continue;
        }
        put(c, i);
    }
    return out;
}
