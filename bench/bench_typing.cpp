// Typing into a large document: the time from a key press to the repainted editor, averaged over
// bursts of typing separated by pauses long enough for the recovery records to be written.
//   bench_typing on FILE   — with recovery records kept
//   bench_typing off FILE  — without
// Prints the mean time per key in microseconds.
#include "HighlighterSet.h"
#include "RecoveryKeeper.h"
#include "SettingsStore.h"
#include "SilentPrompter.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool recovery = QString::fromLocal8Bit(argv[1]) == QLatin1String("on");
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
    SilentPrompter prompter;
    HighlighterSet highlighters;
    QWidget window;
    window.resize(900, 700);
    Workspace ws(settings, prompter, &highlighters, &window);
    // The editor fills the window as it does in the program, so that it is painted and sized.
    (new QVBoxLayout(&window))->addWidget(ws.editorArea());
    if (recovery)
        ws.enableRecovery(dir.filePath(QStringLiteral("recovery")));
    window.show();
    if (!ws.OpenDocument(QString::fromLocal8Bit(argv[2])))
        return 1;
    QWidget *view = ws.currentEditor()->scintilla()->viewport();
    ws.currentEditor()->setCaretPosition(ws.currentEditor()->lineCount() / 2, 1);
    QApplication::processEvents();

    constexpr int kBursts = 4;
    constexpr int kKeys = 60;
    qint64 total = 0;
    QElapsedTimer timer;
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int k = 0; k < kKeys; ++k) {
            timer.start();
            QTest::keyClick(ws.currentEditor()->scintilla(), Qt::Key_A);
            QApplication::processEvents();
            view->repaint();
            total += timer.nsecsElapsed();
        }
        // A pause in typing: the recovery record is written meanwhile.
        QTest::qWait(RecoveryKeeper::kPauseMs + 300);
    }
    std::printf("%lld\n", static_cast<long long>(total / 1000 / (kBursts * kKeys)));
    QFile::remove(ws.CurrentEntry()->BackupName);
    return 0;
}
