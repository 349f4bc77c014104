// Keys typed into a large document, from the key press to the repainted editor, in the editor as
// it opens a file or in a bare QScintilla window with the same highlighter:
//   bench_keys ours|ref middle FILE — 200 keys in the middle of the text, then undone: prints the
//                                     median per key and the time to undo them, in microseconds
//   bench_keys ours|ref end FILE    — opens the file, goes to the end of the text and types 20
//                                     keys: prints the whole time in milliseconds
//   bench_keys line FILE MB         — writes a page of one line holding a minified script
#include "Cp1251.h"
#include "HighlighterSet.h"
#include "SettingsStore.h"
#include "SilentPrompter.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
bool writeOneLine(const QString &path, qint64 megabytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray piece = "function a(b,c){var d=b.length,e=0;for(;e<d;e++){if(b[e]===c)return e}return-1}"
                             "var f={x:1,y:\"two\",z:[3,4,5]};if(f.x<2&&f.y!==\"\"){f.z.push(a(f.z,4))};";
    QByteArray text = "<html><head><script>";
    while (text.size() < megabytes * 1024 * 1024)
        text += piece;
    text += "</script></head><body></body></html>";
    return out.write(text) == text.size();
}

struct Window
{
    QWidget *keys = nullptr;   // receives the keys
    QWidget *view = nullptr;   // repainted after each key
    std::function<void()> toMiddle, toEnd;
    std::function<bool()> canUndo;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc >= 4 && QByteArray(argv[1]) == "line")
        return writeOneLine(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong()) ? 0 : 1;
    if (argc < 4)
        return 2;
    const bool ours = QByteArray(argv[1]) == "ours";
    const bool middle = QByteArray(argv[2]) == "middle";
    const QString path = QString::fromLocal8Bit(argv[3]);

    QElapsedTimer whole;
    whole.start();
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
    SilentPrompter prompter;
    HighlighterSet highlighters;
    QWidget window;
    window.resize(900, 700);
    std::unique_ptr<Workspace> ws;
    QsciScintilla *bare = nullptr;
    Window w;
    if (ours) {
        ws = std::make_unique<Workspace>(settings, prompter, &highlighters, &window);
        // The editor fills the window as it does in the program, so that it is painted and sized.
        (new QVBoxLayout(&window))->addWidget(ws->editorArea());
        window.show();
        if (!ws->OpenDocument(path))
            return 1;
        SourceEditor *e = ws->currentEditor();
        w.keys = e->scintilla();
        w.toMiddle = [e] { e->setCaretPosition(e->lineCount() / 2, 1); };
        w.toEnd = [e] { e->setSelStart(e->length()); };
        w.canUndo = [e] { return e->canUndo(); };
    } else {
        bare = new QsciScintilla(&window);
        bare->resize(window.size());
        bare->setUtf8(true);
        bare->setLexer(new QsciLexerHTML(bare));
        window.show();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = f.readAll();
        const QString text = QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter) ? Cp1251::fromDisk(bytes)
                                                                                            : QString::fromUtf8(bytes);
        bare->setText(text);
        w.keys = bare;
        w.toMiddle = [bare] { bare->setCursorPosition(bare->lines() / 2, 0); };
        w.toEnd = [bare] { bare->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND); };
        w.canUndo = [bare] { return bare->isUndoAvailable(); };
    }
    w.view = static_cast<QsciScintillaBase *>(w.keys)->viewport();
    QApplication::processEvents();

    QElapsedTimer timer;
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        timer.start();
        QTest::keyClick(w.keys, key, mods);
        QApplication::processEvents();
        w.view->repaint();
        return timer.nsecsElapsed() / 1000;
    };
    if (!middle) {
        w.toEnd();
        QApplication::processEvents();
        if (qEnvironmentVariableIsSet("BENCH_KEYS_VERBOSE"))
            std::fprintf(stderr, "at the end: %lld ms\n", static_cast<long long>(whole.elapsed()));
        for (int k = 0; k < 20; ++k) {
            const qint64 us = press(Qt::Key_A);
            if (qEnvironmentVariableIsSet("BENCH_KEYS_VERBOSE"))
                std::fprintf(stderr, "key %d: %lld us\n", k, static_cast<long long>(us));
        }
        std::printf("%lld\n", static_cast<long long>(whole.elapsed()));
    } else {
        w.toMiddle();
        QApplication::processEvents();
        std::vector<qint64> times;
        for (int k = 0; k < 200; ++k)
            times.push_back(press(Qt::Key_A));
        std::nth_element(times.begin(), times.begin() + 100, times.end());
        qint64 undo = 0;
        while (w.canUndo())
            undo += press(Qt::Key_Z, Qt::ControlModifier);
        std::printf("%lld %lld\n", static_cast<long long>(times[100]), static_cast<long long>(undo));
    }
    if (ws)
        QFile::remove(ws->CurrentEntry()->BackupName);
    return 0;
}
