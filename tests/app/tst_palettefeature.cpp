/*
 * Qt Test suite for the palette feature of the main window. It drives the feature through its
 * commands, the palette tree page, the colour slot bar, drag-and-drop onto the editor and
 * Ctrl+mouse movement. Before every test, init resets the window and leaves one open document
 * holding "one\ntwo\n", an empty sample and the first side page showing. Dialogs go through the
 * prompter fixture: a test enqueues colour, file-name or answer choices, triggers an action, then
 * checks what was offered, shown or asked. initTestCase copies a palette data file into the test
 * directory before the window starts, so the tree has palettes to search.
 */
#include "AppStrings.h"
#include "ColorHex.h"
#include "ColorSlotBar.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "PaletteFeature.h"
#include "PalettePage.h"
#include "ScriptedPrompter.h"
#include "SlotsFeature.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

// The feature and page pointers are looked up once in initTestCase and are used by every test
// after init resets the window.
class TestPaletteFeature : public MainWindowTest
{
    Q_OBJECT

    PaletteFeature *m_feature = nullptr;
    PalettePage *m_page = nullptr;

    // Whichever editor the workspace has current; after init that is the page.html document.
    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *action(const char *name) const
    {
        // Commands are looked up by object name, such as "IColor" or "EMarkRed", not by caption.
        return m_window->commands()->action(QString::fromLatin1(name));
    }
    ColorSlotBar *slotBar() const { return m_page->colorSlots(); }

    static QAction *item(QMenu *menu, const QString &text)
    {
        // Matches either the visible caption or the object name, so menus can be searched with
        // Russian captions or command names. Returns null when nothing matches.
        for (QAction *a : menu->actions())
            if (a->text() == text || a->objectName() == text)
                return a;
        return nullptr;
    }

