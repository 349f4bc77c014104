#include "FindInFiles.h"

#include "FileCollector.h"
#include "WildcardMask.h"
#include "SearchPattern.h"

#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPointer>
#include <QWaitCondition>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// What the workers share with the job: the files, the slots their results go to, the counters.
struct FindInFilesJob::Run
{
    FindRequest request;
    QStringList files;
    std::atomic<bool> stop{false};
    // Guarded by mutex: the walk has ended, and the next file to take.
    bool listed = false;
    qsizetype next = 0;
    QWaitCondition more;
    std::atomic<bool> reportPending{false};
    QElapsedTimer clock;
    std::atomic<qint64> lastReport{0};
    std::atomic<int> done{0};
    std::atomic<int> workersLeft{0};
    QMutex mutex;
    // One slot per file: set once the file is done (kept only when it has something to show).
    std::vector<std::optional<FileResult>> results;
    std::vector<char> finishedFlags;
    int emitted = 0;
    int hits = 0;
};

namespace {

// Nanoseconds between two reports of a run to the window.
constexpr qint64 kReportGap = 30'000'000;

// The whole file in as few calls as the system allows: a site's files are mostly small, and for
// thousands of them the calls cost more than the search.
// bytes is the worker's own buffer, kept from file to file so that reading a small file allocates
// nothing; *size receives the file's length.
bool readFile(const QString &path, QByteArray *bytes, qsizetype *size, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qsizetype used = 0;
    if (bytes->size() < 64 * 1024)
        bytes->resize(64 * 1024);
    for (;;) {
        if (used == bytes->size())
            bytes->resize(bytes->size() * 2);
        const ssize_t n = ::read(fd, bytes->data() + used, size_t(bytes->size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        used += n;
        // A regular file gives fewer bytes than asked for only at its end: asking again would
        // cost a second call per file for nothing.
        if (used < bytes->size())
            break;
    }
    ::close(fd);
    *size = used;
    return true;
}

FileResult searchOne(const QString &path, const FindRequest &request, const SearchPattern &pattern, QByteArray &buffer)
{
    FileResult r;
    r.path = path;
    FileSearch::Text text;
    const auto open = request.openTexts.constFind(path);
    if (open != request.openTexts.cend()) {
        r.open = true;
        text.ok = true;
        text.utf8 = *open;
    } else {
        qsizetype size = 0;
        if (!readFile(path, &buffer, &size, &r.error))
            return r;
        text = FileSearch::fromDisk(QByteArray::fromRawData(buffer.constData(), size));
        if (!text.ok)
            return r;
    }
    r.hits = FileSearch::find(pattern, text.utf8);
    if (request.replace && !r.hits.isEmpty()) {
        r.format = text.format;
        r.newUtf8 = FileSearch::replace(pattern, text.utf8, &r.changes);
        r.oldUtf8 = std::move(text.utf8);
    }
    return r;
}

} // namespace

FindInFilesJob::FindInFilesJob(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

FindInFilesJob::~FindInFilesJob()
{
    stop();
    m_pool.waitForDone();
}

QString FindInFilesJob::patternError(const FindRequest &request)
{
    if (request.text.isEmpty())
        return QStringLiteral("Не задан текст для поиска.");
    const SearchPattern pattern(request.text, request.options, request.replacement);
    return pattern.isValid() ? QString() : pattern.errorText();
}

void FindInFilesJob::start(const FindRequest &request)
{
    stop();
    m_pool.waitForDone();
    auto run = std::make_shared<Run>();
    run->request = request;
    run->clock.start();
    m_run = run;
    m_running = true;
    const int workers = std::max(1, m_pool.maxThreadCount());
    run->workersLeft = workers;
    QPointer<FindInFilesJob> self(this);
    auto post = [self, run] {
        QMetaObject::invokeMethod(
            self.data(), [self, run] {
                if (self && self->m_run == run)
                    self->drain();
            },
            Qt::QueuedConnection);
    };
    // The first worker lists the files, handing them over folder by folder; every worker (the
    // first too, once the walk is done) takes the next file not yet taken.
    for (int w = 0; w < workers; ++w) {
        m_pool.start([run, post, w] {
            if (w == 0)
                listFiles(*run);
            const SearchPattern pattern(run->request.text, run->request.options, run->request.replacement);
            QByteArray buffer;
            for (;;) {
                if (run->stop.load(std::memory_order_relaxed))
                    break;
                QString path;
                int i = -1;
                {
                    QMutexLocker lock(&run->mutex);
                    while (run->next >= run->files.size() && !run->listed && !run->stop)
                        run->more.wait(&run->mutex);
                    if (run->next >= run->files.size())
                        break;
                    i = run->next++;
                    path = run->files.at(i);
                }
                FileResult r = searchOne(path, run->request, pattern, buffer);
                const bool worth = !r.hits.isEmpty() || !r.error.isEmpty();
                {
                    QMutexLocker lock(&run->mutex);
                    if (worth)
                        run->results[size_t(i)] = std::move(r);
                    run->finishedFlags[size_t(i)] = 1;
                }
                run->done.fetch_add(1);
                // One report on its way at a time, a few dozen a second at most: each takes whatever
                // is done by then, so the window keeps up however fast the files go.
                const qint64 now = run->clock.nsecsElapsed();
                if (now - run->lastReport.load(std::memory_order_relaxed) >= kReportGap &&
                    !run->reportPending.exchange(true)) {
                    run->lastReport = now;
                    post();
                }
            }
            if (run->workersLeft.fetch_sub(1) == 1)
                post();
        });
    }
}

void FindInFilesJob::listFiles(Run &run)
{
    const WildcardMask mask(run.request.masks.isEmpty() ? QStringLiteral("*.*") : run.request.masks);
    // The editor's own backups ("index.~html") hold old texts: finding in them misleads and
    // replacing in them would destroy the way back.
    auto take = [&run, &mask](QStringList &&files) {
        files.removeIf([&mask](const QString &path) {
            const qsizetype slash = path.lastIndexOf(u'/');
            const qsizetype dot = path.lastIndexOf(u'.');
            return (dot > slash && path.mid(dot + 1).startsWith(u'~')) || !mask.matches(path.mid(slash + 1));
        });
        if (files.isEmpty())
            return;
        QMutexLocker lock(&run.mutex);
        run.files += files;
        run.results.resize(size_t(run.files.size()));
        run.finishedFlags.resize(size_t(run.files.size()), 0);
        run.more.wakeAll();
    };
    if (!run.request.files.isEmpty())
        take(QStringList(run.request.files));
    else
        FileCollector::collect(run.request.folder, mask, run.request.subfolders, &run.stop, take);
    QMutexLocker lock(&run.mutex);
    run.listed = true;
    run.more.wakeAll();
}

void FindInFilesJob::drain()
{
    const std::shared_ptr<Run> run = m_run;
    if (!run || !m_running)
        return;
    run->reportPending = false;
    std::vector<FileResult> ready;
    int total = 0;
    bool listed = false;
    {
        QMutexLocker lock(&run->mutex);
        listed = run->listed;
        total = int(run->files.size());
        while (run->emitted < total && run->finishedFlags[size_t(run->emitted)]) {
            if (auto &slot = run->results[size_t(run->emitted)]) {
                ready.push_back(std::move(*slot));
                slot.reset();
            }
            ++run->emitted;
        }
    }
    for (const FileResult &r : ready) {
        run->hits += int(r.hits.size());
        emit fileFound(r);
        if (m_run != run)
            return;
    }
    // While the walk goes on the total is still growing.
    emit progress(run->done.load(), listed ? total : total + 1);
    if (m_run != run)
        return;
    if (run->workersLeft.load() == 0 && listed) {
        m_running = false;
        emit finished(run->stop.load(), run->done.load(), run->hits);
    }
}

void FindInFilesJob::stop()
{
    if (!m_run)
        return;
    QMutexLocker lock(&m_run->mutex);
    m_run->stop = true;
    m_run->more.wakeAll();
}
