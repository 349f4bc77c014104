#include "FolderScan.h"

#include "FileMask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FolderId
{
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId &) const = default;
};
size_t qHash(const FolderId &id, size_t seed = 0)
{
    return ::qHash(quint64(id.inode), seed) ^ ::qHash(quint64(id.device));
}

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The folder as the tree names it: without a trailing separator, except the root itself.
QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

namespace FolderScan {

class Walker
{
public:
    Walker(Result &result, const QStringList &masks) : m_result(result)
    {
        for (const QString &mask : masks)
            m_masks.append(FileMask(mask));
        m_result.m_groups.resize(m_masks.size());
    }

    // Lists a folder, reading the sub-folders as they come: reading the file system's own order,
    // through the descriptor of the folder, so no path is looked up twice.
    void walk(int parentFd, const char *nameInParent, const QString &path, size_t depth = 0)
    {
        const Descriptor folder{openat(parentFd, nameInParent, O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        const int fd = folder.fd;
        if (fd < 0) {
            m_result.unreadable.append(path);
            return;
        }
        struct stat st;
        if (fstat(fd, &st) != 0) {
            m_result.unreadable.append(path);
            return;
        }
        if (m_entered.contains({st.st_dev, st.st_ino})) {
            ++m_result.loopsSkipped;
            return;
        }
        m_entered.insert({st.st_dev, st.st_ino});
        const int folderIndex = int(m_result.m_folders.size());
        m_result.m_folders.append(path);
        const QString prefix = path.endsWith(u'/') ? path : path + u'/';
        // The entries are read in blocks straight from the system, one block buffer per depth
        // of the walk, kept for the whole scan.
        if (m_listings.size() <= depth)
            m_listings.emplace_back(new char[kListing]);
        char *block = m_listings[depth].get();
        for (;;) {
            const ssize_t got = getdents64(fd, block, kListing);
            if (got < 0) {
                // Listed in part (the device failed, the folder went away): not a complete scan.
                m_result.unreadable.append(path);
                break;
            }
            if (got == 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *e = reinterpret_cast<const dirent64 *>(block + at);
                at += e->d_reclen;
                const char *raw = e->d_name;
                if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                    continue;
                unsigned char type = e->d_type;
                if (type == DT_LNK || type == DT_UNKNOWN) {
                    // The link's target decides; a broken link is neither file nor folder.
                    struct stat target;
                    if (fstatat(fd, raw, &target, 0) != 0)
                        continue;
                    type = S_ISDIR(target.st_mode) ? DT_DIR : S_ISREG(target.st_mode) ? DT_REG : DT_UNKNOWN;
                }
                if (type == DT_DIR)
                    walk(fd, raw, prefix + QString::fromUtf8(raw), depth + 1);
                else if (type == DT_REG)
                    take(raw, folderIndex);
            }
        }
    }

private:
    // A file is kept, as bytes, only when a mask takes it; the first mask that does is its group.
    void take(const char *raw, int folderIndex)
    {
        const size_t size = std::strlen(raw);
        // Most names are ASCII: widened into one reused buffer, they cost no string each.
        m_wide.resize(size);
        bool ascii = true;
        for (size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(raw[i]);
            ascii = ascii && c < 0x80;
            m_wide[i] = char16_t(c);
        }
        QString decoded;
        if (!ascii)
            decoded = QString::fromUtf8(raw, qsizetype(size));
        const QStringView name = ascii ? QStringView(m_wide) : QStringView(decoded);
        int mask = 0;
        while (mask < m_masks.size() && !m_masks[mask].matches(name))
            ++mask;
        if (mask == m_masks.size())
            return;
        m_result.m_groups[mask].append(folderIndex, raw, int(size));
        ++m_result.m_size;
    }

    Result &m_result;
    QList<FileMask> m_masks;
    QSet<FolderId> m_entered;
    std::u16string m_wide;
    static constexpr size_t kListing = 32 * 1024;
    std::vector<std::unique_ptr<char[]>> m_listings;
};

void Result::Group::append(int folder, const char *name, int size)
{
    constexpr qsizetype kBlock = 64 * 1024;
    const qsizetype need = qsizetype(sizeof folder + sizeof size) + size;
    if (m_blocks.isEmpty() || m_blocks.constLast().capacity() - m_blocks.constLast().size() < need) {
        m_blocks.append(QByteArray());
        m_blocks.last().reserve(std::max(kBlock, need));
    }
    QByteArray &block = m_blocks.last();
    block.append(reinterpret_cast<const char *>(&folder), sizeof folder);
    block.append(reinterpret_cast<const char *>(&size), sizeof size);
    block.append(name, size);
}

QList<File> Result::files() const
{
    QList<File> out;
    out.reserve(m_size);
    forEach([&](const Entry &e) { out.append({e.decodedName(), m_folders[e.folder]}); });
    return out;
}

Result scan(const QString &folder, const QStringList &masks)
{
    Result result;
    const QString start = withoutTrailingSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    Walker walker(result, masks);
    walker.walk(AT_FDCWD, QFile::encodeName(start).constData(), start);
    return result;
}

} // namespace FolderScan
