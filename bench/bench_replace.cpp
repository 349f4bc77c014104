// Runs "Заменить все" the way the replace dialog does, over one file loaded into a SourceEditor,
// and prints the milliseconds taken and the number of characters removed:
//   bench_replace FILE [EXPRESSION REPLACEMENT]...
// Each pair runs in turn over the whole text, from its start; loading is not timed.
#include "SilentPrompter.h"
#include "ReplaceDialogState.h"
#include "SearchEngine.h"
#include "SourceEditor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: bench_replace FILE EXPRESSION REPLACEMENT...\n");
        return 2;
    }
    SourceEditor editor;
    QString error;
    if (!editor.loadFromFile(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int before = editor.length();
    SilentPrompter prompter;
    SearchEngine engine(prompter);
    ReplaceDialogState state;

    QElapsedTimer timer;
    timer.start();
    for (int i = 2; i + 1 < argc; i += 2) {
        state.open(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]),
                   SearchOptions::RegularExpression);
        state.origin = SearchOrigin::WholeScope;
        state.acceptReplaceAll();
        engine.replaceNext(editor, state);
    }
    const qint64 ms = timer.elapsed();
    std::printf("%lld %d\n", static_cast<long long>(ms), before - editor.length());
    return 0;
}
