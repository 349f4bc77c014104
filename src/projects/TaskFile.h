#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One task of a project's task list.
struct ProjectTask
{
    enum Priority { Lowest = 0, Low = 1, Normal = 2, High = 3, Highest = 4 };
    enum Status { NotStarted = 0, Completed = 1, InProgress = 2, Deferred = 3 };

    bool complete = false;
    int completion = 0; // percent, 0 to 100
    // Days since 30 December 1899, the fraction being the time of day.
    double completionDate = 0;
    double creationDate = 0;
    double dueDate = 0;
    qint32 imageIndex = -1;
    QString notes;
    int priority = Lowest;
    QString resource;
    int status = NotStarted;
    QString subject;
    qint32 tag = 0;
    double totalTime = 0;
    QString project;
    QString category;

    bool operator==(const ProjectTask &) const = default;
};

// The binary task file ".tsk": little-endian, a task count, then per task a field count and that
// many (id, length, data) fields; texts in Windows-1251. Every count and length read is checked
// against the bytes left, so a short or damaged file gives an error, never a huge allocation.
namespace TaskFile {

// The longest text a field's 16-bit length can carry, in Windows-1251 bytes.
constexpr int kMaxTextBytes = 65535;

// Whether the text fits one field.
bool fits(const QString &text);

// The tasks of file bytes; nullopt with a reason for a damaged file.
std::optional<QList<ProjectTask>> read(const QByteArray &bytes, QString *error = nullptr);
// The file bytes of the tasks; nullopt with a reason when a text is too long for its field (the
// format would wrap its length, so nothing is written rather than a damaged file).
std::optional<QByteArray> write(const QList<ProjectTask> &tasks, QString *error = nullptr);

// The same for a file; a missing file reads as no tasks. save replaces the file atomically.
std::optional<QList<ProjectTask>> load(const QString &path, QString *error = nullptr);
bool save(const QString &path, const QList<ProjectTask> &tasks, QString *error = nullptr);

} // namespace TaskFile
