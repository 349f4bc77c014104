/*
 * Tests the user library storage. IniFile1251 turns INI values to bytes and back, and keeps a
 * hand-made file's layout while values change. UserTagSet stores button sets in such files, with a
 * General section and numbered sections, and listUserTagSets gathers the set files of a folder
 * tree. LibraryNames refuses unusable names. ScriptLibrary keeps a category tree in scripts.dat
 * and each script's text in a .jsl file beside it. Every test works in its own QTemporaryDir,
 * writes input with writeAll and checks the result with readAll or by loading again.
 */
#include "IniFile1251.h"
#include "LibraryNames.h"
#include "ScriptLibrary.h"
#include "UserTagSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to empty
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // On failure, QVERIFY marks the test failed and returns from this helper only.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestUserLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Values come back exactly as they were set, whatever they hold.
    void iniValues_data()
    {
        // The rows hold characters that INI syntax could take as separators, comments, section
        // heads or padding.
        QTest::addColumn<QString>("value");
        QTest::addRow("plain") << "<b>";
        QTest::addRow("semicolon") << "a; b";
        QTest::addRow("equals") << "<a href=\"x\">";
        QTest::addRow("leading and trailing blanks") << "  x  ";
        QTest::addRow("empty") << "";
        QTest::addRow("Cyrillic") << "Жирный";
        QTest::addRow("brackets") << "[0]";
    }
    void iniValues()
    {
        QFETCH(QString, value);
        IniFile1251 ini;
        ini.setValue(QStringLiteral("0"), QStringLiteral("StartCode"), value);
        const IniFile1251 back = IniFile1251::fromBytes(ini.toBytes());
        // The default "missing" is returned only if the key was lost on the round trip through
        // bytes.
        QCOMPARE(back.value(QStringLiteral("0"), QStringLiteral("StartCode"), QStringLiteral("missing")), value);
    }

    // A hand-made file: odd line ends, comments, other keys and different case survive a change.
    void iniKeepsTheRest()
    {
        // Mixes lone \r, \r\r and \r\n line ends, a comment, a lower-case section name and blanks
        // around "=".
        const QByteArray hand("; my set\n[general]\nCount=1\nOwner=me\r\rGroupName = x\r\n\r\n[0]\nCaption=B");
        IniFile1251 ini = IniFile1251::fromBytes(hand);
        // Section and key are found regardless of case. The value keeps the blank after "=", while
        // the key's padding is dropped.
        QCOMPARE(ini.value(QStringLiteral("General"), QStringLiteral("groupname")), QStringLiteral(" x"));
        ini.setValue(QStringLiteral("General"), QStringLiteral("Count"), QStringLiteral("2"));
        ini.setValue(QStringLiteral("General"), QStringLiteral("GroupName"), QStringLiteral("Мой"));
        ini.setValue(QStringLiteral("General"), QStringLiteral("New"), QStringLiteral("n"));
        ini.setValue(QStringLiteral("1"), QStringLiteral("Caption"), QStringLiteral("a\r\nb"));
        // Output uses \r\n throughout and keeps the comment, Owner and the section's own spelling.
        // GroupName is rewritten in place without padding. The new key goes after the last key,
        // ahead of the blank line, and the new section [1] is appended at the end with its line
        // break turned into one space.
        QCOMPARE(ini.toBytes(), QByteArray("; my set\r\n[general]\r\nCount=2\r\nOwner=me\r\n\r\nGroupName=\xcc\xee\xe9\r\n"
                                           "New=n\r\n\r\n[0]\r\nCaption=B\r\n[1]\r\nCaption=a b\r\n"));
    }

    void tagSetRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("captions");
        const QByteArray five("[0]\r\nCaption=a\r\n[1]\r\nCaption=b\r\n[2]\r\nCaption=c\r\n[3]\r\nCaption=d\r\n[4]\r\nCaption=e\r\n");
        // Only indexes below Count are read. Gaps are skipped, so Count=9 with [0] and [2] gives a
        // and c. A missing, non-numeric or negative Count gives no buttons.
        QTest::addRow("Count smaller than the sections") << "[General]\r\nCount=2\r\n" + five << QStringList{"a", "b"};
        QTest::addRow("Count larger than the sections") << QByteArray("[General]\r\nCount=9\r\n[0]\r\nCaption=a\r\n[2]\r\nCaption=c\r\n")
                                                        << QStringList{"a", "c"};
        QTest::addRow("Count missing") << five << QStringList{};
        QTest::addRow("Count not a number") << "[General]\r\nCount=x\r\n" + five << QStringList{};
        QTest::addRow("Count negative") << "[General]\r\nCount=-3\r\n" + five << QStringList{};
    }
    void tagSetRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, captions);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        writeAll(path, file);
        const UserTagSet set = UserTagSet::read(path);
        QStringList got;
        for (const UserTagButton &b : set.buttons)
            got << b.caption;
        QCOMPARE(got, captions);
        // A click finds the same button the bar shows at that place.
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(UserTagSet::button(path, i).caption, captions[i]);
        // button() counts shown buttons rather than section numbers, so index 1 of the Count=9 row
        // is "c". One past the end gives a default UserTagButton.
        QCOMPARE(UserTagSet::button(path, int(captions.size())), UserTagButton());
    }

    void tagSetWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        // Reading a file that does not exist gives an empty set.
        QVERIFY(UserTagSet::read(path).buttons.isEmpty());
        // A file written beforehand keeps its Author key, while Count is rewritten to the number
        // of buttons.
        writeAll(path, "[General]\r\nAuthor=me\r\nCount=3\r\n");
        UserTagSet set;
        set.groupName = QStringLiteral("Формы");
        set.buttons = {{QStringLiteral("B"), QStringLiteral("Жирный"), QStringLiteral("<b>"), QStringLiteral("</b>")},
                       {QStringLiteral("sp"), QString(), QStringLiteral("&nbsp;"), QString()}};
        QVERIFY(UserTagSet::write(path, set));
        const UserTagSet back = UserTagSet::read(path);
        QCOMPARE(back.groupName, set.groupName);
        QCOMPARE(back.buttons, set.buttons);
        QVERIFY(readAll(path).startsWith("[General]\r\nAuthor=me\r\nCount=2\r\n"));
        QCOMPARE(UserTagSet::groupNameOf(path), set.groupName);

        // A file that cannot be written is reported, whatever rights the test runs with.
        QString reason;
        // The target's parent is a file, so creating it fails whatever the rights. A reason is
        // filled in and the existing file stays unchanged.
        QVERIFY(!UserTagSet::write(path + QStringLiteral("/x.dat"), set, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(UserTagSet::read(path).buttons, set.buttons);
    }

    void tagSetNamesAndInsertion()
    {
        const QDateTime at(QDate(2024, 12, 11), QTime(17, 44, 55));
        // A name of blanks only gets a generated name from the given time stamp. Any other name is
        // kept as typed, inner space included, with ".dat" added.
        QCOMPARE(UserTagSet::newFileName(QStringLiteral("  "), at), QStringLiteral("UserTag_1112_174455.dat"));
        QCOMPARE(UserTagSet::newFileName(QStringLiteral("Мой набор"), at), QStringLiteral("Мой набор.dat"));
        // Brackets that are not angle brackets, or no end text, give AroundSelection. Even "x>"
        // with "<y" counts as a tag.
        QCOMPARE(UserTagSet::insertion(QStringLiteral("<b>"), QStringLiteral("</b>")), UserTagSet::AsTag);
        QCOMPARE(UserTagSet::insertion(QStringLiteral("<!--"), QStringLiteral("-->")), UserTagSet::AsTag);
        QCOMPARE(UserTagSet::insertion(QStringLiteral("&nbsp;"), QString()), UserTagSet::AroundSelection);
        QCOMPARE(UserTagSet::insertion(QStringLiteral("[b]"), QStringLiteral("[/b]")), UserTagSet::AroundSelection);
        QCOMPARE(UserTagSet::insertion(QStringLiteral("x>"), QStringLiteral("<y")), UserTagSet::AsTag);
    }

    void tagSetList()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("b")));
        writeAll(dir.filePath(QStringLiteral("z.dat")), "[General]\r\nGroupName=Z\r\n");
        writeAll(dir.filePath(QStringLiteral("a.dat")), "[General]\r\nGroupName=A\r\n");
        writeAll(dir.filePath(QStringLiteral("b/c.dat")), "[General]\r\nGroupName=C\r\n");
        writeAll(dir.filePath(QStringLiteral("notes.txt")), "x");
        QStringList names;
        for (const UserTagSetEntry &e : listUserTagSets(dir.path()))
            names << e.groupName;
        // Only .dat files count, subfolders included. Top-level files come first in file-name
        // order (a before z), then the subfolder's files.
        QCOMPARE(names, (QStringList{"A", "Z", "C"}));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::addRow("plain") << "Часы" << false;
        // A trailing blank or inner dots pass, but a leading blank or tab, a path separator, ".."
        // or a line break is refused.
        QTest::addRow("trailing blank") << "abc " << false;
        QTest::addRow("inner dots") << "a.b" << false;
        QTest::addRow("slash") << "a/b" << true;
        QTest::addRow("backslash") << "a\\b" << true;
        QTest::addRow("dot dot") << ".." << true;
        QTest::addRow("leading blank") << " abc" << true;
        QTest::addRow("leading TAB") << "\tabc" << true;
        QTest::addRow("line break") << "a\nb" << true;
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // An empty refusal text means the name is accepted.
        QCOMPARE(!LibraryNames::refusal(name).isEmpty(), refused);
    }

    // The library tree: categories, sub-categories and scripts through a restart.
    void scriptLibrary()
    {
        QTemporaryDir dir;
        ScriptLibrary lib(dir.path());
        // Loading an empty folder succeeds.
        QVERIFY(lib.load());
        QVERIFY(lib.addCategory(QStringLiteral("Menus")).ok);
        QVERIFY(lib.addCategory(QStringLiteral("Forms")).ok);
        // Index 0 is the Menus node. A sub-category is named "parent :: child".
        QVERIFY(lib.addSubCategory(0, QStringLiteral("JS")).ok);
        QCOMPARE(lib.subCategories(), QStringList{"Menus :: JS"});
        QVERIFY(!lib.addCategory(QStringLiteral(" deep")).ok);

        // Refusals write nothing.
        const QString sub = QStringLiteral("Menus :: JS");
        // Refused here: a blank name, a name taken by any node (even a category), a path-like
        // name, and a target that is a category rather than a sub-category.
        QCOMPARE(lib.addScript(QStringLiteral("  "), sub, QStringLiteral("x")).ok, false);
        QCOMPARE(lib.addScript(QStringLiteral("Forms"), sub, QStringLiteral("x")).text,
                 QStringLiteral("Скрипт с таким именем уже существует,\r\n присвойте другое имя!"));
        QCOMPARE(lib.addScript(QStringLiteral("../x"), sub, QStringLiteral("x")).ok, false);
        QCOMPARE(lib.addScript(QStringLiteral("x"), QStringLiteral("Forms"), QStringLiteral("x")).ok, false);
        // Only the tree file, written by the category additions, is in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"scripts.dat"});

        // The trailing blank is kept both in the node text and in the file name.
        const ScriptLibrary::Result added = lib.addScript(QStringLiteral("Часы "), sub, QStringLiteral("<script>\n</script>"));
        QVERIFY(added.ok);
        QCOMPARE(lib.text(added.node), QStringLiteral("Часы "));
        // The file is written with \r\n line ends, but readScript returns \n, as checked below.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Часы .jsl"))), QByteArray("<script>\r\n</script>"));
        // A category with children cannot be removed, and removeCategory refuses a script node.
        QVERIFY(!lib.removeCategory(0).ok);
        QVERIFY(!lib.removeCategory(added.node).ok);

        ScriptLibrary again(dir.path());
        QVERIFY(again.load());
        QCOMPARE(again.nodes(), lib.nodes());
        // One tab per depth level, \r\n line ends, and script names stored in the file's
        // single-byte encoding.
        QCOMPARE(readAll(lib.treePath()), QByteArray("Menus\r\n\tMenus :: JS\r\n\t\t\xd7\xe0\xf1\xfb \r\nForms\r\n"));
        QString text;
        QVERIFY(again.readScript(QStringLiteral("Часы "), &text));
        QCOMPARE(text, QStringLiteral("<script>\n</script>"));
    }

    void scriptRenameAndRemove()
    {
        QTemporaryDir dir;
        // This hand-written tree mixes \n, \r and \r\n line ends, and load accepts each of them.
        writeAll(dir.filePath(QStringLiteral("scripts.dat")), "A\n\tA :: 1\n\t\tone\r\t\ttwo\r\n\tA :: 2\r\n");
        writeAll(dir.filePath(QStringLiteral("one.jsl")), "1");
        writeAll(dir.filePath(QStringLiteral("two.jsl")), "2");
        ScriptLibrary lib(dir.path());
        QVERIFY(lib.load());
        const qsizetype one = lib.find(QStringLiteral("one"));

        // The new name may not clash with a node or a file; nothing changes then.
        QVERIFY(!lib.renameScript(one, QStringLiteral("two"), QStringLiteral("A :: 2")).ok);
        writeAll(dir.filePath(QStringLiteral("stray.jsl")), "s");
        QVERIFY(!lib.renameScript(one, QStringLiteral("stray"), QStringLiteral("A :: 2")).ok);
        QVERIFY(!lib.renameScript(one, QStringLiteral(" x"), QStringLiteral("A :: 2")).ok);
        QCOMPARE(lib.find(QStringLiteral("one")), one);

        // Renaming can also move the script under another sub-category, and the script's file is
        // renamed with it.
        const ScriptLibrary::Result moved = lib.renameScript(one, QStringLiteral("uno"), QStringLiteral("A :: 2"));
        QVERIFY(moved.ok);
        QCOMPARE(lib.parent(moved.node), lib.find(QStringLiteral("A :: 2")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("one.jsl"))));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("uno.jsl"))), QByteArray("1"));

        // A script whose file is gone is removed all the same.
        QFile::remove(dir.filePath(QStringLiteral("two.jsl")));
        // Removal succeeds even when the script's file is already gone.
        QVERIFY(lib.removeScript(lib.find(QStringLiteral("two"))).ok);
        QVERIFY(lib.removeScript(lib.find(QStringLiteral("uno"))).ok);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("uno.jsl"))));
        // The tree is rewritten without the removed scripts.
        QCOMPARE(readAll(lib.treePath()), QByteArray("A\r\n\tA :: 1\r\n\tA :: 2\r\n"));
        QString text;
        QVERIFY(!lib.readScript(QStringLiteral("uno"), &text));
    }

    void scriptTreeUnwritable()
    {
        QTemporaryDir dir;
        ScriptLibrary lib(dir.path());
        // Categories can be added without calling load() first.
        QVERIFY(lib.addCategory(QStringLiteral("A")).ok);
        QVERIFY(lib.addSubCategory(0, QStringLiteral("B")).ok);
        // scripts.dat replaced by a folder: the tree cannot be written, and nothing is half done.
        QFile::remove(lib.treePath());
        QDir().mkpath(lib.treePath());
        // Adding fails because the tree cannot be written. The message names the tree path, no
        // node is added and no script file is created. Later additions are refused too, so only
        // the two nodes remain.
        const ScriptLibrary::Result r = lib.addScript(QStringLiteral("s"), QStringLiteral("A :: B"), QStringLiteral("t"));
        QVERIFY(!r.ok);
        QVERIFY(r.text.contains(lib.treePath()));
        QCOMPARE(lib.find(QStringLiteral("s")), -1);
        QVERIFY(!QFile::exists(lib.scriptPath(QStringLiteral("s"))));
        QVERIFY(!lib.addCategory(QStringLiteral("C")).ok);
        QCOMPARE(lib.nodes().size(), 2);
    }
};

// Runs the tests with a full application object.
QTEST_MAIN(TestUserLibrary)
#include "tst_userlibrary.moc"
