/*
 * Formats a date and time from short patterns in which runs of d, m, y, h, n and s, plus "am/pm",
 * mark the fields; captions applies this to each pattern for the date slots. format first scans
 * the whole pattern for an am/pm mark (12-hour clock) and for any day field, which picks the month
 * name form. A second pass writes each field, replaces every ':' with the locale's time separator,
 * and copies all other characters.
 */
#include "DateTexts.h"

#include <algorithm>

namespace DateTexts {

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The length of the run of c (any case) starting at i.
qsizetype runLength(const QString &pattern, qsizetype i, QChar c)
{
    qsizetype n = 0;
    while (i + n < pattern.size() && pattern.at(i + n).toLower() == c)
        ++n;
    return n;
}

bool isAmPm(const QString &pattern, qsizetype i)
{
    // The match ignores case. Near the end, mid returns fewer than five characters, so the match
    // fails there.
    return pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList patterns()
{
    return {QStringLiteral("dd.mm.yyyy hh:nn"), QStringLiteral("dd.mm.yy"), QStringLiteral("dd mmmm yyyy г."),
            QStringLiteral("mmmm yyyy г."),     QStringLiteral("hh:nn"),    QStringLiteral("hh:nn:ss"),
            QStringLiteral("hh:nn AM/PM")};
}

QString timeSeparator(const QLocale &locale)
{
    // The short time format holds the separator between its hour and minute fields; a format that
    // writes words there ("HH 'h' mm") keeps the colon.
    const QString time = locale.timeFormat(QLocale::ShortFormat);
    // The scan skips to the first h, past the run of h, then on to the next 'm'. "HH.mm" yields
    // "." and "h:mm a" yields ":".
    qsizetype i = 0;
    while (i < time.size() && time.at(i).toLower() != u'h')
        ++i;
    while (i < time.size() && time.at(i).toLower() == u'h')
        ++i;
    const qsizetype start = i;
    while (i < time.size() && time.at(i) != u'm')
        ++i;
    const QString separator = time.mid(start, i - start);
    const bool plain = std::none_of(separator.begin(), separator.end(),
                                    [](QChar c) { return c.isLetter() || c == u'\'' || c.isSpace(); });
    // No 'm' after the hours, an empty or longer-than-two separator, or one holding letters,
    // quotes or spaces all fall back to ":". In "HH 'h' mm" the separator " 'h' " has spaces, so
    // the result is ":".
    return i < time.size() && !separator.isEmpty() && separator.size() <= 2 && plain ? separator
                                                                                     : QStringLiteral(":");
}

QString format(const QString &pattern, const QDateTime &when, const QLocale &locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    bool twelveHours = false;
    bool withDay = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The whole pattern is scanned first because the hours come before the mark, as in "hh:nn
        // AM/PM".
        twelveHours = twelveHours || isAmPm(pattern, i);
        // A day field makes month names take the form used inside a date (monthName); without one
        // they take the standalone form.
        withDay = withDay || pattern.at(i).toLower() == u'd';
    }

    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i).toLower();
        if (isAmPm(pattern, i)) {
            // The case of the first letter decides: "AM/PM" writes "AM" or "PM", and "am/pm"
            // writes "am" or "pm".
            const bool upper = pattern.at(i).isUpper();
            const QString mark = time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            out += upper ? mark.toUpper() : mark;
            i += 5;
            continue;
        }
        if (pattern.at(i) == u':') {
            out += timeSeparator(locale);
            ++i;
            continue;
        }
        // n is 0 for non-letters and non-ASCII letters, which are copied one at a time, such as
        // the "г." of the Russian patterns.
        const qsizetype n = c.isLetter() && c.unicode() < 128 ? runLength(pattern, i, c) : 0;
        if (c == u'd') {
            // A single d gives "5" and two or more give "05".
            out += padded(date.day(), n >= 2 ? 2 : 1);
        } else if (c == u'm') {
            if (n >= 4)
                out += withDay ? locale.monthName(date.month(), QLocale::LongFormat)
                               : locale.standaloneMonthName(date.month(), QLocale::LongFormat);
            else if (n == 3)
                out += withDay ? locale.monthName(date.month(), QLocale::ShortFormat)
                               : locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
            else
                out += padded(date.month(), n);
        } else if (c == u'y') {
            // Three or more y give four digits. Fewer give the last two, zero-padded, so a year
            // ending in 07 gives "07".
            out += n >= 3 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
        } else if (c == u'h') {
            int hour = time.hour();
            if (twelveHours)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += padded(hour, n >= 2 ? 2 : 1);
        } else if (c == u'n') {
            out += padded(time.minute(), n >= 2 ? 2 : 1);
        } else if (c == u's') {
            out += padded(time.second(), n >= 2 ? 2 : 1);
        } else {
            out += pattern.at(i);
            ++i;
            continue;
        }
        // The whole run is consumed at once, so "mmmmm" counts as a long month name.
        i += n;
    }
    return out;
}

QStringList captions(const QDateTime &when, const QLocale &locale)
{
    QStringList out;
    for (const QString &pattern : patterns())
        out << format(pattern, when, locale);
    return out;
}

QString slotText(const QString &caption, bool asComment)
{
    // With asComment the caption is wrapped as an HTML comment; otherwise it is returned
    // unchanged.
    return asComment ? QStringLiteral("<!-- ") + caption + QStringLiteral("-->") : caption;
}

} // namespace DateTexts
