/*
 * Reads and writes a binary task list. The file holds a little-endian qint32 task count, then for
 * each task a qint32 field count followed by fields made of an id byte, a quint16 length and that
 * many data bytes. Text is stored in Windows-1251 through Cp1251, integers little endian, and
 * doubles as their 64-bit patterns. read checks every count against the bytes left, enforces the
 * size of fixed-size fields, skips unknown ids by their length and rejects trailing bytes. write
 * emits all fields of every task in id order and fails if any text is too long. load and save add
 * file access around these two.
 */
#include "TaskFile.h"

#include "Cp1251.h"
#include "SafeWrite.h"
#include "WholeFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

// These ids are the bytes stored in files, so an existing value cannot change without breaking
// files already written.
enum FieldId : quint8 {
    Complete = 1,
    Completion = 2,
    CompletionDate = 3,
    CreationDate = 4,
    DueDate = 5,
    ImageIndex = 6,
    Notes = 7,
    Priority = 8,
    Resource = 9,
    Status = 10,
    Subject = 11,
    Tag = 12,
    TotalTime = 13,
    Project = 14,
    Category = 15,
};
// The number of fields write emits per task, one for each FieldId.
constexpr qint32 kFieldCount = 15;
// The smallest task: its field count alone.
constexpr qsizetype kMinTaskSize = 4;
// The smallest field: id and length without data.
constexpr qsizetype kMinFieldSize = 3;

// A cursor over a byte array that must outlive it. take and number refuse to read past the end and
// leave the position unchanged when they fail. skip does no check, so callers must first compare
// the size with left().
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_data(bytes.constData()), m_left(bytes.size()) {}

    qsizetype left() const { return m_left; }
    bool take(void *out, qsizetype size)
    {
        if (size > m_left)
            return false;
        std::memcpy(out, m_data, size_t(size));
        m_data += size;
        m_left -= size;
        return true;
    }
    template <typename T> bool number(T &out)
    {
        T raw;
        if (!take(&raw, sizeof raw))
            return false;
        // Converting from little endian makes reading independent of the host's byte order.
        out = qFromLittleEndian(raw);
        return true;
    }
    const char *data() const { return m_data; }
    void skip(qsizetype size)
    {
        m_data += size;
        m_left -= size;
    }

private:
    const char *m_data;
    qsizetype m_left;
};

template <typename T> T littleEndianValue(const char *data)
{
    T raw;
    std::memcpy(&raw, data, sizeof raw);
    return qFromLittleEndian(raw);
}

// The double is rebuilt from its 64-bit pattern through memcpy, which avoids breaking the aliasing
// rules.
double doubleValue(const char *data)
{
    const quint64 bits = littleEndianValue<quint64>(data);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A fixed-size field must have its size: anything else means the file is not what it claims.
qsizetype fixedSize(quint8 id)
{
    // -1 marks text fields and unknown ids, whose length the file alone decides.
    switch (id) {
    case Complete:
    case Completion:
    case Priority:
    case Status:
        return 1;
    case ImageIndex:
    case Tag:
        return 4;
    case CompletionDate:
    case CreationDate:
    case DueDate:
    case TotalTime:
        return 8;
    default:
        return -1;
    }
}

bool readField(quint8 id, const char *data, quint16 length, ProjectTask &task)
{
    const qsizetype size = fixedSize(id);
    // Example: a Priority field of length 2 fails, while one of length 1 reads data[0]. A text
    // field of length 0 gives an empty string.
    if (size >= 0 && size != length)
        return false;
    // Text is decoded only in the cases that use it.
    const auto text = [&] { return Cp1251::decode(QByteArray(data, length)); };
    switch (id) {
    case Complete: task.complete = data[0] != 0; break;
    case Completion: task.completion = quint8(data[0]); break;
    case CompletionDate: task.completionDate = doubleValue(data); break;
    case CreationDate: task.creationDate = doubleValue(data); break;
    case DueDate: task.dueDate = doubleValue(data); break;
    case ImageIndex: task.imageIndex = littleEndianValue<qint32>(data); break;
    // Lines are stored ending in CR LF and converted back to LF here.
    case Notes: task.notes = text().replace(QLatin1String("\r\n"), QLatin1String("\n")); break;
    case Priority: task.priority = quint8(data[0]); break;
    case Resource: task.resource = text(); break;
    case Status: task.status = quint8(data[0]); break;
    case Subject: task.subject = text(); break;
    case Tag: task.tag = littleEndianValue<qint32>(data); break;
    case TotalTime: task.totalTime = doubleValue(data); break;
    case Project: task.project = text(); break;
    case Category: task.category = text(); break;
    // An unknown id changes nothing, and read still steps past its data.
    default: break; // a field of a later version: skipped by its length
    }
    return true;
}

// Collects the file in bytes. Only textField sets error.
class Writer
{
public:
    QByteArray bytes;
    QString error;

    template <typename T> void number(T value)
    {
        const T raw = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&raw), sizeof raw);
    }
    void field(quint8 id, const QByteArray &data)
    {
        // Each field is written as its id byte, then a 16-bit little-endian length, then the data.
        bytes.append(char(id));
        number<quint16>(quint16(data.size()));
        bytes.append(data);
    }
    // Only the low 8 bits of value are stored.
    void byteField(quint8 id, int value) { field(id, QByteArray(1, char(quint8(value)))); }
    void intField(quint8 id, qint32 value)
    {
        const qint32 raw = qToLittleEndian(value);
        field(id, QByteArray(reinterpret_cast<const char *>(&raw), sizeof raw));
    }
    void doubleField(quint8 id, double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        bits = qToLittleEndian(bits);
        field(id, QByteArray(reinterpret_cast<const char *>(&bits), sizeof bits));
    }
    bool textField(quint8 id, const QString &text, int task)
    {
        const QByteArray data = Cp1251::encode(text);
        // The task number in the message counts from 1.
        if (data.size() > TaskFile::kMaxTextBytes) {
            error = QStringLiteral("Текст задания %1 длиннее %2 байт и не может быть записан")
                        .arg(task + 1)
                        .arg(TaskFile::kMaxTextBytes);
            return false;
        }
        field(id, data);
        return true;
    }
};

