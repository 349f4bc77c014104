#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The day of the lunar month the to-do notebook stamps entries with: a table method over the
// digits of the year, the month and the day, in double precision.
namespace LunarDay {

// The method's own result for a date written "dd.mm.yyyy": 1 to 32 (it yields 31 or 32 on some
// dates); nullopt when the text is not of that form.
std::optional<int> raw(const QString &date);
// The lunar day shown: the method's result with days above 30 wrapped into the next month.
std::optional<int> of(const QString &date);
inline std::optional<int> of(const QDate &date) { return of(date.toString(QStringLiteral("dd.MM.yyyy"))); }

} // namespace LunarDay
