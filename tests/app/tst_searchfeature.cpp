/*
 * Exercises find and replace the way a user reaches them: shortcuts pressed into the focused
 * editor, the find and replace dialogs answered by whenShown handlers, and the Search menu's
 * commands triggered directly. Each test writes a freshly numbered page into m_dir and opens it,
 * so file names never repeat while init resets the window between tests. Messages land in
 * m_prompter, and tests compare its question count before and after an action to see whether one
 * was asked. initTestCase waits for the window to become active, because key clicks go to the
 * focused editor.
 */
#include "DialogSteps.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEdReplDlg.h"
#include "Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <memory>

// Find and replace in the main window, tried as the author would: keys, dialogs, menus.
class TestSearchFeature : public MainWindowTest
{
    Q_OBJECT


    QAction *action(const char *name) const { return m_window->commands()->action(QLatin1String(name)); }
    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }

    // Opens a page holding text, with the caret at its start.
    void openPage(const QByteArray &text)
    {
        // The static counter runs across all tests, giving page1.html, page2.html and so on, so a
        // reset window never reopens an earlier file.
        static int pages = 0;
        const QString path = m_dir.filePath(QStringLiteral("page%1.html").arg(++pages));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        m_window->workspace()->OpenAndPreview(path);
        QVERIFY(editor());
        // An empty selection at offset 0 makes every search start at the beginning of the page.
        editor()->setSelection(0, 0);
        editor()->setFocus();
    }


    // Keys go to the editor's focus widget, where the window's shortcuts see them as if typed.
    void press(QKeyCombination key) { QTest::keyClick(editor()->focusWidget(), key.key(), key.keyboardModifiers()); }

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { QVERIFY(resetWindow()); }

    // The menu in its order, the hidden clean-ups with their shortcuts free to set, the buttons.
    void menuAndButtons()
    {
        QMenu *menu = m_window->commands()->menu(QStringLiteral("Поиск"));
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << a->text();
        // Only the first three captions and the last one are fixed, and the "Примеры" submenu must
        // not show among them.
        QCOMPARE(captions.mid(0, 3), (QStringList{QStringLiteral("Искать..."), QStringLiteral("Искать дальше"),
                                                  QStringLiteral("Заменить...")}));
        QCOMPARE(captions.last(), QStringLiteral("Перейти..."));
        QVERIFY(!captions.contains(QStringLiteral("Примеры")));
        QCOMPARE(action("SFind")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(action("SFindNext")->shortcut(), QKeySequence(QStringLiteral("F3")));
        QCOMPARE(action("SReplace")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        QStringList cleanups;
        // The clean-up commands are table entries under "Поиск/Примеры" that are hidden but
        // configurable, compared in table order.
        for (const CommandEntry &e : m_window->commands()->entries())
            if (e.menu == QStringLiteral("Поиск/Примеры") && e.hidden && e.configurable)
                cleanups << e.caption;
        QCOMPARE(cleanups, (QStringList{QStringLiteral("Удалить <Font ... >..."), QStringLiteral("Удалить пустые строки..."),
                                        QStringLiteral("Удалить пробелы..."), QStringLiteral("Удалить все теги...")}));
        for (const char *name : {"SFindButton", "SReplaceButton"}) {
            const QList<QObject *> users = action(name)->associatedObjects();
            // Each button action must be attached to at least one toolbar.
            QVERIFY(std::any_of(users.begin(), users.end(), [](QObject *o) { return qobject_cast<QToolBar *>(o); }));
        }
        QCOMPARE(action("SFindButton")->text(), QStringLiteral("Поиск..."));
        QCOMPARE(action("SReplaceButton")->text(), QStringLiteral("Замена..."));

        // Nothing to search without a document; nothing to repeat before a first run.
        emit menu->aboutToShow();
        QVERIFY(!action("SFind")->isEnabled());
        QVERIFY(!action("SReplaceButton")->isEnabled());
        openPage("abc abc");
        emit menu->aboutToShow();
        QVERIFY(action("SFind")->isEnabled());
        QVERIFY(action("SReplaceButton")->isEnabled());
        // A freshly opened page has no earlier search for "Искать дальше" to repeat.
        QVERIFY(!action("SFindNext")->isEnabled());
    }

    // abc in "abc abc" from the start: found, F3 the second, F3 again not found (no wrap-around).
    void findThenF3()
    {
        openPage("abc abc");
        auto *find = m_window->findChild<TEdFindDlg *>(QStringLiteral("TEdFindDlg"));
        QVERIFY(find);
        // The handler types the term into SearchText's line edit and confirms with Return.
        whenShown(find, [find] {
            QLineEdit *box = find->findChild<QComboBox *>(QStringLiteral("SearchText"))->lineEdit();
            QTest::keyClicks(box, QStringLiteral("abc"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        press(Qt::CTRL | Qt::Key_F);
        QCOMPARE(editor()->selStart(), 0);
        QCOMPARE(editor()->selLength(), 3);
        QVERIFY(action("SFindNext")->isEnabled());
        press(QKeyCombination(Qt::Key_F3));
        // The second "abc" starts at offset 4.
        QCOMPARE(editor()->selStart(), 4);
        QCOMPARE(editor()->selLength(), 3);
        const qsizetype asked = m_prompter.questions.size();
        // With no wrap-around, the third F3 asks exactly one question, with the not-found text and
        // caption checked below.
        press(QKeyCombination(Qt::Key_F3));
        QCOMPARE(m_prompter.questions.size(), asked + 1);
        QCOMPARE(m_prompter.questions.last().text, QStringLiteral("\"abc\" не найдено."));
        QCOMPARE(m_prompter.questions.last().caption, QStringLiteral("Поиск текста"));
    }

    // "Удалить пустые строки..." with "Заменить все", then one Ctrl+Z undoes all of it.
    void cleanupReplaceAllThenOneUndo()
    {
        // The page uses CRLF, yet both the result and the undone text use plain \n.
        openPage("a\r\n\r\n\r\nb\r\n\r\nc");
        auto *repl = m_window->findChild<TEdReplDlg *>(QStringLiteral("TEdReplDlg"));
        QVERIFY(repl);
        QString shownSearch, shownReplace;
        whenShown(repl, [&] {
            shownSearch = repl->findChild<QComboBox *>(QStringLiteral("SearchText"))->currentText();
            shownReplace = repl->findChild<QComboBox *>(QStringLiteral("ReplaceText"))->currentText();
            repl->findChild<QPushButton *>(QStringLiteral("ReplaceAll"))->click();
        });
        const qsizetype asked = m_prompter.questions.size();
        action("SExampleEmptyLines")->trigger();
        // The cleanup preloads the pattern \n{2,} and the replacement \n, so each run of two or
        // more newlines collapses into one.
        QCOMPARE(shownSearch, QStringLiteral("\\n{2,}"));
        QCOMPARE(shownReplace, QStringLiteral("\\n"));
        QCOMPARE(editor()->text(), QStringLiteral("a\nb\nc"));
        // A replace-all asks nothing: the question count is unchanged.
        QCOMPARE(m_prompter.questions.size(), asked);
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(editor()->text(), QStringLiteral("a\n\n\nb\n\nc"));
        // One Ctrl+Z restores every removed line and leaves nothing further to undo.
        QVERIFY(!editor()->canUndo());

        // "Искать дальше" repeats the replace-all.
        editor()->setText(QStringLiteral("x\n\n\ny"));
        editor()->setSelection(0, 0);
        // F3 after a replace-all runs it again on the new text, turning "x\n\n\ny" into "x\ny".
        press(QKeyCombination(Qt::Key_F3));
        QCOMPARE(editor()->text(), QStringLiteral("x\ny"));
    }

    // Without a document the commands, "Искать дальше" included, do nothing.
    void nothingWithoutADocument()
    {
        // The queued No answers cover any question asked while closing, and are cleared afterwards
        // so that none carry into later steps.
        for (int i = 0; i < 10; ++i)
            m_prompter.answers.enqueue(Prompter::No);
        m_window->workspace()->CloseAllDocuments();
        m_prompter.answers.clear();
        QVERIFY(!editor());
        QVERIFY(!action("SFindNext")->isEnabled());
        auto *find = m_window->findChild<TEdFindDlg *>(QStringLiteral("TEdFindDlg"));
        bool shown = false;
        // Samples the find dialog's visibility on a later event-loop turn; the qWait below lets
        // that sample run.
        QTimer::singleShot(0, find, [&] { shown = find->isVisible(); });
        // The handlers themselves, as a stored shortcut would reach them.
        const qsizetype asked = m_prompter.questions.size();
        // The handlers are called directly, bypassing the disabled actions, to prove that they
        // themselves check for a document.
        for (const CommandEntry &e : m_window->commands()->entries())
            if (e.handler && (e.name.startsWith(QLatin1String("SFind")) || e.name == QLatin1String("SReplace") ||
                              e.name.startsWith(QLatin1String("SExample"))))
                e.handler();
        QTest::qWait(20);
        QVERIFY(!shown);
        QCOMPARE(m_prompter.questions.size(), asked);
    }
};

QTEST_MAIN(TestSearchFeature)
#include "tst_searchfeature.moc"
