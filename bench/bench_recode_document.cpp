// Times "Кодировка › Windows 1251 › KOI8" on a document open in the editor: the text is taken
// from the editor, recoded and put back as one undo step, and the editor has settled. The file
// is opened through the workspace before the clock starts. Prints the milliseconds.
//   bench_recode_document FILE
#include "EditorConversions.h"
#include "HighlighterSet.h"
#include "SilentPrompter.h"
#include "RusCod.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
    SilentPrompter prompter;
    HighlighterSet highlighters;
    QWidget window;
    Workspace ws(settings, prompter, &highlighters, &window);
    // The editor fills the window as it does in the program, so that it is painted and sized.
    (new QVBoxLayout(&window))->addWidget(ws.editorArea());
    window.show();
    if (!ws.OpenDocument(path))
        return 1;
    QFile::remove(ws.CurrentEntry()->BackupName);
    QApplication::processEvents();
    SourceEditor &editor = *ws.currentEditor();
    const auto &recodings = RusCod::recodings();
    const auto winKoi = std::find_if(recodings.begin(), recodings.end(), [](const RusCod::Recoding &r) {
        return qstrcmp(r.command, "CpageWinKoi") == 0;
    });

    QElapsedTimer timer;
    timer.start();
    EditorConversions::recodeDocument(editor, *winKoi);
    QApplication::processEvents();
    const qint64 ms = timer.elapsed();

    std::fprintf(stderr, "length %d, undo steps %d\n", editor.length(), editor.canUndo() ? editor.undoRunLength() : 0);
    std::printf("%lld\n", static_cast<long long>(ms));
    return 0;
}
