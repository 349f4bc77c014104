/*
 * Checks the code-check page of the processing panel, which runs the external HTML Tidy program on
 * the current document, lists its messages and, after a modifying run, reads the rewritten file
 * back into the editor. Slots drive it as the page's buttons do: they emit runRequested with a
 * command line, wait on the feature's runFinished signal in run, and then search the message list
 * with rowOnLine. Questions the run asks are answered in order from the scripted prompter's queue.
 * Slots that need the program call requireTidy first, which skips when no program was found.
 */
#include "CommandTable.h"
#include "Cp1251.h"
#include "DialogSteps.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TConfigTidy.h"
#include "TidyCommand.h"
#include "TidyFeature.h"
#include "TidyPage.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestTidyFeature : public MainWindowTest
{
    Q_OBJECT

    TidyFeature *m_feature = nullptr;
    // Taken from the feature once, in initTestCase.
    TidyPage *m_page = nullptr;

    // A page with an unknown tag on line 3, an image without alt on line 4 and Cyrillic text.
    const QByteArray m_fixture =
        "<html><head><title>\xd2\xe5\xf1\xf2</title></head>\r\n<body>\r\n<zz>x</zz>\r\n"
        "<img src=\"a.png\">\r\n<p>\xcc\xe8\xf0</p>\r\n</body></html>\r\n";

    // Empty result when the file cannot be opened, so a comparison with m_fixture then fails
    // instead of stopping the slot.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    SourceEditor *editor() { return m_window->workspace()->currentEditor(); }
    void requireTidy()
    {
        // The feature's program path is empty when Tidy was not found.
        if (m_feature->program().isEmpty())
            QSKIP("HTML Tidy is not installed");
    }
    // Runs Tidy as the page's buttons do and waits for its results.
    bool run(const QString &commandLine)
    {
        // The spy is made before the request so that a run finishing straight away is still
        // caught; wait returns false after 30 seconds without the signal.
        QSignalSpy done(m_feature, &TidyFeature::runFinished);
        emit m_page->runRequested(commandLine);
        return done.wait(30000);
    }
    // Returns the first message whose line field equals line and whose description contains text,
    // or -1; line is compared as text, so it is passed as "3", not 3.
    int rowOnLine(const QString &line, const QString &text)
    {
        const auto &messages = m_page->messages();
        for (int r = 0; r < messages.size(); ++r)
            if (messages[r].line == line && messages[r].description.contains(text))
                return r;
        return -1;
    }

    // The fixture page open and checked, its messages listed.
    void checkedFixture()
    {
        // Opens the fixture as check.html and checks it with -errors, whose run leaves the file as
        // it was.
        QVERIFY(openDocumentFile(QStringLiteral("check.html"), m_fixture));
        QVERIFY(run(QStringLiteral(" -errors ")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow());
        m_feature = m_window->findChild<TidyFeature *>();
        QVERIFY(m_feature);
        m_page = m_feature->page();
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { QVERIFY(resetWindow()); }

    // The Tidy tab must come after the quick view and before the slots page, and its tools must go
    // off once no document is left.
    void pageSitsInOrderAndWaitsForADocument()
    {
        QTabWidget *pages = m_window->processingPages();
        const int tidy = pages->indexOf(m_page);
        QCOMPARE(pages->tabText(tidy), QStringLiteral("Проверка кода"));
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) == QStringLiteral("Быстрый просмотр"))
                QVERIFY(i < tidy);
            if (pages->tabText(i) == QStringLiteral("Слоты и обработка"))
                QVERIFY(i > tidy);
        }
        QVERIFY(m_window->commands()
                    ->menu(QStringLiteral("Настройка"))
                    ->actions()
                    .contains(m_window->commands()->action(QStringLiteral("OConfigTidy"))));
        // Closes documents until none is current, because the page's tools follow the current
        // entry.
        while (m_window->workspace()->CurrentEntry())
            m_window->workspace()->CloseDocument();
        QVERIFY(!m_page->toolsEnabled());
    }

    void checkFillsTheListAndLeavesTheFile()
    {
        requireTidy();
        const QString page = file(QStringLiteral("check.html"), m_fixture);
        QVERIFY(m_window->workspace()->OpenDocument(page));
        QVERIFY(m_page->toolsEnabled());
        editor()->setCaretLine(5);
        m_window->commands()->action(QStringLiteral("VQuickView"))->setChecked(false);

        QVERIFY(run(QStringLiteral(" -errors ")));
        // On failure, prints the texts of every question asked, joined by |.
        QVERIFY2(m_prompter.questions.isEmpty(), qPrintable(m_prompter.texts().join(u'|')));
        QVERIFY(rowOnLine(QStringLiteral("3"), QStringLiteral("<zz>")) >= 0);
        // The unknown tag's message is flagged as an error.
        QVERIFY(m_page->messages()[rowOnLine(QStringLiteral("3"), QStringLiteral("<zz>"))].error);
        // Status field 0 holds the message count and field 1 Tidy's summary line.
        QCOMPARE(m_page->statusText(0), QString::number(m_page->messages().size()));
        QVERIFY(m_page->statusText(1).startsWith(QStringLiteral("Tidy found")));
        // The panel comes up with the page; the file and the document are as they were.
        QVERIFY(m_window->processingPages()->isVisible());
        QCOMPARE(m_window->processingPages()->currentWidget(), m_page);
        QCOMPARE(read(page), m_fixture);
        QCOMPARE(editor()->caretLine(), 5);
        QVERIFY(!editor()->modified());
    }

    void goingToAMessageMarksItsLine()
    {
        requireTidy();
        checkedFixture();
        const int row = rowOnLine(QStringLiteral("3"), QStringLiteral("<zz>"));
        QVERIFY(row >= 0);
        const QColor yellow(Qt::yellow);
        // Emitting doubleClicked on column 0 of the row does what a double click on the message
        // does.
        emit m_page->list()->doubleClicked(m_page->list()->model()->index(row, 0));
        QCOMPARE(editor()->caretLine(), 3);
        QVERIFY(editor()->hasLineMark(3, yellow));
        // A second jump to the same line takes the mark off.
        emit m_page->list()->doubleClicked(m_page->list()->model()->index(row, 0));
        QVERIFY(!editor()->hasLineMark(3, yellow));

        // The last item of the options menu switches line marking: its setting TTRO1 goes false
        // and the next jump puts no mark.
        QAction *mark = m_page->optionsMenu()->actions().last();
        mark->trigger();
        QVERIFY(!m_settings->boolValue(QStringLiteral("TTRO1")));
        emit m_page->list()->doubleClicked(m_page->list()->model()->index(row, 0));
        QVERIFY(!editor()->hasLineMark(3, yellow));
        // Triggered again to switch marking back on.
        mark->trigger();
    }

    void reportOptionHidesItsMessage()
    {
        requireTidy();
        checkedFixture();
        QVERIFY(rowOnLine(QStringLiteral("4"), QStringLiteral("<img> lacks \"alt\"")) >= 0);
        // The third item of the options menu sets TTO3, so the next run hides the missing alt
        // message while the unknown tag is still reported; it is triggered again at the end to
        // switch it back off.
        m_page->optionsMenu()->actions()[2]->trigger();
        QVERIFY(m_settings->boolValue(QStringLiteral("TTO3")));
        QVERIFY(run(QStringLiteral(" -errors ")));
        QVERIFY(rowOnLine(QStringLiteral("4"), QStringLiteral("<img> lacks \"alt\"")) < 0);
        QVERIFY(rowOnLine(QStringLiteral("3"), QStringLiteral("<zz>")) >= 0);
        m_page->optionsMenu()->actions()[2]->trigger();
    }

    // Unsaved edits are never dropped: the run asks to save them first, and does nothing when told no.
    void unsavedEditsAreSavedFirstOrTheRunIsCancelled()
    {
        requireTidy();
        QVERIFY(openDocumentFile(QStringLiteral("check.html"), m_fixture));
        const QString path = m_window->workspace()->CurrentEntry()->FileName;
        editor()->setText(QStringLiteral("<P>Правка</P>\n"));
        // Cancel answers the save question, so no run starts and the edit stays unsaved.
        m_prompter.answers.enqueue(Prompter::Cancel);
        emit m_page->runRequested(QStringLiteral("-m -upper"));
        QVERIFY(!m_feature->running());
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions[0].icon, Prompter::Icon::Question);
        QVERIFY(editor()->modified());
        // The file on disk is still the fixture.
        QCOMPARE(read(path), m_fixture);

        // Saved, cleaned by Tidy (upper-case tags) and read back, the Cyrillic bytes intact.
        m_prompter.answers.enqueue(Prompter::Yes);
        // Yes saves the edit first; -m makes Tidy rewrite the file, -upper writes tags in upper
        // case, and --force-output yes has it write output even when it finds errors.
        QVERIFY(run(QStringLiteral("-m -upper --force-output yes")));
        // The bytes on disk and the text in the editor must both hold the edit, with tags in upper
        // case.
        QVERIFY(read(path).contains("<P>\xcf\xf0\xe0\xe2\xea\xe0</P>"));
        QVERIFY(editor()->text().contains(QStringLiteral("<P>Правка</P>")));
        QVERIFY(editor()->text().contains(QStringLiteral("<HTML>")));
        // The editor was filled from the rewritten file, so the document is not marked as
        // modified.
        QVERIFY(!editor()->modified());
    }

    void runWithoutReportShowsTidysAnswer()
    {
        requireTidy();
        QVERIFY(openDocumentFile(QStringLiteral("check.html"), m_fixture));
        // Clearing the command line and then activating the version entry of the command box
        // writes " -version" into it.
        m_page->setCommandLine(QString());
        emit m_page->commandBox()->activated(versionIndex());
        QCOMPARE(m_page->commandLine(), QStringLiteral(" -version"));
        // A run that gives no message list shows Tidy's own output as a single question.
        QVERIFY(run(m_page->commandLine()));
        QCOMPARE(m_prompter.questions.size(), 1);
        QVERIFY(m_prompter.questions[0].text.contains(QStringLiteral("HTML Tidy")));
    }

    // A page with references above U+00FF, named entities and a typed character without a
    // Windows-1251 byte comes back from a rewriting run with every character the same; a check
    // still points at the document's own line and column; a run that changes nothing leaves the
    // editor alone.
    void modifyRunKeepsEveryCharacter()
    {
        requireTidy();
        // Holds Cyrillic letters, a numeric reference, named entities and a non-breaking space,
        // all of which must survive a rewriting run unchanged.
        const QString prefix =
            QStringLiteral("<p>Привет &#1055; &mdash; &ndash; &hellip; &euro; &rsquo; &#8470; a&nbsp;b ");
        // The page is written to disk in Windows-1251 through Cp1251::toDisk.
        const QString page = file(QStringLiteral("chars.html"),
                                  Cp1251::toDisk(QStringLiteral("<html><head><title>Тест</title></head>\n<body>\n") +
                                                 prefix + QStringLiteral("<zz>x</zz></p>\n</body></html>\n")));
        QVERIFY(m_window->workspace()->OpenDocument(page));
        QVERIFY(run(TidyCommand::checkCommandLine()));
        const int row = rowOnLine(QStringLiteral("3"), QStringLiteral("<zz>"));
        QVERIFY(row >= 0);
        // The column is one past the prefix's length in the document's own characters, so each
        // entity counts as the characters typed, not as the one character it stands for.
        QCOMPARE(m_page->messages()[row].column, QString::number(prefix.size() + 1));

        // Ω replaces the unknown tag; the caret and a bookmark are set to see what survives the
        // reload.
        editor()->setText(editor()->text().replace(QStringLiteral("<zz>x</zz>"), QStringLiteral("Ω")));
        editor()->setCaretLine(3);
        editor()->setBookmark(1);
        m_prompter.answers.enqueue(Prompter::Yes); // save before the run
        m_prompter.answers.enqueue(Prompter::Ok);  // write "Ω" as a reference
        QVERIFY(run(QStringLiteral("-m --wrap 0")));
        // Exactly the two queued questions were asked.
        QCOMPARE(m_prompter.questions.size(), 2);
        // Ω comes back as the reference &#937; and every entity of the prefix is unchanged.
        const QString paragraph = prefix + QStringLiteral("&#937;</p>");
        QVERIFY2(editor()->text().contains(paragraph), qPrintable(editor()->text()));
        QVERIFY(editor()->text().startsWith(QStringLiteral("<!DOCTYPE html>")));
        // On disk the paragraph is Windows-1251 bytes ending in CR LF.
        QVERIFY(read(page).contains(Cp1251::encode(paragraph) + "\r\n"));
        QVERIFY(!editor()->modified());
        // Read back from the file: the editor's bookmark went with the old text.
        QVERIFY(!editor()->bookmarkSet(1));

        // A second run leaves the file and the editor alone, so the bookmark set afresh survives
        // and no question is added.
        editor()->setBookmark(1);
        QVERIFY(run(QStringLiteral("-m --wrap 0")));
        QCOMPARE(m_prompter.questions.size(), 2);
        QVERIFY(editor()->bookmarkSet(1));
        QVERIFY(!editor()->modified());
    }

    void raiseLowerSwitchesThePanelHeight()
    {
        // The last tool button of the page toggles the panel between 320 pixels and the larger of
        // 190 and the panel's minimum size hint.
        auto *button = m_page->findChildren<QToolButton *>().last();
        QCOMPARE(button->text(), QStringLiteral("Поднять/Опустить панель контроля и обработки"));
        button->click();
        QCOMPARE(m_window->processingPages()->height(), 320);
        button->click();
        // Lowered as far as the tallest page lets it.
        QCOMPARE(m_window->processingPages()->height(),
                 std::max(190, m_window->processingPages()->minimumSizeHint().height()));
    }

    void configuratorWritesTheDefaultFileWhenMissing()
    {
        requireTidy();
        const QString config = m_dir.filePath(QStringLiteral("config.tidy"));
        // With config.tidy removed, accepting the configurator must write the default file without
        // asking anything.
        QFile::remove(config);
        const qsizetype asked = m_prompter.questions.size();
        withModal<TConfigTidy>(m_window->commands()->action(QStringLiteral("OConfigTidy")),
                               [](TConfigTidy *dialog) { dialog->accept(); });
        QCOMPARE(m_prompter.questions.size(), asked);
        // The default file begins with the raw char-encoding line, written with CR LF, followed by
        // an error-file line.
        QVERIFY(read(config).startsWith("char-encoding: raw\r\nerror-file:"));
    }

private:
    // Position of the version entry in the command list, used as the command box's index; -1 when
    // the entry is absent.
    static int versionIndex() { return int(TidyCommand::commandList().indexOf(QStringLiteral("version"))); }
};

// Generates main, which creates the application and runs the private slots in order.
QTEST_MAIN(TestTidyFeature)
#include "tst_tidyfeature.moc"
