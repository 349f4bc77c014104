/*
 * Works out which lines a selection covers, and rewrites lines by trimming them, numbering them
 * and wrapping them in tags as the options say.
 */
#include "TagLine.h"

#include "TextRules.h"

namespace TagLine {

LineRange lineRange(const QString &text, qsizetype selStart, qsizetype selLength)
{
    const auto lineOf = [&](qsizetype offset) {
        return QStringView(text).first(qBound<qsizetype>(0, offset, text.size())).count(u'\n');
    };
    return {lineOf(selStart), lineOf(selStart + selLength)};
}

Result process(const Options &options, const QStringList &lines)
{
    qlonglong number = 0;
    QString prefix = options.BeginLinePr;
    QString suffix = options.EndLinePr;
    if (options.NumLinePr) {
        bool ok = false;
        number = options.StartLinePr.trimmed().toLongLong(&ok);
        // This fails before any line is rewritten and returns the input lines together with the
        // message.
        if (!ok)
            return {lines, QStringLiteral("'%1' is not a valid integer value").arg(options.StartLinePr)};
        // When numbering, the begin field becomes the separator after the number and no end tag is
        // written: start 1 with prefix ". " gives "1. text".
        suffix.clear();
    }
    Result result;
    for (const QString &line : lines) {
        const QString content = options.TrimLinePr ? TextRules::trimControl(line) : line;
        // A skipped empty line stays as an empty entry, so the line count holds, and it uses up no
        // number.
        if (options.EmptyLinePr && content.isEmpty()) {
            result.lines.append(QString());
            continue;
        }
        const QString numbered = options.NumLinePr ? QString::number(number++) : QString();
        result.lines.append(numbered + prefix + content + suffix);
    }
    return result;
}

} // namespace TagLine
