#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>
#include <utility>

// The folder scan of the project dialogs: a folder listed recursively, each sub-folder scanned as
// soon as it is met, entries in the order the file system lists them (hidden files included),
// files taken when their name matches a mask.
namespace FolderScan {

struct File
{
    QString name;   // with its extension
    QString folder; // full path of its folder, without a trailing separator
    // The full path, made when asked: a scan of thousands of files need not hold them all twice.
    QString path() const { return folder.endsWith(u'/') ? folder + name : folder + u'/' + name; }
    bool operator==(const File &) const = default;
};

// What a scan found. The names stay the file system's bytes, gathered in blocks that never move
// and decoded when asked: a scan of tens of thousands of files makes no string per file, and
// grows without copying what it has found.
class Result
{
public:
    // A taken file: its folder (an index into folders()) and its name's bytes (UTF-8, as
    // QFile::decodeName takes them), valid as long as the result.
    struct Entry
    {
        int folder;
        int size;
        const char *name;
        QString decodedName() const { return QString::fromUtf8(name, size); }
    };

    // The taken files mask by mask, in the masks' order, each mask's files in the order the scan
    // met them; a file matching several masks is listed once, for the first.
    template <typename F> void forEach(F &&f) const
    {
        for (const Group &group : m_groups)
            group.forEach(f);
    }
    qsizetype size() const { return m_size; }
    QList<File> files() const;
    // The folders entered, in the order they were entered: full paths without a trailing
    // separator (but "/" itself).
    const QStringList &folders() const { return m_folders; }

    // Folders that could not be read (no permission, vanished during the scan).
    QStringList unreadable;
    // Folders not entered again because a symbolic link led back into the scan.
    int loopsSkipped = 0;

private:
    friend class Walker;
    // One mask's files as records: the folder and the size, then the name's bytes.
    class Group
    {
    public:
        void append(int folder, const char *name, int size);
        template <typename F> void forEach(F &f) const
        {
            for (const QByteArray &block : m_blocks) {
                for (const char *at = block.constData(), *end = at + block.size(); at < end;) {
                    Entry e;
                    std::memcpy(&e.folder, at, sizeof e.folder);
                    std::memcpy(&e.size, at + sizeof e.folder, sizeof e.size);
                    e.name = at + sizeof e.folder + sizeof e.size;
                    at = e.name + e.size;
                    f(std::as_const(e));
                }
            }
        }

    private:
        QList<QByteArray> m_blocks;
    };

    QList<Group> m_groups;
    qsizetype m_size = 0;
    QStringList m_folders;
};

// Scans folder (absolute, or relative to the working folder) with the masks. A symbolic link to
// a folder is followed unless it leads to a folder the scan has already entered, so no link loop
// is followed.
Result scan(const QString &folder, const QStringList &masks);

} // namespace FolderScan
