// Times the separate preview window: from F7 until both engines show the page.
//   bench_preview_window ours FILE RUNS — the main window's command over FILE, already previewed
//   bench_preview_window ref FILE RUNS  — a bare QWebEngineView loading FILE, then a bare WebKitGTK
//                                         window (bench_webkit_ref) loading it, one after the other
// Prints the best of RUNS in milliseconds. The page engine is warm in both: the main window's
// preview shows the file first, and the reference loads a blank page in a first view.
#include "BrowserWindowFeature.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "SilentPrompter.h"
#include "TEmbededFormBrowser.h"
#include "WebKitView.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {
constexpr int kTimeout = 60000;

// One opening of the window; -1 on failure.
qint64 openOnce(MainWindow &window, BrowserWindowFeature &feature)
{
    QAction *command = window.commands()->action(QStringLiteral("CMEmBrowser"));
    QElapsedTimer timer;
    timer.start();
    command->trigger();
    TEmbededFormBrowser *browser = feature.window();
    if (!browser)
        return -1;
    QSignalSpy first(browser->firstEngine(), &WebView::documentComplete);
    QSignalSpy second(browser->secondEngine(), &WebKitView::documentComplete);
    QDeadlineTimer deadline(kTimeout);
    while ((first.isEmpty() || second.isEmpty()) && !deadline.hasExpired()) {
        if (browser->secondEngine()->isUnavailable())
            return -1;
        QTest::qWait(1);
    }
    const qint64 ms = deadline.hasExpired() ? -1 : timer.elapsed();
    QPointer<TEmbededFormBrowser> gone(browser);
    browser->close();
    while (gone)
        QTest::qWait(10);
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const bool ours = QByteArray(argv[1]) == "ours";
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int runs = std::max(1, atoi(argv[3]));
    qint64 best = -1;
    auto keep = [&best](qint64 ms) { best = best < 0 ? ms : std::min(best, ms); };

    if (ours) {
        QTemporaryDir dir;
        qputenv("TESSAMARK_HOME", QCoreApplication::applicationDirPath().toUtf8());
        SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
        SilentPrompter prompter;
        MainWindow window(settings, &prompter);
        window.show();
        QSignalSpy complete(window.WebBrowser(), &WebView::documentComplete);
        window.workspace()->OpenAndPreview(path);
        if (!complete.wait(kTimeout))
            return 1;
        auto *feature = window.findChild<BrowserWindowFeature *>();
        if (!feature)
            return 1;
        for (int i = 0; i < runs; ++i) {
            const qint64 ms = openOnce(window, *feature);
            if (ms < 0)
                return 1;
            keep(ms);
        }
        QFile::remove(window.workspace()->CurrentEntry()->BackupName);
    } else {
        const QString webkit = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_webkit_ref");
        QWebEngineView warm;
        QSignalSpy warmed(&warm, &QWebEngineView::loadFinished);
        warm.load(QUrl(QStringLiteral("about:blank")));
        if (!warmed.wait(kTimeout))
            return 1;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            auto view = std::make_unique<QWebEngineView>();
            view->resize(640, 900);
            view->show();
            QSignalSpy finished(view.get(), &QWebEngineView::loadFinished);
            view->load(QUrl::fromLocalFile(path));
            if (!finished.wait(kTimeout))
                return 1;
            QProcess bare;
            bare.start(webkit, {path});
            while (!bare.canReadLine() && bare.state() != QProcess::NotRunning && timer.elapsed() < kTimeout)
                bare.waitForReadyRead(50);
            if (!bare.readLine().startsWith("loaded"))
                return 1;
            keep(timer.elapsed());
            bare.waitForFinished(5000);
        }
    }
    std::printf("%lld\n", static_cast<long long>(best));
    return 0;
}
