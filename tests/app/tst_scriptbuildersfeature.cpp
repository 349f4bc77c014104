#include "CommandTable.h"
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

    // Works the next modal dialog once it shows, then cancels whatever the steps left open; a
    // dialog that never shows leaves the test to fail rather than hang.
    void whenModal(std::function<void(QDialog *)> steps, int tries = 300)
    {
        QTimer::singleShot(10, this, [this, steps, tries] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (tries > 0)
                    whenModal(steps, tries - 1);
                return;
            }
            steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    template <typename T> static T *child(QDialog *dialog, const char *name)
    {
        T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("missing %s", name);
        return widget;
    }

    static void insert(QDialog *dialog) { child<QPushButton>(dialog, "InsertButton")->click(); }

    void select(const QString &text, int start, int length)
    {
        editor()->setText(text);
        editor()->setSelection(start, length);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
        QVERIFY(m_window->workspace()->OpenDocument(file(QStringLiteral("page.html"), "x\r\n")));
        QVERIFY(editor());
    }

    void cleanupTestCase() { m_window.reset(); }

    void windowOpenFromThePanel()
    {
        select(QStringLiteral("<p>sel</p>"), 3, 3);
        QString description;
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("JavaScript - Window.Open()"));
            QCheckBox *menuBar = child<QCheckBox>(d, "JSMenuBarCheck");
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(menuBar, &enter);
            description = child<QLabel>(d, "JSDescription")->text();
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(menuBar, &leave);
            QVERIFY(child<QLabel>(d, "JSDescription")->text().isEmpty());
            QComboBox *url = child<QComboBox>(d, "JSURLText");
            url->lineEdit()->selectAll();
            QTest::keyClicks(url->lineEdit(), QStringLiteral("a.html"));
            child<QCheckBox>(d, "JSSaveOptionCheck")->setChecked(true);
            QTest::keyClick(url->lineEdit(), Qt::Key_Return);
        });
        panel()->button(54)->click();
        QCOMPARE(description, InterfaceLanguages::instance().text(4501));
        QVERIFY(!description.isEmpty());
        QCOMPARE(editor()->text(),
                 QStringLiteral(
                     "<p>window.open(\"a.html\", null, \"width=300,height=300,top=0,left=0,toolbar\")</p>"));
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));

        // Remembered: the next dialog shows the URL; Escape inserts nothing but still stores.
        QString shownUrl;
        whenModal([&](QDialog *d) {
            shownUrl = child<QComboBox>(d, "JSURLText")->currentText();
            child<QCheckBox>(d, "JSSaveOptionCheck")->setChecked(false);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        command(QStringLiteral("JSWindow"))->trigger();
        QCOMPARE(shownUrl, QStringLiteral("a.html"));
        QCOMPARE(m_settings->readStored(QStringLiteral("JSSaveOptions"))->toBool(), false);
        QCOMPARE(editor()->text().count(QStringLiteral("window.open")), 1);
    }

    void scriptWizardFromThePanel()
    {
        select(QString(), 0, 0);
        bool sourceOffWhileContent = false, contentOffWhileSource = false;
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("JavaScript - Заголовок скрипта"));
            QPlainTextEdit *content = child<QPlainTextEdit>(d, "JSContent");
            QLineEdit *source = child<QLineEdit>(d, "JSSource");
            content->setPlainText(QStringLiteral("a();\nb();"));
            sourceOffWhileContent =
                !source->isEnabled() && !child<QPushButton>(d, "JSChooseScript")->isEnabled();
            content->clear();
            source->setText(QStringLiteral("x.js"));
            contentOffWhileSource = !content->isEnabled();
            source->clear();
            content->setPlainText(QStringLiteral("a();\nb();"));
            child<QPlainTextEdit>(d, "JSNoScript")->setPlainText(QStringLiteral("off"));
            insert(d);
        });
        panel()->button(47)->click();
        QVERIFY(sourceOffWhileContent);
        QVERIFY(contentOffWhileSource);
        QCOMPARE(editor()->text(),
                 QStringLiteral("<script language=\"JavaScript\" type=\"text/javascript\">\n<!--\n"
                                "a();\nb();\n//-->\n</script>\n<noscript>\noff\n</noscript>"));
    }

    void chosenScriptFile()
    {
        select(QString(), 0, 0);
        m_prompter.openChoices.enqueue({QStringLiteral("/some/where/Lib.vbs")});
        whenModal([&](QDialog *d) {
            child<QComboBox>(d, "JSLanguage")->setCurrentText(QStringLiteral("VBScript"));
            child<QPushButton>(d, "JSChooseScript")->click();
            insert(d);
        });
        command(QStringLiteral("JSWizard"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.last().filters,
                 QStringList{QStringLiteral("JavaScript, VBScript|*.js;*.vbs")});
        QCOMPARE(
            editor()->text(),
            QStringLiteral("<script language=\"VBScript\" type=\"text/vbscript\" src=\"Lib.vbs\"></script>"));
    }

    void commentDialog()
    {
        select(QStringLiteral("a b c"), 2, 1);
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Вставка комментария"));
            child<QPlainTextEdit>(d, "RemText")->setPlainText(QStringLiteral("one\ntwo"));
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
        std::unique_ptr<QMenu> contextMenu(m_window->findChild<SlotsFeature *>()->createEditorMenu());
        QAction *item = nullptr;
        for (QAction *a : contextMenu->actions())
            if (a->text() == QStringLiteral("Закомментировать "))
                item = a;
        QVERIFY(item);
        select(QStringLiteral("one\ntwo\nthree"), 1, 5);
        item->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<!-- one\ntwo -->\nthree"));
        QCOMPARE(editor()->selStart(), 1);
        QCOMPARE(editor()->selLength(), 5);
    }

    void flashMovie()
    {
        select(QString(), 0, 0);
        m_prompter.openChoices.enqueue({QStringLiteral("/movies/Intro.SWF")});
        command(QStringLiteral("IFlash"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.last().filters.value(0),
                 QStringLiteral("Flash - ролик (*.swf)|*.swf"));
        QVERIFY(editor()->text().contains(
            QStringLiteral("<param name=\"src\" value=\"Intro.SWF\">\n  <embed src=\"Intro.SWF\"")));
        QVERIFY(editor()->text().endsWith(QStringLiteral("</embed>\n</object>")));
        // Cancelled: nothing goes in.
        const QString before = editor()->text();
        command(QStringLiteral("IFlash"))->trigger();
        QCOMPARE(editor()->text(), before);
    }

    void anchorLink()
    {
        select(QString(), 0, 0);
        m_prompter.openChoices.enqueue({QStringLiteral("/site/Page.html")});
        whenModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Вставка ссылки"));
            child<QComboBox>(d, "ComboBoxAnchorProtocol")->setCurrentIndex(0);
            QCOMPARE(child<QLabel>(d, "ProtocolDescription")->text(), QStringLiteral("Локальная ссылка"));
            QVERIFY(!child<QRadioButton>(d, "RadioButtonCipher2")->isEnabled());
            child<QPushButton>(d, "ChooseFileButton")->click();
            child<QPushButton>(d, "TextFromAddressButton")->click();
            QLineEdit *key = child<QLineEdit>(d, "EditAnchorAK");
            QTest::keyClicks(key, QStringLiteral("xyz"));
            QCOMPARE(key->text(), QStringLiteral("x"));
            child<QComboBox>(d, "ComboBoxAnchorTarget")->setCurrentIndex(0);
            child<QCheckBox>(d, "CheckBoxSaveOpt")->setChecked(true);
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
            shownAddress = child<QLineEdit>(d, "EditAnchorAdress")->text();
            child<QRadioButton>(d, "RadioButton")->setChecked(true);
            keyOff = !child<QLineEdit>(d, "EditAnchorAK")->isEnabled();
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
            child<QRadioButton>(d, "RadioButton")->setChecked(true);
            child<QComboBox>(d, "ComboBoxAnchorProtocol")->setCurrentText(QStringLiteral("mailto:"));
            mailState = child<QRadioButton>(d, "RadioLink")->isChecked() &&
                        !child<QGroupBox>(d, "RadioGroupTypeLink")->isEnabled() &&
                        !child<QComboBox>(d, "ComboBoxAnchorTarget")->isEnabled() &&
                        child<QLineEdit>(d, "EditAnchorStatus")->isEnabled() &&
                        child<QRadioButton>(d, "RadioButtonCipher2")->isEnabled() &&
                        !child<QLineEdit>(d, "FalseAdressEdit")->isEnabled();
            child<QRadioButton>(d, "RadioButtonCipher4")->setChecked(true);
            decoyOn = child<QLineEdit>(d, "FalseAdressEdit")->isEnabled();
            child<QRadioButton>(d, "RadioButtonCipher2")->setChecked(true);
            child<QLineEdit>(d, "EditAnchorAdress")->setText(QStringLiteral("ab@cd.ef"));
            child<QLineEdit>(d, "EditAnchorText")->setText(QStringLiteral("T"));
            child<QLineEdit>(d, "EditAnchorStatus")->clear();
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
