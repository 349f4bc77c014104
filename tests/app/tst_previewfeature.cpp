/*
 * Checks the preview pane of the main window: what it shows for each kind of document, how it
 * follows tabs, refresh and auto-refresh, hung and oversized pages, offline mode, external
 * browsers, rulers and the fixed-size scroll box. Each test drives commands by name through the
 * command table and waits on the browser's documentComplete signal or on script results read from
 * the page. The scripted prompter stands in for message boxes and collects every question asked.
 * init() resets the window and turns the preview online before each test, so tests may leave
 * settings changed. Several tests end with closeAll() so that the next one starts without
 * documents.
 */
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "PreviewRuler.h"
#include "RefreshTimer.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <QApplication>
#include <QToolButton>
#include <QUrl>

#include <memory>

class TestPreviewFeature : public MainWindowTest
{
    Q_OBJECT


    QString file(const QString &name, const QByteArray &bytes)
    {
        // Creates the parent folders first so names such as "My Site/index.html" work; WriteOnly
        // truncates an existing file, which the hung-page test relies on to rewrite hung.html in
        // place.
        QDir().mkpath(QFileInfo(m_dir.filePath(name)).path());
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // The returned path is the one later compared with the preview's local file or the
        // editor's FileName.
        return f.fileName();
    }
    // Commands are looked up by their table name; an unknown name would give a null pointer and
    // crash the test rather than fail it.
    QAction *action(const char *name) const { return m_window->commands()->action(QLatin1String(name)); }
    WebView *browser() const { return m_window->WebBrowser(); }
    Workspace *workspace() const { return m_window->workspace(); }
    QMenu *menu(const char *path) const { return m_window->commands()->menu(QString::fromUtf8(path)); }

