#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// "Статистика файла": what the file on disk and the editor's text hold, for the "Статистика" page.
namespace FileStatistics {

// What the report needs from the disk, gathered apart so the report itself stays pure.
struct FileFacts
{
    QString path;
    bool onDisk = false;
    qint64 size = 0;
    QDateTime modified;
    qint64 lines = 0; // 1 + the number of LF bytes; 0 for an empty or unreadable file
};

// Reads size, time and line count of a document's file, streaming so a large file costs no memory.
FileFacts readFacts(const QString &path);

// The report written into the page: numbers with the locale's thousands separators; sizes and
// lines come from the disk, character counts from the editor (so unsaved edits show only there).
QString report(const FileFacts &file, const QString &selection, const QString &text, const QLocale &locale);

} // namespace FileStatistics
