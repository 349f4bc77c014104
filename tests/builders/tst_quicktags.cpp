/*
 * Tests the quick-tag table and its text builders: snippets chosen by entry number and shaped by
 * two options, plus comments, links, dated comments, line-ending normalisation and table grids.
 * InsTager::wrap is run on snippets to show how a single tag and a pair meet a selection. The
 * caret-move cases run each insertion through CaretMoves::insert in a real SourceEditor. They take
 * the caret and selection from markers in the input text, then check where the caret ends up, that
 * the insertion is one template undo step, and that undo restores the text.
 */
#include "CaretMoves.h"
#include "InsTager.h"
#include "QuickTags.h"
#include "ScriptSnippets.h"
#include "SourceEditor.h"

#include <QTest>

using CaretMoves::Insertion;
// Registered so Insertion can serve as a data column fetched with QFETCH.
Q_DECLARE_METATYPE(Insertion)

namespace {

// Builds options with just the two flags set; every other member keeps its default.
QuickTags::Options options(bool closingParagraph, bool alignDiv)
{
    QuickTags::Options o;
    o.closingParagraph = closingParagraph;
    o.alignDiv = alignDiv;
    return o;
}

// Searches the statements and then the dialogs by caption and returns the first match; an unknown
// caption yields a default-constructed Insertion.
Insertion statement(const QString &caption)
{
    for (const ScriptSnippets::Named &s : ScriptSnippets::statements() + ScriptSnippets::dialogs())
        if (s.caption == caption)
            return s.insertion;
    return {};
}

} // namespace

