// find-in-files-20k: "Найти в файлах..." with a regular expression over a folder and its
// subfolders, from the start of the run until its last result is listed; prints the milliseconds
// and the number of lines with a match (one line per file and line, as grep -n counts them).
//   bench_findinfiles DIR EXPRESSION
#include "FindInFiles.h"
#include "SearchOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    FindRequest request;
    request.folder = args[1];
    request.text = args[2];
    request.options = SearchOptions::RegularExpression | SearchOptions::MatchCase;
    FindInFilesJob job;
    qint64 lines = 0;
    QObject::connect(&job, &FindInFilesJob::fileFound, [&lines](const FileResult &r) {
        int last = -1;
        for (const FileSearch::Hit &h : r.hits) {
            if (h.line != last)
                ++lines;
            last = h.line;
        }
    });
    QEventLoop loop;
    QObject::connect(&job, &FindInFilesJob::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    job.start(request);
    loop.exec();
    std::printf("%lld %lld\n", static_cast<long long>(timer.elapsed()), static_cast<long long>(lines));
    return 0;
}
