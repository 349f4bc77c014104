/*
 * Checks the statistics tools. FileStatistics::readFacts reads a file's size and line count from
 * disk. FileStatistics::report formats those facts in a locale, with character counts for the
 * selection and for the editor text. PageStatistics::run performs one numbered item on either the
 * whole text or the selection, and its helpers must finish on large inputs with unclosed tags. The
 * other slots cover the country-code table behind item N6 and TagLine, which numbers or wraps
 * lines and maps a selection to the lines it covers.
 */
#include "CountryCodes.h"
#include "FileStatistics.h"
#include "PageStatistics.h"
#include "TagLine.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using PageStatistics::Item;
// Lets PageStatistics::Item be a QTest data column.
Q_DECLARE_METATYPE(PageStatistics::Item)

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void fileStatisticsOfThreeLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Page.HTML"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 22 bytes, holding three CR LF line ends.
        f.write("one two\r\nthree\r\nfour\r\n");
        f.close();
        const auto facts = FileStatistics::readFacts(path);
        QCOMPARE(facts.lines, 4); // one more than the LF bytes
        // The editor text differs from the file on disk. It has 26 characters (7+1+5+1+4+1+7), and
        // only its one space is removed for the 25 without spaces, so newlines count as
        // characters.
        const QString text = QStringLiteral("one two\nthree\nfour\nunsaved");
        // The selection "o t" gives 3 characters with spaces and 2 without; the report is split at
        // "\n" so that each line can be checked.
        const QStringList lines = FileStatistics::report(facts, QStringLiteral("o t"), text, QLocale::c()).split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("Статистика файла"));
        // The name and path are lower-cased and the path ends with a slash; entries sit on odd
        // lines, with blank lines between them.
        QCOMPARE(lines.value(1), QStringLiteral("Имя файла: page.html"));
        QCOMPARE(lines.value(2), QString());
        QCOMPARE(lines.value(3), QStringLiteral("Путь к файла: ") + dir.path().toLower() + u'/');
        QVERIFY(lines.value(5).startsWith(QStringLiteral("Время создания файла: ")));
        QCOMPARE(lines.value(7), QStringLiteral("Размер файла в байтах: 22"));
        QCOMPARE(lines.value(9), QStringLiteral("4 - число строк в файле"));
        QCOMPARE(lines.value(11), QStringLiteral("3 - число выделенных символов с пробелами"));
        QCOMPARE(lines.value(13), QStringLiteral("26 - число всех символов с пробелами"));
        QCOMPARE(lines.value(15), QStringLiteral("2 - число выделенных символов без пробелов"));
        QCOMPARE(lines.value(17), QStringLiteral("25 - число всех символов без пробелов"));
        QCOMPARE(lines.size(), 20);
    }

    void fileStatisticsZerosAndSeparators()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("empty.html"));
        QFile f(empty);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString report = FileStatistics::report(FileStatistics::readFacts(empty), QString(), QString(), QLocale::c());
        // With zero counts, each label leaves out the word "число" that nonzero counts carry, and
        // an empty file counts 0 lines, not 1.
        for (const char *line : {"Размер файла в байтах: 0\n", "0 - строк в файле\n", "0 - выделенных символов с пробелами\n",
                                 "0 - всех символов с пробелами\n", "0 - выделенных символов без пробелов\n",
                                 "0 - всех символов без пробелов\n"})
            QVERIFY2(report.contains(QString::fromUtf8(line)), line);

        // The facts are built by hand for a path with no file, so the creation time reads "нет
        // файла на диске" instead of a date.
        FileStatistics::FileFacts big;
        big.path = dir.filePath(QStringLiteral("gone.html"));
        big.size = 1234567;
        big.lines = 20000;
        const QString english = FileStatistics::report(big, QString(), QString(), QLocale(QLocale::English));
        QVERIFY(english.contains(QStringLiteral("Размер файла в байтах: 1,234,567\n")));
        QVERIFY(english.contains(QStringLiteral("\n20,000 - число строк в файле\n")));
        QVERIFY(english.contains(QStringLiteral("Время создания файла: нет файла на диске\n")));
        const QString russian = FileStatistics::report(big, QString(), QString(), QLocale(QLocale::Russian));
        // The Russian locale groups digits with U+00A0, a no-break space, while English uses
        // commas.
        QVERIFY(russian.contains(QStringLiteral("Размер файла в байтах: 1\u00A0234\u00A0567\n")));
    }

    void pageItems_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // N1 lists link targets: "#top" and mailto links are dropped, the fragment is cut from
        // "index.html#part", and a single-quoted value keeps its quotes.
        QTest::addRow("N1 links") << PageStatistics::StatN1
                                  << QStringLiteral("<a href=\"#top\">up</a> <A HREF=\"mailto:x@y.ru\">m</A>\n"
                                                    "<a href=\"index.html#part\">i</a> <a href='js'>")
                                  << QStringLiteral("index.html\n'js'");
        // javascript links and query-only links are dropped, and a value is trimmed, cut at its
        // first inner space and lower-cased.
        QTest::addRow("N1 attributes, script, blanks")
            << PageStatistics::StatN1
            << QStringLiteral("<a  href=\"page.html\"\ntarget=\"_blank\" class=\"top\"><a href=\"javascript:go()\">"
                              "<a href=\"?q=1\"><a href=\" Dir/Doc.HTML x\">")
            << QStringLiteral("page.html\ndir/doc.html");
        // N2 lists mailto addresses lower-cased, without the scheme and with spaces around "=" and
        // after the colon allowed.
        QTest::addRow("N2 mailto") << PageStatistics::StatN2
                                   << QStringLiteral("<a href=\"mailto:Me@Site.ru?subject=Hi\">x</a> <a href=\"a.html\">"
                                                     "<A HREF = \"MAILTO: you@b.com\">")
                                   << QStringLiteral("me@site.ru?subject=hi\nyou@b.com");
        QTest::addRow("N5 plain addresses")
            << PageStatistics::StatN5 << QStringLiteral("пишите: ivan.p@mail.ru, a@b, @x.ru, z@host.org. и a@b.c снова a@b.c")
            << QStringLiteral("ivan.p@mail.ru\nz@host.org.\na@b.c\na@b.c");
        // The same text yields a second address with its first at sign removed, as the row name
        // says.
        QTest::addRow("N5 earlier at signs are deleted") << PageStatistics::StatN5 << QStringLiteral("a@b@c.d")
                                                         << QStringLiteral("a@b@c.d\nab@c.d");
        QTest::addRow("N3 a <b>bold</b> c") << PageStatistics::StatN3 << QStringLiteral("a <b>bold</b> c")
                                            << QStringLiteral("a bold c");
        // Tags are removed, but a "<" that is never closed is kept together with the rest of the
        // text.
        QTest::addRow("N3 unclosed < keeps the rest") << PageStatistics::StatN3
                                                      << QStringLiteral("x <i>y</i> if a < b then") << QStringLiteral("x y if a < b then");
        // N4 joins the tags with no separator and keeps no text; "< d" is not a tag.
        QTest::addRow("N4 tags") << PageStatistics::StatN4 << QStringLiteral("a <b>bold</b> c < d")
                                 << QStringLiteral("<b></b>");
        // N7 removes line breaks and tabs and collapses runs of spaces into one.
        QTest::addRow("N7 one line") << PageStatistics::StatN7 << QStringLiteral("a\r\nb\tc   d\ne")
                                     << QStringLiteral("abc de");
        // Words shorter than three letters ("а", "не") are dropped; the rest are joined by commas
        // and stripped of punctuation.
        QTest::addRow("N8 words") << PageStatistics::StatN8 << QStringLiteral("Это тестовый текст, а не код")
                                  << QStringLiteral("Это,тестовый,текст,код");
        // Tags are removed, "&nbsp;", "%20" and newlines separate words, and "&amp;" becomes "&"
        // inside a word.
        QTest::addRow("N8 tags, entities, lines") << PageStatistics::StatN8
                                                  << QStringLiteral("<b>Один</b>&nbsp;два\nтри%20четыре&amp;пять")
                                                  << QStringLiteral("Один,два,три,четыре&пять");
        QTest::addRow("N9 words") << PageStatistics::StatN9 << QStringLiteral("Это тестовый текст, а не код")
                                  << QStringLiteral("Это тестовый текст код");
        // N6 takes the part after the last dot, upper-cases it and looks it up in the country
        // table.
        QTest::addRow("N6 ru") << PageStatistics::StatN6 << QStringLiteral("http://www.site.ru/path/page.html")
                               << QStringLiteral("Домен - RU Страна - Российская Федерация");
        QTest::addRow("N6 lower-case code") << PageStatistics::StatN6 << QStringLiteral("mail.yandex.ua")
                                            << QStringLiteral("Домен - UA Страна - Украина");
        const QString notFound = QStringLiteral("В выделенном участке не найден домен принадлежащий какой-либо стране!");
        QTest::addRow("N6 com") << PageStatistics::StatN6 << QStringLiteral("http://www.site.com/") << notFound;
        QTest::addRow("N6 no dot") << PageStatistics::StatN6 << QStringLiteral("localhost") << notFound;
        // ".com" has no country, "localhost" has no dot, and ":8080" after the dot makes the last
        // part unknown, so all three give the not-found message.
        QTest::addRow("N6 colon after dot") << PageStatistics::StatN6 << QStringLiteral("www.site.ru:8080") << notFound;
    }

    void pageItems()
    {
        QFETCH(Item, item);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(PageStatistics::run(item, text, text), expected);
    }

    void itemsTakeTheirOwnInput()
    {
        const QString whole = QStringLiteral("<b>whole</b>");
        const QString selection = QStringLiteral("<i>selected</i> words");
        // N4 reads the whole text and N9 reads the selection, even when both are passed.
        QCOMPARE(PageStatistics::run(PageStatistics::StatN4, whole, selection), QStringLiteral("<b></b>"));
        QCOMPARE(PageStatistics::run(PageStatistics::StatN9, whole, selection), QStringLiteral("selected words"));
        int onSelection = 0;
        for (const auto &info : PageStatistics::items())
            onSelection += info.onSelection;
        // Exactly four items are marked to read the selection.
        QCOMPARE(onSelection, 4);
    }

    // A "<" without ">" and a long run of at signs: deleting and searching again from the start
    // would never end or take quadratic time; this must finish well inside the test timeout.
    void largeAndUnclosedInputFinishes()
    {
        // Twenty thousand paragraphs, each with one link, are followed by a "<" that never closes
        // and 100000 at signs.
        const QString big = QStringLiteral("<p>слово <a href=\"x.html\">ссылка</a></p>\n").repeated(20000) + u'<'
            + QString(100000, u'@');
        QCOMPARE(PageStatistics::links(big).size(), 20000);
        // The unclosed "<" and everything after it are kept when tags are removed.
        QVERIFY(PageStatistics::removeTags(big).endsWith(u'<' + QString(100000, u'@')));
        QVERIFY(PageStatistics::emailAddresses(big).isEmpty());
    }

    void countryTable()
    {
        const auto &rows = CountryCodes::table();
        QSet<QString> codes;
        for (const auto &row : rows) {
            const QString code = QString::fromLatin1(row.code);
            QVERIFY(code.size() == 2 && code == code.toUpper());
            QVERIFY(!QString::fromUtf8(row.name).isEmpty());
            codes.insert(code);
        }
        // 241 distinct two-letter upper-case codes, with the first row AC and the last ZW.
        QCOMPARE(codes.size(), 241);
        // The United Kingdom is listed under UK, not GB.
        QVERIFY(!codes.contains(QStringLiteral("GB")));
        QCOMPARE(QString::fromLatin1(rows.front().code), QStringLiteral("AC"));
        QCOMPARE(QString::fromLatin1(rows.back().code), QStringLiteral("ZW"));
        for (const auto &[code, name] : {std::pair{"AC", "Остров Вознесения"}, {"SU", "Территории бывшего СССР"},
                                         {"UK", "Великобритания"}, {"TP", "Восточный Тимор"}, {"YU", "Югославия"}})
            QCOMPARE(QString::fromUtf8(CountryCodes::find(QString::fromLatin1(code).toLower())->name), QString::fromUtf8(name));
    }

    void lineTool_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<bool>("skipEmpty");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        const QStringList aEmptyB = {QStringLiteral("a"), QString(), QStringLiteral("b")};
        // When numbering and skipping, an empty line stays empty and does not use up a number, so
        // "b" gets 2.
        QTest::addRow("numbered, empty skipped") << true << false << true << QStringLiteral("1") << QStringLiteral(". ")
                                                 << QStringLiteral("</li>") << aEmptyB
                                                 << QStringList{QStringLiteral("1. a"), QString(), QStringLiteral("2. b")};
        // When empty lines are not skipped, they are numbered too, and numbering starts from the
        // given value 9; an empty end adds nothing.
        QTest::addRow("numbered, empty counted") << true << false << false << QStringLiteral("9") << QStringLiteral(")")
                                                 << QString() << aEmptyB
                                                 << QStringList{QStringLiteral("9)a"), QStringLiteral("10)"), QStringLiteral("11)b")};
        // Without numbering, begin and end wrap each line, and inner spaces stay because trim is
        // off.
        QTest::addRow("li wrap") << false << false << true << QStringLiteral("1") << QStringLiteral("<li>")
                                 << QStringLiteral("</li>") << QStringList{QStringLiteral("x"), QStringLiteral(" y ")}
                                 << QStringList{QStringLiteral("<li>x</li>"), QStringLiteral("<li> y </li>")};
        // Trimming turns a line of spaces into an empty line, which skipping then leaves empty
        // without the "<p>" prefix.
        QTest::addRow("trim makes blank lines empty")
            << false << true << true << QStringLiteral("1") << QStringLiteral("<p>") << QString()
            << QStringList{QStringLiteral("\t y  "), QStringLiteral("   ")} << QStringList{QStringLiteral("<p>y"), QString()};
        // When empty lines are not skipped, an empty line still gets the begin text.
        QTest::addRow("empty kept when not skipping") << false << false << false << QStringLiteral("1") << QStringLiteral("<br>")
                                                      << QString() << QStringList{QString()} << QStringList{QStringLiteral("<br>")};
    }

    void lineTool()
    {
        QFETCH(bool, numbered);
        QFETCH(bool, trim);
        QFETCH(bool, skipEmpty);
        QFETCH(QString, start);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        // Aggregate order: numbered, trim, skipEmpty, start number, begin text, end text.
        const TagLine::Options o{numbered, trim, skipEmpty, start, begin, end};
        const TagLine::Result r = TagLine::process(o, lines);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.lines, expected);
    }

    void lineToolRefusesABadStartBeforeTouchingAnything()
    {
        const TagLine::Options o{true, false, true, QStringLiteral("1a"), QStringLiteral(". "), QString()};
        const TagLine::Result r = TagLine::process(o, {QStringLiteral("a"), QStringLiteral("b")});
        // A start value that is not an integer produces an error, and the lines come back
        // unchanged.
        QCOMPARE(r.error, QStringLiteral("'1a' is not a valid integer value"));
        QCOMPARE(r.lines, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    }

    void lineRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // "ab\ncd\nef": lines start at 0, 3 and 6.
        QTest::addRow("inside one line") << 1 << 0 << 0 << 0;
        QTest::addRow("across lines, partial ends") << 1 << 3 << 0 << 1;
        // A selection that ends exactly at a line start still takes in that line, giving last 1
        // rather than 0.
        QTest::addRow("ends at a line start") << 0 << 3 << 0 << 1;
        QTest::addRow("to the end") << 4 << 4 << 1 << 2;
    }

    void lineRange()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, first);
        QFETCH(int, last);
        const TagLine::LineRange r = TagLine::lineRange(QStringLiteral("ab\ncd\nef"), start, length);
        QCOMPARE(r.first, first);
        QCOMPARE(r.last, last);
    }
};

// No QApplication is needed here, and the moc include is required for the Q_OBJECT class defined
// in this file.
QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
