/*
 * Tests TableMarkup::build, which turns TableOptions holding typed text into the markup of an
 * empty table, or refuses them. build_data pairs options with exact markup, every line ending in
 * CRLF, and refusedCounts lists row and column texts for which build returns no value.
 */
#include "TableMarkup.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TableOptions)

class TestTableMarkup : public QObject
{
    Q_OBJECT

    static TableOptions counts(const QString &rows, const QString &columns)
    {
        // Only the two counts are set; every other field keeps its initial value.
        TableOptions o;
        o.rows = rows;
        o.columns = columns;
        return o;
    }

private slots:
    void build_data()
    {
        QTest::addColumn<TableOptions>("options");
        QTest::addColumn<QString>("markup");

        // One row of two cells in the initial cell format: &nbsp; in each cell and a closing </td>
        // added.
        const QString row = u" <tr>\r\n   <td>&nbsp;</td>\r\n   <td>&nbsp;</td>\r\n </tr>\r\n"_s;
        QTest::addRow("two by two, initial fields")
            << counts(u"2"_s, u"2"_s) << u"<table border=\"0\">\r\n"_s + row + row + u"</table>\r\n"_s;

        TableOptions reset = counts(u"1"_s, u"1"_s);
        reset.cellFormat = u"<td>"_s;
        QTest::addRow("cells after a reset") << reset
                                             << u"<table border=\"0\">\r\n <tr>\r\n   <td></td>\r\n </tr>\r\n"
                                                "</table>\r\n"_s;

        // Align comes before width and leaves two blanks between them; -1 columns give each row no
        // cells.
        TableOptions sized = counts(u"1"_s, u"-1"_s);
        sized.width = u"80"_s;
        sized.widthPercent = true;
        sized.align = u"Center"_s;
        QTest::addRow("alignment leaves two blanks; negative columns give empty rows")
            << sized
            << u"<table border=\"0\" align=\"Center\"  width=\"80%\">\r\n <tr>\r\n </tr>\r\n</table>\r\n"_s;

        // The border " 1" keeps its blank, and -3 rows give the table no rows at all.
        TableOptions every = counts(u"-3"_s, u"2"_s);
        every.border = u" 1"_s;
        every.borderColor = QString();
        every.height = u"50"_s;
        every.cellPadding = u"2"_s;
        every.cellSpacing = u"3"_s;
        every.backColor = u"#ff0000"_s;
        every.backImage = u"a.gif"_s;
        QTest::addRow("every attribute as typed; negative rows give no rows")
            << every
            << u"<table border=\" 1\" borderColor=\"\" height=\"50\" CellPadding=\"2\" CellSpacing=\"3\" "
               "BgColor=\"#ff0000\" BackGround=\"a.gif\">\r\n</table>\r\n"_s;

        // Of three rows, the second gets BgColor="#ffffff" instead of the row format, and each
        // cell's "x" follows the custom cell format.
        TableOptions alternate = counts(u"3"_s, u"1"_s);
        alternate.alternate = true;
        alternate.rowFormat = u"<tr class=a>"_s;
        alternate.cellFormat = u"<td>x"_s;
        QTest::addRow("alternate rows are the even ones")
            << alternate
            << u"<table border=\"0\">\r\n <tr class=a>\r\n   <td>x</td>\r\n </tr>\r\n"
               " <tr BgColor=\"#ffffff\">\r\n   <td>x</td>\r\n </tr>\r\n"
               " <tr class=a>\r\n   <td>x</td>\r\n </tr>\r\n</table>\r\n"_s;
    }

    void build()
    {
        QFETCH(TableOptions, options);
        QFETCH(QString, markup);
        // A refused table becomes "(none)", which no row expects, so a refusal shows as a
        // mismatch.
        QCOMPARE(TableMarkup::build(options).value_or(u"(none)"_s), markup);
    }

    void refusedCounts_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addRow("empty") << ""
                               << "2";
        QTest::addRow("zero columns") << "2"
                                      << "0";
        QTest::addRow("not a number") << "2x"
                                      << "2";
        QTest::addRow("a fraction") << "1.5"
                                    << "2";
        QTest::addRow("too many cells") << "1000"
                                        << "1000";
        // Rows are limited even when a row holds no cells.
        QTest::addRow("too many rows of no cells") << "200000"
                                                   << "-1";
    }

    void refusedCounts()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QVERIFY(!TableMarkup::build(counts(rows, columns)));
    }
};

QTEST_GUILESS_MAIN(TestTableMarkup)
#include "tst_tablemarkup.moc"
