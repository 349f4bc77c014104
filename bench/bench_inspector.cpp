// The tag inspector's two costs the author feels:
//   bench_inspector load ours|ref FOLDER
//       reading the CSS and HTML lists of a language folder into the inspector's tree, against
//       filling a bare tree widget with the same lines read as plain text (no levels, no icons);
//       prints the best time of 10 rounds in microseconds.
//   bench_inspector complete ours|ref FILE FOLDER
//       a key typed inside a start tag in the middle of a large page, the completion list offered
//       for it and the editor repainted, against the same key without completion; prints the
//       median time per key in microseconds.
#include "Cp1251.h"
#include "HighlighterSet.h"
#include "IndentedTree.h"
#include "InspectorPage.h"
#include "InspectorTree.h"
#include "SourceEditor.h"
#include "TagCompletion.h"

#include <QApplication>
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
    editor.setCaretPosition(editor.lineCount() / 2, 1);
    editor.replaceSelection(QStringLiteral("<table "));
    QApplication::processEvents();
    QWidget *keys = editor.textWidget();
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int k = 0; k < 100; ++k) {
        timer.start();
        QTest::keyClick(keys, Qt::Key_B);
        if (ours) {
            const TagCompletion::Context context =
                TagCompletion::context(editor.utf8(), editor.offsetToPos(editor.selStart()));
            editor.showCompletionList(int(context.prefix.size()), completion.words(context));
        }
        QApplication::processEvents();
        editor.viewport()->repaint();
        times.push_back(timer.nsecsElapsed() / 1000);
        editor.cancelCompletionList();
        QTest::keyClick(keys, Qt::Key_Backspace);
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
