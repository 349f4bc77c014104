/*
 * Computes a lunar day from date text "dd.mm.yyyy". It adds table values looked up by each digit
 * of the year and by the month, plus corrections from the year's last two and first two digits,
 * reduces the sum into one lunar month and measures the day against it. digits parses the fixed
 * fields, nearestEven does both roundings, raw holds the whole method and of only wraps its
 * result.
 */
#include "LunarDay.h"

#include <cmath>

namespace {

constexpr double kThousands[7] = {0, 13.9, 27.7, 12.1, 25.9, 10.3, 24.2};
constexpr double kHundreds[10] = {0, 4.3, 8.7, 13.0, 17.4, 21.7, 26.0, 0.8, 5.2, 9.5};
constexpr double kTens[10] = {0, 9.3, 18.6, 27.9, 7.6, 16.9, 26.2, 6.0, 15.3, 24.6};
constexpr double kUnits[10] = {0, 18.6, 7.8, 26.4, 15.5, 4.6, 23.3, 12.4, 1.5, 20.2};
constexpr double kMonths[12] = {13.4, 11.9, 24.2, 22.6, 22.0, 20.6, 20.0, 18.4, 17.0, 16.6, 15.1, 14.8};

// The integer nearest to x, a half going to the even one.
double nearestEven(double x)
{
    return std::nearbyint(x); // the default rounding mode rounds halves to even
}

// Parses count ASCII digits starting at from and returns nullopt on any other character, signs and
// spaces included; the caller must keep from + count inside the text, as raw does by checking the
// length first.
std::optional<int> digits(const QString &text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<int> LunarDay::raw(const QString &date)
{
    if (date.size() != 10 || date.at(2) != u'.' || date.at(5) != u'.')
        return std::nullopt;
    const std::optional<int> day = digits(date, 0, 2);
    const std::optional<int> month = digits(date, 3, 2);
    const std::optional<int> year = digits(date, 6, 4);
    if (!day || !month || !year || *month < 1 || *month > 12)
        return std::nullopt;
    const int m = *month;
    // The year's four digits, e.g. 2024 gives 2, 0, 2, 4; the year is never negative, so each
    // starts in 0..9.
    int y1 = *year / 1000, y2 = *year / 100 % 10, y3 = *year / 10 % 10, y4 = *year % 10;
    if (m == 1 || m == 2) {
        // The previous year, digit by digit with borrows.
        if (--y4 < 0) {
            y4 = 9;
            if (--y3 < 0) {
                y3 = 9;
                if (--y2 < 0) {
                    y2 = 9;
                    --y1;
                }
            }
        }
    }
    double a = 0;
    // A thousands digit outside the table (7000 and later, or -1 after borrowing from January or
    // February of 0000) adds nothing.
    if (y1 >= 0 && y1 <= 6)
        a += kThousands[y1];
    if (y2 >= 0 && y2 <= 9)
        a += kHundreds[y2];
    if (y3 >= 0 && y3 <= 9)
        a += kTens[y3];
    if (y4 >= 0 && y4 <= 9)
        a += kUnits[y4];
    a += kMonths[m - 1];
    switch ((10 * y3 + y4) % 4) {
    case 1: a += 0.2; break;
    case 2: a += 0.5; break;
    case 3: a += 0.8; break;
    default: break;
    }
    a += nearestEven(0.75 * (10 * y1 + y2) - 1.625);
    // Each step subtracts at most once, largest first, so a sum up to 147.6 ends in (0, 29.5].
    // Traced for 15.03.2024: 27.7 + 0 + 18.6 + 15.5 + 24.2 = 86.0, nothing from the % 4 step as 24
    // % 4 is 0, plus round(0.75 * 20 - 1.625) = 13, gives 99.0; only the 88.6 step applies,
    // leaving 10.4, so x = 15.5 - 10.4 = 5.1 and the day is 6.
    if (a > 118.1)
        a -= 118.1;
    if (a > 88.6)
        a -= 88.6;
    if (a > 59.1)
        a -= 59.1;
    if (a > 29.5)
        a -= 29.5;
    // Rounded to one decimal, ties to even, so the error of the double sums does not shift the
    // floor below.
    a = nearestEven(10 * a) / 10;
    double x = *day + 0.5 - a;
    // A day before the reduced value wraps back by 29.5; days 01 to 99 are all accepted, so 31
    // with a small value can give 32.
    if (x < 0)
        x += 29.5;
    return int(std::floor(x)) + 1;
}

std::optional<int> LunarDay::of(const QString &date)
{
    const std::optional<int> day = raw(date);
    if (!day)
        return std::nullopt;
    // 31 becomes 1 and 32 becomes 2; 1 to 30 pass unchanged.
    return *day > 30 ? *day - 30 : *day;
}
