#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The date and time texts offered for insert slot 1, written by small patterns:
//   d, dd      day of the month, without and with a leading zero
//   m, mm      month number;  mmm, mmmm  the month's short and full name in the locale's language
//   yy, yyyy   year in two and four digits
//   h, hh      hour;  n, nn  minutes;  s, ss  seconds
//   AM/PM      a 12-hour clock for the hours, and the mark AM or PM in the case the pattern uses
//   :          the locale's time separator
// Every other character is copied. A month name that follows a day in the pattern takes the form a
// date needs ("25 декабря"); a month on its own is named as it stands alone ("декабрь 2024 г.").
namespace DateTexts {

// The patterns of the date menu's seven items, in menu order.
QStringList patterns();

QString format(const QString &pattern, const QDateTime &when, const QLocale &locale);

// The seven captions of the date menu for one moment.
QStringList captions(const QDateTime &when, const QLocale &locale);

// What slot 1 receives for a chosen caption: the caption itself, or as an HTML comment.
QString slotText(const QString &caption, bool asComment);

// The character the locale puts between hours and minutes.
QString timeSeparator(const QLocale &locale);

} // namespace DateTexts
