/*
 * Drives the script builders reached from the tag panel and the Insert commands through their
 * dialogs' named widgets, then checks the text the editor ends up with. Most tests set the
 * editor's text and selection, then register a whenModal handler or queue a file in m_prompter
 * before triggering the command that opens the dialog. The handler fills fields and closes the
 * dialog with Insert, Return or Escape. Values read inside the handler go into captured locals and
 * are compared only after the command returns. init resets the window and reopens page.html before
 * each test, so within one test only stored settings carry choices from one dialog to the next.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "InterfaceLanguages.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "QuickTagsFeature.h"
#include "SlotsFeature.h"
#include "SourceEditor.h"
#include "TagPanel.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The script builders from the tag panel's "JavaScript" page and the Insert menu's link, comment and
// movie commands, driven through their dialogs' widgets.
class TestScriptBuildersFeature : public MainWindowTest
{
    Q_OBJECT

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *command(const QString &name) const { return m_window->commands()->action(name); }
    TagPanel *panel() const { return m_window->findChild<QuickTagsFeature *>()->tagPanel(); }

    // Confirms a builder dialog through its InsertButton child, unlike the tests that close with
    // Return or Escape.
    static void insert(QDialog *dialog) { childNamed<QPushButton>(dialog, "InsertButton")->click(); }

    // The text is set before the selection so that start and length refer to the new text; for
    // example, select("<p>sel</p>", 3, 3) selects "sel".
    void select(const QString &text, int start, int length)
    {
        editor()->setText(text);
        editor()->setSelection(start, length);
    }

private slots:
    void initTestCase()
    {
        // Qt's test mode redirects the standard locations, so settings written by these tests stay
        // out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // Each test starts from this small page, and most then replace its text through select().
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "x\r\n"));
        QVERIFY(editor());
    }

    void windowOpenFromThePanel()
    {
        // Only "sel" is selected, and the expected result shows it replaced by the call while <p>
        // and </p> stay.
        select(QStringLiteral("<p>sel</p>"), 3, 3);
        QString description;
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("JavaScript - Window.Open()"));
            QCheckBox *menuBar = childNamed<QCheckBox>(d, "JSMenuBarCheck");
            // Hovering the menu bar checkbox fills JSDescription, and leaving clears it again; the
            // text is captured between the two events and compared after the dialog closes.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(menuBar, &enter);
            description = childNamed<QLabel>(d, "JSDescription")->text();
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(menuBar, &leave);
            QVERIFY(childNamed<QLabel>(d, "JSDescription")->text().isEmpty());
            QComboBox *url = childNamed<QComboBox>(d, "JSURLText");
            url->lineEdit()->selectAll();
            QTest::keyClicks(url->lineEdit(), QStringLiteral("a.html"));
            // Checking save options makes the dialog store its fields, which is why the next
            // dialog shows the URL again.
            childNamed<QCheckBox>(d, "JSSaveOptionCheck")->setChecked(true);
            // Return in the URL field confirms the dialog without pressing Insert.
            QTest::keyClick(url->lineEdit(), Qt::Key_Return);
        });
        // The click only returns after the dialog closes, so the handler registered above has
        // already run by the time the checks below execute.
        panel()->button(54)->click();
        QCOMPARE(description, InterfaceLanguages::instance().text(4501));
        QVERIFY(!description.isEmpty());
        QCOMPARE(editor()->text(),
                 QStringLiteral(
                     "<p>window.open(\"a.html\", null, \"width=300,height=300,top=0,left=0,toolbar\")</p>"));
        // The whole insertion is recorded as one template-kind undo step.
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));

        // Remembered: the next dialog shows the URL; Escape inserts nothing but still stores.
        QString shownUrl;
        whenModal([&](QDialog *d) {
            shownUrl = childNamed<QComboBox>(d, "JSURLText")->currentText();
            childNamed<QCheckBox>(d, "JSSaveOptionCheck")->setChecked(false);
            // Escape closes without inserting, yet the unchecked save option is still written, as
            // the stored JSSaveOptions check confirms, and the text keeps a single window.open.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        command(QStringLiteral("JSWindow"))->trigger();
        QCOMPARE(shownUrl, QStringLiteral("a.html"));
        QCOMPARE(m_settings->readStored(QStringLiteral("JSSaveOptions"))->toBool(), false);
        QCOMPARE(editor()->text().count(QStringLiteral("window.open")), 1);
    }

    void scriptWizardFromThePanel()
    {
        // With an empty editor, the expected text is exactly the generated block.
        select(QString(), 0, 0);
        bool sourceOffWhileContent = false, contentOffWhileSource = false;
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("JavaScript - Заголовок скрипта"));
            QPlainTextEdit *content = childNamed<QPlainTextEdit>(d, "JSContent");
            QLineEdit *source = childNamed<QLineEdit>(d, "JSSource");
            content->setPlainText(QStringLiteral("a();\nb();"));
            // Typing inline content disables the external source field and its choose button.
            sourceOffWhileContent =
                !source->isEnabled() && !childNamed<QPushButton>(d, "JSChooseScript")->isEnabled();
            // The content is cleared first because, while it is filled, the source field is
            // disabled.
            content->clear();
            source->setText(QStringLiteral("x.js"));
            // The reverse also holds: a source file name disables the content box.
            contentOffWhileSource = !content->isEnabled();
            // The source is cleared again so that the inline content path produces the output.
            source->clear();
            content->setPlainText(QStringLiteral("a();\nb();"));
            childNamed<QPlainTextEdit>(d, "JSNoScript")->setPlainText(QStringLiteral("off"));
            insert(d);
        });
        panel()->button(47)->click();
        QVERIFY(sourceOffWhileContent);
        QVERIFY(contentOffWhileSource);
        // The inline code is wrapped in comment markers inside the script tag, and the JSNoScript
        // text becomes a following noscript block.
        QCOMPARE(editor()->text(),
                 QStringLiteral("<script language=\"JavaScript\" type=\"text/javascript\">\n<!--\n"
                                "a();\nb();\n//-->\n</script>\n<noscript>\noff\n</noscript>"));
    }

    void chosenScriptFile()
    {
        select(QString(), 0, 0);
        // Clicking JSChooseScript asks m_prompter for a file and gets this queued path without any
        // real dialog.
        m_prompter.openChoices.enqueue({QStringLiteral("/some/where/Lib.vbs")});
        whenModal([&](QDialog *d) {
            // The chosen language sets both the language and type attributes in the output.
            childNamed<QComboBox>(d, "JSLanguage")->setCurrentText(QStringLiteral("VBScript"));
            childNamed<QPushButton>(d, "JSChooseScript")->click();
            insert(d);
        });
        command(QStringLiteral("JSWizard"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.last().filters,
                 QStringList{QStringLiteral("JavaScript, VBScript|*.js;*.vbs")});
        // Only the file name "Lib.vbs" reaches the src attribute; the directory part is dropped.
        QCOMPARE(
            editor()->text(),
            QStringLiteral("<script language=\"VBScript\" type=\"text/vbscript\" src=\"Lib.vbs\"></script>"));
    }

    void commentDialog()
    {
        // Selects "b", which the comment replaces, leaving the surrounding "a " and " c".
        select(QStringLiteral("a b c"), 2, 1);
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Вставка комментария"));
            childNamed<QPlainTextEdit>(d, "RemText")->setPlainText(QStringLiteral("one\ntwo"));
            insert(d);
        });
        command(QStringLiteral("IRemTag"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("a <!-- one\ntwo --> c"));
        QCOMPARE(command(QStringLiteral("IRemTag"))->shortcut(), QKeySequence(QStringLiteral("Alt+R")));
    }

    void commentOutFromBothMenus()
    {
        QMenu *insertMenu = m_window->commands()->menu(QStringLiteral("Вставка"));
        QVERIFY(insertMenu->actions().contains(command(QStringLiteral("IRemLines"))));
        // The editor's context menu is created here and owned by the unique_ptr, so it is deleted
        // at the end of the test.
        std::unique_ptr<QMenu> contextMenu(m_window->findChild<SlotsFeature *>()->createEditorMenu());
        QAction *item = nullptr;
        // Matched by caption, trailing space included; if two items matched, the last one would be
        // used.
        for (QAction *a : contextMenu->actions())
            if (a->text() == QStringLiteral("Закомментировать "))
                item = a;
        QVERIFY(item);
        // Offset 1 with length 5 covers "ne\ntw", parts of two lines, yet the result wraps the
        // whole first and second lines. The selection is still 1 and 5 afterwards.
        select(QStringLiteral("one\ntwo\nthree"), 1, 5);
        item->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<!-- one\ntwo -->\nthree"));
        QCOMPARE(editor()->selStart(), 1);
        QCOMPARE(editor()->selLength(), 5);
    }

    void flashMovie()
    {
        select(QString(), 0, 0);
        // The upper-case extension is kept, since the file name appears unchanged in both src
        // values.
        m_prompter.openChoices.enqueue({QStringLiteral("/movies/Intro.SWF")});
        command(QStringLiteral("IFlash"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.last().filters.value(0),
                 QStringLiteral("Flash - ролик (*.swf)|*.swf"));
        QVERIFY(editor()->text().contains(
            QStringLiteral("<param name=\"src\" value=\"Intro.SWF\">\n  <embed src=\"Intro.SWF\"")));
        QVERIFY(editor()->text().endsWith(QStringLiteral("</embed>\n</object>")));
        // Cancelled: nothing goes in.
        const QString before = editor()->text();
        // No open choice is queued this time, which the test treats as a cancelled open that
        // inserts nothing.
        command(QStringLiteral("IFlash"))->trigger();
        QCOMPARE(editor()->text(), before);
    }

    void anchorLink()
    {
        select(QString(), 0, 0);
        m_prompter.openChoices.enqueue({QStringLiteral("/site/Page.html")});
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Вставка ссылки"));
            // Protocol index 0 is the local-link entry, as the description label confirms, and for
            // it the RadioButtonCipher2 option is disabled.
            childNamed<QComboBox>(d, "ComboBoxAnchorProtocol")->setCurrentIndex(0);
            QCOMPARE(childNamed<QLabel>(d, "ProtocolDescription")->text(), QStringLiteral("Локальная ссылка"));
            QVERIFY(!childNamed<QRadioButton>(d, "RadioButtonCipher2")->isEnabled());
            // The queued path fills the address, and TextFromAddressButton copies it into the link
            // text, which is why Page.html appears twice in the result.
            childNamed<QPushButton>(d, "ChooseFileButton")->click();
            childNamed<QPushButton>(d, "TextFromAddressButton")->click();
            QLineEdit *key = childNamed<QLineEdit>(d, "EditAnchorAK");
            // The access key field keeps one character, so typing "xyz" leaves "x".
            QTest::keyClicks(key, QStringLiteral("xyz"));
            QCOMPARE(key->text(), QStringLiteral("x"));
            // Target index 0 yields target="_blank" in the output.
            childNamed<QComboBox>(d, "ComboBoxAnchorTarget")->setCurrentIndex(0);
            childNamed<QCheckBox>(d, "CheckBoxSaveOpt")->setChecked(true);
            insert(d);
        });
        command(QStringLiteral("IAnchor"))->trigger();
        QCOMPARE(editor()->text(),
                 QStringLiteral("<a href=\"Page.html\" target=\"_blank\" AccessKey=\"x\">Page.html</a>"));
        QCOMPARE(command(QStringLiteral("IAnchor"))->shortcut(), QKeySequence(QStringLiteral("Alt+A")));

        // Remembered options come back; choosing "Кнопка" turns the link-only fields off.
        QString shownAddress;
        bool keyOff = false;
        whenModal([&](QDialog *d) {
            shownAddress = childNamed<QLineEdit>(d, "EditAnchorAdress")->text();
            // Choosing "RadioButton" disables the link-only fields such as the access key, and
            // afterwards the stored AnchorType reads 1.
            childNamed<QRadioButton>(d, "RadioButton")->setChecked(true);
            keyOff = !childNamed<QLineEdit>(d, "EditAnchorAK")->isEnabled();
        });
        command(QStringLiteral("IAnchor"))->trigger();
        QCOMPARE(shownAddress, QStringLiteral("Page.html"));
        QVERIFY(keyOff);
        QCOMPARE(m_settings->readStored(QStringLiteral("AnchorType"))->toInt(), 1);
    }

    void anchorMailState()
    {
        select(QString(), 0, 0);
        bool mailState = false, decoyOn = false;
        whenModal([&](QDialog *d) {
            // Starts from the button type, to show that picking mailto: switches back to a link.
            childNamed<QRadioButton>(d, "RadioButton")->setChecked(true);
            childNamed<QComboBox>(d, "ComboBoxAnchorProtocol")->setCurrentText(QStringLiteral("mailto:"));
            // For mailto:, the link type is forced, its group and the target are disabled, the
            // status and RadioButtonCipher2 stay enabled, and the decoy address stays off.
            mailState = childNamed<QRadioButton>(d, "RadioLink")->isChecked() &&
                        !childNamed<QGroupBox>(d, "RadioGroupTypeLink")->isEnabled() &&
                        !childNamed<QComboBox>(d, "ComboBoxAnchorTarget")->isEnabled() &&
                        childNamed<QLineEdit>(d, "EditAnchorStatus")->isEnabled() &&
                        childNamed<QRadioButton>(d, "RadioButtonCipher2")->isEnabled() &&
                        !childNamed<QLineEdit>(d, "FalseAdressEdit")->isEnabled();
            // Only RadioButtonCipher4 enables FalseAdressEdit.
            childNamed<QRadioButton>(d, "RadioButtonCipher4")->setChecked(true);
            decoyOn = childNamed<QLineEdit>(d, "FalseAdressEdit")->isEnabled();
            childNamed<QRadioButton>(d, "RadioButtonCipher2")->setChecked(true);
            childNamed<QLineEdit>(d, "EditAnchorAdress")->setText(QStringLiteral("ab@cd.ef"));
            childNamed<QLineEdit>(d, "EditAnchorText")->setText(QStringLiteral("T"));
            childNamed<QLineEdit>(d, "EditAnchorStatus")->clear();
            insert(d);
        });
        command(QStringLiteral("IAnchor"))->trigger();
        QVERIFY(mailState);
        QVERIFY(decoyOn);
        QVERIFY2(editor()->text().endsWith(QStringLiteral("ab&#64;cd&#46;ef\">T</a>")),
                 qPrintable(editor()->text()));
        QVERIFY(editor()->text().startsWith(QStringLiteral("<a href=\"")));
    }

    // Without a document the script builders do not open.
    void scriptBuildersNeedADocument()
    {
        // Clearing the modified flag leaves CloseAllDocuments no unsaved change to ask about.
        editor()->setModified(false);
        QVERIFY(m_window->workspace()->CloseAllDocuments());
        QVERIFY(!editor());
        // A dialog would run its own loop inside the command, where the steps see it.
        bool opened = false;
        whenModal([&](QDialog *) { opened = true; }, 5);
        command(QStringLiteral("JSWindow"))->trigger();
        command(QStringLiteral("JSWizard"))->trigger();
        QVERIFY(!opened);
        // Nor is a movie asked for that could not go anywhere.
        const qsizetype asked = m_prompter.dialogsShown.size();
        command(QStringLiteral("IFlash"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.size(), asked);
    }
};

QTEST_MAIN(TestScriptBuildersFeature)
#include "tst_scriptbuildersfeature.moc"