    // Runs command and waits until the page it loads is complete.
    bool loads(const std::function<void()> &command)
    {
        // The spy is created before the command runs, so a documentComplete emitted while the
        // command is still running is counted too; wait() returns false after 20 s without one.
        QSignalSpy complete(browser(), &WebView::documentComplete);
        command();
        return complete.wait(20000);
    }
    // Runs the script through the browser's callback and spins the event loop for up to 10 s; on
    // timeout it returns the string "no answer", so a QCOMPARE or QTRY loop fails with a readable
    // value instead of stalling.
    QVariant pageValue(const QString &script)
    {
        QVariant value;
        bool answered = false;
        browser()->runScript(script, [&](const QVariant &v) {
            value = v;
            answered = true;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            return QStringLiteral("no answer");
        return value;
    }
    // Closes every document, dropping unsaved changes.
    void closeAll()
    {
        // Queues one No for each possible save question, up to ten documents, so modified
        // documents close without being saved; the queues are then emptied so later checks of
        // m_prompter see only their own questions.
        for (int i = 0; i < 10; ++i)
            m_prompter.answers << Prompter::No;
        QVERIFY(workspace()->CloseAllDocuments());
        m_prompter.answers.clear();
        m_prompter.questions.clear();
    }
    void openAndShow(const QString &path)
    {
        // Wrapped in loads() so callers continue only after the page is complete.
        QVERIFY(loads([&] { workspace()->OpenAndPreview(path); }));
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Help")));
        // The stub page shown for watched types is copied under the temporary folder; tests then
        // compare browser addresses ending in "/Help/nohtml.html".
        QVERIFY(QFile::copy(QStringLiteral(TESSAMARK_DATA_DIR "/Help/nohtml.html"), m_dir.filePath(QStringLiteral("Help/nohtml.html"))));
        QVERIFY(startWindow());
        // The stored default keeps the preview offline; these tests load local pages and a
        // loopback server, and switch offline on where they need it.
        if (action("VOffline")->isChecked() || browser()->isOffline()) {
            // Setting the check first makes the following trigger always end with the action
            // unchecked, whichever of the two conditions was true.
            action("VOffline")->setChecked(true);
            action("VOffline")->trigger();
        }
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // Forced online for every test; offlineBlocksNetworkLoads switches offline itself.
        browser()->setOffline(false);
    }

    void placeholderUntilTheFirstPage()
    {
        auto *panel = m_window->findChild<QWidget *>(QStringLiteral("BrowserPanel"));
        QVERIFY(panel && panel->isVisible());
        // The panel covers the browser's place.
        QCOMPARE(panel->geometry(), browser()->parentWidget()->parentWidget()->geometry());
        // Loading to the editor and refresh are only enabled once the preview holds a page.
        QVERIFY(!action("PLoadEditor")->isEnabled());
        openAndShow(file(QStringLiteral("first.html"), "<title>First</title><p>first</p>"));
        QVERIFY(!panel->isVisible());
        QVERIFY(browser()->isVisible());
        QVERIFY(action("PLoadEditor")->isEnabled());
        QVERIFY(action("CMToEditor")->isEnabled());
        QVERIFY(action("VRefresh")->isEnabled());
    }

    void watchedTypesShowTheStubAndSetTheSlot()
    {
        // The upper-case extension checks that the watched-type rule also matches "CSS".
        const QString css = file(QStringLiteral("style.CSS"), "body { color: red }");
        QVERIFY(workspace()->OpenDocument(css));
        SourceEditor *editor = workspace()->currentEditor();
        editor->setActiveHighlighter(1);
        // With OWatchLoad on, loading a style sheet shows the stub page and moves the editor's
        // highlighter from 1 to 2; with it off, the file itself is loaded and the highlighter
        // stays at 1.
        QVERIFY(action("OWatchLoad")->isChecked());
        QVERIFY(loads([&] { action("PLoadBrowser")->trigger(); }));
        QVERIFY(browser()->address().endsWith(QLatin1String("/Help/nohtml.html")));
        QCOMPARE(editor->activeHighlighter(), 2);

        action("OWatchLoad")->trigger();
        QVERIFY(!action("OWatchLoad")->isChecked());
        editor->setActiveHighlighter(1);
        QVERIFY(loads([&] { action("PLoadBrowser")->trigger(); }));
        QCOMPARE(QUrl(browser()->address()).toLocalFile(), css);
        QCOMPARE(editor->activeHighlighter(), 1);
        // Triggered again so the option is back on for later tests.
        action("OWatchLoad")->trigger();
        QVERIFY(action("OWatchLoad")->isChecked());
        closeAll();
    }

    // Choosing a tab or closing the current one shows the document now in front, by the usual
    // rules (a style sheet as the stub page with its highlighter); the caption follows the title.
    void previewFollowsTheCurrentDocument()
    {
        closeAll();
        QAction *follow = action("OTabRefresh");
        QVERIFY(follow->isChecked());
        // The switch must sit in the "Настройка" menu under this caption.
        QVERIFY(menu("Настройка")->actions().contains(follow));
        QCOMPARE(follow->text(), QStringLiteral("Переключение страниц обновляет броузер"));
        const QStringList pages = {file(QStringLiteral("follow1.html"), "<title>Page 1</title><p>1</p>"),
                                   file(QStringLiteral("follow2.html"), "<title>Page 2</title><p>2</p>"),
                                   file(QStringLiteral("follow.css"), "p { color: red }")};
        for (const QString &page : pages)
            openAndShow(page);
        const auto shown = [this] { return QUrl(browser()->address()).toLocalFile(); };

        // Each tab switch with the option on is wrapped in loads(), since following the document
        // reloads the preview; the window caption is polled because it follows the page title
        // after the load.
        QVERIFY(loads([&] { workspace()->clickTab(0, false); }));
        QCOMPARE(shown(), pages[0]);
        QTRY_VERIFY(m_window->windowTitle().contains(QStringLiteral("[Page 1]")));
        QVERIFY(loads([&] { action("CMTabNext")->trigger(); }));
        QCOMPARE(shown(), pages[1]);
        QTRY_VERIFY(m_window->windowTitle().contains(QStringLiteral("[Page 2]")));
        // Highlighter 1 on the style sheet makes the next switch show the stub page and set
        // highlighter 2, as in watchedTypesShowTheStubAndSetTheSlot.
        workspace()->currentEditor()->setActiveHighlighter(1);
        QVERIFY(loads([&] { action("CMTabNext")->trigger(); }));
        QVERIFY(shown().endsWith(QLatin1String("/Help/nohtml.html")));
        QCOMPARE(workspace()->currentEditor()->activeHighlighter(), 2);
        // Closing the style sheet brings pages[1] to the front, and the preview and caption follow
        // it.
        QVERIFY(loads([&] { action("FClose")->trigger(); }));
        QCOMPARE(workspace()->CurrentEntry()->FileName, pages[1]);
        QCOMPARE(shown(), pages[1]);
        QTRY_VERIFY(m_window->windowTitle().contains(QStringLiteral("[Page 2]")));

        // Switched off, the preview stays with its page.
        follow->trigger();
        // The trigger stores the new value in settings at once.
        QVERIFY(!m_window->settings().boolValue(QStringLiteral("OTabRefresh")));
        // No loads() here: with the option off, choosing tab 0 does not load anything, and
        // VRefresh reloads the page already shown, pages[1], rather than the current document.
        workspace()->clickTab(0, false);
        QVERIFY(loads([&] { action("VRefresh")->trigger(); }));
        QCOMPARE(shown(), pages[1]);
        follow->trigger();
        QVERIFY(follow->isChecked());
        closeAll();
    }

    // A file too large for the engine gets a note in the preview instead of a blank page; back
    // to a normal size, it is shown again.
    void tooLargeFileGetsANote()
    {
        const QString path = file(QStringLiteral("huge.html"), "<title>Huge</title><p>small for now</p>");
        QVERIFY(workspace()->OpenDocument(path));
        QFile f(path);
        const qint64 size = f.size();
        // 64 << 20 is 67,108,864, so the file becomes one byte past 64 MiB; the expected "65 МБ"
        // matches 67,108,865 divided by 1 << 20 and rounded up.
        QVERIFY(f.resize(qint64(64 << 20) + 1));
        // The note is written into the page rather than loaded from a file.
        action("PLoadBrowser")->trigger();
        // The note page is polled through its h1 with a 20 s timeout, since no documentComplete is
        // awaited for a written page.
        QTRY_COMPARE_WITH_TIMEOUT(pageValue(QStringLiteral("document.querySelector('h1')?.textContent ?? ''")).toString(),
                                  QStringLiteral("Файл слишком велик для просмотра"), 20000);
        QVERIFY(pageValue(QStringLiteral("document.body.textContent")).toString().contains(QStringLiteral("65 МБ")));
        // Restoring the old size makes the same command load the file itself again.
        QVERIFY(f.resize(size));
        QVERIFY(loads([&] { action("PLoadBrowser")->trigger(); }));
        QCOMPARE(QUrl(browser()->address()).toLocalFile(), path);
        closeAll();
    }

    void loadToEditorMessagesAndPaths()
    {
        // The stub page is not a document.
        QVERIFY(loads([&] { browser()->navigate(m_dir.filePath(QStringLiteral("Help/nohtml.html"))); }));
        action("PLoadEditor")->trigger();
        QCOMPARE(m_prompter.texts(), QStringList{"Файл не предназначен для загрузки из броузера в редактор!"});
        QCOMPARE(m_prompter.questions.value(0).icon, Prompter::Icon::Warning);

        // A page not on disk.
        m_prompter.questions.clear();
        // about:blank has no local file, so the to-editor command reports an error instead.
        QVERIFY(loads([&] { browser()->navigate(QStringLiteral("about:blank")); }));
        action("CMToEditor")->trigger();
        QCOMPARE(m_prompter.texts(), QStringList{"Нельзя в \"about:blank\" изменить имя файла."});
        QCOMPARE(m_prompter.questions.value(0).icon, Prompter::Icon::Error);

        // A folder with a space, an anchor: the file itself opens.
        m_prompter.questions.clear();
        const QString page = file(QStringLiteral("My Site/index.html"), "<p id=top>index</p>");
        // The address is fully encoded with a fragment; loading to the editor must strip "#top"
        // and decode "%20" to reach the file on disk, without any question.
        QVERIFY(loads([&] { browser()->navigate(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded) + "#top"); }));
        QVERIFY(browser()->address().contains(QLatin1String("My%20Site/index.html#top")));
        action("PLoadEditor")->trigger();
        QVERIFY(m_prompter.questions.isEmpty());
        QCOMPARE(workspace()->CurrentEntry()->FileName, page);
    }

    void automaticRefreshWritesAndReloadsAfterTheDelay()
    {
        const QString page = file(QStringLiteral("auto.html"), "<p id=t>before</p>");
        openAndShow(page);
        // A short 400 ms delay keeps the test quick; the timer must report this interval.
        m_settings->setValue(QStringLiteral("ARDelay"), 400);
        if (!action("VAutoRefresh")->isChecked())
            action("VAutoRefresh")->trigger();
        // The timer is found by object name so its armed state can be read directly.
        auto *timer = m_window->findChild<RefreshTimer *>(QStringLiteral("RefreshTimer"));
        QVERIFY(timer);
        SourceEditor *editor = workspace()->currentEditor();
        editor->setFocus();
        QTRY_VERIFY(editor->focusWidget());
        QSignalSpy complete(browser(), &WebView::documentComplete);
        QElapsedTimer sinceLast;
        // Typing steadily keeps the refresh away; nothing is written meanwhile.
        editor->setCaretPosition(1, 9);
        // Each word re-arms the timer, and the 150 ms pause stays below the 400 ms delay, so no
        // load happens; the three pauses add up to 450 ms, which shows the delay restarts on every
        // keystroke rather than counting from the first.
        for (const char *word : {"new", " text", " here"}) {
            QTest::keyClicks(editor->focusWidget(), QString::fromLatin1(word));
            sinceLast.start();
            QTRY_VERIFY(timer->isArmed());
            QCOMPARE(timer->interval(), 400);
            QTest::qWait(150);
            QCOMPARE(complete.count(), 0);
        }
        // The document is still modified, which proves that nothing was written during typing.
        QVERIFY(editor->modified());
        QVERIFY(complete.wait(5000));
        // The refresh comes at least 400 ms after the last typing, and saving clears the modified
        // flag before the reload.
        QVERIFY(sinceLast.elapsed() >= 400);
        QVERIFY(!editor->modified());
        QFile saved(page);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("new text here"));
        QTRY_COMPARE(pageValue(QStringLiteral("document.getElementById('t').textContent")).toString(),
                     QStringLiteral("new text herebefore"));
        QVERIFY(!timer->isArmed());
        // Waiting longer than the delay with no new typing shows that one refresh does not arm
        // another.
        QTest::qWait(600);
        QCOMPARE(complete.count(), 1);

        // Changes made while a page loads do not arm the refresh: a server that never answers
        // keeps the page loading.
        QTcpServer silent;
        // The server accepts connections but never answers, so the page stays in the Loading state
        // for as long as needed.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        browser()->navigate(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        QTRY_COMPARE(browser()->readyState(), int(WebView::Loading));
        QTest::keyClicks(editor->focusWidget(), QStringLiteral("x"));
        QTRY_VERIFY(editor->modified());
        // A short pause gives a wrongly armed timer the chance to show before the check.
        QTest::qWait(50);
        QVERIFY(!timer->isArmed());
        silent.close();

        // Opening a document drops a pending refresh.
        QVERIFY(loads([&] { browser()->navigate(page); }));
        QTest::keyClicks(editor->focusWidget(), QStringLiteral("y"));
        QTRY_VERIFY(timer->isArmed());
        // Opening another document while a refresh is pending must disarm the timer, so the new
        // document is not written or reloaded by an old change.
        workspace()->OpenDocument(file(QStringLiteral("other.html"), "<p>other</p>"));
        QVERIFY(!timer->isArmed());
        // Auto-refresh is switched off again for later tests.
        action("VAutoRefresh")->trigger();
        QVERIFY(!action("VAutoRefresh")->isChecked());
        closeAll();
    }