// Notes keep their lines ended by CR LF in the file, LF in memory.
QString notesToFile(const QString &notes)
{
    QString text = notes;
    // Existing CR LF pairs are first reduced to LF so they are not doubled: "a\r\nb\nc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

} // namespace

bool TaskFile::fits(const QString &text)
{
    // Characters without a Windows-1251 byte are stored as "&#N;" and a line break of the notes as
    // CR LF: count what is written.
    if (text.size() * 8 <= kMaxTextBytes)
        return true;
    // Each LF costs one more byte, since notes are written with CR LF.
    return Cp1251::encode(text).size() + text.count(u'\n') <= kMaxTextBytes;
}

std::optional<QList<ProjectTask>> TaskFile::read(const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &reason) -> std::optional<QList<ProjectTask>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    Reader in(bytes);
    qint32 count = 0;
    // A file shorter than 4 bytes has no task count.
    if (!in.number(count))
        return fail(QStringLiteral("файл короче числа заданий"));
    // The count must fit the remaining bytes at 4 bytes per task before reserve runs, so a corrupt
    // huge count cannot cause a huge allocation. Example: 8 bytes with count 2 leaves 4, and 8 > 4
    // fails.
    if (count < 0 || qsizetype(count) * kMinTaskSize > in.left())
        return fail(QStringLiteral("неверное число заданий: %1").arg(count));
    QList<ProjectTask> tasks;
    tasks.reserve(count);
    for (qint32 t = 0; t < count; ++t) {
        qint32 fields = 0;
        if (!in.number(fields))
            return fail(QStringLiteral("задание %1: файл обрывается").arg(t + 1));
        // The same bound applies to the field count, at 3 bytes per field.
        if (fields < 0 || qsizetype(fields) * kMinFieldSize > in.left())
            return fail(QStringLiteral("задание %1: неверное число полей: %2").arg(t + 1).arg(fields));
        ProjectTask task;
        for (qint32 f = 0; f < fields; ++f) {
            quint8 id = 0;
            quint16 length = 0;
            // The length is checked against the bytes left, which keeps the later skip in bounds.
            if (!in.number(id) || !in.number(length) || length > in.left())
                return fail(QStringLiteral("задание %1, поле %2: файл обрывается").arg(t + 1).arg(f + 1));
            // The message gives the field's id, not its position.
            if (!readField(id, in.data(), length, task))
                return fail(QStringLiteral("задание %1: поле %2 неверной длины %3").arg(t + 1).arg(id).arg(length));
            in.skip(length);
        }
        tasks.append(std::move(task));
    }
    // Any bytes after the last task reject the whole file.
    if (in.left() != 0)
        return fail(QStringLiteral("лишние байты после последнего задания: %1").arg(in.left()));
    return tasks;
}

std::optional<QByteArray> TaskFile::write(const QList<ProjectTask> &tasks, QString *error)
{
    Writer out;
    out.number<qint32>(qint32(tasks.size()));
    for (int i = 0; i < tasks.size(); ++i) {
        const ProjectTask &t = tasks[i];
        out.number<qint32>(kFieldCount);
        out.byteField(Complete, t.complete ? 1 : 0);
        // Values are clamped before writing: completion to 0–100, priority to 0–4 and status to
        // 0–3, so a completion of 150 is written as 100.
        out.byteField(Completion, qBound(0, t.completion, 100));
        out.doubleField(CompletionDate, t.completionDate);
        out.doubleField(CreationDate, t.creationDate);
        out.doubleField(DueDate, t.dueDate);
        out.intField(ImageIndex, t.imageIndex);
        // After the first failing text field, the && chain skips the remaining ones. Numeric
        // fields are still appended, but then the whole result is dropped, and error holds the
        // first failure.
        bool ok = out.textField(Notes, notesToFile(t.notes), i);
        out.byteField(Priority, qBound(0, t.priority, 4));
        ok = ok && out.textField(Resource, t.resource, i);
        out.byteField(Status, qBound(0, t.status, 3));
        ok = ok && out.textField(Subject, t.subject, i);
        out.intField(Tag, t.tag);
        out.doubleField(TotalTime, t.totalTime);
        ok = ok && out.textField(Project, t.project, i) && out.textField(Category, t.category, i);
        if (!ok) {
            if (error)
                *error = out.error;
            return std::nullopt;
        }
    }
    return out.bytes;
}

std::optional<QList<ProjectTask>> TaskFile::load(const QString &path, QString *error)
{
    // A missing file reads as an empty list. Only a failed read or a bad format gives nullopt.
    if (!QFile::exists(path))
        return QList<ProjectTask>();
    const std::optional<QByteArray> bytes = WholeFile::read(path, error);
    if (!bytes)
        return std::nullopt;
    return read(*bytes, error);
}

bool TaskFile::save(const QString &path, const QList<ProjectTask> &tasks, QString *error)
{
    const std::optional<QByteArray> bytes = write(tasks, error);
    // The file is touched only when every task encoded without error.
    return bytes && SafeWrite::writeFile(path, *bytes, error);
}
