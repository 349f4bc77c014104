/*
 * Drives the separate two-engine preview window end to end against real files in a temporary
 * folder. Each test writes a page, opens it in the shared Workspace, builds a TEmbededFormBrowser
 * over it through context(), and then checks engines, actions, status texts, file contents or
 * stored options. initTestCase builds the settings store, host widget and workspace once for the
 * whole run. cleanup closes the window, restores the stored window options, clears modified flags
 * and empties the prompter and help log, so the tests do not depend on each other's order. Engine
 * work is asynchronous, so it is awaited with signal spies, QTRY macros and pageHtml, each bounded
 * by Timeout.
 */
#include "BrowserWindowRules.h"
#include "EngineRulers.h"
#include "PreviewRuler.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "TEmbededFormBrowser.h"
#include "TestFiles.h"
#include "WebKitView.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Upper bound in milliseconds (30 s) for each wait on an engine, used by pageHtml, the spies and
// the QTRY waits below.
constexpr int Timeout = 30000;

// Both the charset meta tag and the CR LF line ends are here so that write-back can be checked to
// keep them. The paragraph's text is 'alpha beta gamma', so characters 6 to 10 are 'beta'.
const QByteArray kPage = "<!DOCTYPE html>\r\n<html><head><meta charset=\"windows-1251\"><title>Page</title></head>\r\n"
                         "<body><p id=\"p\">alpha beta gamma</p></body></html>\r\n";

// Selects characters [from, to) of the paragraph's text in the page.
const char kSelect[] = "var t = document.getElementById('p').firstChild; var r = document.createRange();"
                       "r.setStart(t, %1); r.setEnd(t, %2); var s = window.getSelection();"
                       "s.removeAllRanges(); s.addRange(r);";

// The page as the engine serialises it; null when it did not answer in time.
QString pageHtml(WebView *view)
{
    // documentHtml answers through a callback, so the result and a done flag are captured by
    // reference and the event loop is spun until the callback has run.
    QString html;
    bool done = false;
    view->documentHtml([&](const QString &h) {
        html = h;
        done = true;
    });
    // Polls every 10 ms until Timeout runs out; if it expires, html is still a default null
    // QString, which fails every contains check made on it.
    QDeadlineTimer deadline(Timeout);
    while (!done && !deadline.hasExpired())
        QTest::qWait(10);
    return html;
}

} // namespace

// Fixture holding one temporary folder, settings store, prompter, host widget and workspace for
// the whole run, plus the window of the current test.
class TestBrowserWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase over s.ini in the temporary folder; the workspace and every window
    // context borrow it.
    std::unique_ptr<SettingsStore> m_settings;
    // Tests queue answers and read back the questions asked; cleanup calls reset between tests.
    ScriptedPrompter m_prompter;
    // Given as parent to the workspace and to every window.
    std::unique_ptr<QWidget> m_host;
    // Raw pointer to the workspace built in initTestCase with m_host as its parent arguments; it
    // is never deleted here.
    Workspace *m_ws = nullptr;
    // A QPointer, so it turns null once the closed window is destroyed; cleanup and
    // stateSurvivesReopening wait for that before a new window is made.
    QPointer<TEmbededFormBrowser> m_window;
    // Help numbers received through the context's showHelp callback, in call order.
    QList<int> m_helpShown;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    TEmbededFormBrowser::Context context(const QString &helper = {})
    {
        TEmbededFormBrowser::Context c;
        c.workspace = m_ws;
        c.prompter = &m_prompter;
        c.settings = m_settings.get();
        // The page written in initTestCase, shown by the first engine for a document that does not
        // count as a page.
        c.stubPage = path(QStringLiteral("nohtml.html"));
        // Records the number instead of showing help, so missingSecondEngineShowsNotice can check
        // which help was asked for.
        c.showHelp = [this](int number, QWidget *) { m_helpShown << number; };
#ifdef WEBKIT_VIEW
        // An empty helper falls back to the WEBKIT_VIEW path from the build; tests pass a
        // nonexistent path or a script to make the second engine fail.
        c.helper = helper.isEmpty() ? QStringLiteral(WEBKIT_VIEW) : helper;
#else
        // Without WEBKIT_VIEW the helper stays as given, which is empty by default.
        c.helper = helper;
#endif
        return c;
    }

    // Opens the document and the window over it, waiting for the first engine's page.
    void openOver(const QString &name, const QString &helper = {})
    {
        // Every document starts as kPage, whatever its name.
        TestFiles::writeFile(path(name), kPage);
        QVERIFY(m_ws->OpenDocument(path(name)));
        m_window = new TEmbededFormBrowser(context(helper), m_host.get());
        // The spy is made before open() so that a documentComplete emitted during opening is not
        // missed.
        QSignalSpy complete(m_window->firstEngine(), &WebView::documentComplete);
        m_window->open();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(complete.wait(Timeout));
    }

