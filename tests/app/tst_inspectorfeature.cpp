/*
 * Tests the inspector side page: its tag trees, built from the .dat lists copied from the shipped
 * Inspector data into the temporary program folder. It also covers the command that finds the
 * selected tag in the tree, tag help in the quick view, double-click insertion, the handling of
 * missing or badly indented lists, and tag completion while typing and on Ctrl+Space. init puts
 * list 0 back before each test, because some tests switch or break lists. Files changed during a
 * test are restored before its checks, so a failed check does not leave a broken list for later
 * tests.
 */
#include "AppStrings.h"
#include "CommandTable.h"
#include "InspectorFeature.h"
#include "InspectorPage.h"
#include "MainWindowTest.h"
#include "QuickViewPage.h"
#include "SettingKeys.h"
#include "SourceEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QTabWidget>
#include <QTreeWidget>

class TestInspectorFeature : public MainWindowTest
{
    Q_OBJECT

    InspectorFeature *m_feature = nullptr;
    InspectorPage *m_page = nullptr;

    SourceEditor *editor() { return m_window->workspace()->currentEditor(); }
    QString folder() { return m_feature->languageFolder(); }
    QTreeWidgetItem *nodeItem(const QString &text)
    {
        const auto found = m_page->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // value(0) gives nullptr when no item has exactly this text, which callers check with
        // QVERIFY.
        return found.value(0);
    }
    // The document holds text with the caret where "|" is.
    void openWithCaret(const QString &text)
    {
        QString plain = text;
        // The index of the marker before it is removed equals the caret's offset in the remaining
        // text. For "<table|>" the caret goes to 6, between "<table" and ">".
        const int caret = int(plain.indexOf(u'|'));
        plain.remove(caret, 1);
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), plain.toUtf8()));
        editor()->setSelection(caret, 0);
    }

