/*
 * Tests the window's user collections over a folder that initTestCase fills before the window
 * starts: a script library with one script, two user tag set files, a template, a utility list and
 * a settings file that makes the first tag set current. Each slot starts from a reset window with
 * page.html open. It acts through commands, through modal forms handled by withModal or whenModal,
 * and through emitted signals. It then checks the editor, the settings and the files the features
 * write. The helpers select, tagButton and captions turn text, buttons and menus into values the
 * comparisons can use.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "ScriptLibraryFeature.h"
#include "ScriptsPage.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "TFormMyShablon.h"
#include "TFormScripter.h"
#include "TFormUserTag.h"
#include "UserTagBar.h"
#include "Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Returns the whole file, or an empty array when it cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Separators appear as "-", so menu layouts compare as plain string lists.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

// The user's own collections in the window: the script library, the user tag sets, templates and
// the organisers' menus, over a program folder that starts with a library, two sets and a template.
class TestUserLibraryFeatures : public MainWindowTest
{
    Q_OBJECT

    ScriptsPage *m_scripts = nullptr;
    UserTagBar *m_tags = nullptr;

    Workspace *workspace() const { return m_window->workspace(); }
    SourceEditor *editor() const { return workspace()->currentEditor(); }
    QAction *command(const char *name) const { return m_window->commands()->action(QString::fromLatin1(name)); }
    // Resolves a path inside the test folder m_dir; relative is read as UTF-8.
    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }

    // Sets the text and selects the first occurrence of selected; an empty selected gives a
    // zero-length selection at offset 0.
    void select(const QString &text, const QString &selected)
    {
        editor()->setText(text);
        editor()->setSelection(int(text.indexOf(selected)), int(selected.size()));
    }

    QAction *tagButton(int index) const
    {
        // Buttons are found by the object name UserTag followed by the index; a missing one ends
        // the whole run through qFatal, not just the slot.
        QAction *a = m_tags->buttons()->findChild<QAction *>(QStringLiteral("UserTag%1").arg(index));
        if (!a)
            qFatal("no user tag button %d", index);
        return a;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Every folder and file is made before startWindow so the window loads them as it starts.
        QDir().mkpath(path("Scripts"));
        QDir().mkpath(path("UserTag/more"));
        QDir().mkpath(path("Template"));
        // The script index nests by TABs: a group, a subgroup whose title holds ::, and the script
        // clock, whose body is clock.jsl.
        file(QStringLiteral("Scripts/scripts.dat"), "Menus\r\n\tMenus :: JS\r\n\t\tclock\r\n");
        file(QStringLiteral("Scripts/clock.jsl"), "<script>clock()</script>");
        // A set file has a General section with the button count and the group name, then one
        // numbered section per button with its caption, optional hint and start and end codes.
        file(QStringLiteral("UserTag/UserTag.dat"),
             "[General]\r\nCount=3\r\nGroupName=Main\r\n[0]\r\nCaption=B\r\nHint=bold\r\nStartCode=<b>\r\nEndCode=</b>\r\n"
             "[1]\r\nCaption=sp\r\nStartCode=&nbsp;\r\n[2]\r\nCaption=c\r\nStartCode=<!--\r\nEndCode=-->\r\n");
        file(QStringLiteral("UserTag/more/Other.dat"),
             "[General]\r\nCount=1\r\nGroupName=Other\r\n[0]\r\nCaption=Q\r\nStartCode=[q]\r\nEndCode=[/q]\r\n");
        file(QStringLiteral("Template/card.html"), "<p>card</p>\r\n");
        file(QStringLiteral("default.html"), "<html>\r\n</html>\r\n");
        // A utility that exists and one whose program was removed.
        file(QStringLiteral("tool"), "");
        // Each utility line is caption :: program; the middle line is shown as a separator.
        file(QStringLiteral("Utilites.dat"),
             (QStringLiteral("Tool :: ") + path("tool") + QStringLiteral("\r\n- :: -\r\nGone :: /nonexistent/x\r\n")).toUtf8());
        // TagFile in s.ini makes the first set current.
        file(QStringLiteral("s.ini"), "[General]\nTagFile=" + path("UserTag/UserTag.dat").toUtf8() + "\n");
        QVERIFY(startWindow());
        auto *feature = m_window->findChild<ScriptLibraryFeature *>();
        QVERIFY(feature);
        m_scripts = feature->page();
        m_tags = m_window->findChild<UserTagBar *>();
        QVERIFY(m_tags);
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        // Every slot gets a fresh window with page.html open, since most commands here need a
        // document.
        QVERIFY(resetWindow());
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "x\r\n"));
        QVERIFY(editor());
    }

    // Both commands need a document.
    void commandsFollowTheDocument()
    {
        QVERIFY(command("FSaveAsScript")->isEnabled());
        // The reset leaves no document open, so both commands are off.
        QVERIFY(resetWindow());
        QVERIFY(!command("FSaveAsScript")->isEnabled());
        QVERIFY(!command("FavoritesAdd")->isEnabled());
    }

    // "Сохранить как скрипт..." sits in the "Файл" menu after "Сохранить все" and in the side
    // panel's row; with a selection the script window starts in new mode with that text.
    void saveSelectionAsScript()
    {
        const QList<QAction *> file = m_window->commands()->menu(QStringLiteral("Файл"))->actions();
        // The script command must come directly after FSaveAll in the file menu.
        QCOMPARE(file.value(file.indexOf(command("FSaveAll")) + 1), command("FSaveAsScript"));
        QVERIFY(m_window->toolButton(QStringLiteral("FSaveAsScript")));

        select(QStringLiteral("a <i>x</i> b"), QStringLiteral("<i>x</i>"));
        withModal<TFormScripter>(command("FSaveAsScript"), [](TFormScripter *form) {
            // The form opens in new mode with the selected text and the existing subgroup; once
            // saved, its name field is locked.
            QVERIFY(form->newMode());
            QCOMPARE(form->editor()->text(), QStringLiteral("<i>x</i>"));
            QCOMPARE(form->subCategoryField()->currentText(), QStringLiteral("Menus :: JS"));
            form->nameField()->setText(QStringLiteral("italic"));
            QVERIFY(form->save());
            QVERIFY(!form->nameField()->isEnabled());
        });
        // Saving switches the side panel to the scripts page with the new node selected and its
        // body shown.
        QCOMPARE(m_window->sidePages()->currentWidget(), m_scripts);
        QCOMPARE(m_scripts->library().text(m_scripts->selectedNode()), QStringLiteral("italic"));
        QCOMPARE(m_scripts->viewerText(), QStringLiteral("<i>x</i>"));
        // The new script is appended under the subgroup at two TABs, and its body goes to
        // italic.jsl.
        QCOMPARE(readAll(path("Scripts/scripts.dat")), QByteArray("Menus\r\n\tMenus :: JS\r\n\t\tclock\r\n\t\titalic\r\n"));
        QCOMPARE(readAll(path("Scripts/italic.jsl")), QByteArray("<i>x</i>"));
    }

    // A double click on a script replaces the selection with it; the menu sends it to slot 3.
    void insertScript()
    {
        // The clock node is selected before the double click, which inserts the current item.
        m_scripts->selectNode(m_scripts->library().find(QStringLiteral("clock")));
        select(QStringLiteral("a OLD b"), QStringLiteral("OLD"));
        QTreeWidgetItem *item = m_scripts->tree()->currentItem();
        emit m_scripts->tree()->itemDoubleClicked(item, 0);
        // The double click replaced OLD with the script's body.
        QCOMPARE(editor()->text(), QStringLiteral("a <script>clock()</script> b"));

        // The setting is switched on before the menu is built, and the slot item STPopup9 is then
        // enabled and sends the script to slot 3.
        m_settings->setValue(QStringLiteral("OnScriptBrowser"), true);
        // Held in unique_ptr so the menu is deleted when the slot ends.
        std::unique_ptr<QMenu> menu(m_scripts->createTreeMenu());
        QAction *toSlot = menu->findChild<QAction *>(QStringLiteral("STPopup9"));
        QVERIFY(toSlot->isEnabled());
        toSlot->trigger();
        QCOMPARE(m_window->slotText(3), QStringLiteral("<script>clock()</script>"));
    }

    // The sixth page of the tag panel holds the current set's buttons; a click reads the codes from
    // the set file and inserts them by the set's rule.
    void userTagPage()
    {
        QTabWidget *panel = m_window->tagPanel();
        QVERIFY(panel);
        // Six pages, the user page last at index 5; its buttons follow the three sections of
        // UserTag.dat, and the set menu lists both group names.
        QCOMPARE(panel->count(), 6);
        QCOMPARE(panel->tabText(5), QStringLiteral("Пользовательские"));
        QCOMPARE(panel->widget(5), m_tags);
        QCOMPARE(captions(m_tags->buttons()->actions()), (QStringList{"B", "sp", "c"}));
        // The hint of section 0 becomes the button's tooltip.
        QCOMPARE(tagButton(0)->toolTip(), QStringLiteral("bold"));
        QCOMPARE(captions(m_tags->setMenu()->actions()), (QStringList{"Main", "Other"}));
    }

    void userTagInsertion_data()
    {
        // Each row gives the button, the text to select in "x abc y" (empty for a bare caret at
        // offset 2) and the expected text.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        // Button 0 has both codes, so they wrap the selection.
        QTest::addRow("tag pair wraps") << 0 << "abc" << "x <b>abc</b> y";
        // At the caret the pair goes in just before abc, with nothing between its codes.
        QTest::addRow("tag pair at the caret") << 0 << "" << "x <b></b>abc y";
        // Button 1 has only a start code, which goes before the selection; the selection stays.
        QTest::addRow("entity before the selection") << 1 << "abc" << "x &nbsp;abc y";
        // The comment codes hold no "><": one piece, which replaces the selection by the option.
        QTest::addRow("comment is a single piece") << 2 << "abc" << "x <!---->abc y";
    }
    void userTagInsertion()
    {
        QFETCH(int, button);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        // FltagPopt2 is set to false before each row.
        m_settings->setValue(QStringLiteral("FltagPopt2"), false);
        if (selected.isEmpty()) {
            editor()->setText(QStringLiteral("x abc y"));
            // Caret just before abc, with nothing selected.
            editor()->setSelection(2, 0);
        } else {
            select(QStringLiteral("x abc y"), selected);
        }
        tagButton(button)->trigger();
        QCOMPARE(editor()->text(), after);
    }

    // Choosing a set from the drop-down makes it current; the editor's "Отмена" after browsing to
    // another file leaves the current set and its buttons as they were.
    void userTagSets()
    {
        const QString main = path("UserTag/UserTag.dat");
        m_settings->setValue(QStringLiteral("TagFile"), main);
        // The second item of the set menu makes Other.dat current: it is stored in TagFile, and
        // its one button Q replaces the three.
        m_tags->setMenu()->actions().at(1)->trigger();
        QCOMPARE(m_settings->value(QStringLiteral("TagFile")).toString(), path("UserTag/more/Other.dat"));
        QCOMPARE(captions(m_tags->buttons()->actions()), QStringList{"Q"});
        select(QStringLiteral("x abc y"), QStringLiteral("abc"));
        tagButton(0)->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("x [q]abc[/q] y"));

        // Back to Main; the queued open choice then answers the file dialog that browse opens in
        // the set editor.
        m_tags->setMenu()->actions().at(0)->trigger();
        m_prompter.openChoices << QStringList{path("UserTag/more/Other.dat")};
        bool shown = false;
        whenModal([&shown](QDialog *dialog) {
            auto *form = qobject_cast<TFormUserTag *>(dialog);
            QVERIFY(form);
            shown = true;
            form->browse();
            QCOMPARE(form->set().groupName, QStringLiteral("Other"));
            form->reject();
        });
        m_tags->setButton()->click();
        QVERIFY(shown);
        // Cancelling the editor leaves TagFile and the buttons of Main.
        QCOMPARE(m_settings->value(QStringLiteral("TagFile")).toString(), main);
        QCOMPARE(captions(m_tags->buttons()->actions()), (QStringList{"B", "sp", "c"}));
    }

    // "Новый файл по шаблону..." (Ctrl+Shift+N, also in the new-file drop-down): a user template
    // becomes the new document once, with or without the save dialog.
    void templates()
    {
        QAction *fromTemplate = command("FNewTemplate");
        QCOMPARE(fromTemplate->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        QVERIFY(command("FNewMenu")->menu()->actions().contains(fromTemplate));

        // The count shows that the template makes exactly one new document.
        const int before = workspace()->count();
        withModal<TFormMyShablon>(fromTemplate, [](TFormMyShablon *form) {
            // Row 0 of the user list is the template card.html.
            form->sources()->setCurrentWidget(form->userList());
            QVERIFY(form->saveDialogBox()->isEnabled());
            form->userList()->setCurrentRow(0);
            form->create();
        });
        QCOMPARE(workspace()->count(), before + 1);
        // The template's CR LF reaches the editor as LF.
        QCOMPARE(editor()->text(), QStringLiteral("<p>card</p>\n"));

        const QString chosen = path("mine.html");
        // The queued save choice answers the save dialog, so the new document takes that name and
        // is written to disk with CR LF.
        m_prompter.saveChoices << chosen;
        withModal<TFormMyShablon>(fromTemplate, [](TFormMyShablon *form) {
            form->sources()->setCurrentWidget(form->userList());
            form->userList()->setCurrentRow(0);
            form->saveDialogBox()->setChecked(true);
            form->create();
        });
        QCOMPARE(workspace()->CurrentEntry()->FileName, chosen);
        QCOMPARE(editor()->text(), QStringLiteral("<p>card</p>\n"));
        QCOMPARE(readAll(chosen), QByteArray("<p>card</p>\r\n"));

        // This time only the system tree's selection changes before the form closes; afterwards
        // the count stands at two more than at the start.
        withModal<TFormMyShablon>(fromTemplate, [](TFormMyShablon *form) {
            form->systemTree()->setCurrentItem(form->systemTree()->topLevelItem(0));
        });
        QCOMPARE(workspace()->count(), before + 2);
    }

    // "Утилиты" shows always, its organiser item first; a removed program is a disabled item.
    void utilitiesMenu()
    {
        // The utilities menu shows even though its items come from Utilites.dat.
        QMenu *menu = m_window->commands()->menu(QStringLiteral("Утилиты"));
        QVERIFY(menu->menuAction()->isVisible());
        QCOMPARE(captions(menu->actions()), (QStringList{"Организовать утилиты...", "-", "Tool", "-", "Gone"}));
        // The existing tool is enabled with its program path as tooltip; Gone points at a missing
        // program and is disabled.
        QVERIFY(menu->actions().at(2)->isEnabled());
        QCOMPARE(menu->actions().at(2)->toolTip(), path("tool"));
        QVERIFY(!menu->actions().at(4)->isEnabled());
    }

    // The drop-down of "Справка" lists UserHelp.dat, made empty when it is missing.
    void userHelpDropDown()
    {
        // With UserHelp.dat removed, showing the drop-down lists only the organiser and a
        // separator and creates the file again.
        QFile::remove(path("UserHelp.dat"));
        QToolButton *help = m_window->toolButton(QStringLiteral("HHelpIndex"));
        QVERIFY(help);
        QMenu *menu = help->menu();
        QVERIFY(menu);
        // MenuButtonPopup: the button itself runs the help command and its arrow opens the list.
        QCOMPARE(help->popupMode(), QToolButton::MenuButtonPopup);
        emit menu->aboutToShow();
        QCOMPARE(captions(menu->actions()), (QStringList{"Организовать справки...", "-"}));
        QVERIFY(QFile::exists(path("UserHelp.dat")));
        // After the file is rewritten, the next showing lists Guide, although its target does not
        // exist.
        file(QStringLiteral("UserHelp.dat"), "Guide :: /nowhere/g.chm\r\n");
        emit menu->aboutToShow();
        QCOMPARE(captions(menu->actions()), (QStringList{"Организовать справки...", "-", "Guide"}));
        // The organiser command must not be placed in the ? menu.
        QVERIFY(!m_window->commands()->menu(QStringLiteral("?"))->actions().contains(command("HUserHelpOrganize")));
    }

    // "Добавить в избранное" makes Favorites.dat when it is missing and adds the document to it.
    void addToFavorites()
    {
        // Two triggers add the same path twice: the duplicate is kept, each line ends in CR LF,
        // and no question is asked.
        QFile::remove(path("Favorites.dat"));
        QVERIFY(command("FavoritesAdd")->isEnabled());
        command("FavoritesAdd")->trigger();
        command("FavoritesAdd")->trigger();
        const QByteArray line = path("page.html").toUtf8() + "\r\n";
        QCOMPARE(readAll(path("Favorites.dat")), line + line);
        QVERIFY(m_prompter.questions.isEmpty());
    }
};

// Generates main, which creates the application and runs the private slots in order.
QTEST_MAIN(TestUserLibraryFeatures)
#include "tst_userlibraryfeatures.moc"