    void refreshKeepsTheScrollPosition()
    {
        openAndShow(file(QStringLiteral("long.html"), "<div style='height:5000px'>long</div>"));
        // Scrolling and reading scrollY in one script checks that the 5000 px page is long enough
        // to reach 1200.
        QCOMPARE(pageValue(QStringLiteral("window.scrollTo(0, 1200); window.scrollY")).toInt(), 1200);
        QVERIFY(loads([&] { action("VRefresh")->trigger(); }));
        QTRY_COMPARE(pageValue(QStringLiteral("window.scrollY")).toInt(), 1200);
        // Saving with "Запись страницы обновляет броузер" keeps it too.
        SourceEditor *editor = workspace()->currentEditor();
        editor->setCaretPosition(1, 1);
        editor->setFocus();
        QTRY_VERIFY(editor->focusWidget());
        QTest::keyClicks(editor->focusWidget(), QStringLiteral("<b>b</b>"));
        QTRY_VERIFY(editor->modified());
        // Saving reloads the preview, so the save is wrapped in loads(), and the scroll position
        // must survive it as it does for VRefresh.
        QVERIFY(loads([&] { action("FSave")->trigger(); }));
        QTRY_COMPARE(pageValue(QStringLiteral("window.scrollY")).toInt(), 1200);
        // "Загрузить в броузер" shows the page from its top.
        QVERIFY(loads([&] { action("PLoadBrowser")->trigger(); }));
        // Unlike refresh and save, loading into the browser starts from the top.
        QTRY_COMPARE(pageValue(QStringLiteral("window.scrollY")).toInt(), 0);
    }

