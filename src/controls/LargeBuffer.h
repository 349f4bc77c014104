#pragma once

#include <QByteArray>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

// Room for a whole-text result of megabytes. Writing a fresh buffer of that size costs a page
// fault every 4 KB, and on a virtual machine those faults take longer than the work that fills
// the buffer; asking for large pages before the first write makes it one fault every 2 MB.
namespace LargeBuffer {

inline constexpr qsizetype kLargePagesFrom = qsizetype(4) << 20;

// Advises large pages for the whole pages inside [data, data + size), before they are touched.
inline void adviseLargePages(void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    if (size < kLargePagesFrom)
        return;
    static const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// An uninitialised array of size bytes, its pages not yet touched.
inline QByteArray uninitialized(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    adviseLargePages(out.data(), out.size());
    return out;
}

// Buffers of a few tens of megabytes (a page read from disk, its text for the editor, the undo
// copies of a whole-text edit) come and go with every large document. Served from the heap and
// kept there once freed, the next one reuses pages already touched instead of faulting in fresh
// ones; above these sizes memory goes back to the system as usual. Process-wide; once is enough.
inline void reuseFreedBuffers()
{
#if defined(Q_OS_LINUX) && defined(M_MMAP_THRESHOLD)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        return true;
    }();
    Q_UNUSED(done);
#endif
}

} // namespace LargeBuffer
