/*
 * Checks the tab-indented tree format, held as a flat list of (level, text) nodes. read turns
 * bytes into nodes plus an error text and a 1-based error line, and write turns nodes back into
 * bytes. readFile and writeFile do the same through a file. hasChildren, subtreeEnd and children
 * walk the flat list by comparing levels. The round-trip test relies on read and write being exact
 * inverses for well-formed input.
 */
#include "IndentedTree.h"

#include <QTemporaryDir>
#include <QTest>

using Nodes = QList<IndentedTree::Node>;
// The metatype declaration lets the QTest data columns hold a list of nodes.
Q_DECLARE_METATYPE(Nodes)

class TestIndentedTree : public QObject
{
    Q_OBJECT

private slots:
    // Each leading tab or blank adds one level. A lone CR, a lone LF and CR LF each end a line. A
    // line may go at most one level deeper than the one before it. A deeper jump stops reading,
    // records the error and its line, and keeps the nodes read so far.
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Nodes>("nodes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("errorLine");
        QTest::addRow("tabs, CR LF") << QByteArray("<a>\r\n\thref=\"\"\r\n<b>\r\n") << Nodes{{0, "<a>"}, {1, "href=\"\""}, {0, "<b>"}}
                                     << QString() << 0;
        QTest::addRow("blanks count one level each") << QByteArray("r\n c\n  g\n c2") << Nodes{{0, "r"}, {1, "c"}, {2, "g"}, {1, "c2"}}
                                                     << QString() << 0;
        QTest::addRow("tab and blank mixed") << QByteArray("r\r\tc\r\t g") << Nodes{{0, "r"}, {1, "c"}, {2, "g"}} << QString() << 0;
        QTest::addRow("lone CR, lone LF, CR LF")
            << QByteArray("a\rb\nc\r\nd") << Nodes{{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}} << QString() << 0;
        // LF followed by CR counts as two line ends, so an empty node sits between "a" and "b".
        QTest::addRow("LF CR is two line ends") << QByteArray("a\n\rb") << Nodes{{0, "a"}, {0, ""}, {0, "b"}} << QString() << 0;
        QTest::addRow("closing several levels") << QByteArray("r\n\tc\n\t\tg\n\t\t\tx\ns") << Nodes{{0, "r"}, {1, "c"}, {2, "g"}, {3, "x"}, {0, "s"}}
                                                << QString() << 0;
        // Only the leading indent is removed from the text, so trailing blanks are kept.
        QTest::addRow("trailing blanks kept") << QByteArray("\tx  \n") << Nodes{{0, "x  "}} << QString() << 0;
        // The first line becomes level 0 however far it is indented, and later levels are counted
        // as written.
        QTest::addRow("first line is a root whatever its indent") << QByteArray("\t\troot\n\tchild") << Nodes{{0, "root"}, {1, "child"}}
                                                                  << QString() << 0;
        QTest::addRow("Windows-1251") << QByteArray("\xd2\xe5\xe3\r\n") << Nodes{{0, "Тег"}} << QString() << 0;
        QTest::addRow("empty file") << QByteArray() << Nodes{} << QString() << 0;
        QTest::addRow("two levels deeper stops reading")
            << QByteArray("root\r\n\t\tdeep\r\nnever") << Nodes{{0, "root"}} << QString("Invalid level (2) for item \"deep\"") << 2;
        QTest::addRow("level error keeps nodes before it")
            << QByteArray("a\n\tb\n\t\t\t  c d \nz") << Nodes{{0, "a"}, {1, "b"}} << QString("Invalid level (5) for item \"c d \"") << 3;
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Nodes, nodes);
        QFETCH(QString, error);
        QFETCH(int, errorLine);
        const IndentedTree::ReadResult result = IndentedTree::read(bytes);
        QCOMPARE(result.nodes, nodes);
        QCOMPARE(result.error, error);
        QCOMPARE(result.errorLine, errorLine);
    }

    // Each node is written as one tab per level, then its text in Windows-1251, then CR LF. An
    // empty level-0 node becomes a bare CR LF.
    void write()
    {
        const Nodes nodes{{0, "Тег"}, {1, "a=\"\""}, {2, "v "}, {0, ""}};
        QCOMPARE(IndentedTree::write(nodes), QByteArray("\xd2\xe5\xe3\r\n\ta=\"\"\r\n\t\tv \r\n\r\n"));
    }

    // The data mixes attributes, values, a tab and a blank inside the text, and two bytes outside
    // the common range. All of it must survive read and write unchanged.
    void roundTripByteForByte()
    {
        const QByteArray bytes("<table>\r\n\tborder=\"\"\r\n\talign=\"\"\r\n\t\tleft\r\n\t\t\xf6\xe5\xed\xf2\xf0\r\n<td>\r\n"
                               "\tx \t\r\n\x98\xff\r\n");
        const IndentedTree::ReadResult result = IndentedTree::read(bytes);
        QVERIFY(result.ok());
        QCOMPARE(IndentedTree::write(result.nodes), bytes);

        QTemporaryDir dir;
        const QString path = dir.filePath("list.dat");
        QVERIFY(IndentedTree::writeFile(path, result.nodes));
        const IndentedTree::ReadResult again = IndentedTree::readFile(path);
        QVERIFY(again.ok());
        QCOMPARE(again.nodes, result.nodes);
    }

    // A missing file gives a failed result with no nodes, unlike the entry lists, which treat it
    // as empty.
    void missingFileIsAnError()
    {
        QTemporaryDir dir;
        const IndentedTree::ReadResult result = IndentedTree::readFile(dir.filePath("none.dat"));
        QVERIFY(!result.ok());
        QVERIFY(result.nodes.isEmpty());
    }

    // The nodes are r(0), a(1), a1(2), b(1), s(0). Node 0 has children because the next node is
    // deeper. Its subtree ends at index 4, the first later node at level 0 or above. Its direct
    // children are 1 and 3, skipping the grandchild a1. Node 3 is followed by a shallower node and
    // node 4 is last, so neither has children.
    void structure()
    {
        const Nodes nodes{{0, "r"}, {1, "a"}, {2, "a1"}, {1, "b"}, {0, "s"}};
        QVERIFY(IndentedTree::hasChildren(nodes, 0));
        QVERIFY(!IndentedTree::hasChildren(nodes, 3));
        QVERIFY(!IndentedTree::hasChildren(nodes, 4));
        QCOMPARE(IndentedTree::subtreeEnd(nodes, 0), 4);
        QCOMPARE(IndentedTree::children(nodes, 0), (QList<qsizetype>{1, 3}));
    }
};

QTEST_GUILESS_MAIN(TestIndentedTree)
#include "tst_indentedtree.moc"
