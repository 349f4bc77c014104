/*
 * Runs a main window, changes its tabs, carets, scroll positions, word wrap, splitter sizes and
 * panel pages, closes it, and then starts a second window on the same settings file to check that
 * all of it comes back. The helpers build 200-line files, list the open tabs' file names in order,
 * and fetch the splitter that holds a panel. start() shows a window and drives its deferred
 * start-up. The second test writes the stored session and a recovery record directly, then checks
 * how a command-line file and the recovered text merge into the restored tabs.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "FileTabs.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "RecoveryStore.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <functional>

// The whole session across a restart: every tab with its caret, scroll and word wrap, the tab in
// front, the window and its panels.
class TestSession : public MainWindowTest
{
    Q_OBJECT

    QString lines(const QString &name)
    {
        // Builds 200 paragraphs with CRLF endings, so the caret lines and top lines up to 150 used
        // below fall inside the text. The path comes from the base class's file() helper.
        QByteArray text;
        for (int i = 1; i <= 200; ++i)
            text += "<p>line " + QByteArray::number(i) + "</p>\r\n";
        return file(name, text);
    }

    static QStringList tabFiles(const MainWindow &w)
    {
        QStringList out;
        // Reads the tabs through entry(i) from 0 to count()-1, so a comparison checks both which
        // files came back and their order.
        for (int i = 0; i < w.workspace()->count(); ++i)
            out << w.workspace()->entry(i)->FileName;
        return out;
    }

    // Returns null when the panel's parent is not a QSplitter. The tests call sizes() on the
    // result directly, so each panel must sit straight inside a splitter.
    static QSplitter *splitterOf(QWidget *panel) { return qobject_cast<QSplitter *>(panel->parentWidget()); }

    // Shows a window and runs its start-up, waiting for the page it shows when it opened any.
    static void start(MainWindow &w, const QString &commandLineFile = QString())
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The spy is set up before deferredStartup, so a documentComplete emitted during start-up
        // is already counted; count() > 0 then skips the wait, and otherwise up to 20 s are
        // allowed.
        QSignalSpy shown(w.WebBrowser(), &WebView::documentComplete);
        w.deferredStartup(commandLineFile);
        // With no current entry nothing is loaded into the web view, so no documentComplete is
        // expected and the wait is skipped.
        if (w.workspace()->CurrentEntry())
            QVERIFY(shown.count() > 0 || shown.wait(20000));
    }

private slots:
    // The window the base class builds is reused: init resets it before each test and
    // cleanupTestCase releases it.
    void initTestCase() { QVERIFY(startWindow()); }
    void cleanupTestCase() { m_window.reset(); }
    void init() { QVERIFY(resetWindow()); }

    void everyTabComesBackAsItWasLeft()
    {
        const QStringList files = {lines(QStringLiteral("one.html")), lines(QStringLiteral("two.html")),
                                   lines(QStringLiteral("gone.html")), lines(QStringLiteral("three.html"))};
        // The inner block destroys its SettingsStore and MainWindow before the restart, so the
        // second pair reads what the first wrote when it closed.
        const QString ini = m_dir.filePath(QStringLiteral("session.ini"));
        QRect geometry;
        int sideWidth = 0, processingHeight = 0;
        {
            SettingsStore settings(ini);
            MainWindow w(settings, &m_prompter);
            w.move(40, 30);
            w.resize(1000, 800);
            start(w);
            QCOMPARE(w.workspace()->count(), 0); // no default.html in this program folder
            // The first start in a fresh settings file asks one question; the restored start must
            // ask none.
            QCOMPARE(m_prompter.questions.size(), 1);
            const int carets[][3] = {{120, 5, 100}, {7, 3, 1}, {1, 1, 1}, {150, 9, 140}};
            for (int i = 0; i < files.size(); ++i) {
                QVERIFY(w.workspace()->OpenDocument(files[i]));
                SourceEditor *editor = w.workspace()->currentEditor();
                // Only the second file gets word wrap, so each restored wrap flag must follow its
                // own tab rather than the active one.
                editor->setWordWrap(i == 1);
                editor->setCaretPosition(carets[i][0], carets[i][1]);
                editor->setTopLine(carets[i][2]);
            }
            // Index 2 is gone.html, which is deleted before the restart. With its file missing,
            // the restored front tab is expected to be two.html, the tab just before it.
            w.workspace()->ActivateDocument(2);
            // The side panel's splitter sits one level above sidePages, while the processing
            // splitter is the direct parent of processingPages.
            splitterOf(w.sidePages()->parentWidget())->setSizes({200, 700});
            splitterOf(w.processingPages())->setSizes({300, 150});
            w.sidePages()->setCurrentIndex(w.sidePages()->count() - 1);
            w.processingPages()->setCurrentIndex(1);
            // The expected values are read back from the live widgets before closing, so the
            // restart is compared with the sizes the splitters actually applied.
            geometry = w.geometry();
            sideWidth = splitterOf(w.sidePages()->parentWidget())->sizes().value(0);
            processingHeight = splitterOf(w.processingPages())->sizes().value(1);
            QVERIFY(w.close());
        }
        QFile::remove(files[2]);
        m_prompter.questions.clear();

        SettingsStore settings(ini);
        MainWindow w(settings, &m_prompter);
        start(w);
        // gone.html is skipped, and the remaining tabs keep their saved order.
        QCOMPARE(tabFiles(w), (QStringList{files[0], files[1], files[3]}));
        QCOMPARE(w.workspace()->CurrentEntry()->FileName, files[1]);
        QCOMPARE(QUrl(w.WebBrowser()->address()).toLocalFile(), files[1]);
        // Each row is {caret line, caret column, top line, word wrap as 0 or 1}, the same as the
        // carets rows with the removed file's row left out.
        const int expected[][4] = {{120, 5, 100, 0}, {7, 3, 1, 1}, {150, 9, 140, 0}};
        for (int i = 0; i < 3; ++i) {
            SourceEditor *editor = w.workspace()->entry(i)->Editor;
            QCOMPARE(editor->caretLine(), expected[i][0]);
            QCOMPARE(editor->caretColumn(), expected[i][1]);
            QCOMPARE(editor->topLine(), expected[i][2]);
            QCOMPARE(editor->wordWrap(), bool(expected[i][3]));
        }
        // The word-wrap command follows the front editor, which is two.html with wrap on.
        QVERIFY(w.commands()->action(QStringLiteral("CMWordWrap"))->isChecked());
        // The missing file is reported on the status bar in native separators, not through the
        // prompter, which stays unasked.
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Не найдены файлы прошлого сеанса: ") + QDir::toNativeSeparators(files[2]));
        QCOMPARE(w.statusPanel(0), QStringLiteral("   7:   3 "));
        QVERIFY(m_prompter.questions.isEmpty());
        QCOMPARE(w.geometry(), geometry);
        QCOMPARE(splitterOf(w.sidePages()->parentWidget())->sizes().value(0), sideWidth);
        QCOMPARE(splitterOf(w.processingPages())->sizes().value(1), processingHeight);
        QCOMPARE(w.sidePages()->currentIndex(), w.sidePages()->count() - 1);
        QCOMPARE(w.processingPages()->currentIndex(), 1);
        // Reopening does not count as opening: the recent files keep the order they had.
        QCOMPARE(w.workspace()->recentFiles().files().value(0), files[3]);

        // Switched off, only the document in front comes back, as before.
        w.commands()->action(QStringLiteral("OReopenAll"))->trigger();
        QVERIFY(w.close());
        // A new store reads what w wrote when it closed, with the reopen-all option toggled; w is
        // closed but still exists here.
        SettingsStore single(ini);
        MainWindow one(single, &m_prompter);
        start(one);
        QCOMPARE(tabFiles(one), QStringList{files[1]});
        // The single restored document keeps its caret line, 7.
        QCOMPARE(one.workspace()->currentEditor()->caretLine(), 7);
        QVERIFY(one.close());
    }

    // A file named on the command line joins the tabs of the session and is in front; a text a
    // crashed copy left for one of those tabs goes into that tab, not a second one. Tabs the author
    // closed before leaving stay closed.
    void commandLineFileAndRecoveredTextJoinTheSession()
    {
        const QString a = lines(QStringLiteral("a.html")), b = lines(QStringLiteral("b.html"));
        const QString named = file(QStringLiteral("named.html"), "<p>named</p>");
        const QString ini = m_dir.filePath(QStringLiteral("joined.ini"));
        SettingsStore settings(ini);
        // Writes the stored session straight into the store instead of running a first window: a
        // and b, with a in front.
        settings.writeSession({{{a, false, 1, 1, 1}, {b, false, 1, 2, 3}}, 0});

        // The record names b, one of the session files, so the recovered text must land in b's
        // existing tab and not open a second tab for it.
        RecoveryStore::Record record;
        record.fileName = b;
        record.format = TextFormat::detect("<p>x</p>");
        record.caretLine = 1;
        record.caretColumn = 2;
        record.pid = 2147480001;
        // The record and its text are written to the default recovery folder, which the window
        // reads during start-up.
        QVERIFY(RecoveryStore(RecoveryStore::defaultFolder()).write(record, "<p>recovered</p>\n"));
        bool offered = false;
        // Set up before the window starts, because the recovery offer is expected during start-up;
        // offered is checked afterwards to confirm that it appeared.
        clickInNextModal(QStringLiteral("Восстановить"), &offered);

        MainWindow w(settings, &m_prompter);
        start(w, named);
        QVERIFY(offered);
        // named is appended after the session's tabs, and b appears only once.
        QCOMPARE(tabFiles(w), (QStringList{a, b, named}));
        // The recovered tab b is in front after start-up; its editor holds the recovered text and
        // counts as modified.
        QCOMPARE(w.workspace()->CurrentEntry()->FileName, b);
        QCOMPARE(w.workspace()->currentEditor()->text(), QStringLiteral("<p>recovered</p>\n"));
        QVERIFY(w.workspace()->currentEditor()->modified());

        // Leaving with nothing open: the next start has no session to bring back.
        for (int i = 0; i < 3; ++i)
            m_prompter.answers << Prompter::No;
        QVERIFY(w.workspace()->CloseAllDocuments());
        // Answers left over are dropped so that they cannot reach later prompts.
        m_prompter.answers.clear();
        QVERIFY(w.close());
        // QTRY_VERIFY retries until no recovery record remains, so the record may go away some
        // time after the close.
        QTRY_VERIFY(RecoveryStore(RecoveryStore::defaultFolder()).records(false).isEmpty());
        QVERIFY(SettingsStore(ini).readSession().Files.isEmpty());
    }
};

// QTEST_MAIN builds the application object that the windows need and runs each private slot as a
// test.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
