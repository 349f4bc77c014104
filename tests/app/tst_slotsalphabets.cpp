/*
 * Tests the alphabet part of the slots page: the symbol-set list read from .dat files under
 * UserSymbol in the test folder, the case box, the symbol tool bar, what a symbol button inserts
 * into the editor, a set file deleted after start-up, and the date-format menu. Before the window
 * starts, initTestCase writes three sets and a settings file with AlphaSlot on and AlphaRegistr
 * off, so the page reads them at start-up. Two of the sets have case and one does not, and one set
 * lies in a subfolder. Each test then starts from a reset window whose current document holds x
 * with an LF, with FltagPopt2 set on.
 */
#include "DateTexts.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "SettingsStore.h"
#include "SlotsFeature.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "Workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The national alphabets and the date menu of the page "Слоты и обработка", on a window whose
// program folder holds three symbol sets and whose stored settings had the alphabets on.
class TestSlotsAlphabets : public MainWindowTest
{
    Q_OBJECT

    SlotsFeature *m_feature = nullptr;
    // Both pointers are looked up once in initTestCase, and every test uses them on the same
    // window.
    SlotsPage *m_page = nullptr;

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    // The list and the case box are found by object name, so renaming those objects in the page
    // breaks these lookups.
    QComboBox *setList() const { return m_page->findChild<QComboBox *>(QStringLiteral("SymbolSets")); }
    QCheckBox *caseBox() const { return m_page->findChild<QCheckBox *>(QStringLiteral("AlphaRegistr")); }

    // Each button becomes one string, its icon text, a bar and its tool tip, so one comparison
    // checks the captions, the hints and their order.
    QStringList barTexts() const
    {
        QStringList out;
        for (const QAction *a : m_page->symbolBar()->actions())
            out << a->iconText() + u'|' + a->toolTip();
        return out;
    }

    void chooseSet(const QString &name)
    {
        // The index comes from findText, which gives -1 for an unknown name; the check that
        // follows catches that case.
        m_page->setCurrentSymbolSet(setList()->findText(name));
        QCOMPARE(setList()->currentText(), name);
    }

