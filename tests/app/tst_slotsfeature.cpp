/*
 * Drives the slots feature on a live window: adding selections to the three slots and inserting
 * them, slot history, repeat with line breaks, clearing and swapping slots, the editor context
 * menu, saving and loading the clipboard as .clp files, the clipboard side page, and the
 * quick-view page. Each test starts from a reset window in which page.html holds one paragraph,
 * the slots are empty and repeat is off. File dialogs and questions go through the base class's
 * prompter: tests queue save and open choices on it and then read back the dialogs and questions
 * it received.
 */
#include "ClipboardPage.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "QuickViewPage.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestSlotsFeature : public MainWindowTest
{
    Q_OBJECT

    SlotsFeature *m_feature = nullptr;


    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }

    // The context menu's items by object name, with their enabled and checked states.
    static QAction *item(QMenu *menu, const QString &name)
    {
        for (QAction *a : menu->actions()) {
            if (a->objectName() == name)
                return a;
            if (a->menu())
                if (QAction *inner = item(a->menu(), name))
                    return inner;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
        m_feature = m_window->findChild<SlotsFeature *>();
        QVERIFY(m_feature);
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "<p>one</p>\r\n"));
        QVERIFY(editor());
        // clearAll and setRepeat(false) undo what earlier tests left on the shared page; the
        // editor text is reset with an LF ending so that offsets and expected texts stay fixed.
        m_feature->slotsPage()->clearAll();
        m_feature->slotsPage()->setRepeat(false);
        editor()->setText(QStringLiteral("<p>one</p>\n"));
    }

    void addingToSlot3ShowsTheHiddenPanel()
    {
        // Unchecking VQuickView hides the processing pages. Adding to slot 3 must check it again
        // and bring the slots page forward, even though page 0 is chosen.
        QAction *panel = m_window->commands()->action(QStringLiteral("VQuickView"));
        panel->setChecked(false);
        QVERIFY(!m_window->processingPages()->isVisible());
        m_window->processingPages()->setCurrentIndex(0);
        // setSelection takes a start and a length: 3 and 3 in <p>one</p> select one.
        editor()->setSelection(3, 3);
        m_window->commands()->action(QStringLiteral("ESlotAdd3"))->trigger();
        QVERIFY(panel->isChecked());
        QVERIFY(m_window->processingPages()->isVisible());
        QCOMPARE(m_window->processingPages()->currentWidget(), m_feature->slotsPage());
        QCOMPARE(m_feature->slotsPage()->slotText(3), QStringLiteral("one"));
    }

    void addingToSlot1KeepsTheOldTextInTheHistory()
    {
        SlotsPage *page = m_feature->slotsPage();
        // old is replaced by the selection, and the history keeps the text it replaced.
        page->setSlotText(1, QStringLiteral("old"));
        editor()->setSelection(0, 3);
        m_feature->addToSlot(1);
        QCOMPARE(page->slotText(1), QStringLiteral("<p>"));
        QCOMPARE(page->history(1), QStringList{QStringLiteral("old")});
        // Inserting puts the inserted text on top of the history once.
        editor()->setSelection(0, 0);
        m_feature->insertSlot(1);
        // Inserting twice at position 0 puts two copies of <p> in front, yet the history gains <p>
        // only once.
        m_feature->insertSlot(1);
        QCOMPARE(editor()->text(), QStringLiteral("<p><p><p>one</p>\n"));
        QCOMPARE(page->history(1), QStringList({QStringLiteral("<p>"), QStringLiteral("old")}));
        // Filling a slot from another tool leaves the history and the panel alone.
        m_window->commands()->action(QStringLiteral("VQuickView"))->setChecked(false);
        // Unlike the page's setSlotText, this call goes through the feature, as another tool
        // would.
        m_feature->setSlotText(1, QStringLiteral("date"));
        QCOMPARE(page->history(1).size(), 2);
        QVERIFY(!m_window->processingPages()->isVisible());
    }

    void slot3RepeatsWithLineBreaks()
    {
        SlotsPage *page = m_feature->slotsPage();
        page->setSlotText(3, QStringLiteral("<br>"));
        page->setRepeat(true);
        page->setNewLine(true);
        // The count is given as text. 3 with new line on gives <br> followed by a line break three
        // times, in front of the original text.
        page->setCount(QStringLiteral("3"));
        editor()->setSelection(0, 0);
        m_feature->insertSlot(3);
        QCOMPARE(editor()->text(), QStringLiteral("<br>\n<br>\n<br>\n<p>one</p>\n"));
        QVERIFY(m_prompter.questions.isEmpty());

        // A count that is not a whole number is refused with one message quoting it, and the
        // editor stays as it was.
        page->setCount(QStringLiteral("три"));
        m_feature->insertSlot(3);
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("'три' is not a valid integer value")});
        QCOMPARE(editor()->text(), QStringLiteral("<br>\n<br>\n<br>\n<p>one</p>\n"));
    }

    void clearAndExchange()
    {
        SlotsPage *page = m_feature->slotsPage();
        page->setSlotText(1, QStringLiteral("a"));
        page->setSlotText(2, QStringLiteral("b"));
        page->exchange();
        QCOMPARE(page->slotText(1), QStringLiteral("b"));
        QCOMPARE(page->slotText(2), QStringLiteral("a"));
        // rememberText(1) puts slot 1's text into its history, so clearAll is also shown to empty
        // the history.
        page->rememberText(1);
        page->setSlotText(3, QStringLiteral("c"));
        page->setCount(QStringLiteral("7"));
        page->clearAll();
        for (int slot = 1; slot <= 3; ++slot)
            QVERIFY(page->slotText(slot).isEmpty());
        QVERIFY(page->history(1).isEmpty());
        // clearAll also resets the count to 1.
        QCOMPARE(page->count(), QStringLiteral("1"));
    }

    void contextMenuAvailability()
    {
        m_feature->slotsPage()->setSlotText(2, QStringLiteral("x"));
        // With an empty clipboard and no selection, cut, copy and paste are disabled in the menu,
        // while the line and bookmark commands stay enabled.
        QApplication::clipboard()->clear();
        editor()->setSelection(0, 0);
        // createEditorMenu returns a new menu that the test deletes through unique_ptr; reset
        // builds a fresh one for the new state.
        std::unique_ptr<QMenu> menu(m_feature->createEditorMenu());
        for (const char *name : {"ECut", "ECopy", "EPaste"})
            QVERIFY2(!item(menu.get(), QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(item(menu.get(), QStringLiteral("EDeleteLine"))->isEnabled());
        QVERIFY(item(menu.get(), QStringLiteral("ESetBookmark7"))->isEnabled());
        // With nothing selected, the add-to-slot submenu is disabled.
        QVERIFY(!menu->findChild<QMenu *>(QStringLiteral("AddToSlotMenu"))->isEnabled());
        // The tool buttons of the same commands are not touched by the menu.
        QVERIFY(m_window->commands()->action(QStringLiteral("ECut"))->isEnabled());

        QApplication::clipboard()->setText(QStringLiteral("clip"));
        editor()->setSelection(0, 3);
        menu.reset(m_feature->createEditorMenu());
        for (const char *name : {"ECut", "ECopy", "EPaste"})
            QVERIFY2(item(menu.get(), QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(menu->findChild<QMenu *>(QStringLiteral("AddToSlotMenu"))->isEnabled());
        QList<bool> checks;
        for (int slot = 1; slot <= 3; ++slot)
            checks << item(menu.get(), QStringLiteral("ESlotAdd%1").arg(slot))->isChecked();
        QCOMPARE(checks, QList<bool>({false, true, false}));

        // An item runs its command on the current editor.
        item(menu.get(), QStringLiteral("ESlotAdd1"))->trigger();
        // The menu item replaced slot 1 with the selected <p>.
        QCOMPARE(m_feature->slotsPage()->slotText(1), QStringLiteral("<p>"));
    }

    void clipboardFileRoundTrip()
    {
        // The text mixes Cyrillic with a line break, so the round trip covers both.
        QApplication::clipboard()->setText(QStringLiteral("Привет\nmir"));
        // The workspace's shared save-dialog state is seeded with left.html. The clipboard dialog
        // must not show that name, and afterwards the state holds the clipboard filter with an
        // empty name and suffix.
        FileDialogState &save = m_window->workspace()->saveDialog();
        save.fileName = QStringLiteral("left.html");
        const QString path = m_dir.filePath(QStringLiteral("c.clp"));
        // The queued path answers the save dialog in place of a user.
        m_prompter.saveChoices.enqueue(path);
        m_feature->saveClipboard();
        QCOMPARE(m_prompter.dialogsShown.last().filters, QStringList{QStringLiteral("Буфер обмена (*.clp)|*.clp")});
        QCOMPARE(m_prompter.dialogsShown.last().defaultSuffix, QStringLiteral("clp"));
        QCOMPARE(m_prompter.dialogsShown.last().fileName, QString());
        QVERIFY(save.defaultSuffix.isEmpty());
        QVERIFY(save.fileName.isEmpty());
        QCOMPARE(save.filters, QStringList{QStringLiteral("Буфер обмена (*.clp)|*.clp")});
        QVERIFY(QFileInfo(path).size() > 12);

        // The clipboard is overwritten first, so only loading the file can bring the saved text
        // back.
        QApplication::clipboard()->setText(QStringLiteral("other"));
        m_prompter.openChoices.enqueue({path});
        m_feature->loadClipboard();
        // Loading may set the clipboard later, so the comparison retries.
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("Привет\nmir"));
        QVERIFY(m_prompter.questions.isEmpty());

        // The page takes what the clipboard holds while it is seen, and when it is shown again.
        ClipboardPage *page = m_feature->clipboardPage();
        m_window->showSidePage(page);
        QTRY_COMPARE(page->shownText(), QStringLiteral("Привет\nmir"));
        QApplication::clipboard()->setText(QStringLiteral("seen"));
        QTRY_COMPARE(page->shownText(), QStringLiteral("seen"));
        // Shows whichever side page is not the clipboard page: index 1 if the clipboard page is
        // first, otherwise 0.
        m_window->showSidePage(m_window->sidePages()->widget(m_window->sidePages()->indexOf(page) == 0 ? 1 : 0));
        QVERIFY(!page->isVisible());
        QApplication::clipboard()->setText(QStringLiteral("unseen"));
        // A short wait gives the hidden page a chance to react, yet it must keep the old text.
        QTest::qWait(50);
        QCOMPARE(page->shownText(), QStringLiteral("seen"));
        m_window->showSidePage(page);
        // Showing the page again reads the clipboard at once, with no retry needed.
        QCOMPARE(page->shownText(), QStringLiteral("unseen"));
    }

    void damagedClipboardFiles()
    {
        // An empty .clp file leaves the clipboard untouched and raises no question.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        m_prompter.openChoices.enqueue({file(QStringLiteral("empty.clp"), {})});
        m_feature->loadClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(m_prompter.questions.isEmpty());

        // Two formats listed: the first whole, the second cut off in its data.
        const QByteArray cut = QByteArray("\x02\0\0\0\x01\0\0\0\x03\0\0\0ok\0\x0d\0\0\0\x40\0\0\0o\0", 26);
        const QString damaged = file(QStringLiteral("cut.clp"), cut);
        m_prompter.openChoices.enqueue({damaged});
        m_feature->loadClipboard();
        // The whole first format is loaded, and a single message names the file as cut off.
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("ok"));
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("Файл \"%1\" обрезан: загружено только то, что было "
                                                                "до обрыва.").arg(damaged)});
    }

    void quickView()
    {
        QuickViewPage *page = m_feature->quickViewPage();
        m_prompter.openChoices.enqueue({file(QStringLiteral("view.css"), "b { color: red }\r\n")});
        m_window->commands()->action(QStringLiteral("QVOpen"))->trigger();
        // The viewer shows the CSS file with CRLF turned into LF, and it is read-only.
        QCOMPARE(page->viewer()->text(), QStringLiteral("b { color: red }\n"));
        QVERIFY(page->viewer()->isReadOnly());
        std::unique_ptr<QMenu> menu(page->createContextMenu());
        // The first context-menu action is disabled with no selection and enabled once the viewer
        // has one.
        QVERIFY(!menu->actions().value(0)->isEnabled());
        page->viewer()->setSelection(0, 1);
        menu.reset(page->createContextMenu());
        QVERIFY(menu->actions().value(0)->isEnabled());
        // Ctrl+C in the viewer copies the viewer's text, not the document's.
        editor()->setSelection(0, 3);
        QApplication::clipboard()->clear();
        page->viewer()->setFocus();
        // The key goes to the widget inside the viewer that holds focus after setFocus.
        QTest::keyClick(page->viewer()->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("b"));
        m_window->commands()->action(QStringLiteral("QVClear"))->trigger();
        QCOMPARE(page->viewer()->text(), QString());
        // QVInfo stays enabled after the viewer is cleared.
        QVERIFY(m_window->commands()->action(QStringLiteral("QVInfo"))->isEnabled());
    }
};

QTEST_MAIN(TestSlotsFeature)
#include "tst_slotsfeature.moc"
