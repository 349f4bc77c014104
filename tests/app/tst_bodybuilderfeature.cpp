/*
 * Drives the page-preparation dialog (TFormBody), opened by the "IBody" command, by setting its
 * widgets by object name and triggering its actions while one document is open. initTestCase
 * writes two colour-theme files before the window starts. init gives every test a fresh window and
 * a freshly opened page.html. withDialog runs each test's checks inside the modal while it is
 * showing. Some dialog options carry over from one opening to the next, so tests that turn such
 * toggles on turn them off again before the dialog closes.
 */
#include "CommandTable.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "TFormBody.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

// "Подготовка страницы..." driven through its dialog's widgets on a real window with one open
// document.
class TestBodyBuilderFeature : public MainWindowTest
{
    Q_OBJECT

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    // Looked up again on every call by its command id, so tests always reach the action the
    // command table currently holds.
    QAction *command() const { return m_window->commands()->action(u"IBody"_s); }

    // Triggers the command and hands the modal dialog to the steps. Checks have to be made inside
    // the lambda, because the dialog is only alive while it is modal.
    void withDialog(std::function<void(TFormBody *)> steps) { withModal<TFormBody>(command(), steps); }

    // Reads the state of a check box found by object name. The result of childNamed is used
    // directly, so the box must exist.
    static bool checked(TFormBody *dialog, const char *name)
    {
        return childNamed<QCheckBox>(dialog, name)->isChecked();
    }

    // Reads the eight scroll-element boxes in a fixed order: Face is index 0, Arrow index 6 and
    // Track index 7. The themes test compares whole lists against this order, so reordering the
    // names breaks those expectations.
    static QList<bool> scrollChecks(TFormBody *dialog)
    {
        QList<bool> out;
        for (const char *name :
             {"Face", "Shadow", "Highlight", "3dLight", "Darkshadow", "Base", "Arrow", "Track"})
            out << childNamed<QCheckBox>(dialog, (QByteArray("CheckBoxScr") + name).constData())->isChecked();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to its test locations, so the window's standard locations stay
        // apart from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QDir(m_dir.path()).mkpath(u"Colors/SThemes"_s);
        QDir(m_dir.path()).mkpath(u"Colors/PThemes"_s);
        // Face and arrow.
        file(u"Colors/SThemes/Море.cth"_s, "3 112233\r\n0 445566\r\n");
        file(u"Colors/PThemes/Broken.cth"_s, "0 ABCDEF\r\n1 zz0000\r\n2 123456\r\n");
        // Started only after the theme files are written, so they are present whenever the dialog
        // lists them.
        QVERIFY(startWindow());
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        // A fresh window for every test, then a one-line document, so each test sees the same
        // editor and prompter state.
        QVERIFY(resetWindow());
        QVERIFY(openDocumentFile(u"page.html"_s, "before\r\n"));
        QVERIFY(editor());
    }

    void commandInTheInsertMenu()
    {
        // The command must sit in the Insert menu with this caption and Alt+B. The dialog tests
        // reach it only through command(), so a missing action would break them all.
        QVERIFY(m_window->commands()->menu(u"Вставка"_s)->actions().contains(command()));
        QCOMPARE(command()->text(), u"Подготовка страницы..."_s);
        QCOMPARE(command()->shortcut(), QKeySequence(u"Alt+B"_s));
    }

