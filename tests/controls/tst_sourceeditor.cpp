#include "HighlighterSet.h"
#include "SourceEditor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <functional>

using namespace Qt::StringLiterals;

class TestSourceEditor : public QObject
{
    Q_OBJECT

private slots:
    // The control's own accessible interface counts characters from the start of the text at every
    // change: it is given only while an assistive tool listens, and from the moment one starts.
    void fullAccessibilityOnlyWhileAToolListens()
    {
        SourceEditor editor;
        editor.setText(QStringLiteral("<p>один</p>\n"));
        QTest::keyClick(editor.scintilla(), Qt::Key_A);
        QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(editor.scintilla());
        QVERIFY(plain);
        QCOMPARE(plain->role(), QAccessible::EditableText);
        QVERIFY(!plain->textInterface());

        QAccessible::setActive(true);
        // Later tests run with no tool listening, whatever happens here.
        const auto quiet = qScopeGuard([] { QAccessible::setActive(false); });
        QAccessibleInterface *full = QAccessible::queryAccessibleInterface(editor.scintilla());
        QVERIFY(full && full->textInterface());
        QCOMPARE(full->textInterface()->text(0, 3), QStringLiteral("a<p"));
        SourceEditor later;
        QVERIFY(QAccessible::queryAccessibleInterface(later.scintilla())->textInterface());

        // While one listens, the control reports every change after it is made, typed or inserted
        // by a command: its accessible interface tells the tool from those reports.
        QList<std::pair<int, QString>> reported;
        QObject::connect(editor.scintilla(), &QsciScintillaBase::SCN_MODIFIED, &editor,
                         [&](int position, int type, const char *text, int length) {
                             if (type & QsciScintillaBase::SC_MOD_INSERTTEXT)
                                 reported.append({position, QString::fromUtf8(text, length)});
                         });
        editor.setSelection(4, 0);
        QTest::keyClick(editor.scintilla(), Qt::Key_B);
        QTest::keyClick(editor.scintilla(), Qt::Key_C);
        editor.replaceSelection(QStringLiteral("ё"));
        const QList<std::pair<int, QString>> expected{{4, u"b"_s}, {5, u"c"_s}, {6, u"ё"_s}};
        QCOMPARE(reported, expected);
    }

    void offsetsCountCharactersAndOneBreak()
    {
        SourceEditor e;
        e.setText(QStringLiteral("Привет\nмир €\n\U0001F600x"));
        QCOMPARE(e.length(), e.text().size());
        e.setSelection(7, 3);
        QCOMPARE(e.selText(), QStringLiteral("мир"));
        QCOMPARE(e.selStart(), 7);
        QCOMPARE(e.selLength(), 3);
        QCOMPARE(e.caretLine(), 2);
        QCOMPARE(e.caretColumn(), 4);
        // A character outside the basic plane counts as the two units QString gives it.
        e.setSelection(13, 3);
        QCOMPARE(e.selText(), QStringLiteral("\U0001F600x"));
        e.setCaretPosition(2, 99);
        QCOMPARE(e.caretColumn(), 6);
        QCOMPARE(e.lineStartOffset(3), 13);
        QCOMPARE(e.offsetToLine(13), 3);
    }

    void replaceSelectionInsertsAtCaretWithoutSelection()
    {
        SourceEditor e;
        e.setText(QStringLiteral("<b></b>"));
        e.setSelStart(3);
        e.replaceSelection(QStringLiteral("жирный"));
        QCOMPARE(e.text(), QStringLiteral("<b>жирный</b>"));
        e.setSelection(0, 3);
        e.replaceSelection(QStringLiteral("<i>"));
        QCOMPARE(e.text(), QStringLiteral("<i>жирный</b>"));
    }

    void fileBytesSurviveLoadAndSave()
    {
        QTemporaryDir dir;
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                all.append(char(b));
        const QByteArray original = "first\r\n" + all + "\r\n\xcf\xf0\xe8\xe2\xe5\xf2 UTF-8: \xd0\x9f\r\nlast";
        const QString path = dir.filePath(QStringLiteral("a.html"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();

        SourceEditor e;
        QVERIFY(e.loadFromFile(path));
        QVERIFY(!e.modified());
        QVERIFY(!e.canUndo());
        QCOMPARE(e.lineCount(), 4);
        QVERIFY(e.saveToFile(dir.filePath(QStringLiteral("b.html"))));
        QFile g(dir.filePath(QStringLiteral("b.html")));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), original);
        QString error;
        QVERIFY(!e.loadFromFile(dir.filePath(QStringLiteral("missing.html")), &error));
        QVERIFY(!error.isEmpty());
    }

