/*
 * Drives the main window through its command table to check the statistics page and the tools
 * around it: encoding detection, file and page statistics, the release copy made on save, the
 * spelling dialog and the line-numbering tool. Each slot starts from a window put back by init and
 * usually opens a small page through openPage or file. It then acts by triggering named actions,
 * or by filling the modal dialog a command opens through withDialog. Results are read back from
 * the statistics page, the editor, the settings store, the files on disk and the questions
 * recorded by the scripted prompter. The statistics page is looked up once in initTestCase and
 * kept in m_page for every slot.
 */
#include "AppStrings.h"
#include "CommandTable.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "SpellDialog.h"
#include "Speller.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "StatisticsPage.h"
#include "TFormLineTag.h"
#include "TReliseForm.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTimer>

#include <functional>
#include <memory>

class TestStatisticsFeature : public MainWindowTest
{
    Q_OBJECT

    StatisticsPage *m_page = nullptr;

    // Returns the whole file, or an empty array when it cannot be opened, so a release copy that
    // was never written compares as empty instead of stopping the slot.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Looks a command up by its object name in the window's command table; the name is read as
    // Latin-1.
    QAction *action(const char *name) { return m_window->commands()->action(QString::fromLatin1(name)); }
    // Editor of the current document, so slots call it only after a document has been opened.
    SourceEditor *editor() { return m_window->workspace()->currentEditor(); }
    // Passes the command's action to withModal together with fill, which receives the dialog of
    // type Dialog that the command opens and is expected to close it.
    template<typename Dialog>
    void withDialog(const char *command, std::function<void(Dialog *)> fill)
    {
        withModal<Dialog>(action(command), fill);
    }

    // The page most tests work on, open and current.
    void openPage() { QVERIFY(openDocumentFile(QStringLiteral("page.html"), "<p>a\tb</p>\r\n")); }

private slots:
    // Test mode is switched on before startWindow, so every standard path the window asks for is
    // already redirected. The statistics page is then found once among the window's children and
    // kept for all slots; the run stops here if it is missing.
    void initTestCase()
    {
        // The personal word list of the spelling check lives in the user's data folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(startWindow());
        m_page = m_window->findChild<StatisticsPage *>();
        QVERIFY(m_page);
    }

    // Releases the window after the last slot has run.
    void cleanupTestCase() { m_window.reset(); }

    // A failed reset fails the slot that is about to run instead of letting it work on a window
    // left over from the previous slot.
    void init() { QVERIFY(resetWindow()); }

    void commandsSitInTheirMenus()
    {
        // The encoding detector must be the first item of the encoding menu, the release switch
        // must sit in the settings menu, and the spelling check must answer F4.
        QCOMPARE(m_window->commands()->menu(QStringLiteral("Кодировка"))->actions().value(0), action("CCode"));
        QVERIFY(m_window->commands()->menu(QStringLiteral("Настройка"))->actions().contains(action("OOnRelise")));
        QCOMPARE(action("CMSpelling")->shortcut(), QKeySequence(Qt::Key_F4));
        // Without a document the tools are unavailable.
        QVERIFY(!action("CCode")->isEnabled());
        QVERIFY(!action("StatPage")->isEnabled());
    }

