#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

// What the "Свойства файла" window says about a path, as rows of label and value, kept apart from
// the window so that every row can be checked without one.
namespace FileProperties {

using Row = std::pair<QString, QString>;

// The rows for a file or folder: name, folder, size, type, dates, permissions, owner, group and
// attributes, numbers and dates written in locale. A path that does not exist gives its name,
// its folder and a row saying that it was not found.
QList<Row> describe(const QString &path, const QLocale &locale);

// "12 345 байт (12,1 КБ)": the exact count with thousands separators, and the rounded size in
// kilobytes, megabytes or gigabytes from 1024 bytes up.
QString sizeText(qint64 bytes, const QLocale &locale);

} // namespace FileProperties