    void undoKindsFollowWhatMadeTheStep()
    {
        SourceEditor e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.setFocus();
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoNone));

        QTest::keyClicks(e.focusWidget(), QStringLiteral("abc"));
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoTyping));
        QTest::keyClick(e.focusWidget(), Qt::Key_Backspace);
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoDeleting));

        e.setSelection(0, 1);
        e.cut();
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoCutting));
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        e.paste();
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoPasting));
        e.replaceSelection(QStringLiteral("<t>"), SourceEditor::UndoTemplate);
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoTemplate));
        QCOMPARE(e.text(), QStringLiteral("XY<t>b"));

        e.undo(2);
        QCOMPARE(e.text(), QStringLiteral("b"));
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoCutting));
        QCOMPARE(e.nextRedoKind(), int(SourceEditor::UndoPasting));
        e.redo(1);
        QCOMPARE(e.text(), QStringLiteral("XYb"));
        QCOMPARE(e.nextRedoKind(), int(SourceEditor::UndoTemplate));
        e.undo(10);
        QCOMPARE(e.text(), QString());
        QVERIFY(!e.canUndo());
    }

    void replaceRangesIsOneStepOfItsKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("editEmoji");
        QTest::newRow("short") << QStringLiteral("Жж \U0001F600ab  €x\nмир  \U0001F600") << 1 << true;
        // Over a megabyte, most of it changed: the line index is built again afterwards.
        QTest::newRow("large") << QStringLiteral("Жж \U0001F600ab  €x\nмир  \U0001F600\n") << 40000 << true;
        // Long stretches between the edits, with characters outside the basic plane inside them.
        QTest::newRow("sparse") << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя\U0001F600").repeated(5).append(
                                       QStringLiteral("  x\n")) << 3000 << false;
    }

    void replaceRangesIsOneStepOfItsKind()
    {
        QFETCH(QString, text);
        QFETCH(int, copies);
        QFETCH(bool, editEmoji);
        const QString original = text.repeated(copies);
        SourceEditor e;
        e.setText(original);
        e.clearUndo();
        e.replaceSelection(QStringLiteral("<"), SourceEditor::UndoTyping);
        const QString before = e.text();

        // Every run of two spaces becomes one, an emoji a letter: lengths change on both sides.
        QList<SourceEditor::Edit> edits;
        QString expected;
        int copied = 0;
        for (int i = 0; i < before.size(); ++i) {
            const bool spaces = before.mid(i, 2) == QLatin1String("  ");
            const bool emoji = editEmoji && before.at(i).isHighSurrogate();
            if (!spaces && !emoji)
                continue;
            edits.append({i, 2, spaces ? QStringLiteral(" ") : QStringLiteral("ё")});
            expected += before.mid(copied, i - copied) + edits.constLast().text;
            copied = i + 2;
            ++i;
        }
        expected += before.mid(copied);

        QSignalSpy changed(&e, &SourceEditor::changed);
        e.replaceRanges(edits, SourceEditor::UndoTemplate);
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.length(), int(expected.size()));
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoTemplate));
        QCOMPARE(e.undoRunLength(), 1);
        QVERIFY(changed.wait(1000));
        QVERIFY(changed.constLast().at(1).toBool());
        // Offsets still count UTF-16 units past every change.
        const int at = int(expected.lastIndexOf(u'ё'));
        e.setSelection(at, 2);
        QCOMPARE(e.selText(), expected.mid(at, 2));

        e.undo(1);
        QCOMPARE(e.text(), before);
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoTyping));
        QCOMPARE(e.nextRedoKind(), int(SourceEditor::UndoTemplate));
        e.redo(1);
        QCOMPARE(e.text(), expected);
    }

    // A change of the whole text, whether its ends stay, differ, or share only the first byte of
    // a character.
    void wholeTextChangeIsOneStep_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("ends share a lead byte") << QStringLiteral("ЖabcЖ") << QStringLiteral("ФxyzФ");
        QTest::newRow("nothing shared, shorter") << QStringLiteral("\U0001F600 x €") << QStringLiteral("a");
        QTest::newRow("only the end shared") << QStringLiteral("ab") << QStringLiteral("Жab\U0001F600ab");
        QTest::newRow("one character") << QStringLiteral("x") << QStringLiteral("\U0001F600");
        QTest::newRow("to nothing") << QStringLiteral("ж\nж") << QString();
        QTest::newRow("large") << QStringLiteral("Жж x\n").repeated(100000)
                               << QStringLiteral("Фф x\n").repeated(100000);
    }

    // A snapshot taken while the caret sits in the middle equals the text, whatever the buffer's
    // layout.
    void copyEqualsTheText()
    {
        SourceEditor e;
        const QString text = QStringLiteral("Привет, 😀 мир\n").repeated(2000);
        e.setText(text);
        QCOMPARE(e.utf8Copy(), text.toUtf8());
        e.setCaretPosition(1000, 3);
        e.replaceSelection(QStringLiteral("ж"), SourceEditor::UndoTyping);
        const QByteArray copy = e.utf8Copy();
        QCOMPARE(copy, e.text().toUtf8());
        QCOMPARE(QByteArray(e.utf8().data(), e.utf8().size()), copy);
    }

    // The clipboard holds the copied text as the editor's UTF-8 and converts it when asked; pasting
    // it back, from another program or as a column, gives the same text.
    void clipboardTextAndColumns()
    {
        SourceEditor e;
        e.setText(QStringLiteral("ab строка один\ncd строка два 😀\n"));
        e.setSelection(3, 18);
        e.copy();
        const QString copied = QStringLiteral("строка один\ncd стр");
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain;charset=utf-8")), copied.toUtf8());
        SourceEditor f;
        f.setText(QStringLiteral("xy"));
        f.setSelection(1, 0);
        f.paste();
        QCOMPARE(f.text(), QStringLiteral("x") + copied + u'y');

        // A column of two characters from each line, pasted as a column.
        e.setSelection(0, 0);
        QTest::keyClick(e.scintilla(), Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(e.scintilla(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(e.scintilla(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
        e.copy();
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/x-qscintilla-rectangular")));
        f.setText(QStringLiteral("12\n34\n"));
        f.setSelection(1, 0);
        f.paste();
        QCOMPARE(f.text(), QStringLiteral("1ab2\n3cd4\n"));

        // Text another program put there.
        QApplication::clipboard()->setText(QStringLiteral("чужой"));
        f.setSelection(0, 0);
        f.paste();
        QCOMPARE(f.text(), QStringLiteral("чужой1ab2\n3cd4\n"));
    }

    void wholeTextChangeIsOneStep()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        SourceEditor e;
        e.setText(before);
        e.clearUndo();
        const QByteArray utf8 = after.toUtf8();
        e.replaceBytes({{0, long(before.toUtf8().size()), utf8}});
        QCOMPARE(e.text(), after);
        QCOMPARE(e.length(), int(after.size()));
        QCOMPARE(e.undoRunLength(), 1);
        e.setSelection(std::max(0, int(after.size()) - 2), 2);
        QCOMPARE(e.selText(), after.right(2));
        e.undo(1);
        QCOMPARE(e.text(), before);
        QCOMPARE(e.length(), int(before.size()));
        QVERIFY(!e.canUndo());
        e.redo(1);
        QCOMPARE(e.text(), after);
    }

    // The column counts UTF-16 units from the start of the line, also in a line of megabytes and
    // after a change earlier in it.
    void caretColumnInALongLine()
    {
        SourceEditor e;
        const QString line = QStringLiteral("var ж='\U0001F600';").repeated(100000);
        e.setText(QStringLiteral("<script>\n") + line + QStringLiteral("\n</script>"));
        e.setCaretPosition(2, int(line.size()) + 1);
        QCOMPARE(e.caretLine(), 2);
        QCOMPARE(e.caretColumn(), int(line.size()) + 1);
        e.setCaretPosition(2, 5);
        e.replaceSelection(QStringLiteral("\U0001F600щ"));
        QCOMPARE(e.caretColumn(), 8);
        e.setCaretPosition(2, int(line.size()) + 4);
        QCOMPARE(e.caretColumn(), int(line.size()) + 4);
        e.setCaretPosition(3, 3);
        QCOMPARE(e.caretColumn(), 3);
    }

    // Every caret move is reported once the event loop runs, whether made by keys, the mouse or the
    // program; the status bar follows these reports.
    void caretMovesAreReported()
    {
        SourceEditor e;
        e.resize(400, 200);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.setText(QStringLiteral("первая строка\nвторая\n"));
        QSignalSpy changed(&e, &SourceEditor::changed);
        const auto moved = [&](const char *how, const std::function<void()> &move) {
            changed.clear();
            move();
            if (changed.isEmpty() && !changed.wait(1000))
                return QByteArray("no report after ") + how;
            if (!changed.constLast().at(0).toBool())
                return QByteArray("no caret move reported after ") + how;
            return QByteArray();
        };
        QCOMPARE(moved("End", [&] { QTest::keyClick(e.scintilla(), Qt::Key_End); }), QByteArray());
        QCOMPARE(e.caretColumn(), 14);
        QCOMPARE(moved("Down", [&] { QTest::keyClick(e.scintilla(), Qt::Key_Down); }), QByteArray());
        QCOMPARE(e.caretLine(), 2);
        QCOMPARE(moved("a click", [&] {
                     QTest::mouseClick(e.scintilla()->viewport(), Qt::LeftButton, {}, QPoint(e.scintilla()->viewport()->width() - 5, 3));
                 }),
                 QByteArray());
        QCOMPARE(e.caretLine(), 1);
        QCOMPARE(moved("setCaretPosition", [&] { e.setCaretPosition(2, 3); }), QByteArray());
        QCOMPARE(moved("typing", [&] { QTest::keyClick(e.scintilla(), Qt::Key_X); }), QByteArray());
        QVERIFY(changed.constLast().at(1).toBool());
        QCOMPARE(e.caretColumn(), 4);
    }

    void replaceRangesInsideAStepAndWithBadEdits()
    {
        SourceEditor e;
        e.setText(QStringLiteral("один два три"));
        e.clearUndo();
        // Inside a step opened by the caller, everything undoes together under that step's kind.
        e.beginUndoStep(SourceEditor::UndoPasting);
        e.setSelection(0, 0);
        e.replaceSelection(QStringLiteral(">"));
        e.replaceRanges({{1, 4, QStringLiteral("1")}, {10, 3, QStringLiteral("3")}});
        e.endUndoStep();
        QCOMPARE(e.text(), QStringLiteral(">1 два 3"));
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoPasting));
        QCOMPARE(e.undoRunLength(), 1);
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("один два три"));
        QVERIFY(!e.canUndo());

        // Edits past the end are cut at the end; an edit out of order ends the list there.
        e.replaceRanges({{9, 99, QStringLiteral("3")}, {0, 4, QStringLiteral("1")}});
        QCOMPARE(e.text(), QStringLiteral("один два 3"));
        // An edit that changes nothing makes no undo step.
        e.replaceRanges({{0, 4, QStringLiteral("один")}});
        QCOMPARE(e.undoRunLength(), 1);
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("один два три"));
        QVERIFY(!e.canUndo());

        e.setReadOnly(true);
        e.replaceRanges({{0, 4, QStringLiteral("1")}});
        QCOMPARE(e.text(), QStringLiteral("один два три"));
        QCOMPARE(e.nextUndoKind(), int(SourceEditor::UndoNone));
    }

    // Keys typed, deleted and moved over: the editor's undo steps are the control's own, each
    // under the kind of what made it, undone and redone.
    void keyRunsUndoAsTheControlDoes_data()
    {
        QTest::addColumn<QStringList>("script");
        // The highlighter of both editors (0: none): it says which characters indent a line again.
        QTest::addColumn<int>("highlighter");
        // Whether the kind of each step follows from what undoing it does to the text's length.
        QTest::addColumn<bool>("kindsByLength");
        QTest::newRow("typing") << QStringList{"t:abcd"} << 0 << true;
        QTest::newRow("moves") << QStringList{"t:ab", "left", "t:X", "right", "t:Yz", "home", "t:Q"} << 0 << true;
        QTest::newRow("deleting") << QStringList{"t:abcdef", "bs", "bs", "left", "left", "del", "del", "t:Z", "bs"} << 0 << true;
        QTest::newRow("word and line deletes")
            << QStringList{"t:one two three", "wbs", "wbs", "t:x", "home", "wdel", "wdel", "t:ab cd", "left", "left",
                           "ldel", "lbs", "t:q", "bs", "sbs", "undo", "wbs", "t:жё", "wbs", "wbs", "del", "wdel",
                           "t:a", "enter", "t:b", "up", "home", "ldel", "del", "wdel", "bs", "ldel", "t:c"} << 0 << true;
        QTest::newRow("two-byte") << QStringList{"t:жжж", "bs", "bs", "t:ё", "left", "del"} << 0 << true;
        QTest::newRow("save point") << QStringList{"t:ab", "save", "t:cd", "bs", "save", "bs"} << 0 << true;
        QTest::newRow("indent") << QStringList{"t:  ab", "enter", "t:cd", "bs", "enter", "t:{x}"} << 0 << true;
        QTest::newRow("after undo") << QStringList{"t:abc", "undo", "t:de", "bs", "undo", "t:f"} << 0 << true;
        // Left to itself, the control would join "c" to the step of "ab".
        QTest::newRow("typing on after undo") << QStringList{"t:ab", "bs", "undo", "t:cd", "undo", "t:e", "bs"} << 0 << true;
        QTest::newRow("deleting after undo")
            << QStringList{"t:abc", "left", "t:x", "undo", "t:y", "bs", "bs", "undo", "del", "redo", "t:z", "bs"} << 0 << true;
        QTest::newRow("after redo") << QStringList{"t:ab", "bs", "undo", "redo", "t:c", "undo", "undo", "redo", "bs", "t:d"} << 0 << true;
        QTest::newRow("after edit") << QStringList{"t:ab", "edit", "t:cd", "edit", "t:ef", "bs", "bs"} << 0 << true;
        QTest::newRow("enter") << QStringList{"t:ab", "enter", "t:cd", "enter", "enter", "t:e", "bs", "bs", "enter", "t:f"} << 0 << true;
        QTest::newRow("enter after moves and steps")
            << QStringList{"t:abc", "left", "enter", "t:x", "home", "enter", "right", "enter", "bs", "enter", "save",
                           "enter", "t:y", "undo", "enter", "edit", "enter", "t:  z", "enter", "undo", "redo", "enter"}
            << 0 << true;
        QTest::newRow("tab") << QStringList{"t:a", "tab", "t:b", "tab", "bs", "t:c", "enter", "tab", "t:d"} << 0 << true;
        QTest::newRow("overwrite") << QStringList{"t:abcd", "home", "ins", "t:xy", "bs", "t:z", "ins", "t:q", "enter"} << 0 << true;
        QTest::newRow("over a selection")
            << QStringList{"t:abcd", "sel", "t:xy", "sel", "sel", "bs", "t:z", "sel", "enter", "t:w", "sel", "del", "t:v",
                           "sel", "tab", "t:u"} << 0 << true;
        QTest::newRow("indented lines") << QStringList{"t:  ab", "enter", "enter", "t:c", "enter", "bs", "t:d", "tab", "enter", "t:e"} << 0 << true;
        // A column of carets, then typing, which the control gives to the main one alone.
        QTest::newRow("several carets") << QStringList{"t:abc", "enter", "t:def", "up", "rect", "t:XY", "bs", "t:Z", "right", "t:W"} << 0 << true;
        // (The rectangle kept from before makes "z" and "w" replace two characters.)
        QTest::newRow("several carets after typing and steps")
            << QStringList{"t:ab", "enter", "t:cd", "up", "rect", "t:x", "left", "rect", "t:y", "save", "up", "rect",
                           "t:z", "undo", "up", "rect", "t:w", "edit", "rect", "t:v", "enter", "t:u"} << 0 << false;
        QTest::newRow("column over text")
            << QStringList{"t:abcd", "enter", "t:efgh", "up", "rect", "rleft", "t:X", "t:Y", "rect", "rleft", "bs", "t:Z",
                           "up", "rect", "rleft", "rleft", "del", "t:W", "ins", "up", "rect", "t:V", "ins", "t:U"}
            << 0 << true;
        QTest::newRow("deleting at a column")
            << QStringList{"t:abc", "enter", "t:def", "enter", "t:ghi", "up", "up", "rect", "rect", "bs", "bs", "t:x",
                           "up", "up", "home", "rect", "rect", "del", "del", "t:y", "bs", "up", "rect", "sbs", "rleft",
                           "del", "bs"}
            << 0 << true;
        QTest::newRow("enter at a column")
            << QStringList{"t:ab", "enter", "t:cd", "up", "rect", "enter", "t:x", "up", "rect", "rleft", "enter", "t:y",
                           "save", "up", "rect", "enter", "up", "rect", "bs", "enter"}
            << 0 << true;
        QTest::newRow("enter at a column in a script")
            << QStringList{"t:f() {", "enter", "t:a", "enter", "t:b", "up", "rect", "enter", "t:{", "enter", "t:z", "up",
                           "rect", "rleft", "enter", "t:}"}
            << int(SourceEditor::SlotJavaScript) << false;
        QTest::newRow("word and line deletes at a column")
            << QStringList{"t:ab cd", "enter", "t:ef gh", "enter", "t:ij kl", "up", "up", "rect", "rect", "wbs", "t:x",
                           "up", "up", "rect", "rect", "wdel", "t:y", "up", "rect", "lbs", "t:z", "up", "rect", "ldel", "t:w",
                           "up", "rect", "lt", "ld", "t:v"}
            << 0 << true;
        QTest::newRow("word deletes at a column, then single ones")
            << QStringList{"t:ab cd", "enter", "t:ef gh", "up", "rect", "wbs", "bs", "bs", "t:x gh", "up", "home", "rect",
                           "wdel", "del", "del", "t:y", "up", "rect", "lbs", "bs"}
            << 0 << true;
        QTest::newRow("column onto a shorter line")
            << QStringList{"t:abcd", "enter", "t:e", "up", "right", "right", "right", "rect", "t:x", "t:y", "bs", "t:z",
                           "up", "rect", "t:w"} << 0 << true;
        QTest::newRow("several carets, block characters")
            << QStringList{"t:f() {", "enter", "t:a", "enter", "t:b", "up", "rect", "t:{", "t:}", "enter", "up", "rect",
                           "t:x", "t:}", "rect", "tab", "t:y"}
            << int(SourceEditor::SlotJavaScript) << true;
        QTest::newRow("script") << QStringList{"t:if (a) {", "enter", "t:b;", "enter", "t:}", "enter", "t:c", "sel",
                                               "t:{", "t:x", "enter", "t:}", "sel", "enter"}
                                << int(SourceEditor::SlotJavaScript) << true;
        QTest::newRow("block characters")
            << QStringList{"t:f() {", "enter", "t:a", "enter", "t:}", "left", "t:}", "enter", "t:{", "t:{", "bs", "home",
                           "t:{", "enter", "enter", "t:}", "save", "t:}", "undo", "t:{", "redo", "t:}", "edit", "t:}"}
            << int(SourceEditor::SlotJavaScript) << true;
        // Moving, copying and cutting lines and changing case: the control's undo groups.
        QTest::newRow("line commands")
            << QStringList{"t:ab", "enter", "t:cd", "lt", "t:x", "ld", "t:y", "lc", "bs", "t:z", "up",
                           "t:w", "sel", "lower", "upper", "t:v", "lt", "undo", "ld", "redo", "t:u"}
            << 0 << false;
        QTest::newRow("page") << QStringList{"t:<p>", "enter", "tab", "t:x", "enter", "t:y", "sel", "tab", "enter"}
                              << int(SourceEditor::SlotHtml) << true;
    }

    // Plays a key script on the editor and on a bare control set up alike, comparing the texts
    // after each step. Styled, both highlight the text after each step, as shown text is: the
    // control then indents lines by their styles too.
    static void playKeys(SourceEditor &e, QsciScintilla &ref, HighlighterSet &set, const QStringList &script,
                         int highlighter, bool styled)
    {
        if (highlighter) {
            e.setHighlighters(&set);
            e.setActiveHighlighter(highlighter);
            ref.setLexer(set.createLexer(highlighter, &ref));
        }
        ref.setUtf8(true);
        ref.setEolMode(QsciScintilla::EolUnix);
        ref.setAutoIndent(true);
        ref.setIndentationWidth(2);
        ref.setIndentationsUseTabs(false);
        QWidget *ours = e.scintilla();
        // The steps that are one key, given to both editors.
        const QHash<QString, QKeyCombination> keys{
            {u"bs"_s, Qt::Key_Backspace},
            {u"del"_s, Qt::Key_Delete},
            {u"left"_s, Qt::Key_Left},
            {u"right"_s, Qt::Key_Right},
            {u"up"_s, Qt::Key_Up},
            {u"home"_s, Qt::Key_Home},
            {u"enter"_s, Qt::Key_Return},
            {u"tab"_s, Qt::Key_Tab},
            {u"ins"_s, Qt::Key_Insert},
            {u"sel"_s, Qt::ShiftModifier | Qt::Key_Left},
            {u"rect"_s, Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Down},
            {u"rleft"_s, Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Left},
            {u"wbs"_s, Qt::ControlModifier | Qt::Key_Backspace},
            {u"wdel"_s, Qt::ControlModifier | Qt::Key_Delete},
            {u"lbs"_s, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backspace},
            {u"ldel"_s, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Delete},
            {u"sbs"_s, Qt::ShiftModifier | Qt::Key_Backspace},
            {u"lt"_s, Qt::ControlModifier | Qt::Key_T},
            {u"ld"_s, Qt::ControlModifier | Qt::Key_D},
            {u"lc"_s, Qt::ControlModifier | Qt::Key_L},
            {u"lower"_s, Qt::ControlModifier | Qt::Key_U},
            {u"upper"_s, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_U},
        };
        for (const QString &step : script) {
            if (step.startsWith(QLatin1String("t:"))) {
                // As a keyboard sends them: the key of a letter beyond ASCII is its capital.
                for (const QChar c : step.mid(2)) {
                    for (QWidget *w : {ours, static_cast<QWidget *>(&ref)})
                        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
                }
            } else if (keys.contains(step)) {
                const QKeyCombination k = keys.value(step);
                for (QWidget *w : {ours, static_cast<QWidget *>(&ref)})
                    QTest::keyClick(w, k.key(), k.keyboardModifiers());
            } else if (step == QLatin1String("save")) {
                e.setModified(false);
                ref.setModified(false);
            } else if (step == QLatin1String("undo") || step == QLatin1String("redo")) {
                // The editor closes the step where an undo or a redo stops, as an empty group does.
                const bool undo = step == QLatin1String("undo");
                const bool possible = undo ? ref.isUndoAvailable() : ref.isRedoAvailable();
                undo ? e.undo(1) : e.redo(1);
                undo ? ref.undo() : ref.redo();
                if (possible) {
                    ref.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
                    ref.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
                }
            } else if (step == QLatin1String("edit")) {
                e.replaceSelection(QStringLiteral("<>"), SourceEditor::UndoTemplate);
                ref.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
                ref.replaceSelectedText(QStringLiteral("<>"));
                ref.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
            } else {
                QFAIL(qPrintable(u"no such step: "_s + step));
            }
            QCOMPARE(e.text(), ref.text());
            if (styled) {
                e.scintilla()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
                ref.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
            }
        }
    }

    void keyRunsUndoAsTheControlDoes()
    {
        QFETCH(QStringList, script);
        QFETCH(int, highlighter);
        QFETCH(bool, kindsByLength);
        if (!kindsByLength)
            QSKIP("the steps' kinds are not told by the text's length (keyStepsFollowTheControl)");
        HighlighterSet set;
        SourceEditor e;
        QsciScintilla ref;
        playKeys(e, ref, set, script, highlighter, false);
        QVERIFY(!QTest::currentTestFailed());
        // The kind of a step follows from what undoing it does to the text.
        auto kindOf = [](const QString &from, const QString &to) {
            if (from.count(QLatin1String("<>")) != to.count(QLatin1String("<>")))
                return int(SourceEditor::UndoTemplate);
            // Typing over text keeps its length.
            return int(to.size() <= from.size() ? SourceEditor::UndoTyping : SourceEditor::UndoDeleting);
        };
        // The control's steps first, for their number: a run of steps of one kind is as long in the
        // editor's list.
        QList<int> kinds;
        while (ref.isUndoAvailable()) {
            const QString before = ref.text();
            ref.undo();
            kinds.append(kindOf(before, ref.text()));
        }
        while (ref.isRedoAvailable())
            ref.redo();
        QCOMPARE(ref.text(), e.text());
        const auto runFrom = [&kinds](qsizetype i) {
            int n = 0;
            while (i + n < kinds.size() && kinds[i + n] == kinds[i])
                ++n;
            return n;
        };
        QList<QString> undone;
        while (ref.isUndoAvailable()) {
            const QString before = ref.text();
            ref.undo();
            QVERIFY(e.canUndo());
            QCOMPARE(e.nextUndoKind(), kindOf(before, ref.text()));
            QCOMPARE(e.undoRunLength(), runFrom(undone.size()));
            e.undo(1);
            QCOMPARE(e.text(), ref.text());
            undone.append(before);
        }
        QVERIFY(!e.canUndo());
        while (ref.isRedoAvailable()) {
            ref.redo();
            QCOMPARE(e.nextRedoKind(), kindOf(ref.text(), e.text()));
            e.redo(1);
            QCOMPARE(e.text(), ref.text());
            QCOMPARE(e.text(), undone.takeLast());
        }
        QVERIFY(!e.canRedo());
        QVERIFY(undone.isEmpty());
    }

    // The editor's steps begin where the control's do, whatever their kinds: also with the text
    // highlighted, where the control indents a line again after a block character (and the editor
    // calls such an indent part of the key's typing, where the text's length would say deleting).
    void keyStepsFollowTheControl_data() { keyRunsUndoAsTheControlDoes_data(); }
    void keyStepsFollowTheControl()
    {
        QFETCH(QStringList, script);
        QFETCH(int, highlighter);
        HighlighterSet set;
        SourceEditor e;
        QsciScintilla ref;
        playKeys(e, ref, set, script, highlighter, highlighter != 0);
        QVERIFY(!QTest::currentTestFailed());
        QStringList refSteps;
        while (ref.isUndoAvailable()) {
            ref.undo();
            refSteps.append(ref.text());
        }
        QStringList steps;
        for (int run = e.undoRunLength(); run > 0 && e.canUndo(); run = e.undoRunLength()) {
            for (int i = 0; i < run; ++i) {
                e.undo(1);
                steps.append(e.text());
            }
        }
        QCOMPARE(steps, refSteps);
        QVERIFY(!e.canUndo());
    }

    // The control counts the characters from the start of the text for every change it reports as
    // made (the cost of a key in the middle of a large page): keys report so only the changes that
    // start an undo step.
    void keysReportOnlyTheStepsTheyStart()
    {
        SourceEditor e;
        e.setText(QStringLiteral("<p>\n"));
        e.setSelStart(e.length());
        int reported = 0;
        int starts = 0;
        QObject::connect(e.scintilla(), &QsciScintillaBase::SCN_MODIFIED, &e, [&](int, int type) {
            if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)) {
                ++reported;
                starts += (type & QsciScintillaBase::SC_STARTACTION) ? 1 : 0;
            }
        });
        // One step: the first key starts it (a new text starts one), Enter with nothing to indent
        // and the keys after it join.
        for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C, Qt::Key_Return, Qt::Key_D})
            QTest::keyClick(e.scintilla(), k);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\nd"));
        // Deleting a word is one deletion, known as Backspace's is.
        QTest::keyClick(e.scintilla(), Qt::Key_Backspace, Qt::ControlModifier);
        QTest::keyClick(e.scintilla(), Qt::Key_D);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\nd"));
        QCOMPARE(reported, 0);
        // Backspace and the keys after it follow the rule; Tab is an undo group, a step of its own,
        // and so is the key after it, like the key after a save point or a paste.
        for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_E, Qt::Key_Tab, Qt::Key_F})
            QTest::keyClick(e.scintilla(), k);
        e.setModified(false);
        QTest::keyClick(e.scintilla(), Qt::Key_G);
        e.replaceSelection(QStringLiteral("<>"), SourceEditor::UndoTemplate);
        QTest::keyClick(e.scintilla(), Qt::Key_H);
        QCOMPARE(reported, 0);
        // Each of them undone as a step of its own: H, the insert, G, F and Tab.
        e.undo(4);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne       "));
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne"));
        // Keys typed after an undo or a redo are a step of their own, which needs no report.
        e.setSelStart(e.length());
        for (Qt::Key k : {Qt::Key_X, Qt::Key_Y})
            QTest::keyClick(e.scintilla(), k);
        e.undo(1);
        e.redo(1);
        QTest::keyClick(e.scintilla(), Qt::Key_Z);
        QCOMPARE(reported, 0);
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\nexy"));
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne"));
        // Enter's line break follows the rule of a typed character; the new line's indent is a
        // step of its own, and so is the key after it.
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Space, Qt::Key_I, Qt::Key_Return, Qt::Key_J})
            QTest::keyClick(e.scintilla(), k);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne\n  i\n  j"));
        QCOMPARE(reported, 0);
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne\n  i\n  "));
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne\n  i\n"));
        // A character typed with a column of carets goes to the main caret alone, by the rule of a
        // typed character; Enter after it joins it.
        const auto atColumn = [&e](Qt::Key k) {
            QTest::keyClick(e.scintilla(), Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
            QTest::keyClick(e.scintilla(), k);
        };
        e.setSelStart(4);
        atColumn(Qt::Key_K);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nkc\ne\n  i\n"));
        QTest::keyClick(e.scintilla(), Qt::Key_Escape);
        QTest::keyClick(e.scintilla(), Qt::Key_Return);
        QCOMPARE(reported, 0);
        e.undo(1);
        QCOMPARE(e.text(), QStringLiteral("<p>\nab\nc\ne\n  i\n"));
        // Backspace at every caret is one undo group of the control's, and Enter goes to the main one.
        // Other edits at several carets report the start of their step, the one count they pay: Tab
        // here, which indents the column's lines.
        e.setSelStart(5);
        atColumn(Qt::Key_Backspace);
        QCOMPARE(e.text(), QStringLiteral("<p>\nb\n\ne\n  i\n"));
        atColumn(Qt::Key_Return);
        QCOMPARE(e.text(), QStringLiteral("<p>\nb\n\n\ne\n  i\n"));
        QCOMPARE(reported, 0);
        atColumn(Qt::Key_Tab);
        QCOMPARE(e.text(), QStringLiteral("<p>\n  b\n  \n  \n  e\n  i\n"));
        QCOMPARE(reported, 1);
        QCOMPARE(starts, 1);
    }

    void runLengthsGroupStepsOfOneKind()
    {
        SourceEditor e;
        e.replaceSelection(QStringLiteral("a"), SourceEditor::UndoPasting);
        e.replaceSelection(QStringLiteral("b"), SourceEditor::UndoPasting);
        e.replaceSelection(QStringLiteral("c"), SourceEditor::UndoTemplate);
        QCOMPARE(e.undoRunLength(), 1);
        e.undo(1);
        QCOMPARE(e.undoRunLength(), 2);
        QCOMPARE(e.redoRunLength(), 1);
        e.undo(e.undoRunLength());
        QCOMPARE(e.text(), QString());
        QCOMPARE(e.redoRunLength(), 2);
    }

    void commandsAndTheirHook()
    {
        SourceEditor e;
        e.setIndentStep(2);
        e.setText(QStringLiteral("one\ntwo\nthree"));
        QList<int> seen;
        bool cancel = true;
        e.setCommandHook([&](int code) {
            seen << code;
            return cancel;
        });
        QVERIFY(!e.executeCommand(SourceEditor::CmdDeleteLine));
        QCOMPARE(e.lineCount(), 3);
        cancel = false;
        e.setSelection(0, 6); // "one\ntw": two lines
        QVERIFY(e.executeCommand(SourceEditor::CmdIndent));
        QCOMPARE(e.text(), QStringLiteral("  one\n  two\nthree"));
        QVERIFY(e.executeCommand(SourceEditor::CmdUndent));
        QCOMPARE(e.text(), QStringLiteral("one\ntwo\nthree"));
        e.setCaretPosition(2, 1);
        QVERIFY(e.executeCommand(SourceEditor::CmdDeleteLine));
        QCOMPARE(e.text(), QStringLiteral("one\nthree"));
        QVERIFY(e.executeCommand(SourceEditor::CmdUndo));
        QCOMPARE(e.text(), QStringLiteral("one\ntwo\nthree"));
        QVERIFY(e.executeCommand(SourceEditor::CmdRedo));
        QCOMPARE(e.text(), QStringLiteral("one\nthree"));
        QCOMPARE(seen, (QList<int>{40, 17, 18, 40, 41, 42}));
    }

    void keepUndoOnSave()
    {
        QTemporaryDir dir;
        SourceEditor e;
        e.setText(QStringLiteral("x"));
        e.setKeepUndoOnSave(true);
        QVERIFY(e.saveToFile(dir.filePath(QStringLiteral("k.txt"))));
        QVERIFY(!e.modified());
        QVERIFY(e.canUndo());
        e.setKeepUndoOnSave(false);
        e.replaceSelection(QStringLiteral("y"));
        QVERIFY(e.modified());
        QVERIFY(e.saveToFile(dir.filePath(QStringLiteral("k.txt"))));
        QVERIFY(!e.canUndo());
    }

    void bookmarksFollowTheirLine()
    {
        SourceEditor e;
        e.setText(QStringLiteral("a\nb\nc\nd"));
        QVERIFY(!e.bookmarkSet(3));
        e.setCaretPosition(3, 1);
        e.setBookmark(3);
        QVERIFY(e.bookmarkSet(3));
        e.setSelStart(0);
        e.replaceSelection(QStringLiteral("new\n"));
        e.setCaretPosition(1, 1);
        e.gotoBookmark(3);
        QCOMPARE(e.caretLine(), 4);
        e.gotoBookmark(5); // not set: nothing happens
        QCOMPARE(e.caretLine(), 4);
        e.setCaretPosition(1, 1);
        e.setBookmark(3); // setting again moves it
        e.setCaretPosition(2, 1);
        e.gotoBookmark(3);
        QCOMPARE(e.caretLine(), 1);
    }

    void lineMarksToggle()
    {
        SourceEditor e;
        e.setText(QStringLiteral("a\nb"));
        const QColor red(Qt::red), blue(Qt::blue);
        e.toggleLineMark(2, red);
        e.toggleLineMark(2, blue);
        QVERIFY(e.hasLineMark(2, red));
        QVERIFY(e.hasLineMark(2, blue));
        QVERIFY(!e.hasLineMark(1, red));
        e.toggleLineMark(2, red);
        QVERIFY(!e.hasLineMark(2, red));
        QVERIFY(e.hasLineMark(2, blue));
    }

    // A mark is seen: the line is painted in its colour, and no longer once it is taken off.
    void lineMarkPaintsTheLine()
    {
        SourceEditor e;
        e.resize(300, 120);
        e.setText(QStringLiteral("a\nb\nc"));
        const QColor mark(0x9F, 0xC0, 0xEF);
        auto painted = [&] {
            const QImage shot = e.grab().toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += shot.pixelColor(x, y) == mark;
            return count;
        };
        QCOMPARE(painted(), 0);
        e.toggleLineMark(2, mark, Qt::black);
        QVERIFY(painted() > 1000);
        e.toggleLineMark(2, mark, Qt::black);
        QCOMPARE(painted(), 0);
    }

    void tokenIsTheRunOfOneStyle()
    {
        HighlighterSet set;
        SourceEditor e;
        e.setHighlighters(&set);
        e.setText(QStringLiteral("<p>Текст</p>\n<table border=1>"));
        const SourceEditor::Token tag = e.tokenAt(e.text().indexOf(QStringLiteral("table")) + 2);
        QCOMPARE(tag.text, QStringLiteral("<table"));
        QCOMPARE(tag.start, e.text().indexOf(QStringLiteral("<table")));
        QCOMPARE(e.tokenAt(4).text, QStringLiteral("Текст"));
        QCOMPARE(e.tokenAt(-1).start, -1);
    }

    void optionsAndModes()
    {
        SourceEditor e;
        e.setWordWrap(true);
        QVERIFY(e.wordWrap());
        e.setShowAllChars(true);
        QVERIFY(e.showAllChars());
        e.setIndentStep(4);
        QCOMPARE(e.indentStep(), 4);
        e.setOverwriteMode(true);
        QVERIFY(e.overwriteMode());
        e.setActiveHighlighter(2);
        QCOMPARE(e.activeHighlighter(), 2);
        e.setActiveHighlighter(7);
        QCOMPARE(e.activeHighlighter(), 2);
    }

    // A double click and Ctrl+J take their word from the line the control has at that place (a
    // lone carriage return ends a line there too), and read nothing else.
    void wordsComeFromTheirOwnLine()
    {
        SourceEditor e;
        e.setWordCharTest([](QChar c) { return c.isLetterOrNumber(); });
        e.setText(QStringLiteral("a\rb\nслово два tb"));
        e.resize(500, 200);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QsciScintilla *sci = e.scintilla();
        const long inWord = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2) + 14; // inside "два"
        const QPoint at(int(sci->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, inWord)),
                        int(sci->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, inWord)) + 3);
        QTest::mouseDClick(sci->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(e.selText(), QStringLiteral("два"));

        HighlighterSet set;
        set.data(SourceEditor::SlotHtml).templates = {{QStringLiteral("tb"), QString(), QStringLiteral("<b>|</b>")}};
        e.setHighlighters(&set);
        e.setSelStart(e.length());
        QVERIFY(e.expandCodeTemplate());
        QCOMPARE(e.text(), QStringLiteral("a\rb\nслово два <b></b>"));
        QCOMPARE(e.selStart(), e.length() - 4);
    }

    // A highlighter made anew styles the whole text again; asking for the one in use keeps it,
    // except after the notes highlighter, which is no slot's.
    void askingForTheActiveHighlighterKeepsIt()
    {
        HighlighterSet set;
        SourceEditor e;
        e.setHighlighters(&set);
        e.setText(QStringLiteral("<p>text</p>"));
        QsciLexer *html = e.scintilla()->lexer();
        QVERIFY(html);
        e.setActiveHighlighter(SourceEditor::SlotHtml);
        QVERIFY(e.scintilla()->lexer() == html);
        e.setActiveHighlighter(SourceEditor::SlotJavaScript);
        QsciLexer *script = e.scintilla()->lexer();
        QVERIFY(script && script != html);
        const QByteArray scriptKind = script->metaObject()->className();
        e.setNotesHighlighter();
        QVERIFY(e.scintilla()->lexer() != script);
        e.setActiveHighlighter(SourceEditor::SlotJavaScript);
        QCOMPARE(QByteArray(e.scintilla()->lexer()->metaObject()->className()), scriptKind);
    }

    // Changing the highlighter of a wrapped text unwraps it for the change (the control would wrap
    // everything at once); the wrap and the line at the top come back.
    void highlighterChangeKeepsWrapAndTopLine()
    {
        HighlighterSet set;
        SourceEditor e;
        e.setHighlighters(&set);
        QStringList lines;
        for (int i = 0; i < 400; ++i)
            lines << QStringLiteral("<p>строка %1 %2</p>").arg(i).arg(QString(300, u'x'));
        e.setText(lines.join(u'\n'));
        e.resize(400, 300);
        e.show();
        e.setWordWrap(true);
        e.setTopLine(200);
        const int top = e.topLine();
        e.setActiveHighlighter(SourceEditor::SlotJavaScript);
        QVERIFY(e.wordWrap());
        QCOMPARE(e.topLine(), top);
        emit set.changed();
        QVERIFY(e.wordWrap());
        QCOMPARE(e.topLine(), top);
    }

    // A jump to the end of a large page shows it before everything above is highlighted; the
    // highlighting reaches the shown lines while the editor is idle, the same as done at once.
    void farJumpShowsFirstAndHighlightsWhileIdle()
    {
        HighlighterSet set;
        SourceEditor e;
        e.setHighlighters(&set);
        e.resize(400, 300);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.setText(QStringLiteral("<p class=\"t\">строка <b>текста</b></p>\n").repeated(200000) + QStringLiteral("<!-- x -->"));
        const auto send = [&](unsigned msg, long w = 0) { return e.scintilla()->SendScintilla(msg, w); };
        const long length = send(QsciScintillaBase::SCI_GETLENGTH);
        e.setCaretPosition(e.lineCount(), 3);
        e.viewport()->repaint();
        QVERIFY(send(QsciScintillaBase::SCI_GETENDSTYLED) < length / 2);
        QTRY_VERIFY(send(QsciScintillaBase::SCI_GETENDSTYLED) == length);
        const long shown = send(QsciScintillaBase::SCI_GETSTYLEAT, length - 3);
        send(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        e.scintilla()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        QCOMPARE(send(QsciScintillaBase::SCI_GETSTYLEAT, length - 3), shown);
    }

    // A key that the control indents by the highlighting (Enter, a block character) indents alike
    // right after a far jump, before the highlighting has reached the place while idle.
    void indentRightAfterAFarJump()
    {
        HighlighterSet set;
        const QString text = QStringLiteral("/* a \"comment\" */ var s = 'строка';\n").repeated(200000) +
                             QStringLiteral("function f() {");
        QStringList typed;
        for (bool jumped : {false, true}) {
            SourceEditor e;
            e.setHighlighters(&set);
            e.setActiveHighlighter(SourceEditor::SlotJavaScript);
            e.resize(400, 300);
            e.show();
            QVERIFY(QTest::qWaitForWindowExposed(&e));
            e.setText(text);
            if (!jumped)
                e.scintilla()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
            e.setSelStart(e.length());
            e.viewport()->repaint();
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_X, Qt::Key_Return, Qt::Key_BraceRight})
                QTest::keyClick(e.scintilla(), k);
            typed.append(e.text().mid(text.size()));
        }
        QCOMPARE(typed.first(), QStringLiteral("\n  x\n}"));
        QCOMPARE(typed.last(), typed.first());
    }

    // Going to a place in a long line highlights that line first (the control measures it far
    // faster so); the highlighting is the one the control gives the whole text, however far it had
    // got before.
    void longLineIsHighlightedBeforeItIsShown()
    {
        HighlighterSet set;
        const QString text = QStringLiteral("<p title=\"a\nb\">x</p>\n<script>\n") +
                             QStringLiteral("var s='<b>';if(s){f(1,\"two\")}").repeated(2000) +
                             QStringLiteral("\n</script>\n");
        const auto styles = [](SourceEditor &e, long from, long to) {
            QByteArray out;
            for (long pos = from; pos < to; ++pos)
                out += char(e.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
            return out;
        };
        SourceEditor whole;
        whole.setHighlighters(&set);
        whole.setText(text);
        whole.scintilla()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        const long lineStart = whole.scintilla()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 3);
        const long lineEnd = whole.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 3);
        const QByteArray expected = styles(whole, 0, lineEnd);

        const std::pair<const char *, std::function<void(SourceEditor &)>> moves[] = {
            {"caret", [](SourceEditor &e) { e.setCaretPosition(4, 60001); }},
            {"selection", [&](SourceEditor &e) { e.setSelection(int(e.text().indexOf(u"var")) + 5000, 3); }},
        };
        for (const auto &[name, move] : moves) {
            // Highlighting stopped inside the attribute that spans two lines.
            for (const long stoppedAt : {0L, 12L}) {
                SourceEditor e;
                e.setHighlighters(&set);
                e.setText(text);
                if (stoppedAt)
                    e.scintilla()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, stoppedAt);
                move(e);
                QVERIFY2(e.scintilla()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) >= lineEnd, name);
                QVERIFY2(styles(e, 0, lineEnd) == expected, name);
                QCOMPARE(e.caretLine(), 4);
            }
        }
        QVERIFY(lineEnd - lineStart > 16 * 1024);
    }
};

QTEST_MAIN(TestSourceEditor)
#include "tst_sourceeditor.moc"
