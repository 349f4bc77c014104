// scan-20k: "Создать новый проект" over a site folder of 20,000 files in 500 folders (scan, tree,
// and the project's files written), measured around the work only; prints milliseconds.
//   bench_scan gen DIR      makes the folder (once)
//   bench_scan run DIR P    creates a project over DIR in the projects folder P
#include "FolderScan.h"
#include "ProjectManager.h"
#include "ProjectTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

#include "SilentPrompter.h"

namespace {

int generate(const QString &root)
{
    const char *kinds[] = {".html", ".css", ".js", ".php", ".txt", ".png", ".htm", ".gif"};
    int made = 0;
    for (int top = 0; top < 20; ++top) {
        for (int sub = 0; sub < 25; ++sub) {
            const QString folder = QStringLiteral("%1/section%2/part%3").arg(root).arg(top).arg(sub);
            if (!QDir().mkpath(folder))
                return 1;
            for (int f = 0; f < 40; ++f) {
                QFile file(folder + QStringLiteral("/page%1%2").arg(made).arg(QLatin1String(kinds[f % 8])));
                if (!file.open(QIODevice::WriteOnly))
                    return 1;
                file.write("<p>x</p>\n");
                ++made;
            }
        }
    }
    return made == 20000 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"gen")
        return generate(args[2]);
    if (args.size() == 3 && args[1] == u"stages") {
        // Where the time goes: the scan alone, then the tree built from it, then its file bytes.
        QElapsedTimer timer;
        timer.start();
        const FolderScan::Result scan = FolderScan::scan(args[2], {QStringLiteral("*.*")});
        const qint64 scanned = timer.restart();
        ProjectTree tree;
        tree.addScan(args[2], scan);
        const qint64 built = timer.restart();
        const QByteArray bytes = tree.fileBytes();
        std::printf("scan=%lld tree=%lld write=%lld files=%lld bytes=%lld\n", static_cast<long long>(scanned),
                    static_cast<long long>(built), static_cast<long long>(timer.elapsed()),
                    static_cast<long long>(scan.size()), static_cast<long long>(bytes.size()));
        return 0;
    }
    if (args.size() != 4 || args[1] != u"run")
        return 2;
    QDir(args[3]).removeRecursively();
    SilentPrompter prompter;
    ProjectManager manager(prompter);
    manager.setProjectsFolder(args[3]);
    ProjectManager::NewProject request;
    request.name = QStringLiteral("bench");
    request.sourceFolder = args[2];
    request.masks = {QStringLiteral("*.*")};
    QElapsedTimer timer;
    timer.start();
    const bool ok = manager.createProject(request) == ProjectManager::CreateResult::Created;
    const qint64 ms = timer.elapsed();
    if (!ok || manager.tree()->tree().count() != 20000 + 500 + 1)
        return 1;
    std::printf("%lld\n", static_cast<long long>(ms));
    return 0;
}
