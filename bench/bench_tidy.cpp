// Times a Tidy check of a page, from the command until its report is listed, and how long the event
// loop went without a turn meanwhile (what keeps the window repainting).
//   bench_tidy ours FILE RUNS — "Проверить документ на ошибки" in the main window, FILE open in it
//   bench_tidy ref FILE RUNS  — a bare event loop awaiting the same tidy command line
// Prints "<best ms> <longest stall ms> <rows listed>" over RUNS runs (the stall of the best run).
#include "CommandTable.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "SilentPrompter.h"
#include "TidyCommand.h"
#include "TidyFeature.h"
#include "TidyPage.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kTimeout = 600000;

// The longest time between two turns of the event loop while it is being watched.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

struct Figures
{
    qint64 ms = -1;
    qint64 stall = 0;
    qsizetype rows = 0;
    void keep(qint64 runMs, qint64 runStall, qsizetype runRows)
    {
        if (ms < 0 || runMs < ms) {
            ms = runMs;
            stall = runStall;
        }
        rows = runRows;
    }
};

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
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const int runs = std::max(1, QByteArray(argv[3]).toInt());
    QTemporaryDir home;
    Figures figures;
    StallWatch watch;

    if (ours) {
        // A program folder of its own, so the report is written there and nowhere else.
        const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/Language");
        QDir().mkpath(home.filePath(QStringLiteral("Language")));
        for (const QString &name : QDir(shipped).entryList(QDir::Files))
            QFile::copy(shipped + u'/' + name, home.filePath(QStringLiteral("Language/")) + name);
        qputenv("TESSAMARK_HOME", home.path().toUtf8());
        SettingsStore settings(home.filePath(QStringLiteral("s.ini")));
        SilentPrompter prompter;
        MainWindow window(settings, &prompter);
        window.show();
        window.commands()->action(QStringLiteral("VQuickView"))->setChecked(false);
        if (!window.workspace()->OpenDocument(path))
            return 1;
        auto *feature = window.findChild<TidyFeature *>();
        if (!feature || feature->program().isEmpty())
            return 1;
        TidyPage *page = feature->page();
        QSignalSpy done(feature, &TidyFeature::runFinished);
        for (int i = 0; i < runs; ++i) {
            QApplication::processEvents();
            done.clear();
            page->clear();
            QElapsedTimer timer;
            timer.start();
            watch.start();
            emit page->runRequested(TidyCommand::checkCommandLine());
            if (!done.wait(kTimeout))
                return 1;
            // The list drawn with its rows.
            QApplication::processEvents();
            const qint64 ms = timer.elapsed();
            figures.keep(ms, watch.stop(), page->messages().size());
        }
        QFile::remove(window.workspace()->CurrentEntry()->BackupName);
    } else {
        const QString program = TidyCommand::findProgram(QString());
        if (program.isEmpty())
            return 1;
        const QStringList args =
            TidyCommand::arguments(TidyCommand::checkCommandLine(), path, TidyCommand::Input::DocumentBytes);
        for (int i = 0; i < runs; ++i) {
            QProcess tidy;
            tidy.setWorkingDirectory(home.path());
            QSignalSpy finished(&tidy, &QProcess::finished);
            QElapsedTimer timer;
            timer.start();
            watch.start();
            tidy.start(program, args);
            if (!finished.wait(kTimeout))
                return 1;
            figures.keep(timer.elapsed(), watch.stop(), 0);
        }
    }
    std::printf("%lld %lld %lld\n", static_cast<long long>(figures.ms), static_cast<long long>(figures.stall),
                static_cast<long long>(figures.rows));
    return 0;
}
