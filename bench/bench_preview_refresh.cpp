// Times "Обновить" on a page already shown: from the command until the page is complete again.
//   bench_preview_refresh ours FILE — the main window's own command, which keeps the scroll position
//   bench_preview_refresh ref FILE  — a bare QWebEngineView reloading the same file
// Prints the best of RUNS reloads in milliseconds.
#include "CommandTable.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "SilentPrompter.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

#include <unistd.h>

namespace {
constexpr int kRuns = 5;
constexpr int kTimeout = 60000;
} // namespace

int main(int argc, char *argv[])
{
    // QtWebEngine's Chromium will not start as root unless --no-sandbox is added to its flags.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    // QtWebEngine needs this attribute set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool ours = QByteArray(argv[1]) == "ours";
    const QString path = QString::fromLocal8Bit(argv[2]);
    qint64 best = -1;
    // The first time is taken as it is, and later times only lower it: 120, 95, 110 leaves 95.
    auto keep = [&best](qint64 ms) { best = best < 0 ? ms : std::min(best, ms); };

    if (ours) {
        QTemporaryDir dir;
        qputenv("TESSAMARK_HOME", QCoreApplication::applicationDirPath().toUtf8());
        SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
        SilentPrompter prompter;
        MainWindow window(settings, &prompter);
        window.show();
        // The spy exists before the page is opened, so the first load's completion is caught; that
        // load is not timed.
        QSignalSpy complete(window.WebBrowser(), &WebView::documentComplete);
        window.workspace()->OpenAndPreview(path);
        if (!complete.wait(kTimeout))
            return 1;
        QAction *refresh = window.commands()->action(QStringLiteral("VRefresh"));
        for (int i = 0; i < kRuns; ++i) {
            // Clearing drops the emissions already recorded, so each wait counts only this reload.
            complete.clear();
            QElapsedTimer timer;
            timer.start();
            refresh->trigger();
            if (!complete.wait(kTimeout))
                return 1;
            keep(timer.elapsed());
        }
        // The workspace made a backup file for the opened document; it is deleted so that runs
        // leave nothing behind.
        QFile::remove(window.workspace()->CurrentEntry()->BackupName);
    } else {
        QWebEngineView view;
        view.resize(1000, 600);
        view.show();
        QSignalSpy finished(&view, &QWebEngineView::loadFinished);
        // The reference view first shows the page untimed, as the main window does, so both sides
        // time reloads of a page already shown.
        view.load(QUrl::fromLocalFile(path));
        if (!finished.wait(kTimeout))
            return 1;
        for (int i = 0; i < kRuns; ++i) {
            finished.clear();
            QElapsedTimer timer;
            timer.start();
            view.reload();
            if (!finished.wait(kTimeout))
                return 1;
            keep(timer.elapsed());
        }
    }
    std::printf("%lld\n", static_cast<long long>(best));
    return 0;
}
