/*
 * Tests the preview's rules that need no browser engine: which file a watched type shows, the
 * outcomes of loading into the editor, ruler units and position text, the refresh timer, reading
 * and detecting browsers, and starting files through ShellOpen. Most tests call static functions
 * with fixed inputs. The shell tests use a temporary folder, where fakeBrowser creates an
 * executable script that records its arguments, and DocumentOpener takes over QDesktopServices'
 * handlers to capture documents that are opened rather than run.
 */
#include "BrowserDetection.h"
#include "BrowserList.h"
#include "PreviewRuler.h"
#include "PreviewRules.h"
#include "RefreshTimer.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QUrl>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the desktop's opener of documents and addresses.
class DocumentOpener : public QObject
{
    Q_OBJECT

public:
    // The addresses handed to the handler, in the order they arrived.
    QList<QUrl> opened;

public slots:
    // Registered by the name "open" through setUrlHandler, so it must stay a slot taking a QUrl.
    void open(const QUrl &url) { opened << url; }
};

class TestPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A program that writes each argument it gets on a line of its own into out.
    QString fakeBrowser(const QString &out)
    {
        // The space in the name tests that paths containing spaces are started whole.
        const QString path = m_dir.filePath(QStringLiteral("fake browser.sh"));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        // The script writes to "$OUT.tmp" and then renames it, so the output file appears only
        // once it is complete and a test that polls for it reads whole content.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT.tmp\" && mv \"$OUT.tmp\" \"$OUT\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // The target file reaches the script through the environment, which started programs
        // inherit; each call replaces the previous value.
        qputenv("OUT", out.toLocal8Bit());
        return path;
    }

