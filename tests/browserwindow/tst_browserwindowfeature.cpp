/*
 * Exercises the preview window inside the full main window, reaching it through the command table.
 * It checks where the command sits and its shortcut, then opens the window with F7 from the
 * focused editor, bolds a word in design mode, and writes it back into the file and the editor.
 * initTestCase starts the main window once and finds its BrowserWindowFeature, and init resets the
 * window before each test. The command is disabled while the preview window is open and is enabled
 * again once it has closed.
 */
#include "BrowserWindowFeature.h"
#include "CommandTable.h"
#include "MainWindowTest.h"
#include "TEmbededFormBrowser.h"
#include "TestFiles.h"
#include "WebKitView.h"
#include "WebView.h"

#include "SourceEditor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// The separate preview window as a user meets it: F7 over a document, a word made bold in the
// constructor, the page written back into the editor.
class TestBrowserWindowFeature : public MainWindowTest
{
    Q_OBJECT

    BrowserWindowFeature *m_feature = nullptr;
    // Bound in milliseconds for each engine wait.
    static constexpr int Timeout = 30000;

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow());
        m_feature = m_window->findChild<BrowserWindowFeature *>();
        QVERIFY(m_feature);
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { QVERIFY(resetWindow()); }

    void commandSitsInActionsMenuWithF7()
    {
        QAction *command = m_window->commands()->action(QStringLiteral("CMEmBrowser"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Открыть броузер Moonwick..."));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F7));
        QVERIFY(m_window->commands()->menu(QStringLiteral("Действия"))->actions().contains(command));
    }

    void f7ShowsDocumentAndWritesConstructorEditsBack()
    {
        const QString page = file(QStringLiteral("page.html"),
                                  "<html><head><title>T</title></head><body><p id=\"p\">one two</p></body></html>\r\n");
        m_window->workspace()->OpenAndPreview(page);
        QAction *command = m_window->commands()->action(QStringLiteral("CMEmBrowser"));
        m_window->activateWindow();
        m_window->FocusEditor();
        // F7 is sent to the focus widget, so the editor must hold focus first or the key goes
        // elsewhere.
        QTRY_VERIFY(m_window->workspace()->currentEditor()->editorHasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QTRY_VERIFY(m_feature->window());
        TEmbededFormBrowser *window = m_feature->window();
        QVERIFY(!command->isEnabled());
        QSignalSpy first(window->firstEngine(), &WebView::documentComplete);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(window->firstEngine()->hasDocument(), Timeout);
        // Without a helper the second engine cannot start, so the missing notice is accepted in
        // place of its title.
        if (!WebKitView::findHelper().isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(window->secondEngine()->title(), QStringLiteral("T"), Timeout);
        else
            QTRY_VERIFY_WITH_TIMEOUT(window->missingNotice()->isVisible(), Timeout);

        // The spy is cleared so that wait() sees the documentComplete that follows design mode,
        // not one left from the first load.
        first.clear();
        window->action(QStringLiteral("DesignMode"))->trigger();
        QVERIFY(first.wait(Timeout));
        // Selects characters 4 to 7 of 'one two', which is the word 'two'.
        window->firstEngine()->runScript(QStringLiteral(
            "var t = document.getElementById('p').firstChild; var r = document.createRange();"
            "r.setStart(t, 4); r.setEnd(t, 7); getSelection().removeAllRanges(); getSelection().addRange(r);"));
        window->action(QStringLiteral("FormatBold"))->trigger();
        bool bold = false;
        // Asks for the page up to 100 times, 100 ms apart. Each callback may run during a later
        // qWait, so bold is only trusted after waiting.
        for (int i = 0; i < 100 && !bold; ++i) {
            window->firstEngine()->documentHtml([&bold](const QString &html) { bold = html.contains(QLatin1String("<b>two</b>")); });
            QTest::qWait(100);
        }
        QVERIFY(bold);
        window->action(QStringLiteral("DesignToEditor"))->trigger();
        // The edit must land both on disk and in the current editor.
        QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readAll(page).contains("<b>two</b>"), Timeout);
        QVERIFY(m_window->workspace()->currentEditor()->text().contains(QLatin1String("<b>two</b>")));

        window->close();
        QTRY_VERIFY(!m_feature->window());
        QVERIFY(command->isEnabled());
    }
};

QTEST_MAIN(TestBrowserWindowFeature)
#include "tst_browserwindowfeature.moc"
