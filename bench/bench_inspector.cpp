// The tag inspector's two costs the author feels:
//   bench_inspector load ours|ref FOLDER
//       reading the CSS and HTML lists of a language folder into the inspector's tree, against
//       filling a bare tree widget with the same lines read as plain text (no levels, no icons);
//       prints the best time of 10 rounds in microseconds.
//   bench_inspector complete ours|ref FILE FOLDER
//       the attribute list opened inside a start tag near the end of a large page, against
//       QScintilla's own autoCompleteFromAPIs over the same words; prints the median time per
//       opening in microseconds.
#include "Cp1251.h"
#include "HighlighterSet.h"
#include "IndentedTree.h"
#include "InspectorPage.h"
#include "InspectorTree.h"
#include "SourceEditor.h"
#include "TagCompletion.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLists[] = {4, 0}; // css.dat, html.dat

qint64 loadOurs(const QString &folder)
{
    InspectorPage page;
    page.resize(250, 600);
    page.show();
    QElapsedTimer timer;
    timer.start();
    for (int list : kLists) {
        const IndentedTree::ReadResult read = IndentedTree::readFile(InspectorTree::listPath(folder, list));
        page.setNodes(read.nodes, read.ok());
        QApplication::processEvents();
        page.repaint();
    }
    return timer.nsecsElapsed() / 1000;
}

qint64 loadRef(const QString &folder)
{
    QTreeWidget tree;
    tree.resize(250, 600);
    tree.show();
    QElapsedTimer timer;
    timer.start();
    for (int list : kLists) {
        QFile file(InspectorTree::listPath(folder, list));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        tree.clear();
        QList<QTreeWidgetItem *> items;
        for (const QString &line : Cp1251::decode(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            items.append(new QTreeWidgetItem(QStringList{line.trimmed()}));
        tree.addTopLevelItems(items);
        QApplication::processEvents();
        tree.repaint();
    }
    return timer.nsecsElapsed() / 1000;
}

// The attribute list opened inside "<table b" near the end of the page: ours works out the words
// from the text at the caret and shows them; the reference is QScintilla's own
// autoCompleteFromAPIs over the same words, prepared beforehand, on a bare control holding the
// same text. Each time is the list opened and the view repainted; the median of 100.
qint64 complete(bool ours, const QString &path, const QString &folder)
{
    TagCompletion completion;
    completion.setHtmlList(IndentedTree::readFile(InspectorTree::listPath(folder, 0)).nodes);
    completion.setCssList(IndentedTree::readFile(InspectorTree::listPath(folder, 4)).nodes);
    HighlighterSet highlighters;
    SourceEditor editor;
    editor.setHighlighters(&highlighters);
    editor.resize(900, 700);
    if (!editor.loadFromFile(path))
        return -1;
    editor.show();
    editor.setCaretPosition(std::max(1, editor.lineCount() - 20), 1);
    editor.replaceSelection(QStringLiteral("<table b"));
    QApplication::processEvents();
    const TagCompletion::Context context = TagCompletion::context(editor.utf8(), editor.offsetToPos(editor.selStart()));
    const QStringList words = completion.words(context);
    if (words.isEmpty())
        return -1;

    QsciScintilla bare;
    if (!ours) {
        bare.resize(900, 700);
        bare.setText(editor.text());
        bare.show();
        bare.setCursorPosition(std::max(0, bare.lines() - 21), 0);
        bare.insert(QStringLiteral("<table b"));
        bare.setCursorPosition(std::max(0, bare.lines() - 21), 8);
        QApplication::processEvents();
    }
    // A bare control has no lexer to hold the word list; the list is given through a plain one.
    QsciLexerHTML lexer;
    if (!ours) {
        bare.setLexer(&lexer);
        auto *apis = new QsciAPIs(&lexer);
        for (const QString &word : words)
            apis->add(word);
        apis->prepare();
        QEventLoop wait;
        QObject::connect(apis, &QsciAPIs::apiPreparationFinished, &wait, &QEventLoop::quit);
        wait.exec();
        bare.setAutoCompletionSource(QsciScintilla::AcsAPIs);
        bare.setAutoCompletionThreshold(-1);
        bare.setAutoCompletionCaseSensitivity(false);
    }

    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int k = 0; k < 100; ++k) {
        timer.start();
        if (ours) {
            const TagCompletion::Context at =
                TagCompletion::context(editor.utf8(), editor.offsetToPos(editor.selStart()));
            editor.showCompletionList(int(at.prefix.size()), completion.words(at));
            QApplication::processEvents();
            editor.viewport()->repaint();
        } else {
            bare.autoCompleteFromAPIs();
            QApplication::processEvents();
            bare.viewport()->repaint();
        }
        times.push_back(timer.nsecsElapsed() / 1000);
        // A run where no list opened measures nothing.
        if (!(ours ? editor.completionListActive() : bare.isListActive()))
            return -1;
        if (ours)
            editor.cancelCompletionList();
        else
            bare.cancelList();
        QApplication::processEvents();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const bool ours = QString::fromLocal8Bit(argv[2]) == QLatin1String("ours");
    qint64 result = -1;
    if (mode == QLatin1String("load")) {
        const QString folder = QString::fromLocal8Bit(argv[3]);
        for (int round = 0; round < 10; ++round) {
            const qint64 t = ours ? loadOurs(folder) : loadRef(folder);
            if (t >= 0 && (result < 0 || t < result))
                result = t;
        }
    } else if (mode == QLatin1String("complete") && argc >= 5) {
        result = complete(ours, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    if (result < 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(result));
    return 0;
}