class TestQuickTags : public QObject
{
    Q_OBJECT

private slots:
    void snippet_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("closingParagraph");
        QTest::addColumn<bool>("alignDiv");
        QTest::addColumn<QString>("snippet");
        // alignDiv picks the tag: with it the result is a div pair whatever closingParagraph says,
        // without it a p tag closed only when closingParagraph is set. Numbers 6 to 9 give left,
        // center, right and justify.
        QTest::addRow("div alignment is a pair") << 7 << false << true << "<div align=\"center\"></div>";
        QTest::addRow("div closes whatever the paragraph option")
            << 6 << true << true << "<div align=\"left\"></div>";
        QTest::addRow("p alignment without closing tag") << 7 << false << false << "<p align=\"center\">";
        QTest::addRow("p alignment with closing tag") << 9 << true << false << "<p align=\"justify\"></p>";
        QTest::addRow("p alignment right") << 8 << false << false << "<p align=\"right\">";
        // Paragraph 10 ignores alignDiv and follows only closingParagraph.
        QTest::addRow("paragraph single") << 10 << false << true << "<p>";
        QTest::addRow("paragraph pair") << 10 << true << true << "<p></p>";
        QTest::addRow("image") << 17 << false << true
                               << "<img src=\"\" width=\"\" height=\"\" alt=\"\" border=\"\">";
        QTest::addRow("submit keeps its Russian value")
            << 37 << false << true << "<input type=\"submit\" value=\"Добавить\">";
        QTest::addRow("menu-only strike") << 47 << false << true << "<s></s>";
        QTest::addRow("menu-only center") << 48 << false << true << "<center></center>";
        // Entries that run an action of their own and numbers missing from the table both give an
        // empty snippet.
        QTest::addRow("own action has no snippet") << 22 << false << true << "";
        QTest::addRow("unknown number") << 99 << false << true << "";
    }

    void snippet()
    {
        QFETCH(int, number);
        QFETCH(bool, closingParagraph);
        QFETCH(bool, alignDiv);
        QFETCH(QString, snippet);
        QCOMPARE(QuickTags::snippet(number, options(closingParagraph, alignDiv)), snippet);
    }

    // Every menu item and button has its caption and, where it is not an action of its own, a snippet.
    void tableIsComplete()
    {
        // The snippet is empty, even with default options, for exactly these numbers, and
        // non-empty for every other entry.
        const QList<int> ownActions = {14, 18, 22, 23, 45};
        for (const QuickTags::Entry &e : QuickTags::entries()) {
            QVERIFY2(!e.hint.isEmpty() || !e.caption.isEmpty(), qPrintable(QString::number(e.number)));
            QCOMPARE(QuickTags::snippet(e.number, {}).isEmpty(), ownActions.contains(e.number));
        }
        for (int number : QuickTags::menuOrder())
            QVERIFY(!QuickTags::entry(number)->caption.isEmpty());
        QCOMPARE(QuickTags::entry(11)->shortcut, QStringLiteral("Ctrl+Alt+B"));
    }

    // A single alignment tag follows the single-tag rule; a div alignment wraps.
    void alignmentMeetsSelection()
    {
        // With alignDiv off, 7 gives a lone p tag: the false flag keeps the selection after it,
        // and true replaces the selection.
        const QString p = QuickTags::snippet(7, options(false, false));
        QCOMPARE(InsTager::wrap(p, QStringLiteral("t"), false).text, QStringLiteral("<p align=\"center\">t"));
        QCOMPARE(InsTager::wrap(p, QStringLiteral("t"), true).text, QStringLiteral("<p align=\"center\">"));
        const QString div = QuickTags::snippet(7, options(false, true));
        // The div pair wraps the selection even though the flag is true.
        QCOMPARE(InsTager::wrap(div, QStringLiteral("t"), true).text,
                 QStringLiteral("<div align=\"center\">t</div>"));
    }

    void commentAndLink()
    {
        QCOMPARE(QuickTags::comment(QStringLiteral("old")), QStringLiteral("<!-- old -->"));
        // An empty comment still keeps both inner blanks.
        QCOMPARE(QuickTags::comment(QString()), QStringLiteral("<!--  -->"));
        QCOMPARE(QuickTags::link(true, QStringLiteral(" target=\"_top\"")),
                 QStringLiteral("<a href=\"http://\" target=\"_top\"></a>"));
        QCOMPARE(QuickTags::link(false, QString()), QStringLiteral("<a href=\"\"></a>"));
        // A pair tag wraps the selection even with the replacing flag set.
        QCOMPARE(InsTager::wrap(QuickTags::link(false, QString()), QStringLiteral("here"), true).text,
                 QStringLiteral("<a href=\"\">here</a>"));
    }

    void specialCommentAndFileLines()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(7, 4, 59));
        // The date is written day.month.year and the time in 24-hour form with the given
        // separator. Seconds are dropped, so 07:04:59 shows as 07:04, and thirteen hours later as
        // 20.04.
        QCOMPARE(QuickTags::specialComment(when, QStringLiteral(":")),
                 QStringLiteral("<!-- Комментарий вставлен 05.03.2024 07:04 -->"));
        QCOMPARE(QuickTags::specialComment(when.addSecs(13 * 3600), QStringLiteral(".")),
                 QStringLiteral("<!-- Комментарий вставлен 05.03.2024 20.04 -->"));

        // CRLF, lone CR and LF all become LF, and one final line break is removed: "a\r\n\r\n"
        // keeps the blank line's break and gives "a\n".
        QCOMPARE(QuickTags::fileLines(QStringLiteral("a\r\nb\rc\nd\r\n")), QStringLiteral("a\nb\nc\nd"));
        QCOMPARE(QuickTags::fileLines(QStringLiteral("a\r\n\r\n")), QStringLiteral("a\n"));
        QCOMPARE(QuickTags::fileLines(QStringLiteral("last")), QStringLiteral("last"));
        QCOMPARE(QuickTags::fileLines(QString()), QString());
    }

    void tableGrid_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("text");
        // Each row and each cell starts with CRLF and a fixed indent, and every cell holds a
        // non-breaking space.
        const QString head =
            QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">");
        const QString cell = QStringLiteral("\r\n   <td>&nbsp;</td>");
        const QString row3 = QStringLiteral("\r\n <tr>") + cell + cell + cell + QStringLiteral("\r\n </tr>");
        QTest::addRow("2 rows, 3 columns") << 2 << 3 << head + row3 + row3 + QStringLiteral("\r\n</table>");
        QTest::addRow("1 x 1") << 1 << 1
                               << head + QStringLiteral("\r\n <tr>") + cell +
                                      QStringLiteral("\r\n </tr>\r\n</table>");
        // Zero rows is raised to one, so sizes are clamped to the grid. The 11 x 11 check below
        // shows the upper bound is 10 x 10, which is 100 cells.
        QTest::addRow("outside the grid is limited to it")
            << 0 << 3 << head + row3 + QStringLiteral("\r\n</table>");
    }

    void tableGrid()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, text);
        QCOMPARE(QuickTags::tableGrid(rows, columns), text);
        QCOMPARE(QuickTags::tableGrid(11, 11).count(QStringLiteral("<td>")), 100);
    }

    // Insertions with their caret moves, in a real editor: before holds the document with [ ] around
    // the selection (or | for the caret), after the result with | for the caret.
    void caretMoves_data()
    {
        // singleReplaces tells whether a single insertion replaces the selection or keeps it after
        // itself; the standard table replaces it either way.
        QTest::addColumn<Insertion>("insertion");
        QTest::addColumn<bool>("singleReplaces");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addRow("standard table: inside the cell")
            << QuickTags::standardTable() << true << "|"
            << "<table width=\"\" border=\"\" cellspacing=\"\" cellpadding=\"\">\n <tr>\n  <td>|</td>\n "
               "</tr>\n</table>";
        QTest::addRow("standard table replaces the selection, even without the option")
            << QuickTags::standardTable() << false << "[x]"
            << "<table width=\"\" border=\"\" cellspacing=\"\" cellpadding=\"\">\n <tr>\n  <td>|</td>\n "
               "</tr>\n</table>";
        QTest::addRow("fieldset: inside the legend") << QuickTags::fieldset() << true << "|end"
                                                     << "<fieldset>\n <legend>|</legend>\n</fieldset>\nend";
        QTest::addRow("script block: on its empty line")
            << ScriptSnippets::javaScriptBlock() << true << "|"
            << "<script language=\"JavaScript\" type=\"text/javascript\">\n<!--\n|\n//-->\n</script>";
        QTest::addRow("VBScript block before a kept selection")
            << ScriptSnippets::vbScriptBlock() << false << "[x]"
            << "<script language=\"VBScript\" type=\"text/vbscript\">\n<!--\n|\n//-->\n</script>x";
        QTest::addRow("function: between the parentheses")
            << ScriptSnippets::functionTemplate() << true << "|"
            << "function (|)\n{\n\n}";
        QTest::addRow("document.write: between the quotes")
            << ScriptSnippets::documentWrite() << true << "a|b"
            << "adocument.write('|')b";
        QTest::addRow("prompt: first pair of quotes") << statement("Prompt") << true << "|"
                                                      << "prompt(\"|\", \"\")";
        QTest::addRow("if") << statement("if") << true << "|"
                            << "if (|) {\n\n}";
        // The caret goes back up to the first line of the multi-line snippet and into its
        // parentheses.
        QTest::addRow("elseif: six lines up") << statement("elseif") << true << "|"
                                              << "if (|) {\n\n\t} elseif () {\n\n\t} else {\n\n}";
        QTest::addRow("switch: five lines up")
            << statement("switch") << true << "[old]"
            << "switch (|) {\n\tcase : { }\n\tcase : { }\n\tcase : { }\n\tdefault : { }\n}";
        // The caret lands on the empty middle line, at a column clipped to that line's length.
        QTest::addRow("do...while: one line up, column kept within the line")
            << statement("do...while") << true << "|"
            << "do () {\n|\n} while()";
        QTest::addRow("declare single before a kept selection: inside its own parentheses")
            << statement("declare single") << false << "[x]"
            << "declare (|)x";
        // Text before the caret on the same line does not shift the target, because columns are
        // counted from where the snippet starts.
        QTest::addRow("while after text on the line: columns count from the snippet")
            << statement("while") << true << "  x = 1; |"
            << "  x = 1; while (|) {\n\n}";
        QTest::addRow("break: caret after") << statement("break") << true << "[a]"
                                            << "break;|";
    }

    void caretMoves()
    {
        QFETCH(Insertion, insertion);
        QFETCH(bool, singleReplaces);
        QFETCH(QString, before);
        QFETCH(QString, after);
        SourceEditor editor;
        QString text = before;
        // Positions are taken from the text with its markers still in place; with no '|', the
        // selection starts where '[' stood.
        const qsizetype caret = text.indexOf(u'|');
        const qsizetype open = text.indexOf(u'[');
        text.remove(u'|').remove(u'[').remove(u']');
        editor.setText(text);
        if (caret >= 0)
            editor.setSelection(int(caret), 0);
        else
            editor.setSelection(int(open), int(before.indexOf(u']') - open - 1));

        CaretMoves::insert(editor, insertion, singleReplaces);
        QString shown = editor.text();
        // selStart marks the caret, since no selection may remain after the insertion.
        shown.insert(editor.selStart(), u'|');
        QCOMPARE(shown, after);
        QVERIFY(!editor.hasSelection());
        // The insertion and its caret move form one undo step of template kind, so a single undo
        // has to restore the text without its markers.
        QCOMPARE(editor.nextUndoKind(), int(SourceEditor::UndoTemplate));
        editor.undo();
        QCOMPARE(editor.text(), text);
    }
};

QTEST_MAIN(TestQuickTags)
#include "tst_quicktags.moc"