    // The set in front must have a button at index, because value() gives null for an index out of
    // range.
    void clickSymbol(int index) { m_page->symbolBar()->actions().value(index)->trigger(); }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations to a test area, so the run leaves the user's own
        // locations untouched.
        QStandardPaths::setTestModeEnabled(true);
        // German.dat goes in the Latin subfolder, so the list must also pick up set files one
        // level down.
        QDir().mkpath(m_dir.filePath(QStringLiteral("UserSymbol/Latin")));
        // The ampersand entry has a bare & as its caption while it inserts the entity &amp;, so
        // the bar texts are also checked with an & caption.
        file(QStringLiteral("UserSymbol/Ukrainian.dat"),
             "[General]\r\nSymbolName=Украинский\r\nRegistr=1\r\nCount=2\r\n"
             "[0]\r\nCaption=Ї\r\nHint=буква ї\r\nUpperSym=Ї\r\nLowerSym=ї\r\n"
             "[1]\r\nCaption=&\r\nHint=амперсанд\r\nUpperSym=&amp;\r\nLowerSym=&amp;\r\n");
        file(QStringLiteral("UserSymbol/Latin/German.dat"),
             "[General]\r\nSymbolName=Немецкий\r\nRegistr=1\r\nCount=1\r\n"
             "[0]\r\nCaption=Ä\r\nHint=умляут\r\nUpperSym=&Auml;\r\nLowerSym=&auml;\r\n");
        // Registr=0, an empty LowerSym and no Hint. symbolInsertion checks that this set inserts
        // UpperSym even with the case box off, and storedOnAtStartup checks that its tool tip
        // repeats the caption.
        file(QStringLiteral("UserSymbol/Marks.dat"),
             "[General]\r\nSymbolName=Знаки\r\nRegistr=0\r\nCount=1\r\n"
             "[0]\r\nCaption=«»\r\nUpperSym=<q></q>\r\nLowerSym=\r\n");
        // These stored values are the starting state that storedOnAtStartup expects.
        file(QStringLiteral("s.ini"), "[General]\nAlphaSlot=true\nAlphaRegistr=false\n");
        QVERIFY(startWindow());
        m_feature = m_window->findChild<SlotsFeature *>();
        QVERIFY(m_feature);
        m_page = m_feature->slotsPage();
        // The page is brought forward so that its symbol bar can become visible; the isVisible
        // checks depend on this.
        m_window->showProcessingPage(m_page);
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // The file is written with CRLF, but setText then replaces the text with x and an LF, so
        // the expected texts use \n.
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "x\r\n"));
        QVERIFY(editor());
        // Each test starts with FltagPopt2 on; symbolInsertion sets it for each row.
        m_settings->setValue(QStringLiteral("FltagPopt2"), true);
        editor()->setText(QStringLiteral("x\n"));
    }

    void storedOnAtStartup()
    {
        QVERIFY(m_page->alphabetOn());
        QCOMPARE(setList()->count(), 3);
        QVERIFY(setList()->isEnabled());
        QVERIFY(m_page->symbolBar()->isVisible());
        // The first set of the list is on the bar, with its case box; the stored case is off.
        QCOMPARE(setList()->currentText(), QStringLiteral("Знаки"));
        // Знаки has Registr=0, so the case box is disabled while it is chosen.
        QVERIFY(!caseBox()->isEnabled());
        QVERIFY(!caseBox()->isChecked());
        QCOMPARE(barTexts(), QStringList{QStringLiteral("«»|«»")});
    }

    // Turning the alphabets off hides the bar and disables both controls; turning them on enables
    // them again. Each switch and each case change is written to the settings at once.
    void toggleAndSetRules()
    {
        chooseSet(QStringLiteral("Украинский"));
        QVERIFY(caseBox()->isEnabled());
        QCOMPARE(barTexts(), QStringList({QStringLiteral("Ї|буква ї"), QStringLiteral("&|амперсанд")}));

        m_page->setAlphabetOn(false);
        QVERIFY(!m_page->symbolBar()->isVisible());
        QVERIFY(!setList()->isEnabled());
        QVERIFY(!caseBox()->isEnabled());
        QCOMPARE(m_settings->boolValue(QStringLiteral("AlphaSlot")), false);

        m_page->setAlphabetOn(true);
        QVERIFY(m_page->symbolBar()->isVisible());
        QVERIFY(setList()->isEnabled());
        // The case box is enabled again because Украинский, a set with case, is still chosen.
        QVERIFY(caseBox()->isEnabled());
        QCOMPARE(m_settings->boolValue(QStringLiteral("AlphaSlot")), true);

        chooseSet(QStringLiteral("Немецкий"));
        QCOMPARE(barTexts(), QStringList{QStringLiteral("Ä|умляут")});
        caseBox()->setChecked(true);
        QCOMPARE(m_settings->boolValue(QStringLiteral("AlphaRegistr")), true);
        caseBox()->setChecked(false);
        QCOMPARE(m_settings->boolValue(QStringLiteral("AlphaRegistr")), false);
    }

    // Each row gives the set, the case box, the FltagPopt2 value and the editor text expected
    // after clicking the first button with x selected. With FltagPopt2 on, x is replaced by
    // &auml;; with it off, &auml; goes in front and gives &auml;x.
    void symbolInsertion_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("upperCase");
        QTest::addColumn<bool>("singleReplaces");
        QTest::addColumn<QString>("text");
        QTest::addRow("upper case on") << "Немецкий" << true << true << "&Auml;\n";
        QTest::addRow("upper case off") << "Немецкий" << false << true << "&auml;\n";
        QTest::addRow("single tag goes before the selection") << "Немецкий" << false << false << "&auml;x\n";
        // <q></q> is a pair of tags, and the selected x ends up between them.
        QTest::addRow("one-case set takes the upper text") << "Знаки" << false << true << "<q>x</q>\n";
    }

    void symbolInsertion()
    {
        QFETCH(QString, set);
        QFETCH(bool, upperCase);
        QFETCH(bool, singleReplaces);
        QFETCH(QString, text);
        chooseSet(set);
        caseBox()->setChecked(upperCase);
        m_settings->setValue(QStringLiteral("FltagPopt2"), singleReplaces);
        // Selects the first character, x: the arguments are a start of 0 and a length of 1.
        editor()->setSelection(0, 1);
        clickSymbol(0);
        QCOMPARE(editor()->text(), text);
        // The insertion must be recorded as one undo step of the template kind.
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
    }

    void vanishedSetFile()
    {
        // The file is removed after start-up, so the list still offers Немецкий. Choosing it must
        // ask one question naming the file, empty the bar and disable the case box.
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("UserSymbol/Latin/German.dat"))));
        chooseSet(QStringLiteral("Немецкий"));
        QCOMPARE(m_prompter.questions.size(), 1);
        QVERIFY(m_prompter.texts().value(0).contains(QStringLiteral("German.dat")));
        QVERIFY(m_page->symbolBar()->actions().isEmpty());
        QVERIFY(!caseBox()->isEnabled());
    }

    void dateMenu()
    {
        auto *button = m_page->findChild<QToolButton *>(QStringLiteral("DateFormats"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Выбор формата даты..."));
        // The captions are taken before and after the click because the time may change while the
        // menu opens; the shown list must equal one of the two.
        const QStringList before = DateTexts::captions(QDateTime::currentDateTime(), QLocale());
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu *menu = m_page->dateMenu();
        QTRY_VERIFY(menu->isVisible());
        const QStringList after = DateTexts::captions(QDateTime::currentDateTime(), QLocale());
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.value(0)->text(), QStringLiteral("Вставить в комментарий"));
        QVERIFY(items.value(0)->isCheckable());
        QStringList shown;
        // mid(1) skips the checkable first item, and separators are left out, so shown holds only
        // the date captions in menu order.
        for (const QAction *a : items.mid(1))
            if (!a->isSeparator())
                shown << a->text();
        QVERIFY2(shown == before || shown == after, qPrintable(shown.join(u',')));
        menu->hide();

        // The slot takes the caption as it was when the menu opened.
        QAction *shortDate = items.value(3);
        shortDate->trigger();
        QCOMPARE(m_page->slotText(1), shown.value(1));
        // With the first item checked, the caption goes in wrapped as <!-- caption-->, with no
        // space before the closing marker.
        items.value(0)->trigger();
        shortDate->trigger();
        QCOMPARE(m_page->slotText(1), QStringLiteral("<!-- ") + shown.value(1) + QStringLiteral("-->"));
        // Unchecking the item again leaves it off for later tests on the same window.
        items.value(0)->trigger();
        QVERIFY(!items.value(0)->isChecked());
    }
};

QTEST_MAIN(TestSlotsAlphabets)
#include "tst_slotsalphabets.moc"