    // The statistics buttons sit in the side panel's row, above every page: the result buttons work
    // only while the statistics page is shown, the file statistics whenever there is a document.
    void sidePanelButtonsFollowThePage()
    {
        // The side panel is found by object name and its tool bar child is taken as the button
        // row; the three buttons are then found by their own object names.
        auto *row = m_window->findChild<QWidget *>(QStringLiteral("SidePanel"))->findChild<QToolBar *>();
        QVERIFY(row);
        auto *take = m_window->findChild<QAction *>(QStringLiteral("StatTakeButton"));
        auto *clear = m_window->findChild<QAction *>(QStringLiteral("StatClearButton"));
        auto *file = m_window->findChild<QAction *>(QStringLiteral("StatFileButton"));
        QVERIFY(take && clear && file);
        QVERIFY(row->actions().contains(take) && row->actions().contains(clear) && row->actions().contains(file));
        QTabWidget *pages = m_window->sidePages();
        // Every side page is made current in turn: take and clear must be enabled exactly when
        // that page is the statistics page, while the file button depends only on whether a
        // document is open.
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            const bool statistics = pages->widget(i) == m_page;
            QCOMPARE(take->isEnabled(), statistics);
            QCOMPARE(clear->isEnabled(), statistics);
            QCOMPARE(file->isEnabled(), m_window->workspace()->CurrentEntry() != nullptr);
        }
    }

    // Walks the release switch through off, on without stored settings, on with settings, a copy
    // that cannot be written, and off again, saving after each step and counting the prompter's
    // questions.
    void releaseRunsOnSaveOnlyWhenSwitchedOn()
    {
        const QString page = file(QStringLiteral("page.html"), "<p>a\tb</p>\r\n");
        QVERIFY(m_window->workspace()->OpenDocument(page));
        const QString releaseCopy = m_dir.filePath(QStringLiteral("rel/page.html"));
        // The release folder is made beforehand; the copy itself is expected at rel/page.html.
        QDir().mkpath(m_dir.filePath(QStringLiteral("rel")));

        // With release off, a save asks nothing.
        action("FSave")->trigger();
        QVERIFY(m_prompter.questions.isEmpty());

        // OOnRelise is a checkable action whose state is mirrored into the settings store.
        action("OOnRelise")->trigger();
        QVERIFY(m_settings->boolValue(QStringLiteral("OOnRelise")));
        QVERIFY(action("OOnRelise")->isChecked());
        // Switched on before the settings window was ever closed: the settings cannot be read.
        action("FSave")->trigger();
        // The save with unreadable release settings asks one warning question and, as checked
        // below, writes no copy.
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions[0].caption, QStringLiteral("Tessamark :: Настройки релиза"));
        QCOMPARE(m_prompter.questions[0].text,
                 QStringLiteral("Внимание! Включен режим релиза, но неправильно\n\rустановлены параметры релиза."));
        QVERIFY(!QFile::exists(releaseCopy));

        // Closing the release window with its close button stores the options, so the next save
        // can read them.
        withDialog<TReliseForm>("ORelise", [&](TReliseForm *form) {
            // Typed by hand, without the final separator.
            form->findChild<QLineEdit *>(QStringLiteral("PathRelise"))->setText(m_dir.filePath(QStringLiteral("rel")));
            form->findChild<QCheckBox *>(QStringLiteral("DelSymRelise"))->setChecked(true);
            form->findChild<QPushButton *>(QStringLiteral("CloseRelise"))->click();
        });
        action("FSave")->trigger();
        // Still one question, so the save with valid settings asked nothing new; the copy holds
        // the saved bytes with the TAB and the line break taken out and a CR LF appended.
        QCOMPARE(m_prompter.questions.size(), 1);
        // Line breaks and TABs stripped from the bytes as saved; the copy ends with CR LF.
        QCOMPARE(read(releaseCopy), QByteArray("<p>ab</p>\r\n"));

        // A copy that cannot be written says so, with the system's reason; the document is saved.
        m_settings->writeStored(QStringLiteral("PathRelise"), page);
        // With PathRelise set to the page file itself, the copy path becomes page.html/page.html,
        // which cannot be created.
        editor()->setText(QStringLiteral("<p>c</p>"));
        action("FSave")->trigger();
        QCOMPARE(read(page), QByteArray("<p>c</p>"));
        QCOMPARE(m_prompter.questions.size(), 2);
        QCOMPARE(m_prompter.questions[1].icon, Prompter::Icon::Error);
        QCOMPARE(m_prompter.questions[1].caption, AppStrings::errorCaption());
        // The message names that copy path, built from the folder and the file name, and the
        // system's reason follows a CR inside parentheses.
        QVERIFY2(m_prompter.questions[1].text.startsWith(QStringLiteral("Файл \"") + page + QStringLiteral("/page.html\""))
                     && m_prompter.questions[1].text.contains(QStringLiteral("\r(")),
                 qPrintable(m_prompter.questions[1].text));
        // The release folder is put back so the last part can show that the old copy stays
        // untouched.
        m_settings->writeStored(QStringLiteral("PathRelise"), m_dir.filePath(QStringLiteral("rel")));

        // A second trigger switches release off; the save then changes the page while the copy
        // keeps its earlier bytes.
        action("OOnRelise")->trigger();
        QVERIFY(!m_settings->boolValue(QStringLiteral("OOnRelise")));
        editor()->setText(QStringLiteral("changed"));
        action("FSave")->trigger();
        QCOMPARE(read(page), QByteArray("changed"));
        QCOMPARE(read(releaseCopy), QByteArray("<p>ab</p>\r\n"));
    }

    // Uses a standalone store in which CodeRelise, written after three readable values, is text
    // that is not a number.
    void releaseSettingsStopAtTheFirstUnreadableValue()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("r.ini")));
        settings.writeStored(QStringLiteral("PathRelise"), QStringLiteral("/some/where/"));
        settings.writeStored(QStringLiteral("DelSymRelise"), true);
        settings.writeStored(QStringLiteral("OnCodeRelise"), true);
        settings.writeStored(QStringLiteral("CodeRelise"), QStringLiteral("not a number"));
        settings.writeStored(QStringLiteral("OnHeaderRelise"), true);
        Relise::Options options;
        // readOptions reports failure because one stored value cannot be read.
        QVERIFY(!TReliseForm::readOptions(settings, options));
        {
            FileDialogState openDialog;
            // The form is built over the store, the prompter and a file-dialog state, and after
            // construction already shows the values read before the unreadable one.
            TReliseForm form(settings, m_prompter, openDialog, {});
            QCOMPARE(form.options().PathRelise, QStringLiteral("/some/where/"));
            QVERIFY(form.options().DelSymRelise && form.options().OnCodeRelise);
            // The unreadable code leaves the combo box on KOI8R.
            QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("CodeRelise"))->currentText(), QStringLiteral("KOI8R"));
            // Values after the unreadable one keep the window's defaults.
            QVERIFY(!form.options().OnHeaderRelise);
            // Index 3 is chosen so the stored code can be told apart after the window is
            // cancelled.
            form.findChild<QComboBox *>(QStringLiteral("CodeRelise"))->setCurrentIndex(3);
            form.reject();
        }
        // Closing by any means stores all eight.
        QVERIFY(TReliseForm::readOptions(settings, options));
        // The code read back is the index chosen in the combo box, and OnHeaderRelise stays false
        // although true was written before the form opened.
        QCOMPARE(options.CodeRelise, 3);
        QVERIFY(!options.OnHeaderRelise);
    }

    // Detection switches the side panel to the statistics page and writes two lines: the chosen
    // file's name and the encoding found.
    void detectionWritesItsTwoLines()
    {
        openPage();
        // The Cyrillic sentence is what the detector is expected to report as Windows cp1251.
        editor()->setText(QStringLiteral("Мороз и солнце; день чудесный! Еще ты дремлешь, друг прелестный — пора, "
                                         "красавица, проснись: открой сомкнуты негой взоры навстречу северной Авроры."));
        // Another side page is made current first, so the switch to the statistics page can be
        // seen.
        m_window->sidePages()->setCurrentIndex(0);
        action("CCode")->trigger();
        QCOMPARE(m_window->sidePages()->currentWidget(), m_page);
        QCOMPARE(m_page->text(), QStringLiteral("Выбран файл: page.html\nКодировка файла: Windows cp1251"));

        // An empty document writes nothing and leaves the page as it was.
        editor()->setText(QString());
        // A marker result shows whether the run on an empty document touched the page.
        m_page->setResult(QStringLiteral("before"));
        action("CCode")->trigger();
        QCOMPARE(m_page->text(), QStringLiteral("before"));
    }

    void fileStatisticsOfAThreeLineFile()
    {
        // The file on disk is 17 bytes: words of 3, 3 and 5 letters plus three CR LF pairs.
        const QString three = file(QStringLiteral("Three.html"), "one\r\ntwo\r\nthree\r\n");
        QVERIFY(m_window->workspace()->OpenDocument(three));
        // The first three characters are selected, giving the selection count below.
        editor()->setSelection(0, 3);
        action("CMStatistics")->trigger();
        const QStringList lines = m_page->text().split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("Статистика файла"));
        // Opened as Three.html but reported as three.html, so the name is shown in lower case.
        QVERIFY(lines.contains(QStringLiteral("Имя файла: three.html")));
        QVERIFY(lines.contains(QStringLiteral("Размер файла в байтах: 17")));
        // One more than the LF count; the character counts come from the editor, line breaks as one.
        QVERIFY(lines.contains(QStringLiteral("4 - число строк в файле")));
        QVERIFY(lines.contains(QStringLiteral("3 - число выделенных символов с пробелами")));
        // 14 is the 11 letters plus the three line breaks counted once each; 4 lines because the
        // text ends with a break after the third line.
        QVERIFY(lines.contains(QStringLiteral("14 - число всех символов с пробелами")));
    }

    void pageStatisticsItems()
    {
        openPage();
        editor()->setText(QStringLiteral("<a href=\"#top\">up</a>\n<a href=\"mailto:x\">x</a>\n"
                                         "<a href=\"index.html#part\">i</a>\nЭто тестовый текст, а не код\nодин\nдва"));
        // StatN1 lists linked pages: only index.html is reported, the #top anchor and the mailto
        // link are left out, and the #part fragment is dropped.
        action("StatN1")->trigger();
        QCOMPARE(m_page->text(), QStringLiteral("index.html"));

        const QString text = editor()->text();
        // The selection runs from the first Cyrillic word to the end of the text.
        const int words = int(text.indexOf(QStringLiteral("Это")));
        editor()->setSelection(words, int(text.size()) - words);
        openPageMenu();
        QVERIFY(action("StatN8")->isEnabled());
        // StatN8 lists the words of the selection, joined by commas; the words а and не of the
        // selected text do not appear in the result.
        action("StatN8")->trigger();
        // Words on separate lines are separate words.
        QCOMPARE(m_page->text(), QStringLiteral("Это,тестовый,текст,код,один,два"));

        // With no selection the word list is disabled while the link list stays available;
        // openPageMenu refreshes both states.
        editor()->setSelection(0, 0);
        openPageMenu();
        QVERIFY(!action("StatN8")->isEnabled());
        QVERIFY(action("StatN1")->isEnabled());

        // "Вставить результаты статистики в редактор" replaces the selection with the whole box.
        editor()->setSelection(0, int(text.indexOf(u'\n')));
        // The first line is selected without its LF, so the result replaces it and the rest of the
        // text keeps its line break; the action is found by object name in the results menu.
        m_page->resultsMenu()->findChild<QAction *>(QStringLiteral("StatToEditor"))->trigger();
        QVERIFY(editor()->text().startsWith(QStringLiteral("Это,тестовый,текст,код,один,два\n<a href=\"mailto:x\">")));

        // "Вставить результаты статистики в слот №3" adds the box as a new line of slot 3.
        auto *slotsFeature = m_window->findChild<SlotsFeature *>();
        QVERIFY(slotsFeature);
        // Slot 3 is given text first, to show that the result is appended after a LF and not
        // written over it.
        slotsFeature->setSlotText(3, QStringLiteral("before"));
        m_page->resultsMenu()->findChild<QAction *>(QStringLiteral("StatToSlot3"))->trigger();
        QCOMPARE(slotsFeature->slotsPage()->slotText(3), QStringLiteral("before\nЭто,тестовый,текст,код,один,два"));
    }

    void spellingReplacesTheSelectionExactly()
    {
        // Skipped when the Russian dictionary is missing from the speller's system folder.
        if (!QFile::exists(Speller::systemFolder() + QStringLiteral("/ru_RU.dic")))
            QSKIP("the Russian Hunspell dictionary is not installed");
        openPage();
        editor()->setText(QStringLiteral("<p>Превет мир</p>"));
        // Offset 3 skips the opening tag, and length 10 covers the six-letter word, a space and
        // the three-letter word, ending just before the closing tag.
        editor()->setSelection(3, 10);
        withDialog<SpellDialog>("CMSpelling", [](SpellDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("SpellReplacement"))->setText(QStringLiteral("Привет"));
            dialog->findChild<QPushButton *>(QStringLiteral("SpellReplace"))->click();
        });
        // Nothing of the selection is cut off: its last character stays.
        QCOMPARE(editor()->text(), QStringLiteral("<p>Привет мир</p>"));
    }

    void lineToolRewritesWholeLines()
    {
        openPage();
        editor()->setText(QStringLiteral("a\n\nb\nc"));
        // Ends at the very start of the line "b": that line is included.
        editor()->setSelection(0, 3);
        // Numbering on and empty lines marked, starting at 1 with ". " after each number.
        withDialog<TFormLineTag>("ILineTag", [](TFormLineTag *form) {
            form->findChild<QCheckBox *>(QStringLiteral("NumLinePr"))->setChecked(true);
            form->findChild<QCheckBox *>(QStringLiteral("EmptyLinePr"))->setChecked(true);
            form->findChild<QSpinBox *>(QStringLiteral("StartLinePr"))->setValue(1);
            form->findChild<QComboBox *>(QStringLiteral("BeginLinePr"))->setEditText(QStringLiteral(". "));
            form->findChild<QPushButton *>(QStringLiteral("RunLineTag"))->click();
        });
        // The empty line gets no number, so a and b become 1 and 2, and c, outside the selection,
        // is untouched.
        QCOMPARE(editor()->text(), QStringLiteral("1. a\n\n2. b\nc"));
        // The selection keeps its start and length, 0 and 3, although the text before its end
        // grew.
        QCOMPARE(editor()->selStart(), 0);
        QCOMPARE(editor()->selLength(), 3);
        // The prefix typed into the combo box is stored in the settings by the run.
        QCOMPARE(m_settings->readStored(QStringLiteral("BeginLinePr"))->toString(), QStringLiteral(". "));
    }

private:
    // Emits aboutToShow by hand so the menu updates its actions' enabled states without being
    // shown; the menu is found by object name.
    void openPageMenu()
    {
        QMenu *menu = m_window->findChild<QMenu *>(QStringLiteral("StatPageMenu"));
        QVERIFY(menu);
        emit menu->aboutToShow();
    }
};

// Generates main, which creates the application and runs the private slots in order.
QTEST_MAIN(TestStatisticsFeature)
#include "tst_statisticsfeature.moc"
