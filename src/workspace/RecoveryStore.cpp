/*
 * Reads and writes recovery records as plain files in one folder: a kMagic line, key=value header
 * lines, an empty line, then the text's UTF-8 bytes. Each record's file name joins a hash of the
 * document's path with the pid of the copy that wrote it, so two running copies never share a
 * file. records() collects the folder's readable records. When asked for orphans, it drops those
 * whose pid still belongs to a running copy of this program.
 */
#include "RecoveryStore.h"

#include "SafeWrite.h"
#include "StateFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace {

// The first line of every record. readHeader rejects a file that starts any other way.
const QByteArray kMagic = "Tessamark recovery 1";

// The command name the kernel reports for pid. It is empty when the process or its /proc entry is
// gone.
QByteArray processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// A process that died but was not yet waited for still answers to its number.
bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the ") " that closes the command name. Searching from the end copes
    // with a name that itself holds ")".
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && (line[close + 2] == 'Z' || line[close + 2] == 'X');
}

} // namespace

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

QString RecoveryStore::defaultFolder()
{
    return stateFolder() + QStringLiteral("/recovery");
}

QString RecoveryStore::recordPath(const QString &fileName, qint64 pid) const
{
    // Example: the document path hashes to 40 hex digits and the first 16 are kept, so pid 4242
    // gives "<16 digits>-4242.rec".
    const QByteArray id = QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return m_folder + u'/' + QString::fromLatin1(id) + u'-' +
           QString::number(pid ? pid : QCoreApplication::applicationPid()) + QStringLiteral(".rec");
}

bool RecoveryStore::write(const Record &record, const QByteArray &utf8Text) const
{
    // The folder and its files are the user's alone: they hold unsaved text.
    if (!QDir().mkpath(m_folder))
        return false;
    ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    // Each header value goes on its own line. The blank line added after pid ends the header, and
    // the text follows byte for byte.
    QByteArray bytes = kMagic + '\n';
    bytes += "file=" + record.fileName.toUtf8() + '\n';
    bytes += "encoding=" + QByteArray(record.format.isUtf8() ? "utf-8" : "windows-1251") + '\n';
    bytes += "bom=" + QByteArray::number(record.format.bom) + '\n';
    bytes += "crlf=" + QByteArray::number(record.format.crlf) + '\n';
    bytes += "line=" + QByteArray::number(record.caretLine) + '\n';
    bytes += "column=" + QByteArray::number(record.caretColumn) + '\n';
    const qint64 pid = record.pid ? record.pid : QCoreApplication::applicationPid();
    bytes += "pid=" + QByteArray::number(pid) + '\n';
    bytes += '\n';
    bytes += utf8Text;
    const QString path = recordPath(record.fileName, pid);
    if (!SafeWrite::writeFile(path, bytes))
        return false;
    // The mode is narrowed after writing. A failed chmod reports the write as failed even though
    // the file is on disk.
    return ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
}

std::optional<RecoveryStore::Record> RecoveryStore::readHeader(const QString &path, qint64 *textOffset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readLine().trimmed() != kMagic)
        return std::nullopt;
    Record record;
    record.path = path;
    record.written = QFileInfo(path).lastModified();
    for (;;) {
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            return std::nullopt; // no end of the header: a damaged record
        if (line == "\n")
            break;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1).chopped(line.endsWith('\n') ? 1 : 0);
        // Missing keys keep the Record defaults. crlf counts as on unless its value is exactly
        // "0", bom only when it is exactly "1", and line=0 or column=0 is read as 1.
        if (key == "file")
            record.fileName = QString::fromUtf8(value);
        else if (key == "encoding")
            record.format.encoding = value == "utf-8" ? TextFormat::Encoding::Utf8 : TextFormat::Encoding::Windows1251;
        else if (key == "bom")
            record.format.bom = value == "1";
        else if (key == "crlf")
            record.format.crlf = value != "0";
        else if (key == "line")
            record.caretLine = qMax(1, value.toInt());
        else if (key == "column")
            record.caretColumn = qMax(1, value.toInt());
        else if (key == "pid")
            record.pid = value.toLongLong();
    }
    // A header without file= leaves nothing to open, so the record counts as unreadable.
    if (record.fileName.isEmpty())
        return std::nullopt;
    if (textOffset)
        *textOffset = file.pos();
    return record;
}

bool RecoveryStore::running(qint64 pid)
{
    // A zero pid, as in a header without pid=, means no running copy.
    if (pid <= 0)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return true;
    // ESRCH means no process at all. Any other failure of kill, such as lacking permission, still
    // means some process holds the number.
    if ((::kill(pid_t(pid), 0) != 0 && errno == ESRCH) || isZombie(pid))
        return false;
    // A number handed to another program since the crash is not ours.
    return processName(pid) == processName(QCoreApplication::applicationPid());
}

// QDir::Time lists the newest first, and Reversed turns this into oldest first.
QList<RecoveryStore::Record> RecoveryStore::records(bool orphansOnly) const
{
    QList<Record> out;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*.rec")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const std::optional<Record> record = readHeader(info.filePath(), nullptr);
        if (record && !(orphansOnly && running(record->pid)))
            out << *record;
    }
    return out;
}

std::optional<QByteArray> RecoveryStore::text(const Record &record)
{
    qint64 offset = 0;
    if (!readHeader(record.path, &offset))
        return std::nullopt;
    QFile file(record.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

bool RecoveryStore::remove(const QString &recordPath)
{
    // A file that is already gone counts as removed.
    return QFile::remove(recordPath) || !QFileInfo::exists(recordPath);
}