    void insertsUndoesAndFillsSlot3()
    {
        // The selected "[sel]" is what the inserted page replaces, and what one undo must bring
        // back.
        editor()->setText(u"[sel]"_s);
        editor()->setSelection(0, 5);
        withDialog([&](TFormBody *dialog) {
            QCOMPARE(dialog->windowTitle(), u"Подготовка страницы"_s);
            auto *undo = childNamed<QPushButton>(dialog, "BodyUndo");
            // The dialog's own undo stays off until the dialog itself has inserted something.
            QVERIFY(!undo->isEnabled());
            // The spaces around the title show that it is trimmed: " Дом " comes out as
            // <title>Дом</title>.
            childNamed<QLineEdit>(dialog, "EditTitle")->setText(u" Дом "_s);
            childNamed<QAction>(dialog, "InsertPage")->trigger();
            // Default colours, editor line breaks as \n, and an empty body between the two
            // blank-line breaks.
            QCOMPARE(
                editor()->text(),
                u"<html>\n<head>\n <title>Дом</title>\n</head>\n<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
                u"link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#FF00FF\">\n\n</body>\n</html>"_s);
            QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
            QVERIFY(undo->isEnabled());
            // One click takes back the whole template as a single step and turns the button off
            // again, so the dialog undoes one level only.
            undo->click();
            QCOMPARE(editor()->text(), u"[sel]"_s);
            QVERIFY(!undo->isEnabled());

            // Nothing for the style tag to hold: the selection stays and there is nothing to undo.
            editor()->setSelection(0, 5);
            childNamed<QAction>(dialog, "InsertStyle")->trigger();
            QCOMPARE(editor()->text(), u"[sel]"_s);
            QVERIFY(!undo->isEnabled());

            // Filling slot 3 leaves the editor untouched and writes the page to the slots page
            // instead.
            childNamed<QAction>(dialog, "InsertPageSlot3")->trigger();
            QCOMPARE(editor()->text(), u"[sel]"_s);
            // The slot page keeps its own line breaks.
            QString slot = m_window->findChild<SlotsFeature *>()->slotsPage()->slotText(3);
            // remove changes the copy in place; with \r gone, the check compares only the page's
            // head.
            QVERIFY(slot.remove(u'\r').startsWith(u"<html>\n<head>\n <title>Дом</title>\n</head>"_s));

            // The declaration alone, of the item chosen in the DOCTYPE menu.
            dialog->chooseDocType(0);
            // The declaration replaces the whole editor text and ends with a space; InsertNewLine
            // then adds one \n after it.
            childNamed<QAction>(dialog, "DocTypeInsert")->trigger();
            QCOMPARE(editor()->text(), u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"> "_s);
            childNamed<QAction>(dialog, "InsertNewLine")->trigger();
            QCOMPARE(editor()->text(), u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"> \n"_s);
        });
    }

    // Without SaveReg only the full-path toggle carries over: the title typed in the first opening
    // is empty in the second. With SaveReg on, the title "Kept" returns in the third opening. Both
    // toggles are switched off at the end so later openings start plain.
    void optionsRestoredOnlyWhenRemembered()
    {
        withDialog([&](TFormBody *dialog) {
            childNamed<QToolButton>(dialog, "SpeedButtonFullPath")->setChecked(true);
            childNamed<QLineEdit>(dialog, "EditTitle")->setText(u"T"_s);
            childNamed<QSpinBox>(dialog, "RxSpinEditLeftM")->setValue(5);
        });
        withDialog([&](TFormBody *dialog) {
            QVERIFY(childNamed<QToolButton>(dialog, "SpeedButtonFullPath")->isChecked());
            QCOMPARE(childNamed<QLineEdit>(dialog, "EditTitle")->text(), QString());
            childNamed<QToolButton>(dialog, "SpeedButtonSaveReg")->setChecked(true);
            childNamed<QLineEdit>(dialog, "EditTitle")->setText(u"Kept"_s);
            childNamed<QCheckBox>(dialog, "CheckBoxLoopSound")->setChecked(true);
        });
        withDialog([&](TFormBody *dialog) {
            QCOMPARE(childNamed<QLineEdit>(dialog, "EditTitle")->text(), u"Kept"_s);
            // Repeat is disabled in the opening that follows the one where loop sound was checked
            // with SaveReg on.
            QVERIFY(!childNamed<QSpinBox>(dialog, "RxSpinEditRepeat")->isEnabled());
            childNamed<QToolButton>(dialog, "SpeedButtonSaveReg")->setChecked(false);
            childNamed<QToolButton>(dialog, "SpeedButtonFullPath")->setChecked(false);
        });
    }

    // With full path off, a chosen picture shows only its file name, and its tooltip keeps the
    // whole path. With it on, the music edit gets the whole path.
    void chosenFilesFollowTheFullPathToggle()
    {
        withDialog([&](TFormBody *dialog) {
            auto *picture = childNamed<QLineEdit>(dialog, "EditBackImage");
            // The prompter answers file dialogs from this queue, so the answer is queued before
            // the button opens one.
            m_prompter.openChoices.enqueue({u"/pics/bg.gif"_s});
            childNamed<QToolButton>(dialog, "BackImageButton")->click();
            QCOMPARE(picture->text(), u"bg.gif"_s);
            QCOMPARE(picture->toolTip(), u"/pics/bg.gif"_s);
            // The first filter uses the "caption|patterns" form, with all four picture types
            // listed together.
            QVERIFY(m_prompter.dialogsShown.last().filters.first().startsWith(
                u"Все (*.gif;*.jpg;*.jpeg;*.bmp)|"_s));
            childNamed<QToolButton>(dialog, "SpeedButtonFullPath")->setChecked(true);
            m_prompter.openChoices.enqueue({u"/snd/a.mid"_s});
            childNamed<QToolButton>(dialog, "MusicButton")->click();
            QCOMPARE(childNamed<QLineEdit>(dialog, "EditMusic")->text(), u"/snd/a.mid"_s);
            childNamed<QToolButton>(dialog, "SpeedButtonFullPath")->setChecked(false);
        });
    }

