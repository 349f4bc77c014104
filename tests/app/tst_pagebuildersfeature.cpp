/*
 * Tests the insert-menu dialogs for meta tags, tables, rules, lists and fonts by opening each
 * through its command on the live window and working its widgets by object name. init() resets the
 * window and opens page.html, so each test has one current document whose editor() the dialog
 * writes to. withDialog runs the given steps while the modal dialog is up; afterwards the test
 * checks the editor text, the undo kind of the insertion and, for the meta and table dialogs, slot
 * 3 of the slots page. Input boxes, color choices and file choices are answered from m_prompter's
 * queues, which are filled before the command is triggered.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "TFormFontTag.h"
#include "TFormHrTag.h"
#include "TFormListTag.h"
#include "TFormMetaTag.h"
#include "TTableCreator.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

// "Вставка meta-тегов..." and "Вставка таблицы..." driven through their dialogs' widgets on a real
// window with one open document.
class TestPageBuildersFeature : public MainWindowTest
{
    Q_OBJECT

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *command(const char *name) const { return m_window->commands()->action(QLatin1String(name)); }

    // Runs the steps against the modal dialog that triggering the named command opens; withModal
    // receives the action, not the dialog.
    template <typename Dialog> void withDialog(const char *name, std::function<void(Dialog *)> steps)
    {
        withModal<Dialog>(command(name), steps);
    }

    // setCurrentIndex alone never emits activated, which Qt sends only for a user's pick, so
    // emitting it runs the dialog's handlers as a real pick would.
    static void choose(QComboBox *combo, const QString &text)
    {
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }

    static void click(QWidget *dialog, const char *button) { childNamed<QPushButton>(dialog, button)->click(); }

    // The menu's items available as it opens.
    static QStringList available(QMenu *menu)
    {
        // Emitting aboutToShow first runs the enable/disable update tied to opening, so the list
        // reflects the current state.
        emit menu->aboutToShow();
        QStringList out;
        for (QAction *a : menu->actions())
            if (a->isEnabled())
                out << a->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // The starting document; tests that need other text replace it with setText.
        QVERIFY(openDocumentFile(u"page.html"_s,
                                 "<html><title>Наш сайт</title>\r\n<body>Это мы, сайт</body></html>\r\n"));
        QVERIFY(editor());
    }

    void commandsInTheInsertMenu()
    {
        QMenu *insert = m_window->commands()->menu(u"Вставка"_s);
        QVERIFY(insert->actions().contains(command("IMeta")));
        QVERIFY(insert->actions().contains(command("ITable")));
        // Captions are in the Russian interface, and each command has its own Alt shortcut.
        QCOMPARE(command("IMeta")->text(), u"Вставка meta-тегов..."_s);
        QCOMPARE(command("IMeta")->shortcut(), QKeySequence(u"Alt+M"_s));
        QCOMPARE(command("ITable")->text(), u"Вставка таблицы..."_s);
        QCOMPARE(command("ITable")->shortcut(), QKeySequence(u"Alt+T"_s));
    }

    void metaTagsGroupsToTheDocument()
    {
        editor()->setText(u"<head>\n</head>"_s);
        // An empty selection at offset 7, just after "<head>\n", which is where the tags land.
        editor()->setSelection(7, 0);
        // A cancelled answer for the Refresh input box that is asked below.
        m_prompter.inputs.enqueue(std::nullopt);
        withDialog<TFormMetaTag>("IMeta", [&](TFormMetaTag *dialog) {
            QCOMPARE(dialog->windowTitle(), u"Создание Meta-тегов"_s);
            // Nothing has been built yet, so every item of the insert menu is off.
            QVERIFY(available(dialog->insertMenu()).isEmpty());
            auto *names = childNamed<QComboBox>(dialog, "ComboBoxNameMeta");
            auto *values = childNamed<QComboBox>(dialog, "ComboBoxValueNameMeta");
            auto *text = childNamed<QPlainTextEdit>(dialog, "MemoNameMeta");
            auto *help = childNamed<QPlainTextEdit>(dialog, "MemoHelpNameMeta");

            choose(names, u"Robots"_s);
            // Robots has a fixed value list, so the value combo is on and the free text off, with
            // all as the first value.
            QVERIFY(values->isEnabled() && !text->isEnabled());
            QCOMPARE(values->currentText(), u"all"_s);
            QVERIFY(
                help->toPlainText().startsWith(u"Управление индексацией страницы для поисковых роботов.\n"));
            values->setCurrentIndex(values->findText(u"noindex"_s));
            click(dialog, "AddNameMeta");

            choose(names, u"Description"_s);
            // Description takes free text, and its value combo is emptied.
            QVERIFY(!values->isEnabled() && text->isEnabled() && values->count() == 0);
            // The line break is dropped in the tag: "a\nb" becomes content "ab".
            text->setPlainText(u"a\nb"_s);
            click(dialog, "AddNameMeta");

            // The input box for "Refresh" is cancelled.
            choose(childNamed<QComboBox>(dialog, "ComboBoxHttpMeta"), u"Refresh"_s);
            QCOMPARE(m_prompter.questions.value(0).caption, u"Время обновления"_s);
            click(dialog, "AddHttpMeta");

            QCOMPARE(dialog->resultText(), u"<meta name=\"Robots\" content=\"noindex\">\n"
                                           "<meta name=\"Description\" content=\"ab\">\n"
                                           "<meta Http-Equiv=\"Refresh\" content=\"0;url=http://\">\n"_s);
            // All three insert targets are enabled now that there is a result.
            QCOMPARE(available(dialog->insertMenu()).size(), 3);
            // After items 0 and 2 the tags are in both the editor and slot 3, as checked once the
            // dialog closes, and the dialog stays open.
            dialog->insertMenu()->actions().value(0)->trigger();
            dialog->insertMenu()->actions().value(2)->trigger();
            QVERIFY(dialog->isVisible());

            // "Очистить все" on the tags page empties both groups and the result.
            childNamed<QAction>(dialog, "MetaClearAll")->trigger();
            QCOMPARE(names->currentText(), QString());
            QVERIFY(help->toPlainText().isEmpty() && dialog->resultText().isEmpty());
        });
        const QString tags = u"<meta name=\"Robots\" content=\"noindex\">\n"
                             "<meta name=\"Description\" content=\"ab\">\n"
                             "<meta Http-Equiv=\"Refresh\" content=\"0;url=http://\">\n"_s;
        QCOMPARE(editor()->text(), u"<head>\n"_s + tags + u"</head>"_s);
        // The whole insertion is one undo step of the template kind.
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
        QCOMPARE(m_window->findChild<SlotsFeature *>()->slotsPage()->slotText(3), tags);
    }

    void metaWizardEffectsAndKeywords()
    {
        // Judged by the keywords below, "мы" is left out, so words that short are dropped.
        editor()->setText(u"<p>\nЭто мы сайт\n</p>"_s);
        withDialog<TFormMetaTag>("IMeta", [&](TFormMetaTag *dialog) {
            auto *pages = childNamed<QTabWidget>(dialog, "MetaPages");
            // The page's words go to the "Keywords" text box on the tags page...
            childNamed<QAction>(dialog, "MetaKeywords")->trigger();
            QCOMPARE(childNamed<QComboBox>(dialog, "ComboBoxNameMeta")->currentText(), u"Keywords"_s);
            QCOMPARE(childNamed<QPlainTextEdit>(dialog, "MemoNameMeta")->toPlainText(), u"\nЭто,сайт"_s);

            // ... and to the wizard's keywords, whose counter turns red past 1000 characters.
            pages->setCurrentIndex(1);
            childNamed<QAction>(dialog, "MetaKeywords")->trigger();
            auto *keywords = childNamed<QPlainTextEdit>(dialog, "MetaKeywords");
            QCOMPARE(keywords->toPlainText(), u"\nЭто,сайт"_s);
            // The counter counts characters: "\nЭто,сайт" is 9 including the leading line break.
            QCOMPARE(childNamed<QLabel>(dialog, "MetaKeywordsCount")->text(), u"9"_s);
            keywords->setPlainText(QString(1001, u'k'));
            QVERIFY(childNamed<QLabel>(dialog, "MetaKeywordsCount")->styleSheet().contains(u"red"_s));
            // Even with the keywords cleared first, the wizard writes all ten of its lines, empty
            // contents included.
            childNamed<QAction>(dialog, "MetaClearAll")->trigger();
            click(dialog, "AddWizard");
            QCOMPARE(dialog->resultText().count(u'\n'), 10);
            QVERIFY(dialog->resultText().contains(u"<meta name=\"Generator\" content=\"\">\n"_s));
            QVERIFY(dialog->resultText().contains(u"<meta name=\"Document_state\" content=\"Dynamic\">\n"_s));

            // Page 2 holds the page effects.
            pages->setCurrentIndex(2);
            auto *delay = childNamed<QSpinBox>(dialog, "DelayPageExit");
            // The delay can be edited only while the exit effect is checked.
            QVERIFY(!delay->isEnabled());
            childNamed<QCheckBox>(dialog, "EffectPageExit")->setChecked(true);
            QVERIFY(delay->isEnabled());
            // The spin box brings 75 down to its maximum of 60, which also shows in the tag as
            // Duration=60.0.
            delay->setValue(75);
            click(dialog, "AddEffects");
            QCOMPARE(
                dialog->resultText(),
                u"<meta Http-Equiv=\"Page-Exit\" content=\"RevealTrans(Duration=60.0,Transition=23)\" >\n"_s);
            QCOMPARE(delay->value(), 60);
        });
    }

    void metaExpiryDate()
    {
        // Two answers for the expiry date box: first an impossible date, then a valid one for the
        // second pick.
        m_prompter.inputs.enqueue(u"31.02.2026"_s);
        m_prompter.inputs.enqueue(u"05.03.2007"_s);
        withDialog<TFormMetaTag>("IMeta", [&](TFormMetaTag *dialog) {
            auto *names = childNamed<QComboBox>(dialog, "ComboBoxHttpMeta");
            auto *text = childNamed<QPlainTextEdit>(dialog, "MemoHttpMeta");
            choose(names, u"Expires"_s);
            QCOMPARE(m_prompter.questions.value(0).caption, u"Дата устаревания"_s);
            // The impossible date brings an error message as the second prompt, after the date
            // question.
            QCOMPARE(m_prompter.questions.value(1).icon, Prompter::Icon::Error);
            // A rejected date leaves the text empty.
            QCOMPARE(text->toPlainText(), QString());
            choose(names, u"Expires"_s);
            // Expected form: day name, day, the locale's short month name, year, any time, and
            // GMT; 5 March 2007 is a Monday.
            const QRegularExpression expiry(
                u"^Mon, 05 "_s + QRegularExpression::escape(QLocale().monthName(3, QLocale::ShortFormat)) +
                u" 2007 \\d\\d:\\d\\d:\\d\\d GMT$"_s);
            QVERIFY2(expiry.match(text->toPlainText()).hasMatch(), qPrintable(text->toPlainText()));
        });
    }

    void tableToTheDocumentAndSlot()
    {
        // An empty document, so afterwards the editor holds only the tables.
        editor()->setText(QString());
        withDialog<TTableCreator>("ITable", [&](TTableCreator *dialog) {
            QCOMPARE(dialog->windowTitle(), u"Создание таблиц"_s);
            // Building with no row or column count shows a warning and builds nothing.
            childNamed<QAction>(dialog, "TableBuild")->trigger();
            QCOMPARE(m_prompter.questions.value(0).caption, u"Tessamark :: Создание таблиц"_s);
            QCOMPARE(m_prompter.questions.value(0).text,
                     u"Внимание!\r\nВам следует указать количество строк и столбцов в таблице\r\n"_s);
            QVERIFY(dialog->resultText().isEmpty());
            // With nothing built, no send-menu item is enabled.
            QVERIFY(available(dialog->sendMenu()).isEmpty());

            childNamed<QLineEdit>(dialog, "TableRow")->setText(u"1"_s);
            childNamed<QLineEdit>(dialog, "TableCol")->setText(u"1"_s);
            // Each build appends one table to the result, so two builds give it twice; each cell
            // holds &nbsp;.
            childNamed<QAction>(dialog, "TableBuild")->trigger();
            childNamed<QAction>(dialog, "TableBuild")->trigger();
            const QString one = u"<table border=\"0\">\n <tr>\n   <td>&nbsp;</td>\n </tr>\n</table>\n"_s;
            QCOMPARE(dialog->resultText(), one + one);
            QCOMPARE(available(dialog->sendMenu()).size(), 3);
            // After items 0 and 1 the clipboard holds the result; with item 2 as well, the editor
            // and slot 3 receive it, as checked after the dialog.
            dialog->sendMenu()->actions().value(0)->trigger();
            dialog->sendMenu()->actions().value(1)->trigger();
            QCOMPARE(QApplication::clipboard()->text(), one + one);
            dialog->sendMenu()->actions().value(2)->trigger();
        });
        QCOMPARE(editor()->text(),
                 u"<table border=\"0\">\n <tr>\n   <td>&nbsp;</td>\n </tr>\n</table>\n"_s.repeated(2));
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
        QCOMPARE(m_window->findChild<SlotsFeature *>()->slotsPage()->slotText(3), editor()->text());
    }

    void tableFieldsAndReset()
    {
        // Queued answers: the first color goes to the border, the second to the alternate row, and
        // the file to the background image.
        m_prompter.colorChoices.enqueue(QColor(0xAB, 0xCD, 0xEF));
        m_prompter.colorChoices.enqueue(QColor(0x12, 0x34, 0x56));
        m_prompter.openChoices.enqueue({u"/some/where/Back.GIF"_s});
        withDialog<TTableCreator>("ITable", [&](TTableCreator *dialog) {
            auto *border = childNamed<QLineEdit>(dialog, "TableBorderThick");
            auto *borderColor = childNamed<QLineEdit>(dialog, "TableBorderColor");
            // Border color can be edited only once a border thickness is entered.
            QVERIFY(!borderColor->isEnabled());
            border->setText(u"2"_s);
            QVERIFY(borderColor->isEnabled());
            childNamed<QToolButton>(dialog, "TableBorderColorButton")->click();
            // The chosen color appears as # followed by lowercase hex.
            QCOMPARE(borderColor->text(), u"#abcdef"_s);

            auto *percent = childNamed<QCheckBox>(dialog, "TableCheckBoxProc1");
            // The percent check stays off until a width is given.
            QVERIFY(!percent->isEnabled());
            childNamed<QLineEdit>(dialog, "TableWidth")->setText(u"80"_s);
            percent->setChecked(true);
            childNamed<QComboBox>(dialog, "TableAlign")->setCurrentText(u"Center"_s);

            childNamed<QToolButton>(dialog, "TableBackImgButton")->click();
            // Only the file name is kept, not its folder, with its case as chosen.
            QCOMPARE(childNamed<QLineEdit>(dialog, "TableBackImg")->text(), u"Back.GIF"_s);
            // The filter reaches the prompter as caption, bar, then patterns.
            QCOMPARE(m_prompter.dialogsShown.last().filters.value(0),
                     u"Все картинки (*.jpg, *.gif, *.png)|*.jpg;*.jpeg;*.gif;*.png"_s);

            auto *alternate = childNamed<QCheckBox>(dialog, "TableCheckBoxAltRowFormat");
            alternate->setChecked(true);
            childNamed<QToolButton>(dialog, "TableAltRowColorButton")->click();
            // The alternate-row tag carries the second chosen color.
            QCOMPARE(childNamed<QLineEdit>(dialog, "TableAltRowFormat")->text(), u"<tr BgColor=\"#123456\">"_s);

            childNamed<QLineEdit>(dialog, "TableRow")->setText(u"2"_s);
            childNamed<QLineEdit>(dialog, "TableCol")->setText(u"1"_s);
            childNamed<QAction>(dialog, "TableBuild")->trigger();
            // Attributes come in the order border, borderColor, align, width with %, BackGround,
            // and the second row uses the alternate-row tag.
            QCOMPARE(dialog->resultText(),
                     u"<table border=\"2\" borderColor=\"#abcdef\" align=\"Center\"  width=\"80%\" "
                     "BackGround=\"Back.GIF\">\n <tr>\n   <td>&nbsp;</td>\n </tr>\n"
                     " <tr BgColor=\"#123456\">\n   <td>&nbsp;</td>\n </tr>\n</table>\n"_s);

            // After a reset (counts entered again) cells have no blank in them.
            childNamed<QAction>(dialog, "TableReset")->trigger();
            QVERIFY(dialog->resultText().isEmpty());
            // Reset puts the fields back to their defaults: border 0, color #, alternate rows off
            // with #ffffff.
            QCOMPARE(border->text(), u"0"_s);
            QCOMPARE(borderColor->text(), u"#"_s);
            QVERIFY(!alternate->isChecked());
            QCOMPARE(childNamed<QLineEdit>(dialog, "TableAltRowFormat")->text(), u"<tr BgColor=\"#ffffff\">"_s);
            childNamed<QLineEdit>(dialog, "TableRow")->setText(u"1"_s);
            childNamed<QLineEdit>(dialog, "TableCol")->setText(u"1"_s);
            childNamed<QAction>(dialog, "TableBuild")->trigger();
            QCOMPARE(dialog->resultText(),
                     u"<table border=\"0\">\n <tr>\n   <td></td>\n </tr>\n</table>\n"_s);
        });
    }

    void ruleInsertedAndRemembered()
    {
        QCOMPARE(command("IRule")->text(), u"Вставка разделителя..."_s);
        QCOMPARE(command("IRule")->shortcut(), QKeySequence(u"Alt+H"_s));
        editor()->setText(u"ab"_s);
        // An empty selection at offset 1, between a and b.
        editor()->setSelection(1, 0);
        withDialog<TFormHrTag>("IRule", [&](TFormHrTag *dialog) {
            // The first time, the dialog starts with a bare rule.
            QCOMPARE(dialog->tag(), u"<hr>"_s);
            childNamed<QLineEdit>(dialog, "EditHrWidth")->setText(u"50"_s);
            childNamed<QCheckBox>(dialog, "CheckBoxHrWidthPer")->setChecked(true);
            childNamed<QCheckBox>(dialog, "CheckBoxHrColor")->setChecked(true);
            // Judged by the result, the Color16 button gives #FF0000.
            dialog->findChild<QToolButton *>(u"Color16"_s)->click();
            childNamed<QPushButton>(dialog, "HrInsert")->click();
        });
        QCOMPARE(editor()->text(), u"a<hr width=\"50%\" color=\"#FF0000\">b"_s);
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));

        // Cancelling inserts nothing; the options come back as they were left.
        withDialog<TFormHrTag>("IRule", [&](TFormHrTag *dialog) {
            // The dialog reopens with the options last used.
            QCOMPARE(dialog->tag(), u"<hr width=\"50%\" color=\"#FF0000\">"_s);
            childNamed<QPushButton>(dialog, "HrCancel")->click();
        });
        QCOMPARE(editor()->text(), u"a<hr width=\"50%\" color=\"#FF0000\">b"_s);
        // The width is stored in settings under HrWidth.
        QCOMPARE(m_settings->readStored(u"HrWidth"_s)->toString(), u"50"_s);
    }

    void listInsertedWithLanguageMarkers()
    {
        QCOMPARE(command("IList")->shortcut(), QKeySequence(u"Alt+L"_s));
        editor()->setText(QString());
        withDialog<TFormListTag>("IList", [&](TFormListTag *dialog) {
            auto *marker = childNamed<QComboBox>(dialog, "ComboBoxMarker");
            // Five markers with no kind chosen; choosing bulleted narrows them to three.
            QCOMPARE(marker->count(), 5);
            QCOMPARE(marker->currentIndex(), -1);
            childNamed<QRadioButton>(dialog, "RadioListBulleted")->setChecked(true);
            QCOMPARE(marker->count(), 3);
            // The start spin box is off for bulleted lists.
            QVERIFY(!childNamed<QSpinBox>(dialog, "RxSpinEditBeginEnd")->isEnabled());
            // Index 1 among the bulleted markers gives circle.
            marker->setCurrentIndex(1);
            childNamed<QPlainTextEdit>(dialog, "MemoList")->setPlainText(u"один\nдва"_s);
            childNamed<QPushButton>(dialog, "ListInsert")->click();
        });
        // Each line of the text becomes an li indented by one blank.
        QCOMPARE(editor()->text(), u"<ul type=\"circle\">\n <li>один</li>\n <li>два</li>\n</ul>"_s);
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
        // Not remembered: the next list starts numbered again, but the kind was stored.
        QCOMPARE(m_settings->readStored(u"ListType"_s)->toInt(), 1);
        withDialog<TFormListTag>("IList", [&](TFormListTag *dialog) {
            // The numbered kind is selected again when the dialog reopens.
            QVERIFY(childNamed<QRadioButton>(dialog, "RadioListNumbered")->isChecked());
        });
    }

    void fontWrapsTheSelection()
    {
        QCOMPARE(command("IFont")->shortcut(), QKeySequence(u"Alt+F"_s));
        editor()->setText(u"x abc y"_s);
        // Selects "abc", which the tag wraps.
        editor()->setSelection(2, 3);
        withDialog<TFormFontTag>("IFont", [&](TFormFontTag *dialog) {
            // Judged by the <b> in the text, CheckBoxFT1 gives bold.
            childNamed<QCheckBox>(dialog, "CheckBoxFT1")->setChecked(true);
            auto *superscript = childNamed<QRadioButton>(dialog, "RadioButtonFT5");
            superscript->setChecked(true);
            // Double-clicking a checked radio button clears it.
            QTest::mouseDClick(superscript, Qt::LeftButton);
            QVERIFY(!superscript->isChecked());
            dialog->findChild<QToolButton *>(u"AdvColorFont"_s)
                ->menu()
                ->findChild<QToolButton *>(u"Color16"_s)
                ->click();
            // A color from the color menu adds a font tag inside the bold.
            QCOMPARE(dialog->text(), u"<b><font color=\"#FF0000\">abc</font></b>"_s);
            // ColorDefault drops the color again, so only the bold is inserted.
            dialog->findChild<QToolButton *>(u"AdvColorFont"_s)
                ->menu()
                ->findChild<QPushButton *>(u"ColorDefault"_s)
                ->click();
            childNamed<QPushButton>(dialog, "FontInsert")->click();
        });
        QCOMPARE(editor()->text(), u"x <b>abc</b> y"_s);

        withDialog<TFormFontTag>("IFont", [&](TFormFontTag *dialog) {
            // Adding a font and choosing zodiac 6 sets the text and the Wingdings face.
            childNamed<QListWidget>(dialog, "ListBoxFont")->addItem(u"Arial"_s);
            dialog->chooseZodiac(6);
            QCOMPARE(childNamed<QLineEdit>(dialog, "EditText")->text(), u"&#100"_s);
            QCOMPARE(dialog->text(), u"<font face=\"Wingdings\">&#100</font>"_s);
        });
        // No insert button was clicked, so the editor is unchanged after the dialog closes.
        QCOMPARE(editor()->text(), u"x <b>abc</b> y"_s);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the class is defined in this .cpp file.
QTEST_MAIN(TestPageBuildersFeature)
#include "tst_pagebuildersfeature.moc"
