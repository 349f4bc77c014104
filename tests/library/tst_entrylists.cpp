/*
 * Checks the line formats of the named and path lists and the model behind their organiser
 * windows. parseNamed and decodeLines run from data rows. fileRoundTrip writes lines through
 * formatNamed, separatorLine and writeFile, then compares the raw bytes and the lines read back.
 * buttons applies one organiser action to a fresh three-line PathList model and checks the
 * outcome, the lines and the selection. The last two tests cover an empty NamedList and the named
 * appends. Each test builds its own model or temporary folder, so no state passes between tests.
 */
#include "EntryListFormat.h"
#include "EntryListModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestEntryLists : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down the split. The name is the text before the first colon, trimmed. The value
    // starts three characters past that colon, whether or not a second colon and a blank are
    // there, and is trimmed on the right only. For example, in "a:b :: c" the colon is at index 1,
    // so the value starts at index 4 and is ":: c".
    void parseNamed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addRow("as written") << "Notepad :: C:\\Windows\\notepad.exe" << "Notepad" << "C:\\Windows\\notepad.exe";
        QTest::addRow("value keeps further separators") << "Tpl :: a :: b" << "Tpl" << "a :: b";
        QTest::addRow("colon in the name splits there") << "a:b :: c" << "a" << ":: c";
        QTest::addRow("name trimmed, value kept after \":: \"") << "  N   ::   v  " << "N" << "  v";
        QTest::addRow("separator") << "- :: -" << "-" << "-";
        // With no colon the name is empty and the whole line, right-trimmed, is the value, so the
        // leading "x" is not cut off as the three-character skip would do.
        QTest::addRow("no colon keeps its first character") << "xabc " << "" << "xabc";
        QTest::addRow("value keeps leading blanks") << "Dir ::   /tmp/a b " << "Dir" << "  /tmp/a b";
        QTest::addRow("hand-written without blank after colons") << "N ::v" << "N" << "v";
        QTest::addRow("single colon") << "N: v" << "N" << "v";
        // The skip runs past the end of "name:", which gives an empty value rather than a failure.
        QTest::addRow("colon at the end") << "name:" << "name" << "";
    }
    void parseNamed()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const NamedEntry e = EntryListFormat::parseNamed(line);
        QCOMPARE(e.name, name);
        QCOMPARE(e.value, value);
    }

    // A lone CR, a lone LF and CR LF each end a line, and no final break is needed. Lines that are
    // empty or hold only blanks are dropped. The bytes are decoded as Windows-1251.
    void decodeLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::addRow("LF, CR and no final break") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::addRow("blank lines dropped") << QByteArray("\r\na\r\n  \r\n\r\nb") << QStringList{"a", "b"};
        QTest::addRow("Windows-1251") << QByteArray("\xcf\xf0\xe8\xec\xe5\xf0 :: x\r\n") << QStringList{"Пример :: x"};
        // The explicit length of 3 is needed because the data starts with a NUL, which would
        // otherwise end the literal at once. Every byte, including NUL, must come out as one
        // character.
        QTest::addRow("binary junk survives")
            << QByteArray("\x00\x98\xff", 3) << QStringList{QStringView(u"\u0000\u0098я", 3).toString()};
        QTest::addRow("empty") << QByteArray() << QStringList{};
    }
    void decodeLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(EntryListFormat::decodeLines(bytes), lines);
    }

    // Covers reading a missing file, then writing and reading back both a named entry and the
    // separator.
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Utilites.dat"));
        QStringList lines;
        // readFile reports false for a file that does not exist yet.
        QVERIFY(!EntryListFormat::readFile(path, &lines));
        QVERIFY(EntryListFormat::readNamedFile(path).isEmpty());
        // The failed read still leaves the file behind, so later writes and reads use an existing
        // path.
        QVERIFY(QFile::exists(path));

        const QStringList written{EntryListFormat::formatNamed(QStringLiteral("Блокнот"), QStringLiteral("/usr/bin/x")),
                                  EntryListFormat::separatorLine(EntryListFormat::NamedList)};
        QVERIFY(EntryListFormat::writeFile(path, written));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is encoded in Windows-1251, and every line, including the last, ends in CR LF.
        QCOMPARE(f.readAll(), QByteArray("\xc1\xeb\xee\xea\xed\xee\xf2 :: /usr/bin/x\r\n- :: -\r\n"));
        QVERIFY(EntryListFormat::readFile(path, &lines));
        QCOMPARE(lines, written);
        // The second line read back is recognised as the separator, not as an entry named "-".
        QCOMPARE(EntryListFormat::readNamedFile(path).at(1).isSeparator(), true);
    }

    // The organiser buttons on a list of three lines, starting from a selection.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("after");
        const QStringList abc{"a", "b", "c"};
        // After a delete, the selection moves to the row above the removed one. Here row 1 goes
        // and row 0 is selected.
        QTest::addRow("delete middle") << "delete" << QList<int>{1} << int(EntryListModel::Done)
                                       << QStringList{"a", "c"} << QList<int>{0};
        // Deleting row 0 has no row above it, so nothing stays selected.
        QTest::addRow("delete first leaves no selection") << "delete" << QList<int>{0} << int(EntryListModel::Done)
                                                          << QStringList{"b", "c"} << QList<int>{};
        // Only the topmost selected row, 1, is removed, even though 2 is listed first. The
        // selection then follows the delete-middle rule.
        QTest::addRow("delete first of several selected") << "delete" << QList<int>{2, 1}
                                                          << int(EntryListModel::Done) << QStringList{"a", "c"}
                                                          << QList<int>{0};
        // Without a selection the list is left alone, and the outcome is NoSelection rather than
        // Nothing.
        QTest::addRow("delete without selection") << "delete" << QList<int>{} << int(EntryListModel::NoSelection)
                                                  << abc << QList<int>{};
        // Moving a row swaps it with its neighbour, and the selection follows the moved line.
        QTest::addRow("up") << "up" << QList<int>{2} << int(EntryListModel::Done) << QStringList{"a", "c", "b"}
                            << QList<int>{1};
        // At the top or bottom edge the outcome is Nothing, and the lines and selection stay
        // unchanged.
        QTest::addRow("up at the top") << "up" << QList<int>{0} << int(EntryListModel::Nothing) << abc
                                       << QList<int>{0};
        QTest::addRow("down") << "down" << QList<int>{0} << int(EntryListModel::Done) << QStringList{"b", "a", "c"}
                              << QList<int>{1};
        QTest::addRow("down at the bottom") << "down" << QList<int>{2} << int(EntryListModel::Nothing) << abc
                                            << QList<int>{2};
        QTest::addRow("down without selection") << "down" << QList<int>{} << int(EntryListModel::NoSelection)
                                                << abc << QList<int>{};
        // In a PathList the separator is a bare "-". It is appended at the end and becomes the
        // selection, whatever was selected before.
        QTest::addRow("separator") << "separator" << QList<int>{0} << int(EntryListModel::Done)
                                   << QStringList{"a", "b", "c", "-"} << QList<int>{3};
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, selected);
        QFETCH(int, outcome);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, after);
        // Every row starts from the same three lines, so the expected lines in the table are
        // absolute.
        EntryListModel model(EntryListFormat::PathList, {"a", "b", "c"});
        model.setSelection(selected);
        // appendSeparator returns no outcome, so the separator row compares against this Done
        // default.
        EntryListModel::Outcome result = EntryListModel::Done;
        if (button == QLatin1String("delete"))
            result = model.remove();
        else if (button == QLatin1String("up"))
            result = model.moveUp();
        else if (button == QLatin1String("down"))
            result = model.moveDown();
        else
            model.appendSeparator();
        QCOMPARE(int(result), outcome);
        QCOMPARE(model.lines(), lines);
        QCOMPARE(model.selection(), after);
    }

    // On an empty list the movement and delete actions report Nothing, not NoSelection, so
    // emptiness is checked before the selection.
    void emptyListDoesNothing()
    {
        EntryListModel model(EntryListFormat::NamedList);
        QCOMPARE(model.remove(), EntryListModel::Nothing);
        QCOMPARE(model.moveUp(), EntryListModel::Nothing);
        QCOMPARE(model.moveDown(), EntryListModel::Nothing);
        model.appendSeparator();
        // A NamedList separator has the named form "- :: -", unlike the PathList "-".
        QCOMPARE(model.lines(), QStringList{"- :: -"});
        // Indices outside the list are dropped by setSelection, leaving the selection empty rather
        // than invalid.
        model.setSelection({5, -1});
        QVERIFY(model.selection().isEmpty());
    }

    // A non-blank name gives "name :: value". A blank name or std::nullopt gives the fallback
    // prefix followed by the value. integrate joins relative values onto the given folder and
    // keeps separators as they are.
    void namedAdditions()
    {
        EntryListModel model(EntryListFormat::NamedList);
        model.appendNamedOrFallback(QStringLiteral("Gimp"), QStringLiteral("/usr/bin/gimp"), QStringLiteral("Программа :: "));
        model.appendNamedOrFallback(QStringLiteral("  "), QStringLiteral("/bin/a"), QStringLiteral("Программа :: "));
        model.appendNamedOrFallback(std::nullopt, QStringLiteral("/bin/b"), QStringLiteral("Программа :: "));
        model.integrate({QStringLiteral("Guide :: css.chm"), QStringLiteral("- :: -")}, QStringLiteral("/opt/tm/UserHelp"));
        QCOMPARE(model.lines(), (QStringList{"Gimp :: /usr/bin/gimp", "Программа :: /bin/a", "Программа :: /bin/b",
                                             "Guide :: /opt/tm/UserHelp/css.chm", "- :: -"}));
        model.setSelection({0, 3});
        // selectedValues returns only the value part of each selected row, in row order.
        QCOMPARE(model.selectedValues(), (QStringList{"/usr/bin/gimp", "/opt/tm/UserHelp/css.chm"}));
    }
};

QTEST_MAIN(TestEntryLists)
#include "tst_entrylists.moc"
