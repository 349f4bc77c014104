/*
 * Tests SettingsStore as it reads and writes an INI file, using QSettings directly to plant or
 * damage raw values. Each test starts without the file, and several build a second store on the
 * same path to show what really reached the disk. The cases cover defaults on a fresh profile,
 * round trips of each kind of value, values that cannot be read, the recent-file list, shortcut
 * codes, the last active file, saved sessions, values handed between two stores, and a reader that
 * stops at the first missing value.
 */
#include "SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString ini() const { return m_dir.filePath(QStringLiteral("t.ini")); }

private slots:
    // Deletes the file before every test, so values never leak between tests through the shared
    // folder.
    void init() { QFile::remove(ini()); }

    void freshProfileUsesEveryDefault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("offline preview") << "WorkOffline" << QVariant(true);
        QTest::addRow("no automatic refresh") << "AutoRefresh" << QVariant(false);
        QTest::addRow("editor height") << "SplitterPercent" << QVariant(625);
        QTest::addRow("refresh delay") << "ARDelay" << QVariant(1500);
        QTest::addRow("page size") << "ScrollBoxWidth" << QVariant(800);
        QTest::addRow("extension") << "HTMLDefaultExt" << QVariant(QStringLiteral("html"));
        QTest::addRow("backups deleted") << "DelBakFiles" << QVariant(true);
        QTest::addRow("operations panel") << "TagWidthPage" << QVariant(518);
        QTest::addRow("quick tag option 2") << "FltagPopt2" << QVariant(true);
        QTest::addRow("ruler in pixels") << "ScaleRulerPx" << QVariant(true);
        // Relative defaults are resolved against the second constructor argument: the table
        // default "Project" becomes "/opt/tm/Project".
        QTest::addRow("projects folder") << "ProjectPath" << QVariant(QStringLiteral("/opt/tm/Project"));
        QTest::addRow("user tags") << "TagFile" << QVariant(QStringLiteral("/opt/tm/UserTag/UserTag.dat"));
        QTest::addRow("no browsers") << "B6PathToBr" << QVariant(QString());
    }

    void freshProfileUsesEveryDefault()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        SettingsStore s(ini(), QStringLiteral("/opt/tm"));
        s.LoadSettings();
        QCOMPARE(s.value(name), value);
        // These hand-over values also default on a fresh profile: one copy allowed and logo shown,
        // with no last active file.
        QVERIFY(s.ReadAllow1copy());
        QVERIFY(s.ReadShowLogo());
        QVERIFY(!s.ReadLastActiveFile());
    }

    void everyTypeSurvivesARoundTrip()
    {
        {
            // The inner scope destroys this store before a new one reads the file back, so only
            // what was saved is seen.
            SettingsStore s(ini());
            s.setValue(QStringLiteral("ARDelay"), 700);
            s.setValue(QStringLiteral("DelBakFiles"), false);
            s.setValue(QStringLiteral("HTMLDefaultExt"), QStringLiteral("htm"));
            // The CRLF, comma, quotes and Cyrillic letters in these values must all come back
            // unchanged.
            s.setValue(QStringLiteral("URLHistoryBox"), QStringLiteral("http://a/\r\nhttp://b/"));
            s.setValue(QStringLiteral("B1BrName"), QStringLiteral("Браузер, \"мой\""));
            s.setRecentFiles({QStringLiteral("/b.html"), QStringLiteral("/a.html")});
            // 0x4053 is the code that the shortcut test below gives for Ctrl+S.
            s.setShortcuts({{QStringLiteral("FSave"), 0x4053}});
            s.setEditorValues({{QStringLiteral("Key Assignments"), QStringLiteral("1=2,3")}});
            QVERIFY(s.SaveSettings());
        }
        SettingsStore s(ini());
        s.LoadSettings();
        QCOMPARE(s.intValue(QStringLiteral("ARDelay")), 700);
        QCOMPARE(s.boolValue(QStringLiteral("DelBakFiles")), false);
        QCOMPARE(s.stringValue(QStringLiteral("HTMLDefaultExt")), QStringLiteral("htm"));
        QCOMPARE(s.stringValue(QStringLiteral("URLHistoryBox")), QStringLiteral("http://a/\r\nhttp://b/"));
        QCOMPARE(s.stringValue(QStringLiteral("B1BrName")), QStringLiteral("Браузер, \"мой\""));
        QCOMPARE(s.recentFiles(), (QStringList{QStringLiteral("/b.html"), QStringLiteral("/a.html")}));
        QCOMPARE(s.shortcuts().value(QStringLiteral("FSave")), 0x4053);
        QCOMPARE(s.editorValues().value(QStringLiteral("Key Assignments")), QStringLiteral("1=2,3"));
    }

    void unreadableValuesKeepTheirDefault()
    {
        {
            QSettings raw(ini(), QSettings::IniFormat);
            raw.setValue(QStringLiteral("ARDelay"), QStringLiteral("soon"));
            raw.setValue(QStringLiteral("DelBakFiles"), QStringLiteral("perhaps"));
            // A valid value is kept even when it differs from the default.
            raw.setValue(QStringLiteral("SplitterPercent"), 300);
        }
        SettingsStore s(ini());
        s.LoadSettings();
        // "soon" is not a number, so the default 1500 is kept rather than 0.
        QCOMPARE(s.intValue(QStringLiteral("ARDelay")), 1500);
        QCOMPARE(s.boolValue(QStringLiteral("DelBakFiles")), true);
        QCOMPARE(s.intValue(QStringLiteral("SplitterPercent")), 300);
    }

    void recentFilesKeepOrderAndAreCut()
    {
        {
            QSettings raw(ini(), QSettings::IniFormat);
            raw.beginGroup(QStringLiteral("ReOpen"));
            // Writes File20 down to File1, so the order in the file is the reverse of the
            // numbering.
            for (int i = 20; i >= 1; --i)
                raw.setValue(QStringLiteral("File%1").arg(i), QStringLiteral("/f%1.html").arg(i));
        }
        SettingsStore s(ini());
        s.LoadSettings();
        // The list is ordered by the number after "File" and cut to 15 entries. File10 at index 9
        // shows a numeric order, since a string order would put File10 right after File1.
        QCOMPARE(s.recentFiles().size(), 15);
        QCOMPARE(s.recentFiles().first(), QStringLiteral("/f1.html"));
        QCOMPARE(s.recentFiles().at(9), QStringLiteral("/f10.html"));
        QCOMPARE(s.recentFiles().last(), QStringLiteral("/f15.html"));
    }

    void shortcutCodes_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("code");
        // From the rows: Ctrl adds 0x4000, Shift another 0x2000 and Alt 0x8000 to a key code, so
        // Ctrl+Shift+D is 0x4000 + 0x2000 + 0x44 = 0x6044.
        QTest::addRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << 0x4053;
        QTest::addRow("Alt+X") << QKeySequence(Qt::ALT | Qt::Key_X) << 0x8058;
        QTest::addRow("Ctrl+Shift+D") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) << 0x6044;
        QTest::addRow("F11") << QKeySequence(Qt::Key_F11) << 0x7A;
        QTest::addRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4) << 0x4073;
        QTest::addRow("Ctrl+Shift+0") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0) << 0x6030;
        QTest::addRow("Alt+PgUp") << QKeySequence(Qt::ALT | Qt::Key_PageUp) << 0x8021;
        QTest::addRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Return) << 0x400D;
        // An empty sequence and code 0 convert into each other.
        QTest::addRow("none") << QKeySequence() << 0;
    }

    void shortcutCodes()
    {
        QFETCH(QKeySequence, key);
        QFETCH(int, code);
        QCOMPARE(ShortcutCode::fromKeySequence(key), code);
        // Each code must convert back to the same sequence.
        QCOMPARE(ShortcutCode::toKeySequence(code), key);
    }

    void lastActiveFileNeedsAllFiveValues()
    {
        SettingsStore s(ini());
        const TFileData data{QStringLiteral("/site/a b.html"), true, 12, 5, 40};
        // Written straight to the file, as the fresh store below shows when it reads it.
        s.WriteLastActiveFile(data);
        QCOMPARE(s.ReadLastActiveFile(), std::optional<TFileData>(data));
        {
            QSettings raw(ini(), QSettings::IniFormat);
            // Removing only one of the five values is enough to lose the whole entry.
            raw.remove(QStringLiteral("LastActiveFileCurX"));
        }
        SettingsStore again(ini());
        QVERIFY(!again.ReadLastActiveFile());
    }

    void sessionKeepsTabsInOrder()
    {
        SettingsStore s(ini());
        // The trailing 1 sets Current, a zero-based tab index; raw entries are numbered from 1.
        const TSession session{{{QStringLiteral("/site/a.html"), false, 1, 1, 1},
                                {QStringLiteral("/site/b c.html"), true, 30, 4, 41}},
                               1};
        s.writeSession(session);
        QCOMPARE(SettingsStore(ini()).readSession(), session);
        {
            // A damaged entry: no name drops it, an unreadable number keeps its default, a current
            // tab beyond the list is the last.
            QSettings raw(ini(), QSettings::IniFormat);
            raw.setValue(QStringLiteral("Session/Files/1/FileName"), QString());
            raw.setValue(QStringLiteral("Session/Files/2/CurY"), QStringLiteral("forty"));
            // 7 is past the end, so it becomes the last remaining tab, index 0.
            raw.setValue(QStringLiteral("Session/Current"), 7);
        }
        const TSession damaged = SettingsStore(ini()).readSession();
        QCOMPARE(damaged.Files.size(), 1);
        QCOMPARE(damaged.Files[0].FileName, QStringLiteral("/site/b c.html"));
        QCOMPARE(damaged.Files[0].CurY, 1);
        // The other numbers of a damaged entry are kept.
        QCOMPARE(damaged.Files[0].TopLine, 30);
        QCOMPARE(damaged.Current, 0);
        // An empty session must leave no old entries behind for the next read.
        s.writeSession({});
        QVERIFY(SettingsStore(ini()).readSession().Files.isEmpty());
    }

    void handOverValues()
    {
        SettingsStore first(ini());
        SettingsStore second(ini());
        second.WriteParamStr1(QStringLiteral("/x/y.html"));
        // Taking reads the value that the other store wrote and clears it, so a second take is
        // empty.
        QCOMPARE(first.TakeParamStr1(), QStringLiteral("/x/y.html"));
        QCOMPARE(first.TakeParamStr1(), QString());
        first.WriteAllow1copy(false);
        // A fresh store sees the change, so it was written at once.
        QVERIFY(!SettingsStore(ini()).ReadAllow1copy());

        // Each start stores the value: the file is not written again for the value it holds (a
        // rewrite would drop the comment put in it), and is for another one, also when another copy
        // changed it.
        {
            QFile f(ini());
            QVERIFY(f.open(QIODevice::Append));
            // Raw text appended outside QSettings, to detect whether the file is rewritten.
            f.write("; kept\n");
        }
        const auto kept = [this] {
            QFile f(ini());
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("; kept");
        };
        first.WriteParamStr1(QString());
        second.WriteParamStr1(QString());
        // Both stores write the empty value the file already holds, so the comment survives.
        QVERIFY(kept());
        second.WriteParamStr1(QStringLiteral("/x/z.html"));
        // A different value rewrites the file through QSettings, which drops the comment.
        QVERIFY(!kept());
        // This store last saw an empty value, but the file holds another store's value, so it must
        // write again.
        first.WriteParamStr1(QString());
        QCOMPARE(second.TakeParamStr1(), QString());
    }

    void dialogReaderStopsAtTheFirstMissingValue()
    {
        SettingsStore s(ini());
        s.writeStored(QStringLiteral("JSName"), QStringLiteral("win"));
        s.writeStored(QStringLiteral("JSWidth"), 640);
        // Stored so the test can show that the reader skips it.
        s.writeStored(QStringLiteral("JSTop"), 10); // after a missing value: never read
        SettingsReader r(s);
        QString name;
        int width = 0, height = 480, top = 0;
        QVERIFY(r.read(QStringLiteral("JSName"), name));
        QVERIFY(r.read(QStringLiteral("JSWidth"), width));
        // The missing value fails and leaves height at its preset 480.
        QVERIFY(!r.read(QStringLiteral("JSHeight"), height));
        // After the first failure every later read fails without touching its variable, so top
        // stays 0 although it was stored.
        QVERIFY(!r.read(QStringLiteral("JSTop"), top));
        QCOMPARE(name, QStringLiteral("win"));
        QCOMPARE(width, 640);
        QCOMPARE(height, 480);
        QCOMPARE(top, 0);
        // ok() stays false for the rest of the reader's life.
        QVERIFY(!r.ok());
    }
};

// Runs without creating any application object.
QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
