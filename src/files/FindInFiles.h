#pragma once

#include "FileSearch.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

// "Найти в файлах...": what to search.
struct FindRequest
{
    // The files to search (a project's); when empty, the files under folder.
    QStringList files;
    QString folder;
    bool subfolders = true;
    // Wildcards separated by ";"; empty takes every file.
    QString masks;
    // The search text and the find dialog's option bits (the same expression dialect).
    QString text;
    int options = 0;
    // Set for "Заменить в файлах": every file with a match also gets its new text.
    bool replace = false;
    QString replacement;
    // The texts of open documents by full path, as their editors hold them (UTF-8, LF): an open
    // file is searched as the author sees it, not as it was last saved.
    QHash<QString, QByteArray> openTexts;
};

// What one file gave.
struct FileResult
{
    QString path;
    QList<FileSearch::Hit> hits;
    // The text was an open document's.
    bool open = false;
    // For a replacement: the text searched (to tell whether it changed since), the new text and the
    // format it is written in, and the changed lines.
    QByteArray oldUtf8;
    QByteArray newUtf8;
    TextFormat format;
    QList<FileSearch::Change> changes;
    // Why the file could not be read; empty when it was.
    QString error;
};

// One run of a search over many files on worker threads. Results come in file order, on the
// job's thread, as files are done; the window stays free throughout and stop() ends the run early.
class FindInFilesJob : public QObject
{
    Q_OBJECT

public:
    explicit FindInFilesJob(QObject *parent = nullptr);
    ~FindInFilesJob() override;

    // The expression's problem, ready for a message box; empty when it compiles. Checked before
    // a run starts.
    static QString patternError(const FindRequest &request);

    void start(const FindRequest &request);
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void progress(int done, int total);
    // A file with at least one match (or one that could not be read).
    void fileFound(const FileResult &result);
    void finished(bool stopped, int filesSearched, int hits);

private:
    struct Run;
    static void listFiles(Run &run);
    void drain();

    QThreadPool m_pool;
    std::shared_ptr<Run> m_run;
    bool m_running = false;
};