private slots:
    // When watching, pages, pictures and text show themselves in slot 1. Style sheets (slot 2),
    // scripts (slot 3) and all other types (slot 0) show the stub page instead. When not watching,
    // the file itself is shown in slot 0. Types match regardless of case, as the ".SHTML" and
    // ".CSS" rows show.
    void watchedTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("watching");
        QTest::addColumn<bool>("stub");
        QTest::addColumn<int>("slot");
        QTest::addRow("page") << ".html" << true << false << 1;
        QTest::addRow("upper-case page") << ".SHTML" << true << false << 1;
        QTest::addRow("picture") << ".jpeg" << true << false << 1;
        QTest::addRow("text") << ".txt" << true << false << 1;
        QTest::addRow("style sheet in upper case") << ".CSS" << true << true << 2;
        QTest::addRow("script") << ".js" << true << true << 3;
        QTest::addRow("other type") << ".php" << true << true << 0;
        QTest::addRow("no extension") << "" << true << true << 0;
        QTest::addRow("style sheet, not watching") << ".CSS" << false << false << 0;
        QTest::addRow("no extension, not watching") << "" << false << false << 0;
    }

    void watchedTypes()
    {
        QFETCH(QString, type);
        QFETCH(bool, watching);
        QFETCH(bool, stub);
        QFETCH(int, slot);
        const QString name = QStringLiteral("/site/file") + type;
        const PreviewRules::Shown shown = PreviewRules::watchedTarget(name, type, watching, QStringLiteral("/p/nohtml.html"));
        QCOMPARE(shown.target, stub ? QStringLiteral("/p/nohtml.html") : name);
        QCOMPARE(shown.slot, slot);
    }

    // The dot in a folder name is not taken as a type, and a name without an extension has an
    // empty type.
    void typeOfKeepsTheDotAndTheCase()
    {
        QCOMPARE(PreviewRules::typeOf(QStringLiteral("/a b/style.CSS")), QStringLiteral(".CSS"));
        QCOMPARE(PreviewRules::typeOf(QStringLiteral("/a.dir/README")), QString());
    }

    // Three outcomes: the stub page gets a warning, a web address an error quoting the address,
    // and a local file is opened with its path.
    void loadToEditorOutcomes()
    {
        using Load = PreviewRules::EditorLoad;
        const Load stub = PreviewRules::loadToEditor(QStringLiteral("file:///p/Help/nohtml.html"), QStringLiteral("/p/Help/nohtml.html"));
        QCOMPARE(stub.kind, Load::Warning);
        QCOMPARE(stub.message, QStringLiteral("Файл не предназначен для загрузки из броузера в редактор!"));
        // Only the exact name is the stub page.
        QCOMPARE(PreviewRules::loadToEditor(QString(), QStringLiteral("/p/NoHtml.html")).kind, Load::Open);
        const Load web = PreviewRules::loadToEditor(QStringLiteral("http://example.org/a b"), QString());
        QCOMPARE(web.kind, Load::Error);
        QCOMPARE(web.message, QStringLiteral("Нельзя в \"http://example.org/a b\" изменить имя файла."));
        const Load file = PreviewRules::loadToEditor(QString(), QStringLiteral("/My Site/index.html"));
        QCOMPARE(file.kind, Load::Open);
        QCOMPARE(file.path, QStringLiteral("/My Site/index.html"));
    }

    // All rows use 96 pixels per inch: 96 px is one inch, or 25.4 mm, and 48 px is 0.5 in. 100 px
    // is 2.6458 cm, shown as 2.646, so values keep four significant digits, which also puts 123456
    // px into exponent form as 1.235e+05.
    void rulerUnitsAndTexts_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("text");
        QTest::addRow("pixels") << int(PreviewRuler::Pixels) << 250 << "X 250";
        QTest::addRow("millimetres") << int(PreviewRuler::Millimetres) << 96 << "X 25.4";
        QTest::addRow("centimetres, four digits") << int(PreviewRuler::Centimetres) << 100 << "X 2.646";
        QTest::addRow("inches") << int(PreviewRuler::Inches) << 48 << "X 0.5";
        QTest::addRow("large pixels in exponent form") << int(PreviewRuler::Pixels) << 123456 << "X 1.235e+05";
    }

    void rulerUnitsAndTexts()
    {
        QFETCH(int, unit);
        QFETCH(int, pixels);
        QFETCH(QString, text);
        const double value = PreviewRuler::fromPixels(pixels, PreviewRuler::Unit(unit), 96);
        // The text is the axis letter, a space and the value, with nothing more when no mark is
        // given.
        QCOMPARE(PreviewRuler::positionText(u'X', value, std::nullopt), text);
    }

    void rulerTextWithMark()
    {
        // With a mark, the second value follows after ", ": 12.5 and 3.0 give "Y 12.5, 3".
        QCOMPARE(PreviewRuler::positionText(u'Y', 12.5, 3.0), QStringLiteral("Y 12.5, 3"));
    }

    // The timer arms only when the first argument is true and the state is 4; the last argument
    // becomes the interval, and disarm stops it.
    void refreshTimerArmsOnlyForCompletePages()
    {
        RefreshTimer timer;
        timer.textChanged(false, 4, 50);
        QVERIFY(!timer.isArmed());
        timer.textChanged(true, 1, 50); // still loading
        QVERIFY(!timer.isArmed());
        timer.textChanged(true, 4, 50);
        QVERIFY(timer.isArmed());
        QCOMPARE(timer.interval(), 50);
        timer.disarm();
        QVERIFY(!timer.isArmed());
    }

    // Five changes 60 ms apart against a 150 ms delay: each one restarts the wait, so nothing
    // fires. The single firing must come at least 150 ms after the last change and leave the timer
    // disarmed, and 200 ms more brings no second firing.
    void refreshTimerFiresOnceAfterTheLastChange()
    {
        RefreshTimer timer;
        QSignalSpy fired(&timer, &RefreshTimer::fired);
        QElapsedTimer sinceLast;
        // Each change re-arms with the full delay, so steady changes keep the refresh away.
        for (int i = 0; i < 5; ++i) {
            timer.textChanged(true, 4, 150);
            sinceLast.start();
            QTest::qWait(60);
            QCOMPARE(fired.count(), 0);
        }
        QVERIFY(fired.wait(1000));
        QVERIFY(sinceLast.elapsed() >= 150);
        QVERIFY(!timer.isArmed());
        QTest::qWait(200);
        QCOMPARE(fired.count(), 1);
    }

    // Browsers are read from numbered B<n>Name and B<n>PathToBr keys. Entry 3 has a path but no
    // name and so does not count as configured, and indices 0 and 7 are not configured either.
    void browserListFromSettings()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("s.ini")));
        store.setValue(QStringLiteral("B1BrName"), QStringLiteral("One"));
        store.setValue(QStringLiteral("B1PathToBr"), QStringLiteral("/bin/one"));
        store.setValue(QStringLiteral("B3PathToBr"), QStringLiteral("/bin/three")); // a path without a name
        const BrowserList list = BrowserList::read(store);
        QVERIFY(list.configured(1));
        QCOMPARE(list.entry(1).path, QStringLiteral("/bin/one"));
        QVERIFY(!list.configured(3));
        QVERIFY(!list.configured(0) && !list.configured(7));
    }

    void detectionKeepsFilledEntries()
    {
        const QStringList installed = {QStringLiteral("firefox-esr"), QStringLiteral("chromium"), QStringLiteral("opera"),
                                       QStringLiteral("falkon")};
        auto find = [&](const QString &program) {
            return installed.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
        };
        QStringList names = {QString(), QString(), QString(), QStringLiteral("Mine"), QString(), QString()};
        QStringList paths = {QString(), QString(), QString(), QStringLiteral("/opt/mine"), QString(), QString()};
        // Each known browser fills its own fixed entry only while that entry is empty: firefox-esr
        // goes to entry 0 as "Firefox", chromium to entry 1 and falkon to entry 5, while entry 3
        // keeps "Mine". A true result means some entry changed.
        QVERIFY(BrowserDetection::DetectBrowsers(names, paths, find));
        QCOMPARE(names, (QStringList{"Firefox", "Chromium", "", "Mine", "", "Falkon"}));
        QCOMPARE(paths, (QStringList{"/usr/bin/firefox-esr", "/usr/bin/chromium", "", "/opt/mine", "", "/usr/bin/falkon"}));
        // Opera, found, does not move into a free entry; a second search changes nothing.
        QVERIFY(!BrowserDetection::DetectBrowsers(names, paths, find));
    }

    void shellCodeTexts()
    {
        QCOMPARE(ShellOpen::codeText(32), QStringLiteral("The specified dynamic-link library was not found. "));
        // The message puts file, folder and code on separate CR-separated lines, with codeText of
        // the code in parentheses, empty here for code 1.
        QCOMPARE(ShellOpen::failureMessage(QStringLiteral("/w"), QStringLiteral("/x y"), 1),
                 QStringLiteral("FileName: '/x y'\rPath: '/w'\r\rError code: 1 ()"));
    }

    void shellStartFailures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        const QString dir = m_dir.path();
        // Each row pairs a folder and file to start with the numeric code start must return for
        // it.
        QTest::addRow("no file") << QString() << dir + "/missing.exe" << 2;
        QTest::addRow("no folder of the file") << QString() << dir + "/gone/missing.exe" << 3;
        QTest::addRow("no working folder") << dir + "/gone" << QStringLiteral("/bin/true") << 3;
        QTest::addRow("empty file") << QString() << QString() << 2;
        QTest::addRow("unknown program name") << QString() << QStringLiteral("no-such-browser-xyz") << 2;
        // page.html exists, because the test body creates it before every row; the failure comes
        // from giving a document parameters.
        QTest::addRow("document given parameters") << QString() << dir + "/page.html" << 5;
    }

    void shellStartFailures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(int, code);
        QFile page(m_dir.filePath(QStringLiteral("page.html")));
        page.open(QIODevice::WriteOnly);
        page.close();
        ScriptedPrompter prompter;
        // The same inputs must fail in both calls: start returns the code, and ShellOpenFile
        // returns false after showing exactly one error prompt carrying failureMessage for that
        // code.
        QCOMPARE(ShellOpen::start(folder, file, {QStringLiteral("x")}), code);
        QVERIFY(!ShellOpen::ShellOpenFile(folder, file, {QStringLiteral("x")}, prompter));
        QCOMPARE(prompter.texts(), QStringList{ShellOpen::failureMessage(folder, file, code)});
        QCOMPARE(prompter.questions.value(0).icon, Prompter::Icon::Error);
    }

    void documentsAreOpenedNotRun()
    {
        const QString out = m_dir.filePath(QStringLiteral("ran.txt"));
        const QString executablePage = fakeBrowser(out);
        DocumentOpener opener;
        // The handlers capture whatever QDesktopServices is asked to open, so nothing reaches the
        // real desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &opener, "open");
        // An executable file given without parameters counts as a document, and like the web
        // address it goes to the handler and is reported as started.
        QCOMPARE(ShellOpen::start(QString(), executablePage, {}), ShellOpen::kStarted);
        QCOMPARE(ShellOpen::start(QString(), QStringLiteral("http://example.org/a%20b"), {}), ShellOpen::kStarted);
        // The handlers are removed again so that later tests see the default behaviour.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(opener.opened, (QList<QUrl>{QUrl::fromLocalFile(executablePage), QUrl(QStringLiteral("http://example.org/a%20b"))}));
        // After a pause the script's output file still must not exist, proving the script was
        // opened as a document and never run.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(out));
    }

    // The script writes each argument on its own line, so a file holding exactly the path plus one
    // newline proves that a path containing spaces arrived as a single argument.
    void parametersReachTheProgramWhole()
    {
        const QString out = m_dir.filePath(QStringLiteral("args.txt"));
        const QString browser = fakeBrowser(out);
        ScriptedPrompter prompter;
        const QString document = QStringLiteral("/home/a user/My Site/index page.html");
        QVERIFY(ShellOpen::ShellOpenFile(QString(), browser, {document}, prompter));
        QVERIFY(prompter.questions.isEmpty());
        // The file appears only after the script's rename, so once it exists its content is
        // complete.
        QTRY_VERIFY(QFile::exists(out));
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), document.toUtf8() + '\n');
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
