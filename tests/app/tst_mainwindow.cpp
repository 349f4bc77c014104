/*
 * Drives the real main window through its commands, keys and status bar, and checks what a user
 * would see: status panels, tab captions, splitter limits, view toggles, settings carried across
 * restarts, crash recovery and language switching. QtTest calls init() before every test function,
 * so each starts from the state resetWindow() sets up rather than whatever the previous test left
 * open or changed. Prompts go through m_prompter, whose queued answers and recorded questions let
 * a test answer dialogs and check their wording with no user present. Every test that builds its
 * own MainWindow over a separate SettingsStore closes it before returning, which is when that
 * window writes its stored state.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "FileTabs.h"
#include "InterfaceLanguages.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "PaintWatch.h"
#include "RecoveryStore.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "StoredSizes.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Builds on MainWindowTest, from which m_window, m_settings, m_prompter, m_dir and the file() and
// clickInNextModal() helpers come.
class TestMainWindow : public MainWindowTest
{
    Q_OBJECT

    // The page the document tests work on, open and current, its caret on line 2 after "<p>".
    void openSomePage()
    {
        // The page uses CRLF line breaks, which the save test later looks for in the bytes written
        // back.
        const QString page = file(QStringLiteral("some.html"), "<title>Some</title>\r\n<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\r\n");
        QVERIFY(m_window->workspace()->OpenDocument(page));
        // Column 4 on a 1-based count is just after the three characters "<p>", so anything typed
        // lands before the paragraph's first byte.
        m_window->workspace()->currentEditor()->setCaretPosition(2, 4);
    }

private slots:
    void initTestCase()
    {
        // One window serves every test; if this check fails in initTestCase, QtTest runs none of
        // the test functions.
        QVERIFY(startWindow());
    }

    void cleanupTestCase() { m_window.reset(); }

    // Runs before each test function, so a test never depends on the documents or layout another
    // test left behind.
    void init() { QVERIFY(resetWindow()); }

    void openShowsThePageAndTheCaret()
    {
        const QString page = file(QStringLiteral("some.html"), "<title>Some</title>\r\n<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\r\n");
        // The spy is attached before OpenAndPreview so that a documentComplete emitted during the
        // call is not missed.
        QSignalSpy loaded(m_window->WebBrowser(), &WebView::documentComplete);
        m_window->workspace()->OpenAndPreview(page);
        // Waits up to 20 seconds for the preview to finish loading; the title is then polled
        // because it may change after that signal.
        QVERIFY(loaded.wait(20000));
        // Title layout: the product name, the page's title element in brackets, then the full path
        // in brackets.
        QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Tessamark - [Some] - [%1]").arg(page));
        SourceEditor *editor = m_window->workspace()->currentEditor();
        editor->setCaretPosition(2, 4);
        QTRY_COMPARE(m_window->statusPanel(0), QStringLiteral("   2:   4 "));
        // Panel 1 stays empty while the document is unmodified, and panel 2 shows the insert-mode
        // caption.
        QCOMPARE(m_window->statusPanel(1), QString());
        QCOMPARE(m_window->statusPanel(2), QStringLiteral("Вставка"));
    }

    void typingMarksAndSavingClears()
    {
        openSomePage();
        SourceEditor *editor = m_window->workspace()->currentEditor();
        editor->setFocus();
        // Typing two characters at column 4 moves the caret to column 6 and marks the document
        // modified.
        QTest::keyClicks(editor->focusWidget(), QStringLiteral("ab"));
        QTRY_COMPARE(m_window->statusPanel(1), QStringLiteral(" Изменен"));
        QTRY_COMPARE(m_window->statusPanel(0), QStringLiteral("   2:   6 "));
        // A modified document's tab caption gets a trailing asterisk.
        QCOMPARE(m_window->workspace()->fileTabs()->tabText(0), QStringLiteral("some.html*"));
        // Insert toggles overwrite mode; the second press below puts insert mode back before the
        // save.
        QTest::keyClick(editor->focusWidget(), Qt::Key_Insert);
        QTRY_COMPARE(m_window->statusPanel(2), QStringLiteral("Замена"));
        QTest::keyClick(editor->focusWidget(), Qt::Key_Insert);

        // Saving through the command clears panel 1 and the asterisk.
        m_window->commands()->action(QStringLiteral("FSave"))->trigger();
        QTRY_COMPARE(m_window->statusPanel(1), QString());
        QCOMPARE(m_window->workspace()->fileTabs()->tabText(0), QStringLiteral("some.html"));
        QFile saved(m_window->workspace()->CurrentEntry()->FileName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved bytes keep the CRLF break and carry the typed "ab" in front of the first
        // original paragraph bytes, so the text was written back in the file's own byte encoding.
        QVERIFY(saved.readAll().contains("\r\n<p>ab\xcf\xf0\xe8"));
        // Saving leaves a backup beside the page, named with a tilde before the extension.
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("some.~html"))));
    }

    void caretPanelFormat()
    {
        openSomePage();
        SourceEditor *editor = m_window->workspace()->currentEditor();
        editor->setText(QString(20, u'x').append(u'\n').repeated(10));
        editor->setCaretPosition(7, 12);
        // The status bar is updated directly, so the compare needs no polling.
        m_window->UpdateStatusBar();
        // A two-digit column is padded to width four as well.
        QCOMPARE(m_window->statusPanel(0), QStringLiteral("   7:  12 "));
        editor->undo(1); // back to the saved text
        QVERIFY(!editor->modified());
    }

    void splitterCommandsKeepTheirLimits()
    {
        MainWindow &w = *m_window;
        // A known window size gives the splitter room for the limits checked below.
        w.resize(1000, 800);
        QTRY_VERIFY(w.isVisible());
        w.setEditorAreaHeight(300);
        const int start = w.editorAreaHeight();
        w.commands()->action(QStringLiteral("CMSplitterUp"))->trigger();
        // Each up step grows the editor area by 10 pixels.
        QCOMPARE(w.editorAreaHeight(), start + 10);
        // The hint gives the preview's share of the splitter as a percentage; the exact formula is
        // checked further down.
        QVERIFY(w.splitterHint().endsWith(u'%'));
        // Up stops once the preview is 100 pixels or less.
        for (int i = 0; i < 200; ++i)
            w.splitterUpClick();
        // Index 0 of the splitter sizes is the preview and index 1 the editor area, as the hint
        // formula below uses them.
        auto *splitter = w.findChild<QSplitter *>(QStringLiteral("Splitter"));
        // The preview must end between 91 and 100 pixels: stepping stops at the 100-pixel limit,
        // and a 10-pixel step cannot leave it further below than that.
        QVERIFY(splitter->sizes().value(0) <= 100 && splitter->sizes().value(0) > 90);
        // Down stops above 30 pixels of editor area (or at the area's own minimum, when larger).
        for (int i = 0; i < 200; ++i)
            w.splitterDownClick();
        const int lowest = w.editorAreaHeight();
        // The lowest height is above 30 pixels, or at the editor area's own minimum when that is
        // larger.
        QVERIFY(lowest > 30);
        w.splitterDownClick();
        // One more down step at the lower limit changes nothing.
        QCOMPARE(w.editorAreaHeight(), lowest);
        const int preview = splitter->sizes().value(0), editorHeight = splitter->sizes().value(1);
        // Example: preview 600 and editor 200 give qRound(600 * 100.0 / 800) = 75, shown as "75%".
        QCOMPARE(w.splitterHint(), QString::number(qRound(preview * 100.0 / (preview + editorHeight))) + u'%');
        // Neither acts outside the normal layout.
        w.editorOnlyClick();
        const QList<int> frozen = splitter->sizes();
        w.splitterUpClick();
        w.splitterDownClick();
        QCOMPARE(splitter->sizes(), frozen);
        // The second click returns to the normal layout, and the height is set back for the tests
        // that follow.
        w.editorOnlyClick();
        w.setEditorAreaHeight(300);
    }

    void editorOnlyTwiceGivesTheFocusBack()
    {
        openSomePage();
        MainWindow &w = *m_window;
        // The window must be active for keyboard focus to land in it; the focus check polls
        // because focus arrives through events.
        w.activateWindow();
        w.FocusEditor();
        QTRY_VERIFY(w.workspace()->currentEditor()->editorHasFocus());
        // F12 toggles the editor-only layout, and leaving it must hand focus back to the editor,
        // which the final check polls for.
        QTest::keyClick(&w, Qt::Key_F12);
        QCOMPARE(w.editorState(), MainWindow::EditorOnly);
        QTest::keyClick(&w, Qt::Key_F12);
        QCOMPARE(w.editorState(), MainWindow::Normal);
        QTRY_VERIFY(w.workspace()->currentEditor()->editorHasFocus());
    }

    void viewTogglesHideTheirRegions()
    {
        // VSniperPanel is the checkable view action for the side panel; SideHide must uncheck it,
        // hide the panel and store false under the same settings key.
        QAction *side = m_window->commands()->action(QStringLiteral("VSniperPanel"));
        QWidget *panel = m_window->findChild<QWidget *>(QStringLiteral("SidePanel"));
        QVERIFY(side->isChecked());
        QVERIFY(panel->isVisible());
        m_window->commands()->action(QStringLiteral("SideHide"))->trigger();
        QVERIFY(!side->isChecked());
        QVERIFY(!panel->isVisible());
        QVERIFY(!m_settings->boolValue(QStringLiteral("VSniperPanel")));
        // Triggering the checkable action again shows the panel.
        side->trigger();
        QVERIFY(panel->isVisible());
        QAction *status = m_window->commands()->action(QStringLiteral("VStatusBar"));
        // The status bar toggle works in both directions.
        status->trigger();
        QVERIFY(!m_window->statusBar()->isVisible());
        status->trigger();
        QVERIFY(m_window->statusBar()->isVisible());
    }

    // What waits for the window's first paint at start-up (the first document, the splash going)
    // runs once: after the paint, or after its patience when the window does not paint.
    void paintWatchRunsOnceAfterThePaintOrItsPatience()
    {
        QWidget shown;
        int afterPaint = 0;
        // The watch is parented to the widget it watches, so it is deleted with that widget; 300
        // is the patience, and the 150 and 400 millisecond waits below fall on either side of it.
        new PaintWatch(&shown, 300, [&] { ++afterPaint; }, &shown);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QTRY_COMPARE(afterPaint, 1);
        // This widget is never shown, so only the patience can run its callback.
        QWidget never;
        int afterPatience = 0;
        new PaintWatch(&never, 300, [&] { ++afterPatience; }, &never);
        QTest::qWait(150);
        // Halfway through the patience the callback has not run.
        QCOMPARE(afterPatience, 0);
        QTRY_COMPARE(afterPatience, 1);
        // A later repaint of the shown widget, and time past the patience, must not run either
        // callback a second time.
        shown.update();
        QTest::qWait(400);
        QCOMPARE(afterPaint, 1);
        QCOMPARE(afterPatience, 1);
    }

    void statusLineToClipboard()
    {
        // Clearing first ensures the compared text came from the command and not from an earlier
        // copy.
        QApplication::clipboard()->clear();
        m_window->commands()->action(QStringLiteral("CMStatusToClipboard"))->trigger();
        // The command copies the text of status panel 4.
        QCOMPARE(QApplication::clipboard()->text(), m_window->statusPanel(4));
    }

    // One row per file command: its object name, its caption in the Russian interface that is
    // active at start, and its default shortcut.
    void fileCommandsHaveTheirShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::addRow("open") << "FOpen" << "Открыть..." << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::addRow("close") << "FClose" << "Закрыть" << QKeySequence(QStringLiteral("Ctrl+F4"));
        QTest::addRow("close all") << "FCloseAll" << "Закрыть все" << QKeySequence(QStringLiteral("Ctrl+F10"));
        QTest::addRow("save") << "FSave" << "Сохранить" << QKeySequence(QStringLiteral("Ctrl+S"));
        QTest::addRow("reload") << "FReload" << "Перегрузить" << QKeySequence(QStringLiteral("Ctrl+R"));
        QTest::addRow("exit") << "FExit" << "Выход" << QKeySequence(QStringLiteral("Alt+X"));
    }

    void fileCommandsHaveTheirShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        QAction *a = m_window->commands()->action(name);
        // Stops the row on an unknown command before it is dereferenced.
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), key);
    }

    void fileMenuAvailabilityAndRecentFiles()
    {
        openSomePage();
        // Menus are found by their caption path; emitting aboutToShow runs the same availability
        // update that opening the menu does.
        QMenu *menu = m_window->commands()->menu(QStringLiteral("Файл"));
        emit menu->aboutToShow();
        // For this saved, existing document FSaveTemp is expected off and FSave on.
        QVERIFY(!m_window->commands()->action(QStringLiteral("FSaveTemp"))->isEnabled());
        QVERIFY(m_window->commands()->action(QStringLiteral("FSave"))->isEnabled());
        QMenu *recent = m_window->commands()->menu(QStringLiteral("Файл/Последние файлы"));
        QVERIFY(recent->isEnabled());
        // Recent files are numbered from &0, where the ampersand makes the digit a mnemonic, and
        // the current file comes first.
        QCOMPARE(recent->actions().first()->text(),
                 QStringLiteral("&0 ") + m_window->workspace()->CurrentEntry()->FileName);
    }

    void storedStateComesBackAtTheNextStart()
    {
        QByteArray lines;
        for (int i = 1; i <= 30; ++i)
            lines += "line " + QByteArray::number(i) + "\r\n";
        const QString page = file(QStringLiteral("last.html"), lines);
        const QString ini = m_dir.filePath(QStringLiteral("restart.ini"));
        {
            // The raw values are written before SettingsStore opens the file; the braces destroy
            // QSettings, which writes them out first.
            QSettings raw(ini, QSettings::IniFormat);
            // SplitterPercent holds a pixel height: the stored 300 comes back as an editor area
            // height of 300.
            raw.setValue(QStringLiteral("SplitterPercent"), 300);
            raw.setValue(QStringLiteral("Shortcuts/FSave"), 0x4044); // Ctrl+D
            // A shortcut for a command that does not exist, which must be dropped when the
            // settings are written back.
            raw.setValue(QStringLiteral("Shortcuts/NoSuchCommand"), 0x4045);
        }
        SettingsStore settings(ini);
        // Last active file: the page with word wrap on; the checks below read the 4 back as the
        // caret column and the 6 as the caret line.
        settings.WriteLastActiveFile({page, true, 3, 4, 6});
        {
            MainWindow w(settings, &m_prompter);
            w.resize(1000, 900);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.editorAreaHeight(), 300);
            QCOMPARE(w.commands()->action(QStringLiteral("FSave"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
            // Before deferredStartup no document is open, so the Вставка menu of document commands
            // is disabled.
            QVERIFY(!w.commands()->menu(QStringLiteral("Вставка"))->menuAction()->isEnabled());
            // Called with an empty string, deferredStartup reopens the last active file, which
            // enables the document menus.
            w.deferredStartup(QString());
            SourceEditor *editor = w.workspace()->currentEditor();
            QVERIFY(editor);
            QVERIFY(w.commands()->menu(QStringLiteral("Вставка"))->menuAction()->isEnabled());
            QCOMPARE(w.workspace()->CurrentEntry()->FileName, page);
            QVERIFY(editor->wordWrap());
            QCOMPARE(editor->caretLine(), 6);
            QCOMPARE(editor->caretColumn(), 4);
            editor->setCaretPosition(9, 2);
            // The new height and the editor-only layout are set before closing, so both are
            // stored.
            w.setEditorAreaHeight(280);
            w.editorOnlyClick();
            QCOMPARE(w.editorState(), MainWindow::EditorOnly);
            QVERIFY(!w.WebBrowser()->isVisible());
            // close() returns true only when the window really closed.
            QVERIFY(w.close());
        }
        // The caret line is written back on close: 9 replaces the stored 6.
        QCOMPARE(settings.ReadLastActiveFile()->CurY, 9);
        SettingsStore again(ini);
        // A second store over the same file reads what the window wrote at exit.
        again.LoadSettings();
        QCOMPARE(again.intValue(QStringLiteral("SplitterPercent")), 280);
        QCOMPARE(again.shortcuts().value(QStringLiteral("FSave")), 0x4044);
        // The entry for the unknown command was not written back.
        QVERIFY(!again.shortcuts().contains(QStringLiteral("NoSuchCommand")));
        // The last active file heads the recent-files list.
        QCOMPARE(again.recentFiles().value(0), page);

        // The editor-only layout comes back, and F12 returns to the stored editor height.
        MainWindow w(again, &m_prompter);
        w.resize(1000, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.deferredStartup(QString());
        QCOMPARE(w.editorState(), MainWindow::EditorOnly);
        // CMEditorOnly leaves the editor-only layout and restores the stored 280-pixel editor
        // height.
        w.commands()->action(QStringLiteral("CMEditorOnly"))->trigger();
        QCOMPARE(w.editorState(), MainWindow::Normal);
        QVERIFY(w.WebBrowser()->isVisible());
        QCOMPARE(w.editorAreaHeight(), 280);
        w.previewOnlyClick();
        QCOMPARE(w.editorState(), MainWindow::PreviewOnly);
        // Switching from preview-only to editor-only needs no stop at the normal layout in
        // between.
        w.editorOnlyClick(); // straight from one special layout to the other
        QCOMPARE(w.editorState(), MainWindow::EditorOnly);
        // Leftover answers are dropped so none of them answers a question asked by the close
        // below.
        m_prompter.answers.clear();
        QVERIFY(w.close());
    }

    // Each row pairs a stored value with the value actually used for it on a given screen size.
    void storedSizesAreClampedToTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("used");
        const QSize screen(1280, 1024);
        QTest::addRow("editor area negative") << "SplitterPercent" << -40 << screen << 30;
        // On a 1280x1024 screen the editor area is capped at 824, the screen height less 200; the
        // damaged-file test checks the same margin.
        QTest::addRow("editor area taller than the screen") << "SplitterPercent" << 99999 << screen << 824;
        QTest::addRow("editor area that fits") << "SplitterPercent" << 625 << screen << 625;
        // On a 150-pixel-high screen the cap would be 150 - 200 = -50, so the 30-pixel floor wins.
        QTest::addRow("editor area on a tiny screen") << "SplitterPercent" << 300 << QSize(200, 150) << 30;
        // A zero page width becomes 100, while a width larger than the screen is kept as it is.
        QTest::addRow("page of width zero") << "ScrollBoxWidth" << 0 << screen << 100;
        QTest::addRow("page larger than the screen") << "ScrollBoxWidth" << 2000 << screen << 2000;
        // Page height is capped at 4096.
        QTest::addRow("page of absurd height") << "ScrollBoxHeight" << 2000000000 << screen << 4096;
        // P1Height keeps 0, and negative values become 0.
        QTest::addRow("folder part default") << "P1Height" << 0 << screen << 0;
        QTest::addRow("folder part negative") << "P1Height" << -3 << screen << 0;
        // TagWidthPage is capped at 1080, the screen width less 200.
        QTest::addRow("operations panel wider than the screen") << "TagWidthPage" << 100000 << screen << 1080;
        // Names that are not sizes pass through unchanged.
        QTest::addRow("not a size") << "ARDelay" << 99999 << screen << 99999;
    }

    void storedSizesAreClampedToTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(QSize, screen);
        QFETCH(int, used);
        QCOMPARE(StoredSizes::clamped(name, stored, screen), used);
    }

    // A damaged settings file and a highlighter file that cannot be read: the window still shows
    // both panes, and the file is left as it was at exit while the others are written.
    void damagedStoredStateAtStartAndExit()
    {
        // Content that is not templates; it must still be byte-for-byte the same after exit.
        const QByteArray garbage = "not templates at all\n";
        const QString tpl = file(QStringLiteral("HTMLParser.tpl"), garbage);
        // The second template file is removed, so the exit must write it again.
        QFile::remove(m_dir.filePath(QStringLiteral("CSSParser.tpl")));
        const QString ini = m_dir.filePath(QStringLiteral("damaged.ini"));
        {
            QSettings raw(ini, QSettings::IniFormat);
            // Out-of-range values that the window must clamp at start.
            raw.setValue(QStringLiteral("SplitterPercent"), 99999);
            raw.setValue(QStringLiteral("TagWidthPage"), -7);
            raw.setValue(QStringLiteral("ScrollBoxWidth"), 0);
        }
        SettingsStore settings(ini);
        {
            MainWindow w(settings, &m_prompter);
            const QSize screen = w.screen()->availableGeometry().size();
            // The window takes the whole available screen, the size the clamps are measured
            // against.
            w.resize(screen);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The huge stored height comes out as the screen height less 200.
            QCOMPARE(settings.intValue(QStringLiteral("SplitterPercent")), screen.height() - 200);
            // The stored -7 for TagWidthPage and the zero page width both come out as 100.
            QCOMPARE(settings.intValue(QStringLiteral("TagWidthPage")), 100);
            QCOMPARE(settings.intValue(QStringLiteral("ScrollBoxWidth")), 100);
            auto *splitter = w.findChild<QSplitter *>(QStringLiteral("Splitter"));
            // Both panes keep more than 50 pixels despite the huge stored height.
            QTRY_VERIFY(splitter->sizes().value(0) > 50);
            QVERIFY(splitter->sizes().value(1) > 50);
            QVERIFY(w.close());
        }
        QFile kept(tpl);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("CSSParser.tpl"))));
        QFile::remove(tpl);
    }

    // The status bar names the document's encoding and line breaks; a text left by a copy that
    // died comes back at the next start as an unsaved document, its file untouched.
    void formatShownAndCrashRecoveredAtStart()
    {
        // The format panel must read these bytes as UTF-8 with LF line breaks.
        const QByteArray onDisk = "<p>\xD0\x9F</p>\n";
        const QString page = file(QStringLiteral("utf.html"), onDisk);
        QVERIFY(m_window->workspace()->OpenDocument(page));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("FormatPanel"))->text().trimmed(),
                 QStringLiteral("UTF-8, LF"));
        // The page is closed so that recovery at the next start reopens it itself.
        QVERIFY(m_window->workspace()->CloseDocument());

        // A recovery record for the page whose text differs from the file; its format is detected
        // from the bytes on disk.
        RecoveryStore::Record record;
        record.fileName = page;
        record.format = TextFormat::detect(onDisk);
        record.caretLine = 1;
        record.caretColumn = 4;
        record.pid = 2147480000;
        // Written to the default recovery folder, where the next window looks for records at
        // start.
        QVERIFY(RecoveryStore(RecoveryStore::defaultFolder()).write(record, QStringLiteral("<p>Привет</p>\n").toUtf8()));

        SettingsStore settings(m_dir.filePath(QStringLiteral("restart.ini")));
        MainWindow w(settings, &m_prompter);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool offered = false;
        // Arms a click on the Восстановить button of the next modal dialog and sets offered when
        // that dialog appears; it must be armed before deferredStartup shows it.
        clickInNextModal(QStringLiteral("Восстановить"), &offered);
        w.deferredStartup(QString());
        QVERIFY(offered);
        QCOMPARE(w.workspace()->CurrentEntry()->FileName, page);
        // The recovered text is in the editor and marked modified, while the file on disk keeps
        // its original bytes.
        QVERIFY(w.workspace()->currentEditor()->modified());
        QCOMPARE(w.workspace()->currentEditor()->text(), QStringLiteral("<p>Привет</p>\n"));
        QCOMPARE(w.workspace()->currentEditor()->caretColumn(), 4);
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), onDisk);
        // Answers No to the save question at close, so the file stays untouched.
        m_prompter.answers << Prompter::No;
        QVERIFY(w.close());
        // After the close the record is removed; the check polls because removal may follow the
        // close.
        QTRY_VERIFY(RecoveryStore(RecoveryStore::defaultFolder()).records(false).isEmpty());
    }

    void languageReappliesCaptions()
    {
        QAction *open = m_window->commands()->action(QStringLiteral("FOpen"));
        QMenu *fileMenu = m_window->commands()->menu(QStringLiteral("Файл"));
        QCOMPARE(open->text(), QStringLiteral("Открыть..."));
        QVERIFY(m_window->commands()->action(QStringLiteral("LngRus"))->isChecked());
        // Index 0 selects English and index 1 Russian, judging by the captions each gives.
        m_window->selectLanguage(0);
        QCOMPARE(open->text(), QStringLiteral("Open..."));
        // Menu titles change too, and the English title carries an & mnemonic that the Russian one
        // lacks.
        QCOMPARE(fileMenu->title(), QStringLiteral("&File"));
        QVERIFY(m_window->commands()->action(QStringLiteral("LngEng"))->isChecked());
        m_window->selectLanguage(1);
        QCOMPARE(open->text(), QStringLiteral("Открыть..."));
        QCOMPARE(fileMenu->title(), QStringLiteral("Файл"));
    }

    void closingAsksAndNoRestores()
    {
        openSomePage();
        const QString path = m_window->workspace()->CurrentEntry()->FileName;
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray original = before.readAll();
        SourceEditor *editor = m_window->workspace()->currentEditor();
        // An unsaved edit, so closing must ask.
        editor->replaceSelection(QStringLiteral("zzz"));
        // The answer is queued before the command because the question is asked inside the
        // trigger.
        m_prompter.answers.enqueue(Prompter::No);
        m_window->commands()->action(QStringLiteral("FClose"))->trigger();
        // The question quotes the full path and separates its two sentences with a lone \r.
        QCOMPARE(m_prompter.texts().last(),
                 QStringLiteral("Файл \"%1\" изменен в памяти.\rСохранить изменения?").arg(path));
        // With No the document closes unsaved, and the caret panel empties.
        QCOMPARE(m_window->workspace()->count(), 0);
        QCOMPARE(m_window->statusPanel(0), QString());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), original);
    }

    // Ctrl+Tab and Ctrl+PgDn go to the tab on the right, with Shift or PgUp to the left, around the
    // ends, from inside the editor.
    void tabKeysMoveBetweenTabs_data()
    {
        // from and to are tab indices among the three tabs the test opens.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::addRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << 1 << 2;
        // Ctrl+Tab wraps from the last tab to the first, and Backtab below wraps from the first to
        // the last.
        QTest::addRow("Ctrl+Tab at the end") << int(Qt::Key_Tab) << ctrl << 2 << 0;
        // With Shift held, Tab arrives as Key_Backtab, so that key is what is sent.
        QTest::addRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << 1 << 0;
        QTest::addRow("Ctrl+Shift+Tab at the start") << int(Qt::Key_Backtab) << ctrlShift << 0 << 2;
        QTest::addRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << 0 << 1;
        QTest::addRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 2 << 1;
    }

    void tabKeysMoveBetweenTabs()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, to);
        Workspace *ws = m_window->workspace();
        // Starting with no documents makes indices 0 to 2 exactly the three opened here.
        QVERIFY(ws->CloseAllDocuments());
        for (const char *name : {"keys1.html", "keys2.html", "keys3.html"})
            QVERIFY(ws->OpenDocument(file(QString::fromLatin1(name), "<p>k</p>")));
        // ActivateDocument counts from 1, so tab index from is document from + 1.
        ws->ActivateDocument(from + 1);
        m_window->activateWindow();
        m_window->FocusEditor();
        QTRY_VERIFY(ws->currentEditor()->editorHasFocus());
        // The key goes to whichever widget has focus, which the poll above made the editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ws->fileTabs()->currentIndex(), to);
        // Tab index, current entry and editor must agree, and focus must stay in the editor.
        QCOMPARE(ws->CurrentEntry(), ws->entry(to));
        QVERIFY(ws->currentEditor()->editorHasFocus());
        QCOMPARE(ws->currentEditor()->text(), QStringLiteral("<p>k</p>"));
        QVERIFY(ws->CloseAllDocuments());
    }

    // "Перейти..." takes Ctrl+G while no command has it; a key the user gave another command stays
    // there, and the tab keys are in the shortcut table like every command.
    void defaultKeysOnlyWhenFree()
    {
        // In the default window Ctrl+G is free, so SGoto holds it.
        QCOMPARE(m_window->commands()->action(QStringLiteral("SGoto"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        const QString ini = m_dir.filePath(QStringLiteral("keys.ini"));
        {
            QSettings raw(ini, QSettings::IniFormat);
            // Giving Ctrl+G to FSave takes it away from SGoto's default.
            raw.setValue(QStringLiteral("Shortcuts/FSave"), 0x4047);    // Ctrl+G
            // A stored key replaces CMTabRight's default.
            raw.setValue(QStringLiteral("Shortcuts/CMTabRight"), 0x4027); // Ctrl+Right
        }
        SettingsStore settings(ini);
        MainWindow w(settings, &m_prompter);
        QCOMPARE(w.commands()->action(QStringLiteral("FSave"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QVERIFY(w.commands()->action(QStringLiteral("SGoto"))->shortcut().isEmpty());
        QCOMPARE(w.commands()->action(QStringLiteral("CMTabRight"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Right")));
        // CMTabNext keeps its default Ctrl+Tab because no other command claims it.
        QCOMPARE(w.commands()->action(QStringLiteral("CMTabNext"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Tab")));
        QVERIFY(w.close());
        // Reloading after the close shows the tab keys were written to the shortcut table like any
        // other command.
        settings.LoadSettings();
        QCOMPARE(settings.shortcuts().value(QStringLiteral("CMTabPrev")), 0x6009); // Ctrl+Shift+Tab
    }

    // Reopening after a crash adopts the backup that is already there; the character question is
    // asked once per new character; closing leaves nothing beside the page.
    void noLitterAndOneQuestionPerDecision()
    {
        // A fresh folder, so the final listing sees only what the save and close leave behind.
        QTemporaryDir site;
        const QString page = site.filePath(QStringLiteral("page.html"));
        const QByteArray text = "<p>x</p>";
        // Writes the page and a backup with the same content, so the backup already exists when
        // the page is opened.
        for (const QString &name : {page, site.filePath(QStringLiteral("page.~html"))}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        Workspace *ws = m_window->workspace();
        QVERIFY(ws->OpenDocument(page));
        // The existing backup is taken over as the entry's backup.
        QCOMPARE(ws->CurrentEntry()->BackupName, site.filePath(QStringLiteral("page.~html")));
        QAction *save = m_window->commands()->action(QStringLiteral("FSave"));
        // Earlier questions are cleared, so the count at the end covers only this test.
        m_prompter.questions.clear();
        // Common tail of the question about characters outside the encoding; &#N; stands for a
        // numeric character reference.
        const QString warning = QStringLiteral("\rОни будут записаны как ссылки &#N;. Продолжить запись?");
        ws->currentEditor()->replaceSelection(QStringLiteral("Ω"));
        // The first Ω raises a question, answered Ok.
        m_prompter.answers << Prompter::Ok;
        save->trigger();
        // The same Ω a second time raises no question and needs no queued answer.
        ws->currentEditor()->replaceSelection(QStringLiteral("Ω"));
        save->trigger();
        // In ΩΣ only Σ is new, so only Σ is asked about.
        ws->currentEditor()->replaceSelection(QStringLiteral("ΩΣ"));
        m_prompter.answers << Prompter::Ok;
        save->trigger();
        QCOMPARE(m_prompter.texts(),
                 (QStringList{QStringLiteral("В файле \"%1\" есть символы, которых нет в кодировке Windows-1251: Ω").arg(page) + warning,
                              QStringLiteral("В файле \"%1\" есть символы, которых нет в кодировке Windows-1251: Σ").arg(page) + warning}));
        QFile saved(page);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The three insertions come out in order before the original text: three Ω then Σ, as the
        // references 937 and 931.
        QCOMPARE(saved.readAll(), QByteArray("&#937;&#937;&#937;&#931;<p>x</p>"));
        m_window->commands()->action(QStringLiteral("FClose"))->trigger();
        // Closing the saved document asks nothing more.
        QCOMPARE(m_prompter.questions.size(), 2);
        // Only the page remains; the backup is gone on close, and hidden files are part of the
        // listing.
        QCOMPARE(QDir(site.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.html")});
    }

    // Menus of document commands: the menu and every item (shortcuts and tool buttons with them)
    // follow whether a document is open, without the menu being opened.
    void documentMenusFollowTheDocument_data()
    {
        // Menus are named by caption path; "Файл/Печать" is a submenu of the file menu.
        QTest::addColumn<QString>("menu");
        QTest::addRow("insert") << QStringLiteral("Вставка");
        QTest::addRow("code pages") << QStringLiteral("Кодировка");
        QTest::addRow("print") << QStringLiteral("Файл/Печать");
    }

    void documentMenusFollowTheDocument()
    {
        QFETCH(QString, menu);
        QMenu *m = m_window->commands()->menu(menu);
        QVERIFY(!m->actions().isEmpty());
        // Collects the menu's own action and every non-separator item at any depth, visiting
        // submenus breadth-first.
        const auto all = [](QMenu *top) {
            QList<QAction *> found{top->menuAction()};
            for (QList<QMenu *> pending{top}; !pending.isEmpty();)
                for (QAction *a : pending.takeFirst()->actions()) {
                    if (a->menu())
                        pending << a->menu();
                    if (!a->isSeparator())
                        found << a;
                }
            return found;
        };
        auto expect = [&](bool enabled) {
            for (QAction *a : all(m))
                QVERIFY2(a->isEnabled() == enabled, qPrintable(a->text()));
        };
        // Starts with no open documents, which this compare asserts.
        QCOMPARE(m_window->workspace()->count(), 0);
        expect(false);
        QVERIFY(m_window->workspace()->OpenDocument(file(QStringLiteral("menus.html"), "<p>x</p>")));
        expect(true);
        QVERIFY(m_window->workspace()->CloseAllDocuments());
        expect(false);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