    void themes()
    {
        withDialog([&](TFormBody *dialog) {
            auto *scrollThemes = childNamed<QComboBox>(dialog, "ComboBoxScrollTheme");
            // One scroll theme for the one file in SThemes, and none chosen at first.
            QCOMPARE(scrollThemes->count(), 1);
            QCOMPARE(scrollThemes->currentIndex(), -1);
            dialog->chooseScrollStyle(BodyPage::Single);
            QCOMPARE(scrollChecks(dialog),
                     (QList<bool>{true, false, false, false, false, false, false, false}));
            // Chosen while "Одиночный": the "Полный" pattern, the file's colours.
            dialog->chooseScrollTheme(0);
            QCOMPARE(scrollChecks(dialog), (QList<bool>{true, true, true, true, true, false, true, true}));
            QVERIFY(childNamed<QRadioButton>(dialog, "ScrStyleFull")->isChecked());
            // The file's two colours land at scroll[0], which is Face, and scroll[6], which is
            // Arrow.
            QCOMPARE(dialog->options().scroll[0].color, QColor(0x11, 0x22, 0x33));
            QCOMPARE(dialog->options().scroll[6].color, QColor(0x44, 0x55, 0x66));
            // Chosen again while "Полный": only the file's elements.
            dialog->chooseScrollTheme(0);
            QCOMPARE(scrollChecks(dialog),
                     (QList<bool>{true, false, false, false, false, false, true, false}));

            // A bad line stops the page theme with the conversion error; earlier lines stay.
            dialog->chooseBodyTheme(0);
            // A single error question is raised for the bad line. Colour 0 took the file's value,
            // colour 1 keeps black, and colour 2 keeps blue instead of the third line's value, so
            // reading stopped at the error.
            QCOMPARE(m_prompter.questions.size(), 1);
            QCOMPARE(m_prompter.questions[0].icon, Prompter::Icon::Error);
            QCOMPARE(dialog->options().colors[0].color, QColor(0xAB, 0xCD, 0xEF));
            QCOMPARE(dialog->options().colors[1].color, QColor(Qt::black));
            QCOMPARE(dialog->options().colors[2].color, QColor(0x00, 0x00, 0xFF));
        });
    }

    void templates()
    {
        withDialog([&](TFormBody *dialog) {
            // No Template folder yet: the file error, no success message.
            m_prompter.inputs.enqueue(u"Мой"_s);
            dialog->saveTemplate();
            // Two questions are recorded: the name prompt and the file error. No success message
            // follows without the folder.
            QCOMPARE(m_prompter.questions.size(), 2);
            QCOMPARE(m_prompter.questions[0].caption, u"Сохранение шаблона"_s);
            QCOMPARE(m_prompter.questions[0].text, u"Введите название шаблона (без расширения)"_s);
            QCOMPARE(m_prompter.questions[1].icon, Prompter::Icon::Error);

            QVERIFY(QDir(m_dir.path()).mkpath(u"Template"_s));
            m_prompter.questions.clear();
            m_prompter.inputs.enqueue(u"Мой"_s);
            dialog->saveTemplate();
            // The success message is the second question, after the name prompt, and names the
            // file with .html added.
            QCOMPARE(m_prompter.questions.value(1).text,
                     u"Шаблон Мой.html сохранен в каталог Template редактора."_s);
            QFile saved(m_dir.filePath(u"Template/Мой.html"_s));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The saved template ends with \r\n breaks, unlike the \n the editor shows.
            QVERIFY(saved.readAll().endsWith("</body>\r\n</html>\r\n"));

            // Cancelled: nothing more is asked.
            m_prompter.questions.clear();
            dialog->saveTemplate();
            // With no name queued, the name prompt is the only question asked.
            QCOMPARE(m_prompter.questions.size(), 1);
        });
    }
};

QTEST_MAIN(TestBodyBuilderFeature)
#include "tst_bodybuilderfeature.moc"
