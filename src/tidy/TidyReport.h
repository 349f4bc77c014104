#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TidyReportOptions;

// Tidy's report as the message list shows it. A report line reads "line:column:kind:description";
// Tidy 5 writes "line L column C - Kind: description", so its lines are converted to that form
// first, here and nowhere else.
namespace TidyReport {

struct Message
{
    QString line;
    QString column;
    QString kind;
    QString description;
    // The error icon rather than the warning one.
    bool error = false;
    bool operator==(const Message &) const = default;
};

struct Report
{
    QList<Message> messages;
    // Tidy's summary line as the status bar shows it; empty when the report has none.
    QString summary;
};

// Tidy 5's report lines in the list's form: messages as "line:column:kind:description" with the
// kind in the list's words, the accessibility heading and its blank lines dropped so the checks
// under it stay messages, and the clean run's sentence made a summary line. Other lines as they are.
QStringList fromTidy5(const QStringList &lines);

// Reads the report lines: messages up to the first blank line (split at the first three colons,
// shown when options.CheckTextTidy passes), the last line starting with "Tidy" as the summary.
Report parse(const QStringList &lines, const TidyReportOptions &options);

// The report without the messages options hide (their trimmed description failing CheckTextTidy).
Report filtered(Report report, const TidyReportOptions &options);

// Parses the text of a report file written by Tidy 5: CR LF or LF breaks, the final break ending
// the last line.
Report parseText(QString text, const TidyReportOptions &options);

// Reads and parses a report file written by Tidy 5 (UTF-8, or Windows-1251 when it is not valid
// UTF-8, since raw runs copy the page's bytes into messages). nullopt with the reason when the file
// cannot be read.
std::optional<Report> load(const QString &path, const TidyReportOptions &options, QString *error = nullptr);

// The line a message points at; nullopt when its line field is not a positive number.
std::optional<int> lineNumber(const Message &message);

} // namespace TidyReport