private slots:
    void initTestCase()
    {
        // The shipped lists and pages, in the temporary program folder the window is built over.
        const QString from = QStringLiteral(TESSAMARK_DATA_DIR "/Inspector");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The path relative to the source folder keeps subfolders such as Russian, so the
            // window finds its lists in the same layout.
            const QString to = m_dir.filePath(QStringLiteral("Inspector/") + QDir(from).relativeFilePath(path));
            QDir().mkpath(QFileInfo(to).path());
            QVERIFY(QFile::copy(path, to));
        }
        QVERIFY(startWindow());
        m_feature = m_window->findChild<InspectorFeature *>();
        QVERIFY(m_feature);
        m_page = m_feature->page();
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // The selector and the tree are both set back to list 0 (HTML), so a test that chose
        // another list does not affect the next one.
        m_page->setListIndex(0);
        m_feature->LoadToInspector(0);
    }

    void pageShowsTheHtmlListOfTheLanguage()
    {
        QTabWidget *pages = m_window->sidePages();
        QCOMPARE(pages->tabText(pages->indexOf(m_page)), QStringLiteral("Инспектор"));
        QVERIFY(folder().endsWith(QStringLiteral("Inspector/Russian")));
        // More than 100 top-level nodes means the full HTML list loaded, not a fragment of it.
        QVERIFY(m_page->tree()->topLevelItemCount() > 100);
        QVERIFY(m_page->tree()->topLevelItem(0)->isExpanded());
        QCOMPARE(m_page->listSelector()->currentText(), QStringLiteral("HTML"));
    }

    void checkInInspectorFindsTheSelectedTag()
    {
        openWithCaret(QStringLiteral("<table border=\"1\">|"));
        editor()->setSelection(1, 5);
        m_window->commands()->action(QStringLiteral("OInspector"))->trigger();
        QCOMPARE(m_page->selectedText(), QStringLiteral("<table>"));
        QCOMPARE(m_window->sidePages()->currentWidget(), m_page);
        QVERIFY(m_window->sidePages()->isVisible());
        QVERIFY(m_prompter.questions.isEmpty());

        // A blank in front is kept, so nothing is found; the message names the tag without it.
        editor()->setSelection(0, 2);
        // The text now begins with " P". The selected blank stays part of the search, so no tag
        // matches, while the message shows the name trimmed and in lower case.
        editor()->replaceSelection(QStringLiteral(" P"));
        editor()->setSelection(0, 2);
        m_window->commands()->action(QStringLiteral("OInspector"))->trigger();
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions[0].caption, AppStrings::errorCaption());
        QCOMPARE(m_prompter.questions[0].text, QStringLiteral("Тег p в инспекторе не найден!"));
    }

    void tagHelpShowsThePageInTheQuickView()
    {
        openWithCaret(QStringLiteral("<TABLE>|"));
        editor()->setSelection(1, 5);
        m_window->commands()->action(QStringLiteral("PHelpTag"))->trigger();
        QuickViewPage *quickView = nullptr;
        for (int i = 0; i < m_window->processingPages()->count(); ++i)
            if (auto *page = qobject_cast<QuickViewPage *>(m_window->processingPages()->widget(i)))
                quickView = page;
        QVERIFY(quickView);
        QCOMPARE(m_window->processingPages()->currentWidget(), quickView);
        // The quick view shows the help page of the selected tag, whatever the case of the tag in
        // the document.
        QVERIFY(quickView->viewer()->text().startsWith(QStringLiteral("<table> - Элемент HTML")));

        // A selection of "<" alone is not a tag, so the help command reports this in status panel
        // 4 instead of opening a page.
        editor()->setSelection(0, 1);
        m_window->commands()->action(QStringLiteral("PHelpTag"))->trigger();
        QCOMPARE(m_window->statusPanel(4),
                 QStringLiteral("Справка по тегу не найдена, возможно выделенная область не является тегом."));
    }

    void doubleClickInsertsALeafAtTheCaret()
    {
        openWithCaret(QStringLiteral("<table|>"));
        QTreeWidgetItem *table = nodeItem(QStringLiteral("<table>"));
        QVERIFY(table);
        emit m_page->tree()->itemDoubleClicked(table, 0);
        // Double-clicking a node that has children leaves the text unchanged; only a leaf, like
        // the attribute below, is inserted.
        QCOMPARE(editor()->text(), QStringLiteral("<table>"));
        QTreeWidgetItem *border = nullptr;
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->text(0) == QStringLiteral("border=\"\""))
                border = table->child(i);
        QVERIFY(border);
        emit m_page->tree()->itemDoubleClicked(border, 0);
        // The attribute is inserted at the caret with a leading blank, giving <table border="">.
        QCOMPARE(editor()->text(), QStringLiteral("<table border=\"\">"));
    }

    void missingListLeavesTheTree()
    {
        const int before = m_page->tree()->topLevelItemCount();
        // The list is renamed away only for the time of one load and put back at once. The file is
        // a copy in the temporary folder, so the shipped data is never touched.
        QVERIFY(QFile::rename(folder() + "/asp.dat", folder() + "/asp.off"));
        emit m_page->listChosen(5);
        QVERIFY(QFile::rename(folder() + "/asp.off", folder() + "/asp.dat"));
        QCOMPARE(m_page->tree()->topLevelItemCount(), before);
        // The choice is saved even though the load failed and the previous tree was kept.
        QCOMPARE(m_settings->value(Keys::Inspector), 5);
    }

    void levelErrorKeepsTheNodesBefore()
    {
        QFile list(folder() + "/vbscript.dat");
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray kept = list.readAll();
        list.close();
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "ReDim" is indented two levels under the top-level "<Dim>", skipping a level, so loading
        // stops there: "<Dim>" is kept as the only top node and "<If>" is never read.
        list.write("<Dim>\r\n\t\tReDim\r\n<If>\r\n");
        list.close();
        m_feature->LoadToInspector(2);
        // The original bytes are written back before any check, so a failing QCOMPARE cannot leave
        // a broken list for later tests.
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(kept);
        list.close();
        QCOMPARE(m_page->tree()->topLevelItemCount(), 1);
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions[0].text, QStringLiteral("Invalid level (2) for item \"ReDim\""));
    }

    void typingOffersTagsAndAttributes()
    {
        openWithCaret(QStringLiteral("|"));
        editor()->textWidget()->setFocus();
        QTest::keyClicks(editor()->textWidget(), QStringLiteral("<tab"));
        // QTRY_VERIFY waits, because the list appears after typing is processed and not within the
        // key click.
        QTRY_VERIFY(editor()->completionListActive());
        emit editor()->completionChosen(QStringLiteral("table"));
        QCOMPARE(editor()->text(), QStringLiteral("<table"));

        QTest::keyClick(editor()->textWidget(), Qt::Key_Space);
        QTRY_VERIFY(editor()->completionListActive());
        // The context is taken from the UTF-8 text with the position at its end, where the caret
        // is after the space.
        const TagCompletion::Context context = TagCompletion::context(editor()->utf8(), editor()->utf8().size());
        QVERIFY(m_feature->completion().words(context).contains(QStringLiteral("border")));
        emit editor()->completionChosen(QStringLiteral("border"));
        QCOMPARE(editor()->text(), QStringLiteral("<table border=\"\""));
        // The caret waits inside the quotes.
        QCOMPARE(editor()->selStart(), 15);
        editor()->cancelCompletionList();
    }

    // Undoing a deletion after typing puts text back but types nothing: no list, which Enter would
    // otherwise take a tag from.
    void undoAfterTypingOffersNothing()
    {
        openWithCaret(QStringLiteral("<p>a</p>|"));
        editor()->textWidget()->setFocus();
        QTest::keyClicks(editor()->textWidget(), QStringLiteral("x"));
        QTest::keyClick(editor()->textWidget(), Qt::Key_Home);
        QTest::keyClick(editor()->textWidget(), Qt::Key_Delete);
        QCOMPARE(editor()->text(), QStringLiteral("p>a</p>x"));
        // The waits let any delayed completion request fire, so a list that undo wrongly asked for
        // would be active by the final check.
        QTest::qWait(50);
        m_window->commands()->action(QStringLiteral("EUndo"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<p>a</p>x"));
        QTest::qWait(50);
        QVERIFY(!editor()->completionListActive());
    }

    // Typing's offers can be turned off; Ctrl+Space still asks for the list.
    void completionWhileTypingCanBeTurnedOff()
    {
        QAction *typing = m_window->commands()->action(QStringLiteral("OTagCompletion"));
        QVERIFY(typing && typing->isChecked());
        typing->setChecked(false);
        QVERIFY(!m_window->settings().value(Keys::TagCompletion));
        openWithCaret(QStringLiteral("|"));
        editor()->textWidget()->setFocus();
        QTest::keyClicks(editor()->textWidget(), QStringLiteral("<tab"));
        QTest::qWait(50);
        QVERIFY(!editor()->completionListActive());

        // The window must be active for the Ctrl+Space shortcut to reach the editor.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(editor()->textWidget(), Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(editor()->completionListActive());
        QCOMPARE(editor()->text(), QStringLiteral("<tab"));
        editor()->cancelCompletionList();
        // Turning typing completion back on leaves it checked, as this test's own first check
        // requires.
        typing->setChecked(true);
    }
};

QTEST_MAIN(TestInspectorFeature)
#include "tst_inspectorfeature.moc"
