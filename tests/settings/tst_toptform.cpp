/*
 * Checks the options dialog TOptForm and its static helpers against a settings file in a temporary
 * folder, with a scripted prompter that records each question and hands out planned answers.
 * initTestCase() sends the desktop's folders into that folder and selects the interface language
 * once; init() then gives every test function an empty settings file, a fresh SettingsStore and a
 * cleared prompter. The pure helpers (read/apply, numberErrorPosition, captionEnabling,
 * shortcutGrid, parseShortcut, duplicateWarning) are called directly. The widget tests build the
 * dialog through dialog(), find its controls by object name or caption, click them, and compare
 * values() or the store.
 */
#include "AppStrings.h"
#include "InterfaceLanguages.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TOptForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using Row = TOptForm::ShortcutRow;
using Values = TOptForm::Values;

// QTest data columns need a registered metatype, so the parseShortcut rows can only carry
// std::optional<QKeySequence> after this declaration.
Q_DECLARE_METATYPE(std::optional<QKeySequence>)

namespace {

// The scripted prompter, with folder choices planned as well.
struct Prompts : ScriptedPrompter
{
    // Planned folder answers, used in order; once the queue is empty, folder() returns an empty
    // string, which the chooser treats as a cancel.
    QQueue<QString> folders;
    QStringList folderQuestions;
    QString folder(const QString &caption, const QString &start) override
    {
        // Caption and start folder are joined with '|' so one string comparison checks both.
        folderQuestions << caption + u'|' + start;
        return folders.isEmpty() ? QString() : folders.dequeue();
    }
};

// Stops the whole run through qFatal when the child is missing, so the tests never work on a null.
// The default type is QLineEdit because most lookups are edits. An empty name matches any child of
// type T, which is how the single QTabWidget is found.
template<typename T = QLineEdit>
T *child(const QWidget &parent, const QString &name)
{
    T *w = parent.findChild<T *>(name);
    if (!w)
        qFatal("no child %s", qPrintable(name));
    return w;
}

// Searches every QAbstractButton, check boxes and radio buttons included, and gives the first
// whose text matches exactly, accelerator marks and all. qFatal does not return, so no return
// follows it.
QAbstractButton *button(const QWidget &parent, const QString &text)
{
    for (QAbstractButton *b : parent.findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    qFatal("no button %s", qPrintable(text));
}

// The portable text of the key that both the rows and the key field use, compared against field
// and table text.
const QString kCtrlS = QStringLiteral("Ctrl+S");

} // namespace

class TestTOptForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The settings file lives inside m_dir, so init() can delete it and every test function starts
    // from defaults.
    QString ini() const { return m_dir.filePath(QStringLiteral("t.ini")); }
    // Rebuilt in init() after the file is removed, so no value carries over from one test function
    // to the next.
    std::unique_ptr<SettingsStore> m_store;
    // Reassigned in init(), which drops the previous function's recorded questions and unused
    // answers.
    Prompts m_prompts;

    // The form takes the store, the shortcut rows and the prompter by reference at construction,
    // and values() starts from what the store held at that moment.
    std::unique_ptr<TOptForm> dialog(const QList<Row> &rows = {})
    {
        return std::make_unique<TOptForm>(*m_store, rows, m_prompts);
    }

    // Shown and active, for the tests that follow the focus.
    static void activate(TOptForm &d)
    {
        // Focus checks need an active window: QApplication::focusWidget() follows only the active
        // one, so the dialog is shown, activated and waited for first.
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }

    // Every field away from its default.
    static Values changed(Values v)
    {
        // Each field is set away from its default; the height is negative and the project path has
        // non-ASCII letters, so sign and encoding both have to survive the round trip.
        v.ARDelay = 300;
        v.HTMLDefaultExt = QStringLiteral("htm");
        v.DelBakFiles = false;
        v.ShowLogo = false;
        v.SimpleImgToBr = true;
        v.Allow1copy = false;
        v.ScrollBoxWidth = 1024;
        v.ScrollBoxHeight = -768;
        v.DoNotBrNav = true;
        v.DefParser = 2;
        v.ProjectPath = QStringLiteral("/home/u/Проекты");
        v.PNVisible = false;
        v.PNIncludeVersion = true;
        v.PNFirst = false;
        v.BFVisible = true;
        v.BFType = 4;
        v.EFVisible = false;
        v.EFType = 2;
        v.FFBrowser = false;
        // Every browser row gets a distinct name and path, so a row written to the wrong slot
        // shows up in the comparison.
        for (int i = 0; i < TOptForm::kBrowserCount; ++i) {
            v.browserNames[i] = QStringLiteral("Броузер %1").arg(i);
            v.browserPaths[i] = QStringLiteral("/usr/bin/b%1").arg(i);
        }
        return v;
    }

private slots:
    // Runs once, before any function builds a dialog.
    void initTestCase()
    {
        // The "Интеграция" page reads and writes the desktop's folders: a temporary home's.
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            qputenv(name, m_dir.filePath(QString::fromLatin1(name)).toUtf8());
        // The language files come from the build's data folder. The captions the tests click, such
        // as "Отмена" or "Справка", come from the language selected on the next line, and a failed
        // select stops the case.
        InterfaceLanguages::instance().scan(QStringLiteral(TESSAMARK_DATA_DIR "/Language"));
        QVERIFY(InterfaceLanguages::instance().select(1));
    }

    // Runs before each test function.
    void init()
    {
        QFile::remove(ini());
        // The second argument is the program folder; the default ProjectPath is built from it,
        // giving "/opt/tm/Project".
        m_store = std::make_unique<SettingsStore>(ini(), QStringLiteral("/opt/tm"));
        m_prompts = Prompts();
    }

    // apply() updates the store in memory. Of the changed values, only Allow1copy reaches the file
    // at once, as the separate disk store shows: it reads Allow1copy as off while ARDelay is still
    // the default 1500. The rest waits for SaveSettings().
    void readApplyRoundTripWritesOnlyAllow1copyAtOnce()
    {
        const Values defaults = TOptForm::read(*m_store);
        QCOMPARE(defaults.ARDelay, 1500);
        QCOMPARE(defaults.DefParser, 1);
        QCOMPARE(defaults.ProjectPath, QStringLiteral("/opt/tm/Project"));
        QVERIFY(defaults.Allow1copy);

        const Values v = changed(defaults);
        TOptForm::apply(v, *m_store);
        QCOMPARE(TOptForm::read(*m_store), v);

        // A second store over the same file shows what is on disk rather than what m_store holds
        // in memory.
        SettingsStore disk(ini(), QStringLiteral("/opt/tm"));
        disk.LoadSettings();
        QVERIFY(!disk.ReadAllow1copy());
        QCOMPARE(disk.intValue(QStringLiteral("ARDelay")), 1500);

        QVERIFY(m_store->SaveSettings());
        disk.LoadSettings();
        QCOMPARE(TOptForm::read(disk), v);
    }

    // The dialog opens showing the store's values plus the rows given to it; on OK it writes its
    // controls back to the store and asks nothing.
    void dialogShowsTheStoreAndOkWritesItsControls()
    {
        TOptForm::apply(changed(TOptForm::read(*m_store)), *m_store);
        const QList<Row> rows = {{QStringLiteral("FSave"), QStringLiteral("&Сохранить"), QKeySequence(kCtrlS)}};
        auto d = dialog(rows);
        Values expected = TOptForm::read(*m_store);
        // Shortcuts in values() come from the rows, sorted by shortcutGrid, not from the store.
        expected.shortcuts = TOptForm::shortcutGrid(rows);
        QCOMPARE(d->values(), expected);

        // These choose the 1280x1024 size preset, the "Web" highlighter and the single-copy
        // option, which changed() had switched off.
        button(*d, QStringLiteral("1280x1024"))->click();
        button(*d, QStringLiteral("Web"))->click();
        button(*d, QStringLiteral("Одна копия Tessamark"))->click();
        child(*d, QStringLiteral("B3BrName"))->setText(QStringLiteral("Falkon"));
        child(*d, QStringLiteral("HTMLDefaultExt"))->setText(QStringLiteral("shtml"));
        QSignalSpy accepted(d.get(), &QDialog::accepted);
        button(*d, QStringLiteral("OK"))->click();
        QCOMPARE(accepted.count(), 1);

        expected.ScrollBoxWidth = 1280;
        expected.ScrollBoxHeight = 1024;
        // "Web" gives DefParser 1; changed() had set it to 2.
        expected.DefParser = 1;
        expected.Allow1copy = true;
        expected.browserNames[2] = QStringLiteral("Falkon");
        expected.HTMLDefaultExt = QStringLiteral("shtml");
        // read() leaves shortcuts empty, so they are dropped before comparing with the store.
        expected.shortcuts.clear();
        QCOMPARE(TOptForm::read(*m_store), expected);
        // A store built from the file alone sees Allow1copy on without SaveSettings(), as in the
        // first test.
        QVERIFY(SettingsStore(ini()).ReadAllow1copy());
        QVERIFY(m_prompts.questions.isEmpty());
    }

