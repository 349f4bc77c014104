/*
 * Tests InsTager::wrap, which turns an HTML snippet and the editor's selected text into the text
 * to insert plus a caret offset, and InsTager::insert, which applies that result to a
 * SourceEditor. The data rows cover paired tags wrapping the selection, single tags that replace
 * or precede it depending on singleReplaces, line-end normalisation and an empty snippet. The
 * editor test then checks where the text lands on the caret's line, that the edit is one undo
 * step, and that an empty snippet leaves both text and selection alone.
 */
#include "InsTager.h"
#include "SourceEditor.h"

#include <QTest>

class TestInsTager : public QObject
{
    Q_OBJECT

private slots:
    void wrap_data()
    {
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<bool>("singleReplaces");
        QTest::addColumn<QString>("selection");
        // A caret of -1 means no caret position is returned; otherwise it is an offset into text,
        // e.g. 3 for "<i></i>" sits just after "<i>".
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("text");
        QTest::addRow("pair around the selection") << "<b></b>" << true << "word" << -1 << "<b>word</b>";
        QTest::addRow("pair without selection: caret between") << "<i></i>" << true << "" << 3 << "<i></i>";
        QTest::addRow("pair ignores the single-tag option") << "<b></b>" << false << "x" << -1 << "<b>x</b>";
        // The split comes after the first '>': "<a href=\"x\">" is 12 characters, so caret 12 sits
        // before "go" and everything after it, "<br>" included, follows the caret.
        QTest::addRow("pair split after the first >")
            << "<a href=\"x\">go</a><br>" << true << "" << 12 << "<a href=\"x\">go</a><br>";
        QTest::addRow("single tag replaces") << "<br>" << true << "x" << -1 << "<br>";
        QTest::addRow("single tag goes in front") << "<br>" << false << "x" << -1 << "<br>x";
        QTest::addRow("alignment tag is a single tag")
            << "<p align=\"center\">" << false << "t" << -1 << "<p align=\"center\">t";
        // A '>' without a tag pair does not make a pair, so the snippet replaces the selection
        // just as a single tag does.
        QTest::addRow("text with > but no pair") << "a > b" << true << "sel" << -1 << "a > b";
        QTest::addRow("symbol at the caret") << "&auml;" << false << "" << -1 << "&auml;";
        // After normalisation, caret 4 falls just after "<ul>", before the first "\n".
        QTest::addRow("CR LF and CR become LF")
            << "<ul>\r\n<li></li>\r</ul>" << true << "" << 4 << "<ul>\n<li></li>\n</ul>";
        QTest::addRow("empty snippet keeps the selection") << "" << true << "kept" << -1 << "kept";
    }

    void wrap()
    {
        QFETCH(QString, snippet);
        QFETCH(bool, singleReplaces);
        QFETCH(QString, selection);
        QFETCH(int, caret);
        QFETCH(QString, text);
        // wrap is called statically and returns both the text and the caret in one Result.
        const InsTager::Result result = InsTager::wrap(snippet, selection, singleReplaces);
        QCOMPARE(result.text, text);
        QCOMPARE(result.caret, caret);
    }

    // The editor gets one template step and the caret between the tags, on the caret's line.
    void insertIntoEditor()
    {
        SourceEditor editor;
        editor.setText(QStringLiteral("first\nab cd\n"));
        editor.setCaretPosition(2, 3);
        InsTager::insert(editor, QStringLiteral("<i></i>"), true);
        QCOMPARE(editor.text(), QStringLiteral("first\nab<i></i> cd\n"));
        QCOMPARE(editor.caretLine(), 2);
        QCOMPARE(editor.caretColumn(), 6);
        QCOMPARE(editor.nextUndoKind(), int(SourceEditor::UndoTemplate));

        // Offsets 0 to 5 select "first" on the first line.
        editor.setSelection(0, 5);
        InsTager::insert(editor, QStringLiteral("<b></b>"), true);
        QCOMPARE(editor.text(), QStringLiteral("<b>first</b>\nab<i></i> cd\n"));
        // A single undo removes the whole wrap, tags and all.
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("first\nab<i></i> cd\n"));

        editor.setSelection(0, 5);
        // With an empty snippet nothing changes, and the selection survives.
        InsTager::insert(editor, QString(), true);
        QCOMPARE(editor.text(), QStringLiteral("first\nab<i></i> cd\n"));
        QCOMPARE(editor.selText(), QStringLiteral("first"));
    }
};

QTEST_MAIN(TestInsTager)
#include "tst_instager.moc"