    void pageCaughtInAScriptGivesWay()
    {
        // The loop starts from a timer after the page has loaded, so loads() still succeeds; the
        // title set just before the loop tells that the script is running.
        const QByteArray looping = "<title>hung</title><script>"
                                   "setTimeout(function () { document.title = 'looping'; for (;;) {} }, 0)</script>";
        const QString path = file(QStringLiteral("hung.html"), looping);
        openAndShow(path);
        // Each recovery path is checked by waiting up to 20 s for the new title: refresh, loading
        // to the browser, and opening another document must all replace the hung page.
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("looping"), 20000);
        // "Обновить" after the file was mended on disk.
        file(QStringLiteral("hung.html"), "<title>mended</title>");
        // Not wrapped in loads(); the mended title alone shows the hung page was replaced.
        action("VRefresh")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("mended"), 20000);
        // "Загрузить в броузер" of the page shown.
        file(QStringLiteral("hung.html"), looping);
        QVERIFY(loads([&] { action("VRefresh")->trigger(); }));
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("looping"), 20000);
        file(QStringLiteral("hung.html"), "<title>mended again</title>");
        action("PLoadBrowser")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("mended again"), 20000);
        // Another document.
        file(QStringLiteral("hung.html"), looping);
        QVERIFY(loads([&] { action("VRefresh")->trigger(); }));
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("looping"), 20000);
        workspace()->OpenAndPreview(file(QStringLiteral("next.html"), "<title>next</title>"));
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("next"), 20000);
        closeAll();
    }

    void zoomLevels()
    {
        // The number in each action name is a percentage and the expected body zoom is that number
        // divided by 100, e.g. VZoom25 gives "0.25" and VZoom1000 gives "10".
        for (const auto &[name, zoom] : {std::pair{"VZoom25", "0.25"}, {"VZoom200", "2"}, {"VZoom1000", "10"}}) {
            action(name)->trigger();
            QTRY_COMPARE(pageValue(QStringLiteral("document.body.style.zoom")).toString(), QString::fromLatin1(zoom));
        }
    }

    // A page that names no character set shows in the encoding its document is kept in.
    void previewReadsTheDocumentsEncoding()
    {
        // Neither page declares a character set, and the two files hold different bytes that must
        // both show as the same text, so the preview has to use the encoding in which each
        // document is kept.
        openAndShow(file(QStringLiteral("utf.html"), "<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>"));
        QTRY_COMPARE(pageValue(QStringLiteral("document.body.innerText.trim()")).toString(), QStringLiteral("Привет"));
        openAndShow(file(QStringLiteral("cp.html"), "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>"));
        QTRY_COMPARE(pageValue(QStringLiteral("document.body.innerText.trim()")).toString(), QStringLiteral("Привет"));
        closeAll();
    }

    void selectedTextBecomesThePage()
    {
        openAndShow(file(QStringLiteral("part.html"), "<p>before</p><h2 id=s>\"Quoted\" 'part'</h2><p>after</p>"));
        SourceEditor *editor = workspace()->currentEditor();
        const QString text = editor->text();
        const int start = text.indexOf(QLatin1String("<h2"));
        // The length runs from "<h2" to the end of "</h2>", which is 5 characters, so the
        // selection holds the whole heading element with its quotes.
        editor->setSelection(start, text.indexOf(QLatin1String("</h2>")) + 5 - start);
        // A selection is written into the page rather than loaded, so the test waits for
        // pageWritten instead of documentComplete.
        QSignalSpy written(browser(), &WebView::pageWritten);
        action("PPreviewSelection")->trigger();
        QVERIFY(written.wait(10000));
        QCOMPARE(pageValue(QStringLiteral("document.body.innerText.trim()")).toString(),
                 QStringLiteral("\"Quoted\" 'part'"));
        closeAll();
    }

    void offlineBlocksNetworkLoads()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        // Every accepted connection is counted and answered with a fixed HTTP/1.0 page and then
        // closed, so the count shows whether the browser reached the network.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<title>Served</title><p>served</p>");
                    socket->disconnectFromHost();
                });
            }
        });
        const QString address = QStringLiteral("http://127.0.0.1:%1/page.html").arg(server.serverPort());

        action("VOffline")->trigger();
        QVERIFY(action("VOffline")->isChecked());
        QVERIFY(browser()->isOffline());
        // Offline, the load still completes but no connection is made.
        QVERIFY(loads([&] { browser()->navigate(address); }));
        QCOMPARE(connections, 0);

        // Emitting aboutToShow runs the menu's update code, which must leave the offline check as
        // it is.
        emit menu("Вид")->aboutToShow();
        QVERIFY(action("VOffline")->isChecked());
        action("VOffline")->trigger();
        QVERIFY(!browser()->isOffline());
        // Switching online must also clear the ForceOffline download option.
        QVERIFY(!(browser()->downloadOptions() & WebView::ForceOffline));
        QVERIFY(loads([&] { browser()->navigate(address); }));
        QVERIFY(connections > 0);
        QCOMPARE(browser()->title(), QStringLiteral("Served"));
    }

    void downloadSwitchesSetTheOptions()
    {
        // BOnScript sets NoScripts in the download options and stores false under OnScriptBrowser;
        // the second trigger clears the flag again. BOnImage works the other way round on the
        // Pictures flag.
        action("BOnScript")->trigger();
        QVERIFY(browser()->downloadOptions() & WebView::NoScripts);
        QCOMPARE(m_settings->boolValue(QStringLiteral("OnScriptBrowser")), false);
        action("BOnScript")->trigger();
        QVERIFY(!(browser()->downloadOptions() & WebView::NoScripts));
        action("BOnImage")->trigger();
        QVERIFY(!(browser()->downloadOptions() & WebView::Pictures));
        action("BOnImage")->trigger();
        QVERIFY(browser()->downloadOptions() & WebView::Pictures);
    }

    void browserListEnablingRules()
    {
        // All six slots are cleared first, so only slots 1 and 3 count as configured whatever
        // earlier tests stored.
        for (int n = 1; n <= 6; ++n) {
            m_settings->setValue(QStringLiteral("B%1BrName").arg(n), QString());
            m_settings->setValue(QStringLiteral("B%1PathToBr").arg(n), QString());
        }
        m_settings->setValue(QStringLiteral("B1BrName"), QStringLiteral("One"));
        m_settings->setValue(QStringLiteral("B3BrName"), QStringLiteral("Three"));
        closeAll();
        QVERIFY(browser()->hasDocument());
        // The text item is disabled right after closing all documents, before any menu update has
        // run.
        QVERIFY(!action("BText1")->isEnabled()); // the shortcut follows the document, not the menu

        QMenu *submenu = menu("Файл/Просмотр в броузере");
        emit menu("Файл")->aboutToShow();
        QVERIFY(submenu->isEnabled()); // the preview holds a page
        // The submenu's update shows the text and web items only for configured slots and builds
        // their captions from slot number and name.
        emit submenu->aboutToShow();
        for (int n = 1; n <= 6; ++n) {
            const bool configured = n == 1 || n == 3;
            QCOMPARE(action(qPrintable(QStringLiteral("BText%1").arg(n)))->isVisible(), configured);
            QCOMPARE(action(qPrintable(QStringLiteral("BWeb%1").arg(n)))->isVisible(), configured);
        }
        QCOMPARE(action("BText3")->text(), QStringLiteral("(Текст) Броузер3: Three"));
        QCOMPARE(action("BWeb1")->text(), QStringLiteral("(Web) Броузер1: One"));
        // Without a document the text items are disabled, the web items follow the page.
        QVERIFY(!action("BText1")->isEnabled() && !action("BTextDefault")->isEnabled());
        QVERIFY(action("BWeb1")->isEnabled() && action("BWebDefault")->isEnabled());

        // The tool button's drop-down: the configured names, then the list editor.
        QMenu *dropDown = action("BExternal")->menu();
        emit dropDown->aboutToShow();
        QStringList captions;
        for (QAction *a : dropDown->actions())
            captions << a->text();
        // The drop-down lists only the configured names in slot order, followed by the list editor
        // item.
        QCOMPARE(captions, (QStringList{"One", "Three", "Редактировать список..."}));

        // "Броузер: Редактировать список": the preferences dialog on its "Броузера" page.
        QString page;
        // The dialog opened by BEditList runs modally inside trigger(), so this timer fires within
        // its event loop, records the current tab's caption and closes it; if no modal dialog is
        // up after 300 ms, page stays empty and the comparison fails.
        QTimer::singleShot(300, this, [&page] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                auto *pages = dialog->findChild<QTabWidget *>();
                page = pages ? pages->tabText(pages->currentIndex()) : QStringLiteral("no pages");
                dialog->close();
            }
        });
        action("BEditList")->trigger();
        QCOMPARE(page, QStringLiteral("Броузера"));
    }

    void browsersGetPathsWithSpacesWhole()
    {
        const QString out = m_dir.filePath(QStringLiteral("args.txt"));
        // The script writes each argument on its own line into a temporary file and then renames
        // it, so the file only appears once it is complete; both the script's folder and the
        // page's name contain spaces.
        const QString script = file(QStringLiteral("bin/fake browser"),
                                    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT.tmp\" && mv \"$OUT.tmp\" \"$OUT\"\n");
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        // The script reads the output path from the OUT environment variable.
        qputenv("OUT", out.toLocal8Bit());
        m_settings->setValue(QStringLiteral("B1BrName"), QStringLiteral("One"));
        m_settings->setValue(QStringLiteral("B3BrName"), QStringLiteral("Three"));
        m_settings->setValue(QStringLiteral("B1PathToBr"), script);
        const QString page = file(QStringLiteral("My Site/two words.html"), "<p>x</p>");
        openAndShow(page);
        QVERIFY(action("BText1")->isEnabled());

        action("BText1")->trigger();
        QTRY_VERIFY(QFile::exists(out));
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The text browser must get the page path as a single argument, exactly one line, so the
        // spaces did not split it.
        QCOMPARE(QString::fromUtf8(args.readAll()), page + u'\n');
        args.close();
        QFile::remove(out);

        action("BWeb1")->trigger();
        QTRY_VERIFY(QFile::exists(out));
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QString address = QString::fromUtf8(args.readAll()).trimmed();
        // The web browser gets a file URL with the spaces encoded as %20.
        QVERIFY(address.startsWith(QLatin1String("file:///")) && address.endsWith(QLatin1String("My%20Site/two%20words.html")));
        QVERIFY(m_prompter.questions.isEmpty());

        // A browser that is gone: the error box of the shell start.
        m_settings->setValue(QStringLiteral("B3PathToBr"), m_dir.filePath(QStringLiteral("bin/gone")));
        // The missing program must produce this error text through the prompter; the path comes
        // from the B3PathToBr setting.
        action("BText3")->trigger();
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("FileName: '%1'\rPath: ''\r\rError code: 2 (The specified "
                                                                "file was not found.)")
                                                     .arg(m_dir.filePath(QStringLiteral("bin/gone")))});
    }

    void rulersUnitsAndMarks()
    {
        QVERIFY(browser()->hasDocument());
        auto *ruler = m_window->findChild<PreviewRuler *>(QStringLiteral("HorizontalRuler"));
        QVERIFY(!ruler->isVisible());
        // Status panel 3 is set beforehand to check that showing the rulers clears it.
        m_window->setStatusPanel(3, QStringLiteral("old"));
        action("VLineTool")->trigger();
        QVERIFY(ruler->isVisible());
        QVERIFY(m_window->findChild<PreviewRuler *>(QStringLiteral("VerticalRuler"))->isVisible());
        QCOMPARE(m_window->statusPanel(3), QString());

        // The corner's menu: "Шкала" with the four units, then the marks switch.
        auto *corner = m_window->findChild<QToolButton *>(QStringLiteral("RulerCorner"));
        QMenu *rulerMenu = corner->findChild<QMenu *>();
        QCOMPARE(rulerMenu->actions().value(0)->text(), QStringLiteral("Шкала"));
        QMenu *scale = rulerMenu->actions().value(0)->menu();
        QStringList units;
        for (QAction *a : scale->actions())
            units << a->text();
        QCOMPARE(units, (QStringList{"Пиксели", "Миллиметры", "Сантиметры", "Дюймы"}));
        // Index 3 is "Дюймы": the corner shows "in", and only the inch flag is stored as true in
        // the settings.
        scale->actions().value(3)->trigger();
        QCOMPARE(corner->text(), QStringLiteral("in"));
        QVERIFY(m_settings->boolValue(QStringLiteral("ScaleRulerIn")) && !m_settings->boolValue(QStringLiteral("ScaleRulerPx")));
        const double dpi = ruler->logicalDpiX();
        QTest::mouseMove(ruler, QPoint(60, 5));
        // The position is pixels divided by the ruler's logical DPI, printed with %.4g; at 96 DPI,
        // 60 px gives "X 0.625".
        QTRY_COMPARE(m_window->statusPanel(3), QString::asprintf("X %.4g", 60 / dpi));

        // With marks on, a click fixes the mark; later moves show both; a double click clears it.
        QAction *marks = rulerMenu->actions().value(1);
        QCOMPARE(marks->text(), QStringLiteral("Метки на линейки"));
        marks->trigger();
        QTest::mouseMove(ruler, QPoint(40, 5));
        QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(40, 5));
        // A click with marks on fixes the mark at the clicked pixel; -1 stands for no mark.
        QCOMPARE(ruler->mark(), 40);
        QTest::mouseMove(ruler, QPoint(80, 5));
        // Both positions are shown, the current one first; at 96 DPI, 80 px and 40 px give "X
        // 0.8333, 0.4167".
        QTRY_COMPARE(m_window->statusPanel(3), QString::asprintf("X %.4g, %.4g", 80 / dpi, 40 / dpi));
        QTest::mouseDClick(ruler, Qt::LeftButton, {}, QPoint(80, 5));
        QCOMPARE(ruler->mark(), -1);
        // Switching marks off clears a mark.
        QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(80, 5));
        QCOMPARE(ruler->mark(), 80);
        marks->trigger();
        QCOMPARE(ruler->mark(), -1);
        // Pixels are chosen again and the rulers hidden, leaving the stored scale as it was
        // before.
        scale->actions().value(0)->trigger();
        action("VLineTool")->trigger();
        QVERIFY(!ruler->isVisible());
    }

    void fixedSizePage()
    {
        m_settings->setValue(QStringLiteral("ScrollBoxWidth"), 640);
        m_settings->setValue(QStringLiteral("ScrollBoxHeight"), 2000);
        action("VScrollBox")->trigger();
        QVERIFY(action("VScrollBox")->isChecked());
        // With the scroll box on, the browser takes the stored 640 x 2000 size, larger than the
        // window, so the box gets a vertical scroll range.
        QCOMPARE(browser()->size(), QSize(640, 2000));
        emit menu("Действия")->aboutToShow();
        QVERIFY(menu("Действия/Двигать прокрутку")->isEnabled());
        auto *box = m_window->findChild<QScrollArea *>(QStringLiteral("PreviewScrollBox"));
        QScrollBar *bar = box->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        action("CMScroll5")->trigger(); // "Вертикальная End"
        QCOMPARE(bar->value(), bar->maximum());
        // One step is a tenth of the box height; for a box 500 px high, Up moves from the maximum
        // by 50.
        action("CMScroll0")->trigger(); // "Вертикальная Up": a tenth of the box
        QCOMPARE(bar->value(), bar->maximum() - box->height() / 10);
        const int kept = bar->value();

        action("VScrollBox")->trigger();
        QVERIFY(!action("VScrollBox")->isChecked());
        // Polled, since the browser regains the pane's size only after layout.
        QTRY_VERIFY(browser()->height() < 2000);
        emit menu("Действия")->aboutToShow();
        // The scroll menu is enabled only while the box is on.
        QVERIFY(!menu("Действия/Двигать прокрутку")->isEnabled());
        // Back on, the page has its size again and the box its scroll position.
        action("VScrollBox")->trigger();
        QCOMPARE(browser()->size(), QSize(640, 2000));
        // Switching the box back on restores both the fixed size and the earlier scroll value.
        QCOMPARE(bar->value(), kept);
        action("VScrollBox")->trigger();
    }
};

QTEST_MAIN(TestPreviewFeature)
#include "tst_previewfeature.moc"