    QTreeWidgetItem *node(const QString &text) const
    {
        // Searches every level of the tree for an exact match; value(0) gives the first hit, or
        // null when there is none.
        return m_page->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    void select(const QString &text)
    {
        // Appends " tail" so the selection covers only the given text; for example, "red" gives
        // "red tail" with offsets 0..3 selected.
        editor()->setText(text + QStringLiteral(" tail"));
        editor()->setSelection(0, int(text.size()));
    }

    // Sends a drag of the palette node over the editor and drops it at the start of line 2.
    bool dropNode(const QString &nodeText)
    {
        QWidget *viewport = editor()->scintilla()->viewport();
        QMimeData data;
        data.setData(PalettePage::dragFormat(), nodeText.toUtf8());
        QPoint line2(-1, -1);
        for (int y = 0; y < viewport->height() && line2.x() < 0; y += 2)
            for (int x = 0; x < viewport->width() / 2; x += 2)
                if (editor()->offsetAt(viewport->mapTo(editor(), QPoint(x, y))) ==
                    editor()->lineStartOffset(2)) {
                    line2 = QPoint(x, y);
                    break;
                }
        if (line2.x() < 0)
            return false;
        // The enter event goes first so the viewport can accept the drag before the drop arrives.
        QDragEnterEvent enter(line2, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(line2, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        // Counts as success only if the drop was accepted as a copy, not a move.
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

    void ctrlMove()
    {
        QWidget *viewport = editor()->scintilla()->viewport();
        const QPoint at(20, 5);
        // A buttonless move with Control held, at a fixed point near the top-left of the viewport.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::ControlModifier);
        QApplication::sendEvent(viewport, &move);
    }

private slots:
    void initTestCase()
    {
        // Redirects standard paths to test locations so the run does not touch user settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("Colors"))));
        // The palette file is placed under the test directory's Colors folder before the window
        // starts.
        QVERIFY(QFile::copy(QStringLiteral(TESSAMARK_DATA_DIR "/Colors/Palettes.txt"),
                            m_dir.filePath(QStringLiteral("Colors/Palettes.txt"))));
        QVERIFY(startWindow());
        m_feature = m_window->findChild<PaletteFeature *>();
        QVERIFY(m_feature);
        m_page = m_feature->palettePage();
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "one\r\ntwo\r\n"));
        QVERIFY(editor());
        editor()->setText(QStringLiteral("one\ntwo\n"));
        // Clears any sample left over from a previous test.
        m_page->clearSample();
        // Shows the first side page, not the palette page; the drop test relies on this.
        m_window->sidePages()->setCurrentIndex(0);
    }

    void pageStandsInItsPlace()
    {
        // The tabs that are present must appear in the listed order, and no unlisted tab may
        // appear. The palette tab must be among them, and its tree must hold 12 top-level groups
        // from the copied file.
        QTabWidget *pages = m_window->sidePages();
        QStringList order;
        for (int i = 0; i < pages->count(); ++i)
            order << pages->tabText(i);
        const QStringList wanted = {QStringLiteral("Файлы"),     QStringLiteral("Буфер обмена"),
                                    QStringLiteral("Инспектор"), QStringLiteral("Палитры"),
                                    QStringLiteral("Символы"),   QStringLiteral("Скрипты"),
                                    QStringLiteral("Статистика")};
        QStringList present;
        for (const QString &caption : wanted)
            if (order.contains(caption))
                present << caption;
        QCOMPARE(order, present);
        QVERIFY(order.contains(QStringLiteral("Палитры")));
        QCOMPARE(m_page->tree()->topLevelItemCount(), 12);
    }

    void insertColorCommand()
    {
        QAction *insert = action("IColor");
        // The command has Alt+C as its shortcut and sits in the Вставка menu. The chosen colour
        // replaces the selected "one" as lowercase hex with a hash.
        QCOMPARE(insert->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
        QVERIFY(m_window->commands()->menu(QStringLiteral("Вставка"))->actions().contains(insert));
        editor()->setSelection(0, 3);
        m_prompter.colorChoices.enqueue(QColor(0xAB, 0x12, 0xEF));
        insert->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("#ab12ef\ntwo\n"));
        // Cancelled: nothing changes; the dialog opens on the last choice.
        insert->trigger();
        QCOMPARE(m_prompter.colorsOffered.last(), QColor(0xAB, 0x12, 0xEF));
        QCOMPARE(editor()->text(), QStringLiteral("#ab12ef\ntwo\n"));
    }

    void findSelectedColor_data()
    {
        // Columns: the selected text; the expected sample label; the expected current tree node,
        // empty when none; and the expected error message, empty when none.
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("error");
        // Lowercase hex without a hash still finds the uppercase node, and the label gains the
        // hash.
        QTest::addRow("without hash") << QStringLiteral("ff0000") << QStringLiteral("#ff0000")
                                      << QStringLiteral("#FF0000  Красный (red)") << QString();
        QTest::addRow("with hash, in a later group") << QStringLiteral("#222222") << QStringLiteral("#222222")
                                                     << QStringLiteral("#222222  Ночной город") << QString();
        QTest::addRow("not in the palettes")
            << QStringLiteral("#123457") << QStringLiteral("#123457") << QString()
            << QStringLiteral("Выбранный цвет #123457 не найден в наборах палитр цветов!");
        // "g" is not a hex digit, so the label falls back to noColorText and no node is chosen.
        QTest::addRow("not a colour")
            << QStringLiteral("#12g457") << PalettePage::noColorText() << QString()
            << QStringLiteral(
                   "Данный элемент не задан в формате \"#xxxxxx\" и не может быть определен как Hex-код "
                   "цвета.");
    }

    void findSelectedColor()
    {
        QFETCH(QString, selection);
        QFETCH(QString, label);
        QFETCH(QString, node);
        QFETCH(QString, error);
        // Clears the current node and hides the page, so each row sees only what the find command
        // changes.
        m_page->tree()->setCurrentItem(nullptr);
        action("VSniperPanel")->setChecked(false);
        select(selection);
        action("EColorFind")->trigger();
        QCOMPARE(m_page->sampleText(), label);
        QCOMPARE(m_page->tree()->currentItem() ? m_page->tree()->currentItem()->text(0) : QString(), node);
        // At most one message is shown, and it carries the error caption.
        QCOMPARE(m_prompter.texts(), error.isEmpty() ? QStringList() : QStringList{error});
        if (!error.isEmpty())
            QCOMPARE(m_prompter.questions.first().caption, AppStrings::errorCaption());
        // Any colour brings the page into view; text that is no colour changes nothing.
        const bool shown = label != PalettePage::noColorText();
        QCOMPARE(action("VSniperPanel")->isChecked(), shown);
        if (shown) {
            QCOMPARE(m_window->sidePages()->currentWidget(), m_page);
            QVERIFY(m_window->sidePages()->isVisible());
        }
        // Focus moves to the tree only when a node was found.
        if (!node.isEmpty())
            QCOMPARE(m_window->focusWidget(), m_page->tree());
    }

    void editorMenuOffersFindAndMarks()
    {
        SlotsFeature *slotsFeature = m_window->findChild<SlotsFeature *>();
        QVERIFY(slotsFeature);
        // With an empty selection, find is disabled while both marks stay enabled, since marks act
        // on the caret line rather than the selection.
        editor()->setSelection(0, 0);
        std::unique_ptr<QMenu> menu(slotsFeature->createEditorMenu());
        QVERIFY(!item(menu.get(), QStringLiteral("EColorFind"))->isEnabled());
        QVERIFY(item(menu.get(), QStringLiteral("EMarkRed"))->isEnabled());
        QVERIFY(item(menu.get(), QStringLiteral("EMarkBlue"))->isEnabled());
        editor()->setSelection(0, 3);
        menu.reset(slotsFeature->createEditorMenu());
        QVERIFY(item(menu.get(), QStringLiteral("EColorFind"))->isEnabled());
    }

    void marksToggleOnTheCaretLine()
    {
        // The two mark colours the commands are expected to apply.
        const QColor red(0xFF, 0, 0);
        const QColor blue(0x9F, 0xC0, 0xEF);
        editor()->setCaretPosition(2, 1);
        action("EMarkRed")->trigger();
        action("EMarkBlue")->trigger();
        QVERIFY(editor()->hasLineMark(2, red));
        QVERIFY(editor()->hasLineMark(2, blue));
        QVERIFY(!editor()->hasLineMark(1, red));
        action("EMarkRed")->trigger();
        QVERIFY(!editor()->hasLineMark(2, red));
        QVERIFY(editor()->hasLineMark(2, blue));
        action("EMarkBlue")->trigger();
        QVERIFY(!editor()->hasLineMark(2, blue));
    }

    void treeInsertsIntoTheDocument()
    {
        // Node captions are the uppercase hex, two spaces, then the colour name.
        QTreeWidgetItem *black = node(QStringLiteral("#000000  Черный"));
        QVERIFY(black);
        m_page->tree()->setCurrentItem(black);
        editor()->setSelection(0, 3);
        // The same menu is reused after the edit. The first item wraps the selected "one" in a
        // font tag; the second, with an empty selection, inserts the name at offset 0.
        std::unique_ptr<QMenu> menu(m_page->createTreeMenu());
        item(menu.get(), QStringLiteral("Вставить как <font color>"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<font color=\"#000000\">one</font>\ntwo\n"));
        editor()->setSelection(0, 0);
        item(menu.get(), QStringLiteral("Вставить название цвета"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("Черный<font color=\"#000000\">one</font>\ntwo\n"));
    }

    void slotsTakeAndInsertColours()
    {
        ColorSlotBar *bar = slotBar();
        select(QStringLiteral("00ff7f"));
        // Menu for slot 2. Taking the selected "00ff7f" stores the colour and sets the tooltip to
        // uppercase hex with a hash.
        std::unique_ptr<QMenu> menu(bar->createSlotMenu(2));
        QAction *take = item(menu.get(), QStringLiteral("Взять выделенный цвет из редактора"));
        QVERIFY(take->isEnabled());
        take->trigger();
        QCOMPARE(bar->slotColor(2), QColor(0, 0xFF, 0x7F));
        QCOMPARE(bar->slotButton(2)->toolTip(), QStringLiteral("#00FF7F"));

        // "red" is not hex, so the slot keeps its colour and a single error is shown.
        select(QStringLiteral("red"));
        take->trigger();
        QCOMPARE(bar->slotColor(2), QColor(0, 0xFF, 0x7F));
        QCOMPARE(m_prompter.texts().size(), 1);
        QVERIFY(m_prompter.texts().first().startsWith(QStringLiteral("Данный элемент не задан")));

        m_prompter.colorChoices.enqueue(QColor(1, 2, 3));
        // The dialog opens on the slot's current colour, and the chosen colour replaces it.
        item(menu.get(), QStringLiteral("Взять цвет из диалога..."))->trigger();
        QCOMPARE(m_prompter.colorsOffered.last(), QColor(0, 0xFF, 0x7F));
        QCOMPARE(bar->slotColor(2), QColor(1, 2, 3));

        editor()->setText(QStringLiteral("x"));
        editor()->setSelection(0, 1);
        // Clicking a filled slot replaces the selected "x" with the slot colour as lowercase hex.
        bar->slotButton(2)->click();
        QCOMPARE(editor()->text(), QStringLiteral("#010203"));

        editor()->setSelection(0, 0);
        menu.reset(bar->createSlotMenu(2));
        // A fresh menu is built because enablement depends on the selection when the menu is
        // created.
        QVERIFY(!item(menu.get(), QStringLiteral("Взять выделенный цвет из редактора"))->isEnabled());
    }

    // Saved with empty slots and loaded again: the slots look empty and their hints give the
    // button face.
    void colorSetRoundTrip()
    {
        ColorSlotBar *bar = slotBar();
        // All nine slots are emptied, so only slot 1 holds a real colour when saving.
        for (int slot = 1; slot <= 9; ++slot)
            bar->clearSlot(slot);
        bar->setSlotColor(1, QColor(0xFF, 0x80, 0x00));
        const QString name = m_dir.filePath(QStringLiteral("set"));
        m_prompter.saveChoices.enqueue(name);
        m_feature->saveColorSet();
        QCOMPARE(m_prompter.dialogsShown.last().filters,
                 QStringList{QStringLiteral("Наборы цветовых схем (*.cnh)|*.cnh")});
        QCOMPARE(m_prompter.dialogsShown.last().defaultSuffix, QStringLiteral("cnh"));
        QFile saved(name + QStringLiteral(".cnh"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        // The stored integers are compared verbatim; an empty slot is saved as a value of its own,
        // not left out.
        QVERIFY2(text.startsWith("[color]\ncolor1=33023\ncolor2=-16777201\n"), text.constData());
        saved.close();

        // Saving over it asks first; declining asks for another name.
        m_prompter.saveChoices.enqueue(saved.fileName());
        // Declining the overwrite question is expected to lead to a request for another name; only
        // the Yes|No buttons are checked here.
        m_prompter.answers.enqueue(Prompter::No);
        m_feature->saveColorSet();
        QCOMPARE(m_prompter.questions.last().buttons, int(Prompter::Yes | Prompter::No));

        // Slot 1 is set to black first, so the load visibly restores orange.
        bar->setSlotColor(1, Qt::black);
        m_prompter.openChoices.enqueue({saved.fileName()});
        m_feature->loadColorSet();
        QCOMPARE(m_prompter.dialogsShown.last().filters,
                 QStringList{QStringLiteral("Наборы цветовых схем (*.cnh)|*.cnh")});
        // Empty slots take the bar's button colour, and each tooltip is that colour as hex with a
        // hash.
        const QColor face = bar->palette().color(QPalette::Button);
        QCOMPARE(bar->slotColor(1), QColor(0xFF, 0x80, 0x00));
        for (int slot = 2; slot <= 9; ++slot) {
            QCOMPARE(bar->slotColor(slot), face);
            QCOMPARE(bar->slotButton(slot)->toolTip(), u'#' + ColorToHex(face));
        }

        m_prompter.questions.clear();
        // A file that cannot be opened shows one error naming the path and leaves the slots as
        // they were.
        m_prompter.openChoices.enqueue({m_dir.filePath(QStringLiteral("missing.cnh"))});
        m_feature->loadColorSet();
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral("Файл \"") + m_dir.filePath(QStringLiteral("missing.cnh")) +
                             QStringLiteral("\" не может быть открыт.")});
        QCOMPARE(bar->slotColor(1), QColor(0xFF, 0x80, 0x00));
    }

    void ctrlMouseShowsTheSelectedColour()
    {
        action("VSniperPanel")->setChecked(false);
        select(QStringLiteral("#a0b0c0"));
        // Ctrl+move shows the selected colour in uppercase, checks the page action and brings the
        // palette page forward.
        ctrlMove();
        QCOMPARE(m_page->sampleText(), QStringLiteral("#A0B0C0"));
        QCOMPARE(m_page->sampleColor(), QColor(0xA0, 0xB0, 0xC0));
        QVERIFY(action("VSniperPanel")->isChecked());
        QCOMPARE(m_window->sidePages()->currentWidget(), m_page);

        // Four hex digits are not a colour, so the label shows noColorText.
        select(QStringLiteral("#a0b0"));
        ctrlMove();
        QCOMPARE(m_page->sampleText(), PalettePage::noColorText());

        // Without Ctrl the sample stays.
        select(QStringLiteral("a0b0c0"));
        QTest::mouseMove(editor()->scintilla()->viewport(), QPoint(30, 5));
        QCOMPARE(m_page->sampleText(), PalettePage::noColorText());
    }

    void dropInsertsTheNodeOnlyWhileThePageShows()
    {
        // A drop is refused while another side page is current, and the text stays unchanged.
        editor()->setText(QStringLiteral("one\ntwo\n"));
        m_window->sidePages()->setCurrentIndex(0);
        QVERIFY(m_window->sidePages()->currentWidget() != m_page);
        QVERIFY(!dropNode(QStringLiteral("#000000  Черный")));
        QCOMPARE(editor()->text(), QStringLiteral("one\ntwo\n"));

        m_window->showSidePage(m_page);
        QVERIFY(dropNode(QStringLiteral("#000000  Черный")));
        QCOMPARE(editor()->text(), QStringLiteral("one\n#000000two\n"));
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoDragDrop));
    }

    void withoutADocumentNothingIsAsked()
    {
        // Clears the modified flag on each document so closing does not ask to save.
        while (m_window->workspace()->count()) {
            editor()->setModified(false);
            m_window->workspace()->CloseDocument();
        }
        // With no document open, none of these commands or the slot click may open a colour dialog
        // or ask a question.
        action("IColor")->trigger();
        action("EColorFind")->trigger();
        action("EMarkRed")->trigger();
        slotBar()->slotButton(1)->click();
        QVERIFY(m_prompter.colorsOffered.isEmpty());
        QVERIFY(m_prompter.questions.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPaletteFeature)
#include "tst_palettefeature.moc"