    // A DefParser value that none of the radio items stands for is shown and kept unchanged until
    // the user picks an item; "Text" then gives 2.
    void highlighterTheItemsDoNotNameIsKept()
    {
        m_store->setValue(QStringLiteral("DefParser"), 3);
        auto d = dialog();
        QCOMPARE(d->values().DefParser, 3);
        button(*d, QStringLiteral("Text"))->click();
        QCOMPARE(d->values().DefParser, 2);
    }

    // -1 means the text is a valid 32-bit integer with an optional sign. Otherwise the index of
    // the first character that breaks it is given. An empty text gives 0, and a lone sign gives 1,
    // the spot where a digit was due. On overflow the index is that of the digit that pushes past
    // the range. In "2147483648" the last digit, at index 9, takes 214748364 past 2147483647. In
    // "-2147483649" the sign moves that digit to index 10.
    void numberErrorPosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addRow("number") << "1500" << -1;
        QTest::addRow("signed") << "-40" << -1;
        QTest::addRow("plus sign") << "+7" << -1;
        QTest::addRow("largest") << "2147483647" << -1;
        QTest::addRow("smallest") << "-2147483648" << -1;
        QTest::addRow("letter inside") << "15x0" << 2;
        QTest::addRow("fraction") << "1.5" << 1;
        QTest::addRow("leading space") << " 12" << 0;
        QTest::addRow("trailing space") << "12 " << 2;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("sign alone") << "-" << 1;
        // "99999999999" also fails at index 9: nine nines fit, and the tenth digit passes the
        // limit.
        QTest::addRow("too large: the digit that overflows") << "2147483648" << 9;
        QTest::addRow("eleven digits") << "99999999999" << 9;
        QTest::addRow("too small") << "-2147483649" << 10;
        // Only ASCII digits count, so the Arabic-Indic digit at index 1 is reported.
        QTest::addRow("non-ASCII digit") << "1\u0663" << 1;
    }

    void numberErrorPosition()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(TOptForm::numberErrorPosition(text), position);
    }

    // selected is the single character at the reported position, or nothing when the field is
    // empty, as in the height row.
    void badNumberKeepsOkFromApplying_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("selected");
        QTest::addRow("delay") << "ARDelay" << "15x0" << 2 << "x";
        QTest::addRow("width too large") << "ScrollBoxWidth" << "99999999999" << 9 << "9";
        QTest::addRow("empty height") << "ScrollBoxHeight" << "" << 0 << "";
    }

    // On OK with a bad number, the dialog shows one error prompt, applies nothing, and puts the
    // focus on the field with the bad character selected. Once the number is mended, the next OK
    // applies everything.
    void badNumberKeepsOkFromApplying()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, selected);
        auto d = dialog();
        activate(*d);
        // Moving to page 3 first proves the dialog turns back to page 0 to show the field.
        child<QTabWidget>(*d, QString())->setCurrentIndex(3);
        QLineEdit *edit = child(*d, field);
        edit->setText(text);
        // A change in another field, to show that a failed OK applies no part of the dialog: the
        // store still holds "html" afterwards.
        child(*d, QStringLiteral("HTMLDefaultExt"))->setText(QStringLiteral("htm"));
        QSignalSpy accepted(d.get(), &QDialog::accepted);

        button(*d, QStringLiteral("OK"))->click();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(m_prompts.questions.size(), 1);
        const auto q = m_prompts.questions.first();
        QCOMPARE(q.icon, Prompter::Icon::Error);
        QCOMPARE(q.caption, AppStrings::errorCaption());
        QCOMPARE(q.text, QStringLiteral("Значение должно быть целым числом."));
        QCOMPARE(q.buttons, int(Prompter::Ok));
        QCOMPARE(m_store->stringValue(QStringLiteral("HTMLDefaultExt")), QStringLiteral("html"));
        QCOMPARE(child<QTabWidget>(*d, QString())->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), selected);
        // The cursor ends after the selection. For "15x0" the "x" runs from 2, so the cursor is at
        // 3; an empty height gives 0.
        QCOMPARE(edit->cursorPosition(), position + int(selected.size()));

        // Once the field holds a good number, the same OK applies it and the extension edit made
        // earlier.
        edit->setText(QStringLiteral("700"));
        button(*d, QStringLiteral("OK"))->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(m_store->intValue(field), 700);
        QCOMPARE(m_store->stringValue(QStringLiteral("HTMLDefaultExt")), QStringLiteral("htm"));
    }

    // Leaving a field with a bad number prompts once and brings the focus back to it. Leaving a
    // good field, or cancelling, prompts nothing.
    void leavingABadFieldBringsTheFocusBackOnce()
    {
        auto d = dialog();
        activate(*d);
        QLineEdit *delay = child(*d, QStringLiteral("ARDelay"));
        QLineEdit *width = child(*d, QStringLiteral("ScrollBoxWidth"));
        delay->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), delay);

        // Both bad: the check of the one left must not set off the other's.
        delay->setText(QStringLiteral("12a"));
        // Moving the focus into the bad width field must not check it as well: only delay, the
        // field left, prompts, and its bad "a" at index 2 gets selected.
        width->setText(QStringLiteral("b"));
        width->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_prompts.questions.size(), 1);
        QCOMPARE(QApplication::focusWidget(), delay);
        QCOMPARE(delay->selectedText(), QStringLiteral("a"));
        QCOMPARE(delay->selectionStart(), 2);

        // Leaving a good field says nothing.
        delay->setText(QStringLiteral("12"));
        // Leaving delay once it is good adds no question to the count of one.
        child(*d, QStringLiteral("HTMLDefaultExt"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_prompts.questions.size(), 1);

        // Cancel throws bad text away without a word.
        width->setFocus(Qt::TabFocusReason);
        QSignalSpy rejected(d.get(), &QDialog::rejected);
        button(*d, QStringLiteral("Отмена"))->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(m_prompts.questions.size(), 1);
        QCOMPARE(m_store->intValue(QStringLiteral("ARDelay")), 1500);
    }

    // The rows encode these rules. nameForced holds when neither the browser nor the editor file
    // is shown. version follows the name or nameForced. namePosition needs the name and at least
    // one file. The browser and editor choices follow their own boxes. firstFile needs both files.
    void captionEnabling_data()
    {
        QTest::addColumn<bool>("pn");
        QTest::addColumn<bool>("bf");
        QTest::addColumn<bool>("ef");
        // nameForced, version, namePosition, browserChoices, editorChoices, firstFile
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addRow("all on") << true << true << true << QList<bool>{false, true, true, true, true, true};
        QTest::addRow("name off") << false << true << true << QList<bool>{false, false, false, true, true, true};
        QTest::addRow("browser file only") << true << true << false << QList<bool>{false, true, true, true, false, false};
        QTest::addRow("editor file only") << true << false << true << QList<bool>{false, true, true, false, true, false};
        QTest::addRow("name alone") << true << false << false << QList<bool>{true, true, false, false, false, false};
        QTest::addRow("all off: name forced") << false << false << false << QList<bool>{true, true, false, false, false, false};
        QTest::addRow("editor file, no name") << false << false << true << QList<bool>{false, false, false, false, true, false};
    }

    void captionEnabling()
    {
        QFETCH(bool, pn);
        QFETCH(bool, bf);
        QFETCH(bool, ef);
        QFETCH(QList<bool>, enabled);
        const auto e = TOptForm::captionEnabling(pn, bf, ef);
        QCOMPARE((QList<bool>{e.nameForced, e.version, e.namePosition, e.browserChoices, e.editorChoices, e.firstFile}),
                 enabled);
    }

    // Turning the last visible part off checks and locks the name box. It enables the version,
    // while the position buttons stay off, since there is no file to place the name against.
    void captionPageForcesTheNameOn()
    {
        m_store->setValue(QStringLiteral("PNVisible"), false);
        m_store->setValue(QStringLiteral("BFVisible"), false);
        auto d = dialog();
        auto *name = child<QCheckBox>(*d, QStringLiteral("PNVisible"));
        auto *editorFile = child<QCheckBox>(*d, QStringLiteral("EFVisible"));
        QVERIFY(!name->isChecked());
        QVERIFY(!button(*d, QStringLiteral("Версия"))->isEnabled());
        QVERIFY(!button(*d, QStringLiteral("Title"))->isEnabled());
        QVERIFY(!button(*d, QStringLiteral("Броузер"))->isEnabled());

        editorFile->click();
        QVERIFY(name->isChecked());
        QVERIFY(!name->isEnabled());
        QVERIFY(button(*d, QStringLiteral("Версия"))->isEnabled());
        QVERIFY(!button(*d, QStringLiteral("В начале"))->isEnabled());

        // Turning the editor file back on unlocks the name box, which stays checked, and enables
        // the position buttons again.
        editorFile->click();
        QVERIFY(name->isEnabled());
        QVERIFY(name->isChecked());
        QVERIFY(button(*d, QStringLiteral("В конце"))->isEnabled());

        // A store with every part off opens with the name on.
        m_store->setValue(QStringLiteral("EFVisible"), false);
        QVERIFY(dialog()->values().PNVisible);
    }

    // shortcutGrid removes single '&' accelerator marks, turns "&&" into "&", and sorts the rows
    // by the resulting caption. The order shown puts uppercase Latin before lowercase and Latin
    // before Cyrillic, with "Ёлка" ahead of "Найти". Each row keeps its name and key.
    void shortcutGridSortsByCaptionWithoutAccelerators()
    {
        const QList<Row> rows = {
            {QStringLiteral("FSave"), QStringLiteral("&Сохранить"), QKeySequence(kCtrlS)},
            {QStringLiteral("Replace"), QStringLiteral("Найти && &заменить"), QKeySequence(QStringLiteral("Ctrl+R"))},
            {QStringLiteral("Zoom"), QStringLiteral("&Zoom"), QKeySequence(QStringLiteral("F2"))},
            {QStringLiteral("About"), QStringLiteral("about"), QKeySequence()},
            {QStringLiteral("Tree"), QStringLiteral("Ёлка"), QKeySequence()},
            {QStringLiteral("FOpen"), QStringLiteral("От&крыть"), QKeySequence(QStringLiteral("Ctrl+O"))},
        };
        const QStringList order = {QStringLiteral("Zoom"),   QStringLiteral("about"),
                                   QStringLiteral("Ёлка"),   QStringLiteral("Найти & заменить"),
                                   QStringLiteral("Открыть"), QStringLiteral("Сохранить")};
        const QList<Row> grid = TOptForm::shortcutGrid(rows);
        QStringList captions;
        for (const Row &r : grid)
            captions << r.caption;
        QCOMPARE(captions, order);
        // The row named FSave ends up last, proving that names move with their captions.
        QCOMPARE(grid.last().name, QStringLiteral("FSave"));

        auto d = dialog(rows);
        auto *table = d->findChild<QTableWidget *>();
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Команда"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Горячая клавиша"));
        // The table shows the grid in the same order; "about" (row 1) has no key, so its key cell
        // is empty.
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Найти & заменить"));
        QCOMPARE(table->item(3, 1)->text(), QStringLiteral("Ctrl+R"));
        QCOMPARE(table->item(1, 1)->text(), QString());

        // Selecting a row copies its key into the "key" edit.
        table->setCurrentCell(5, 0);
        QCOMPARE(child(*d, QStringLiteral("key"))->text(), kCtrlS);
    }

    // Lines in the warning are split with '\r', with an empty line before the question.
    void duplicateWarningText()
    {
        QCOMPARE(TOptForm::duplicateWarning(kCtrlS, QStringLiteral("Сохранить")),
                 QStringLiteral("Сочетание клавиш \"Ctrl+S\" уже назначено\r(команде \"Сохранить\")\r\r"
                                "Всё равно назначить его и этой команде?"));
    }

    // A key another command already holds is assigned only after a Yes to the warning. On Yes,
    // both commands keep it.
    void duplicateShortcutNeedsYes()
    {
        const QList<Row> rows = {{QStringLiteral("FSave"), QStringLiteral("&Сохранить"), QKeySequence(kCtrlS)},
                                 {QStringLiteral("FOpen"), QStringLiteral("&Открыть"), QKeySequence(QStringLiteral("Ctrl+O"))},
                                 {QStringLiteral("FNew"), QStringLiteral("Новый"), QKeySequence()}};
        auto d = dialog(rows);
        auto *table = d->findChild<QTableWidget *>();
        QLineEdit *key = child(*d, QStringLiteral("key"));
        QAbstractButton *assign = child<QAbstractButton>(*d, QStringLiteral("applyKey"));
        // Auto-recording is on when the dialog opens, so this click turns it off and typed text is
        // used as written.
        child<QCheckBox>(*d, QStringLiteral("autoKey"))->click();

        // The grid sorts "Новый", "Открыть", "Сохранить", so row 1 is "Открыть".
        table->setCurrentCell(1, 0); // "Открыть"
        // Lower-case text parses to the same key that "Сохранить" holds, which leads to the
        // warning.
        key->setText(QStringLiteral("ctrl+s"));
        m_prompts.answers << Prompter::No;
        assign->click();
        QCOMPARE(m_prompts.questions.size(), 1);
        const auto q = m_prompts.questions.first();
        QCOMPARE(q.icon, Prompter::Icon::Warning);
        QCOMPARE(q.buttons, int(Prompter::Yes | Prompter::No));
        QCOMPARE(q.text, TOptForm::duplicateWarning(kCtrlS, QStringLiteral("Сохранить")));
        // After the No answer, the shortcuts are exactly the initial grid.
        QCOMPARE(d->values().shortcuts, TOptForm::shortcutGrid(rows));

        m_prompts.answers << Prompter::Yes;
        assign->click();
        const QList<Row> after = d->values().shortcuts;
        QCOMPARE(after.at(1).key, QKeySequence(kCtrlS));
        QCOMPARE(after.at(2).key, QKeySequence(kCtrlS));
        QCOMPARE(table->item(1, 1)->text(), kCtrlS);

        // A free key and an emptied field need no question; text that names no key changes nothing.
        table->setCurrentCell(0, 0); // "Новый"
        key->setText(QStringLiteral("F7"));
        assign->click();
        key->setText(QStringLiteral("Ctrl+Ы"));
        assign->click();
        QCOMPARE(d->values().shortcuts.at(0).key, QKeySequence(QStringLiteral("F7")));
        // Clearing the field and assigning removes the key from row 2, "Сохранить". The count of
        // two questions shows that neither the free key nor the empty field asked anything.
        table->setCurrentCell(2, 0);
        key->clear();
        assign->click();
        QCOMPARE(d->values().shortcuts.at(2).key, QKeySequence());
        QCOMPARE(m_prompts.questions.size(), 2);
    }

    // An empty optional means the text is refused. An empty QKeySequence inside the optional means
    // "no shortcut", which is what empty text gives. Case and surrounding spaces are ignored. A
    // Meta modifier, a second chord or a non-Latin letter is refused.
    void parseShortcut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QKeySequence>>("key");
        QTest::addRow("plain") << "Ctrl+S" << std::optional(QKeySequence(kCtrlS));
        QTest::addRow("lower case, spaces") << " ctrl+shift+f5 " << std::optional(QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
        QTest::addRow("empty: no shortcut") << "" << std::optional(QKeySequence());
        QTest::addRow("Meta cannot be stored") << "Meta+S" << std::optional<QKeySequence>();
        QTest::addRow("two chords") << "Ctrl+K, Ctrl+B" << std::optional<QKeySequence>();
        QTest::addRow("Cyrillic key") << "Ctrl+Ы" << std::optional<QKeySequence>();
        QTest::addRow("no key") << "abc" << std::optional<QKeySequence>();
    }

    void parseShortcut()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QKeySequence>, key);
        QCOMPARE(TOptForm::parseShortcut(text), key);
    }

    // With auto-recording on, each key press replaces the field's text with the key's portable
    // name. Ctrl+Shift with '!' is written as "Ctrl+Shift+1", and a bare modifier press leaves the
    // text as it was. Tab is taken as a key too, so the focus stays in the field.
    void autoRecordsTheKeyPressed()
    {
        auto d = dialog({{QStringLiteral("FSave"), QStringLiteral("Сохранить"), QKeySequence()}});
        activate(*d);
        QLineEdit *key = child(*d, QStringLiteral("key"));
        key->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), key);
        QVERIFY(child<QCheckBox>(*d, QStringLiteral("autoKey"))->isChecked());
        QTest::keyClick(key, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(key->text(), kCtrlS);
        QTest::keyClick(key, Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(key->text(), QStringLiteral("Ctrl+Shift+1"));
        QTest::keyClick(key, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(key, Qt::Key_Tab);
        QCOMPARE(key->text(), QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), key);

        // Once auto-recording is off, typed characters land as plain text, and "applyKey" parses
        // them as assigned.
        child<QCheckBox>(*d, QStringLiteral("autoKey"))->click();
        key->clear();
        QTest::keyClicks(key, QStringLiteral("F3"));
        QCOMPARE(key->text(), QStringLiteral("F3"));
        child<QAbstractButton>(*d, QStringLiteral("applyKey"))->click();
        QCOMPARE(d->values().shortcuts.at(0).key, QKeySequence(QStringLiteral("F3")));
    }

    // "Справка" opens the help over the dialog and leaves the dialog as it is.
    void helpButtonOpensHelpOverTheDialog()
    {
        // setHelp replaces the help action; the callback receives the widget the help should open
        // over.
        auto d = dialog();
        QWidget *over = nullptr;
        d->setHelp([&over](QWidget *dialog) { over = dialog; });
        d->show();
        button(*d, QStringLiteral("Справка"))->click();
        QCOMPARE(over, d.get());
        QVERIFY(d->isVisible());
    }

    // The chooser opens in the folder of the path already in the field, with filters given as
    // "label|pattern" pairs, and it writes the picked file into the field. A cancelled choice
    // leaves the field as it was. "Очистить" empties every row, and OK stores that.
    void browserChooserAndClear()
    {
        m_store->setValue(QStringLiteral("B2PathToBr"), QStringLiteral("/usr/bin/firefox"));
        auto d = dialog();
        // One planned answer only, so the second click below gets no file back and counts as a
        // cancel.
        m_prompts.openChoices << QStringList{QStringLiteral("/opt/falkon/falkon")};
        child<QAbstractButton>(*d, QStringLiteral("chooseB2PathToBr"))->click();
        QCOMPARE(m_prompts.dialogsShown.size(), 1);
        QCOMPARE(m_prompts.dialogsShown.first().folder, QStringLiteral("/usr/bin"));
        QCOMPARE(m_prompts.dialogsShown.first().filters,
                 (QStringList{QStringLiteral("Программы (*)|*"), QStringLiteral("All files (*.*)|*")}));
        QCOMPARE(child(*d, QStringLiteral("B2PathToBr"))->text(), QStringLiteral("/opt/falkon/falkon"));

        // Cancelled: the path stays.
        child<QAbstractButton>(*d, QStringLiteral("chooseB2PathToBr"))->click();
        QCOMPARE(child(*d, QStringLiteral("B2PathToBr"))->text(), QStringLiteral("/opt/falkon/falkon"));

        for (int i = 0; i < TOptForm::kBrowserCount; ++i) {
            child(*d, QStringLiteral("B%1BrName").arg(i + 1))->setText(QStringLiteral("n"));
            child(*d, QStringLiteral("B%1PathToBr").arg(i + 1))->setText(QStringLiteral("/p"));
        }
        button(*d, QStringLiteral("Очистить"))->click();
        button(*d, QStringLiteral("OK"))->click();
        const Values v = TOptForm::read(*m_store);
        // The names and paths lists are joined, so one comparison checks that all 2 *
        // kBrowserCount entries are empty.
        QCOMPARE(v.browserNames + v.browserPaths, QStringList(2 * TOptForm::kBrowserCount, QString()));
    }

    // The search button stays hidden until a detector is set. The detector fills the lists it is
    // passed, and the dialog copies its results into the rows. The button is enabled only while
    // some name field is empty.
    void autoSearchFillsEmptyRows()
    {
        auto d = dialog();
        auto *search = child<QAbstractButton>(*d, QStringLiteral("autoSearchBrowsers"));
        QVERIFY(search->isHidden()); // no detector: no button
        d->setBrowserDetection([](QStringList &names, QStringList &paths) {
            names[2] = QStringLiteral("Chromium");
            paths[2] = QStringLiteral("/usr/bin/chromium");
            return true;
        });
        QVERIFY(!search->isHidden());
        QVERIFY(search->isEnabled());
        search->click();
        QCOMPARE(child(*d, QStringLiteral("B3BrName"))->text(), QStringLiteral("Chromium"));
        QCOMPARE(child(*d, QStringLiteral("B3PathToBr"))->text(), QStringLiteral("/usr/bin/chromium"));
        // Enabled only while a name field is empty.
        for (int i = 0; i < TOptForm::kBrowserCount; ++i)
            child(*d, QStringLiteral("B%1BrName").arg(i + 1))->setText(QStringLiteral("n"));
        QVERIFY(!search->isEnabled());
    }

    // The path edit is read-only and changes only through the chooser. The folder prompt gets the
    // caption and the current path as its start, and an empty answer, from the now empty queue,
    // keeps the path.
    void projectFolderChooser()
    {
        auto d = dialog();
        QLineEdit *path = child(*d, QStringLiteral("ProjectPath"));
        QVERIFY(path->isReadOnly());
        m_prompts.folders << QStringLiteral("/home/u/sites");
        child<QAbstractButton>(*d, QStringLiteral("chooseProjectPath"))->click();
        QCOMPARE(m_prompts.folderQuestions,
                 QStringList{QStringLiteral("Выберите каталог, в котором хранятся проекты|/opt/tm/Project")});
        QCOMPARE(path->text(), QStringLiteral("/home/u/sites"));
        child<QAbstractButton>(*d, QStringLiteral("chooseProjectPath"))->click();
        QCOMPARE(path->text(), QStringLiteral("/home/u/sites"));
        QCOMPARE(d->values().ProjectPath, QStringLiteral("/home/u/sites"));
    }

    // The integration page applies the box the user changed on OK, and the earlier default
    // application is kept in the settings file at once, for the day the box is turned off.
    void integrationPageAppliesOnOk()
    {
        // XDG_CONFIG_HOME was pointed into m_dir in initTestCase(), so this mimeapps.list belongs
        // to the temporary home and holds a prior default for text/html.
        const QString mimeApps = m_dir.filePath(QStringLiteral("XDG_CONFIG_HOME/mimeapps.list"));
        QDir().mkpath(QFileInfo(mimeApps).absolutePath());
        QFile f(mimeApps);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Default Applications]\ntext/html=firefox.desktop;\n");
        f.close();
        {
            auto d = dialog();
            // showPage opens a page by its title. The box starts unchecked, because the listed
            // default is another program's.
            d->showPage(QStringLiteral("Интеграция"));
            auto *box = d->findChild<QCheckBox *>(QStringLiteral("CheckBoxDefaultEditor"));
            QVERIFY(box);
            QVERIFY(!box->isChecked());
            box->setChecked(true);
            d->accept();
        }
        // The prior default is written to the file at once, so a store that reads only the file
        // already finds it.
        QVERIFY(SettingsStore(ini()).readStored(QStringLiteral("ShellDefaultBefore"))->toString()
                    .contains(QStringLiteral("text/html=firefox.desktop")));
        {
            // The new dialog finds the box checked, because the accept above made the program the
            // default.
            auto d = dialog();
            auto *box = d->findChild<QCheckBox *>(QStringLiteral("CheckBoxDefaultEditor"));
            QVERIFY(box->isChecked());
            box->setChecked(false);
            d->accept();
        }
        // Unchecking and accepting puts the saved prior default back: the file is byte-for-byte
        // what it was before.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Default Applications]\ntext/html=firefox.desktop;\n"));
    }
};

// QTEST_MAIN creates the widget application that the dialogs need and runs the private slots in
// order. The moc include is required because this .cpp file declares a Q_OBJECT class.
QTEST_MAIN(TestTOptForm)
#include "tst_toptform.moc"
