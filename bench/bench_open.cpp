// Opens one file and reports the time taken and the peak memory of the process.
//   bench_open ours FILE  — through the workspace into a SourceEditor, as the editor opens a file
//   bench_open ref FILE   — a bare QScintilla window given the same text (Windows-1251)
//   bench_open ref-utf8 FILE — the same for a UTF-8 file
#include "HighlighterSet.h"
#include "Cp1251.h"
#include "SilentPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer timer;
    qint64 ms = 0;
    if (mode == QLatin1String("ours")) {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
        SilentPrompter prompter;
        HighlighterSet highlighters;
        QWidget window;
        Workspace ws(settings, prompter, &highlighters, &window);
        // The editor fills the window as it does in the program, so that it is painted and sized.
        (new QVBoxLayout(&window))->addWidget(ws.editorArea());
        window.show();
        timer.start();
        if (!ws.OpenDocument(path))
            return 1;
        QApplication::processEvents();
        ms = timer.elapsed();
        QFile::remove(ws.CurrentEntry()->BackupName);
    } else {
        QsciScintilla editor;
        editor.show();
        timer.start();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = f.readAll();
        editor.setText(mode == QLatin1String("ref-utf8") ? QString::fromUtf8(bytes) : Cp1251::fromDisk(bytes));
        QApplication::processEvents();
        ms = timer.elapsed();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(ms), usage.ru_maxrss);
    return 0;
}