private slots:
    // Runs once. The stub page must exist before any window opens, and the keep folder is also
    // placed inside the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestFiles::writeFile(path(QStringLiteral("nohtml.html")), "<html><body>stub</body></html>");
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("s.ini")));
        m_host = std::make_unique<QWidget>();
        // The workspace takes the settings and the prompter by reference, so both are fixture
        // members that outlive it.
        m_ws = new Workspace(*m_settings, m_prompter, nullptr, m_host.get(), m_host.get());
        m_ws->setKeepFolder(path(QStringLiteral("kept")));
    }

    void cleanup()
    {
        // close() alone is not enough, because the next test assigns a new window. The QTRY waits
        // until the QPointer reports the old window destroyed.
        if (m_window)
            m_window->close();
        QTRY_VERIFY(!m_window);
        // Each test opens the window in its start state.
        BrowserWindowOptions().write(*m_settings);
        // Clearing every modified flag first means CloseAllDocuments meets no unsaved edits left
        // over from a test.
        for (int i = 0; i < m_ws->count(); ++i)
            m_ws->entry(i)->Editor->setModified(false);
        m_ws->CloseAllDocuments();
        m_prompter.reset();
        m_helpShown.clear();
    }

    // Both engines show the document; the status bar names it and the layout.
    void opensDocumentInBothEngines()
    {
#ifndef WEBKIT_VIEW
        QSKIP("tessamark-webkit-view is not built here");
#endif
        TestFiles::writeFile(path(QStringLiteral("both.html")), kPage);
        QVERIFY(m_ws->OpenDocument(path(QStringLiteral("both.html"))));
        m_window = new TEmbededFormBrowser(context(), m_host.get());
        QSignalSpy first(m_window->firstEngine(), &WebView::documentComplete);
        // The second engine's signal comes from WebKitView, a different class from the first
        // engine's WebView.
        QSignalSpy second(m_window->secondEngine(), &WebKitView::documentComplete);
        m_window->open();
        QVERIFY(first.wait(Timeout));
        // QTRY is used here rather than wait(), because the second engine's signal may already
        // have arrived while the first was being awaited.
        QTRY_VERIFY_WITH_TIMEOUT(!second.isEmpty(), Timeout);
        QCOMPARE(QUrl(m_window->secondEngine()->address()).toLocalFile(), path(QStringLiteral("both.html")));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->secondEngine()->title(), QStringLiteral("Page"), Timeout);
        // Status field 1 is text 3021, then a space, then the document path. Field 0 names the
        // layout, and 3034 is the text that layoutTextNumber gives for Both.
        QCOMPARE(m_window->statusText(1), BrowserWindowRules::text(3021) + u' ' + path(QStringLiteral("both.html")));
        QCOMPARE(m_window->statusText(0), BrowserWindowRules::text(3034));
        QVERIFY(m_window->isMaximized());
        QVERIFY(m_window->missingNotice()->isHidden());

        // With both engines down on a screen 1024 pixels wide the first panel is 500 wide.
        m_window->applyLayout(1024);
        // Matches firstPanelWidth(1024) in the rules test.
        QCOMPARE(m_window->splitter()->sizes().first(), 500);

        // Switching the first engine off leaves the second alone in the window.
        m_window->action(QStringLiteral("EngineFirst"))->trigger();
        QVERIFY(m_window->firstPanel()->isHidden());
        QVERIFY(m_window->secondPanel()->isVisible());
        // 3036 is the text for the SecondOnly layout.
        QCOMPARE(m_window->statusText(0), BrowserWindowRules::text(3036));

        // The second engine's navigation: a second page, then back.
        TestFiles::writeFile(path(QStringLiteral("other.html")), "<html><head><title>Other</title></head></html>");
        second.clear();
        m_window->secondEngine()->navigate(path(QStringLiteral("other.html")));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->secondEngine()->title(), QStringLiteral("Other"), Timeout);
        // The test waits for SecondBack to become enabled before triggering it, so the back step
        // is taken once the engine has history.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->action(QStringLiteral("SecondBack"))->isEnabled(), Timeout);
        m_window->action(QStringLiteral("SecondBack"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->secondEngine()->title(), QStringLiteral("Page"), Timeout);
    }

    // Constructor mode: bold a word, write the page back over the document's file.
    void constructorWritesBoldBack()
    {
        openOver(QStringLiteral("edit.html"));
        WebView *page = m_window->firstEngine();
        QVERIFY(!m_window->action(QStringLiteral("FormatBold"))->isEnabled());
        // DesignMode is followed by a fresh documentComplete from the first engine; the spy is
        // made before triggering it so the signal is not missed.
        QSignalSpy complete(page, &WebView::documentComplete);
        m_window->action(QStringLiteral("DesignMode"))->trigger();
        QVERIFY(m_window->action(QStringLiteral("FormatBold"))->isEnabled());
        QVERIFY(m_window->action(QStringLiteral("DesignToEditor"))->isEnabled());
        QVERIFY(!m_window->action(QStringLiteral("FirstHome"))->isEnabled());
        QVERIFY(complete.wait(Timeout));

        // Nothing selected: a status text, and the page as it was.
        m_window->action(QStringLiteral("FormatBold"))->trigger();
        // With nothing selected, FormatBold puts text 3031 in status field 1 and adds no bold tag.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->statusText(1), BrowserWindowRules::text(3031), Timeout);
        QVERIFY(!pageHtml(page).contains(QLatin1String("<b>")));

        // Selects characters 6 to 10 of 'alpha beta gamma', which is the word 'beta'.
        page->runScript(QString::fromLatin1(kSelect).arg(6).arg(10));
        m_window->action(QStringLiteral("FormatBold"))->trigger();
        // Bolding happens asynchronously in the engine, so pageHtml is polled until the tag
        // appears.
        QTRY_VERIFY_WITH_TIMEOUT(pageHtml(page).contains(QLatin1String("<b>beta</b>")), Timeout);

        // Write-back reaches both the file on disk and the editor. The editor is left unmodified,
        // and no question is asked because it held no unsaved edits.
        m_window->action(QStringLiteral("DesignToEditor"))->trigger();
        const QString file = path(QStringLiteral("edit.html"));
        QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readAll(file).contains("<b>beta</b>"), Timeout);
        SourceEditor *editor = m_ws->CurrentEntry()->Editor;
        QVERIFY(editor->text().contains(QLatin1String("<b>beta</b>")));
        QVERIFY(!editor->modified());
        QVERIFY(m_prompter.questions.isEmpty());
        // Written in the document's own form: Windows-1251 with CR LF, as it was read.
        QVERIFY(TestFiles::readAll(file).contains("<b>beta</b> gamma</p>"));
        QVERIFY(TestFiles::readAll(file).contains("\r\n"));
    }

    // Unsaved edits are not replaced without the user's word.
    void writeBackAsksOverUnsavedEdits()
    {
        openOver(QStringLiteral("ask.html"));
        QSignalSpy complete(m_window->firstEngine(), &WebView::documentComplete);
        m_window->action(QStringLiteral("DesignMode"))->trigger();
        QVERIFY(complete.wait(Timeout));
        SourceEditor *editor = m_ws->CurrentEntry()->Editor;
        // Inserting at the start makes an unsaved edit that write-back would overwrite.
        editor->setSelection(0, 0);
        editor->replaceSelection(QStringLiteral("<!-- mine -->"));
        QVERIFY(editor->modified());

        // The queued No answers the first question, so the file and the editor must be left as
        // they were.
        m_prompter.answers.enqueue(Prompter::No);
        m_window->action(QStringLiteral("DesignToEditor"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_prompter.questions.size(), 1, Timeout);
        // The question offers exactly Yes and No.
        QCOMPARE(m_prompter.questions.first().buttons, int(Prompter::Yes | Prompter::No));
        QCOMPARE(TestFiles::readAll(path(QStringLiteral("ask.html"))), kPage);
        QVERIFY(editor->text().startsWith(QLatin1String("<!-- mine -->")));

        // A second attempt answered Yes replaces the edit: the file no longer equals kPage and the
        // inserted comment is gone.
        m_prompter.answers.enqueue(Prompter::Yes);
        m_window->action(QStringLiteral("DesignToEditor"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readAll(path(QStringLiteral("ask.html"))) != kPage, Timeout);
        QVERIFY(!editor->text().contains(QLatin1String("mine")));
        QVERIFY(!editor->modified());
    }

    // A document in another case of extension: the stub page, and the second engine not started.
    void upperCaseExtensionShowsStubPage()
    {
        openOver(QStringLiteral("INDEX.HTML"));
        // showsAsPage compares the extension in its exact case, so INDEX.HTML is not a page and
        // the first engine gets the stub page instead.
        QCOMPARE(QUrl(m_window->firstEngine()->address()).toLocalFile(), path(QStringLiteral("nohtml.html")));
        // The second engine is given nothing to load, and status field 1 stays empty.
        QVERIFY(!m_window->secondEngine()->isReady());
        QVERIFY(m_window->statusText(1).isEmpty());
    }

    // Without the helper, or with its library gone, the panel says so and its buttons rest.
    void missingSecondEngineShowsNotice_data()
    {
        // Two ways for the helper to fail: a path that does not exist, and the marker 'loader',
        // which the test replaces with a script.
        QTest::addColumn<QString>("helper");
        QTest::newRow("no program") << QStringLiteral("/nonexistent/tessamark-webkit-view");
        QTest::newRow("library missing") << QStringLiteral("loader");
    }
    void missingSecondEngineShowsNotice()
    {
        QFETCH(QString, helper);
        // 'loader' is a marker, not a program; the test swaps in the path of a script it writes.
        if (helper == u"loader") {
            // What the dynamic loader does when libwebkit2gtk is not installed.
            helper = path(QStringLiteral("fake-view.sh"));
            // The script only prints a loader-style error to stderr and exits with status 127.
            // MissingReason is expected to show that stderr text.
            TestFiles::writeFile(helper, "#!/bin/sh\necho 'tessamark-webkit-view: error while loading shared libraries: "
                                         "libwebkit2gtk-4.1.so.0: cannot open shared object file' >&2\nexit 127\n");
            // The owner-execute bit is needed for the window to start the script.
            QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        openOver(QStringLiteral("missing.html"), helper);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->missingNotice()->isVisible(), Timeout);
        // Only the script writes a reason, so the reason label is checked only in that row.
        if (helper.endsWith(u".sh"))
            QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("MissingReason"))->text().contains(QLatin1String("libwebkit2gtk")));
        // Every second-engine action must be disabled, while the first engine's Home stays
        // enabled.
        for (const char *name : {"RulersSecond", "SecondBack", "SecondForward", "SecondRefresh", "SecondHome"})
            QVERIFY2(!m_window->action(QLatin1String(name))->isEnabled(), name);
        QVERIFY(m_window->action(QStringLiteral("FirstHome"))->isEnabled());
        // Emitting the label's linkActivated signal acts as a click on its help link; exactly one
        // call, with 91, must reach showHelp.
        m_window->findChild<QLabel *>(QStringLiteral("MissingHelp"))->linkActivated(QStringLiteral("help"));
        QCOMPARE(m_helpShown, QList<int>{91});
    }

    // The buttons and ruler state are written at closing and come back at the next opening.
    void stateSurvivesReopening()
    {
        openOver(QStringLiteral("state.html"), QStringLiteral("/nonexistent/view"));
        // Switching the second engine off gives the FirstOnly layout text 3035, and RulersFirst
        // hides the first side's rulers.
        m_window->action(QStringLiteral("EngineSecond"))->trigger();
        m_window->action(QStringLiteral("RulersFirst"))->trigger();
        m_window->rulers(0)->setUnit(BrowserWindowOptions::Centimetres);
        m_window->rulers(1)->setMarksEnabled(true);
        QCOMPARE(m_window->statusText(0), BrowserWindowRules::text(3035));
        QVERIFY(m_window->rulers(0)->horizontalRuler()->isHidden());
        // Closing writes the options. Waiting for the QPointer to clear makes sure that is done
        // before the new window reads them.
        m_window->close();
        QTRY_VERIFY(!m_window);

        // The new window must start from the options stored at closing. The first side's
        // horizontal ruler follows its centimetre unit, and the second side keeps pixels with
        // marks on.
        m_window = new TEmbededFormBrowser(context(QStringLiteral("/nonexistent/view")), m_host.get());
        m_window->open();
        QVERIFY(!m_window->action(QStringLiteral("EngineSecond"))->isChecked());
        QVERIFY(!m_window->action(QStringLiteral("RulersFirst"))->isChecked());
        QVERIFY(m_window->action(QStringLiteral("RulersSecond"))->isChecked());
        QCOMPARE(m_window->rulers(0)->unit(), BrowserWindowOptions::Centimetres);
        QCOMPARE(m_window->rulers(0)->horizontalRuler()->unit(), PreviewRuler::Centimetres);
        QCOMPARE(m_window->rulers(1)->unit(), BrowserWindowOptions::Pixels);
        QVERIFY(m_window->rulers(1)->marksEnabled());
        QVERIFY(m_window->secondPanel()->isHidden());
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets and engines need.
QTEST_MAIN(TestBrowserWindow)
#include "tst_browserwindow.moc"
