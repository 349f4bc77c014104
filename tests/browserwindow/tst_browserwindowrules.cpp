/*
 * Checks the window's rules without any widgets. It covers the first panel width for a screen
 * width, the layout and its status text number for each pair of engine states, and which file
 * names count as pages. It also covers how BrowserWindowOptions read from and write to a settings
 * store, and how WebKitProtocol parses report lines and builds command lines.
 */
#include "BrowserWindowOptions.h"
#include "BrowserWindowRules.h"
#include "SettingsStore.h"
#include "WebKitProtocol.h"

#include <QTemporaryDir>
#include <QTest>

using BrowserWindowRules::Layout;

class TestBrowserWindowRules : public QObject
{
    Q_OBJECT

private slots:
    // Half the screen at 800 and 1280 pixels, but 500 at 1024, at 1920 and when the width is
    // unknown (0).
    void firstPanelWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("800") << 800 << 400;
        QTest::newRow("1280") << 1280 << 640;
        QTest::newRow("1024") << 1024 << 500;
        QTest::newRow("1920") << 1920 << 500;
        QTest::newRow("unknown") << 0 << 500;
    }
    void firstPanelWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        QCOMPARE(BrowserWindowRules::firstPanelWidth(screen), width);
    }

    void layouts()
    {
        // Each row pairs the on/off states of the two engines with a layout and its status text
        // number; every number must have a non-empty text.
        const struct { bool first, second; Layout layout; int text; } table[] = {
            {true, true, Layout::Both, 3034},
            {true, false, Layout::FirstOnly, 3035},
            {false, true, Layout::SecondOnly, 3036},
            {false, false, Layout::None, 3037},
        };
        for (const auto &row : table) {
            QCOMPARE(BrowserWindowRules::layoutFor(row.first, row.second), row.layout);
            QCOMPARE(BrowserWindowRules::layoutTextNumber(row.layout), row.text);
            QVERIFY(!BrowserWindowRules::text(row.text).isEmpty());
        }
    }

    // Unlike the preview pane, the window tests the extension in its exact case.
    void showsAsPage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("page");
        QTest::newRow("html") << "/d/index.html" << true;
        QTest::newRow("htm") << "/d/a.htm" << true;
        QTest::newRow("shtm") << "/d/a.shtm" << true;
        QTest::newRow("shtml") << "/d/a.shtml" << true;
        // Plain text files count as pages too.
        QTest::newRow("txt") << "/d/notes.txt" << true;
        QTest::newRow("upper case") << "/d/INDEX.HTML" << false;
        QTest::newRow("mixed case") << "/d/a.Htm" << false;
        QTest::newRow("css") << "/d/style.css" << false;
        QTest::newRow("no extension") << "/d/README" << false;
        // Only the file name's extension counts, so a folder named site.html does not make README
        // a page.
        QTest::newRow("dot in folder only") << "/d/site.html/README" << false;
        // The extension is what follows the last dot, here .bak.
        QTest::newRow("html then more") << "/d/a.html.bak" << false;
        // An empty path means no document, which is not a page.
        QTest::newRow("no document") << "" << false;
    }
    void showsAsPage()
    {
        QFETCH(QString, file);
        QFETCH(bool, page);
        QCOMPARE(BrowserWindowRules::showsAsPage(file), page);
    }

    void optionsStartStateWithoutStoredValues()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        BrowserWindowOptions o;
        o.read(store);
        // With nothing stored, both engines and both rulers start on, in pixels, with marks off.
        QVERIFY(o.first.engine && o.second.engine && o.first.rulers && o.second.rulers);
        QCOMPARE(o.first.unit(), BrowserWindowOptions::Pixels);
        QVERIFY(!o.first.marks && !o.second.marks);
    }

    // A missing value stops reading: everything after it keeps its start state.
    void optionsReadingStopsAtFirstMissingValue()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        // The two engine values are applied, but the stored OnRuler2 false is not. A value read
        // before OnRuler2 is missing, so second.rulers keeps its start state.
        store.writeStored(QStringLiteral("EngineIE"), false);
        store.writeStored(QStringLiteral("EngineGecko"), false);
        store.writeStored(QStringLiteral("OnRuler2"), false);
        BrowserWindowOptions o;
        o.read(store);
        QVERIFY(!o.first.engine);
        QVERIFY(!o.second.engine);
        QVERIFY(o.first.rulers);
        QVERIFY(o.second.rulers);
    }

    void optionsRoundTripWithLastUnitWinning()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        BrowserWindowOptions written;
        written.second.engine = false;
        written.first.rulers = false;
        written.first.setUnit(BrowserWindowOptions::Inches);
        written.second.setUnit(BrowserWindowOptions::Millimetres);
        written.second.marks = true;
        written.write(store);
        // A second store over the same path, so reading goes through the stored file.
        SettingsStore again(store.path());
        BrowserWindowOptions read;
        read.read(again);
        QVERIFY(read.first.engine && !read.second.engine && !read.first.rulers && read.second.rulers);
        QCOMPARE(read.first.unit(), BrowserWindowOptions::Inches);
        QCOMPARE(read.second.unit(), BrowserWindowOptions::Millimetres);
        QVERIFY(!read.first.marks && read.second.marks);

        // Several stored units: the last true one, in the order px, mm, cm, in.
        BrowserWindowOptions::Side side;
        // With px, mm and cm all set, unit() gives the last true one, centimetres. setUnit(Pixels)
        // clears the others, and once units[0] is cleared too, no unit is set and unit() still
        // gives Pixels.
        side.units[0] = side.units[1] = side.units[2] = true;
        QCOMPARE(side.unit(), BrowserWindowOptions::Centimetres);
        side.setUnit(BrowserWindowOptions::Pixels);
        side.units[0] = false;
        QCOMPARE(side.unit(), BrowserWindowOptions::Pixels);
    }

    void protocolReports()
    {
        using WebKitProtocol::Report;
        // The window id is read as hexadecimal, and the trailing newline is dropped.
        const Report ready = WebKitProtocol::parse("ready 0x2a00007\n");
        QCOMPARE(ready.kind, Report::Ready);
        QCOMPARE(ready.window, quint64(0x2a00007));
        QCOMPARE(WebKitProtocol::parse("ready nonsense").kind, Report::Unknown);
        // The URL is kept as sent, percent escapes included, with the CR LF removed.
        const Report url = WebKitProtocol::parse("url file:///tmp/a%20b.html\r\n");
        QCOMPARE(url.kind, Report::Url);
        QCOMPARE(url.text, QStringLiteral("file:///tmp/a%20b.html"));
        // Report text is decoded as UTF-8.
        const Report title = WebKitProtocol::parse(QStringLiteral("title Привет мир").toUtf8());
        QCOMPARE(title.kind, Report::Title);
        QCOMPARE(title.text, QStringLiteral("Привет мир"));
        // A bare title with no text gives a null string.
        QCOMPARE(WebKitProtocol::parse("title").text, QString());
        // back and forward take 1 or 0; any other argument makes the report Unknown.
        const Report back = WebKitProtocol::parse("back 1");
        QCOMPARE(back.kind, Report::Back);
        QVERIFY(back.enabled);
        const Report forward = WebKitProtocol::parse("forward 0");
        QCOMPARE(forward.kind, Report::Forward);
        QVERIFY(!forward.enabled);
        QCOMPARE(WebKitProtocol::parse("forward maybe").kind, Report::Unknown);
        QCOMPARE(WebKitProtocol::parse("finished").kind, Report::Finished);
        // The failed report carries everything after the keyword as its text.
        QCOMPARE(WebKitProtocol::parse("failed Could not connect").text, QStringLiteral("Could not connect"));
        // An empty line is Unknown.
        QCOMPARE(WebKitProtocol::parse("").kind, Report::Unknown);
    }

    void protocolCommands()
    {
        // The path goes out as UTF-8 after 'load ' and ends with a newline.
        QCOMPARE(WebKitProtocol::load(QStringLiteral("/tmp/страница.html")),
                 QStringLiteral("load /tmp/страница.html\n").toUtf8());
        // A line break would smuggle a second command in.
        QVERIFY(WebKitProtocol::load(QStringLiteral("/tmp/a\nquit")).isEmpty());
        // An empty path also gives an empty command.
        QVERIFY(WebKitProtocol::load(QString()).isEmpty());
        // A zero height is sent as 1, and the width is passed through unchanged.
        QCOMPARE(WebKitProtocol::resize(QSize(640, 0)), QByteArray("resize 640 1\n"));
        QCOMPARE(WebKitProtocol::simple("reload"), QByteArray("reload\n"));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough for these widget-free
// checks.
QTEST_GUILESS_MAIN(TestBrowserWindowRules)
#include "tst_browserwindowrules.moc"
