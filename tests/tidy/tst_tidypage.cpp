/*
 * Exercises the Tidy report page and the Tidy configuration dialog through their widgets, with a
 * scripted prompter in place of message boxes. TidyPage is given a report, has its enable flags
 * toggled, and has signals fired on its table, combo box, line edit and options menu; the test
 * then checks the model, the status fields and the signals emitted. TConfigTidy is built over
 * temporary folders, so each constructor run meets a missing, existing, unreadable or unwritable
 * config file. Its checkboxes, text and buttons are then compared with the file on disk.
 */
#include "ScriptedPrompter.h"
#include "TConfigTidy.h"
#include "TidyPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QIcon>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TestTidyPage : public QObject
{
    Q_OBJECT

    QByteArray read(const QString &path)
    {
        QFile f(path);
        // Returns the whole file, or an empty array when it can't be opened, so a missing file
        // fails the later comparison rather than this helper.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Finds a checkbox by its exact caption among all descendants and returns nullptr when none
    // matches, which the callers check before use.
    QCheckBox *box(QWidget *parent, const QString &text)
    {
        for (QCheckBox *b : parent->findChildren<QCheckBox *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void reportFillsListAndStatus()
    {
        TidyPage page;
        TidyReport::Report report;
        report.messages = {{"3", "1", "Ошибка", "<zz> is not recognized!", true},
                           {"", "", "Информация", "Document content looks like HTML5", false},
                           {"7", "2", "Предупреждение", "x", false}};
        report.summary = QStringLiteral("Tidy found 1 warning and 1 error! ");
        page.showReport(report);
        QTableView *list = page.list();
        QAbstractItemModel *rows = list->model();
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->columnCount(), 4);
        QCOMPARE(rows->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Строка"));
        QCOMPARE(rows->index(0, 3).data().toString(), QStringLiteral("<zz> is not recognized!"));
        QCOMPARE(rows->index(2, 1).data().toString(), QStringLiteral("7"));
        // Icons are compared by cache key: the error icon must differ from the warning's, while
        // the information and warning rows share one.
        const auto icon = [&](int row) { return rows->index(row, 0).data(Qt::DecorationRole).value<QIcon>(); };
        QVERIFY(!icon(0).isNull());
        QVERIFY(icon(0).cacheKey() != icon(2).cacheKey());
        QCOMPARE(icon(1).cacheKey(), icon(2).cacheKey());
        QCOMPARE(page.statusText(0), QStringLiteral("3"));
        QCOMPARE(page.statusText(1), report.summary);

        // Double-clicking goes to the row's line; a row without a line number does nothing.
        QSignalSpy lines(&page, &TidyPage::lineRequested);
        // Row 2 carries line "7", so one lineRequested(7) is seen; row 1 has an empty line and
        // adds nothing, keeping the spy count at 1.
        emit list->doubleClicked(rows->index(2, 1));
        emit list->doubleClicked(rows->index(1, 1));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().first().toInt(), 7);

        // clear() empties the same model object fetched above, so the earlier rows pointer stays
        // usable, and it blanks both status fields.
        page.clear();
        QCOMPARE(rows->rowCount(), 0);
        QVERIFY(page.statusText(0).isEmpty() && page.statusText(1).isEmpty());
    }

    void controlsAndCommandLine()
    {
        TidyPage page;
        // Nothing runs without a program and a document, nor while a run is going.
        QVERIFY(!page.toolsEnabled());
        // The command box needs Tidy to be available and a document to be open; setRunning(true)
        // then disables the tools until it is set back to false.
        page.setTidyAvailable(true);
        QVERIFY(!page.commandBox()->isEnabled());
        page.setDocumentOpen(true);
        QVERIFY(page.commandBox()->isEnabled());
        page.setRunning(true);
        QVERIFY(!page.toolsEnabled());
        page.setRunning(false);

        page.setCommandLine(QStringLiteral("-m"));
        // Activating item 2 appends that entry's text to the existing command line after a space,
        // turning "-m" into "-m -wrap <column>", and leaves the combo with no current item.
        emit page.commandBox()->activated(2);
        QCOMPARE(page.commandLine(), QStringLiteral("-m -wrap <column>"));
        QCOMPARE(page.commandBox()->currentIndex(), -1);

        QSignalSpy runs(&page, &TidyPage::runRequested);
        // Pressing Return in the page's line edit requests a run, with the current command line as
        // the signal's argument.
        page.findChild<QLineEdit *>()->returnPressed();
        QCOMPARE(runs.value(0).value(0).toString(), QStringLiteral("-m -wrap <column>"));
    }

    void optionsMenuToggles()
    {
        TidyPage page;
        TidyReportOptions stored;
        stored.hide[1] = true;
        stored.markOnJump = false;
        QSignalSpy changed(&page, &TidyPage::optionsChanged);
        // setOptions applies stored values without emitting optionsChanged; only the toggles below
        // emit it.
        page.setOptions(stored);
        QCOMPARE(changed.size(), 0);
        // Six actions: action 0 and action 1 follow hide[0] and hide[1] (hide[1] is set, so action
        // 1 is checked), action 4 is a separator, and action 5 is the checkable markOnJump item.
        const QList<QAction *> items = page.optionsMenu()->actions();
        QCOMPARE(items.size(), 6);
        QVERIFY(items[1]->isChecked() && !items[0]->isChecked() && items[5]->isCheckable() &&
                !items[5]->isChecked());
        QVERIFY(items[4]->isSeparator());
        // Each trigger flips one option and emits once: hide[0] turns on, and markOnJump, stored
        // as false, turns back on.
        items[0]->trigger();
        items[5]->trigger();
        QCOMPARE(changed.size(), 2);
        QVERIFY(page.options().hide[0] && page.options().hide[1] && page.options().markOnJump);
    }

    void configuratorWritesDefaultsWhenMissing()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        // The temporary folder has no config.tidy yet, so the constructor writes the defaults
        // instead of asking anything.
        TConfigTidy dialog(dir.path(), prompter, {});
        // The first opening is no error: the file is made and the dialog says so in its status bar.
        QVERIFY(prompter.questions.isEmpty());
        QVERIFY(dialog.findChild<QStatusBar *>()->currentMessage().contains(dir.filePath(QStringLiteral("config.tidy"))));
        // On disk each line ends with CRLF and error-file points into the same folder; the editor
        // text is the same content with the CR characters removed.
        const QByteArray expected =
            "char-encoding: raw\r\nerror-file:" + dir.path().toUtf8() + "/error.log\r\nwrap: 80\r\n";
        QCOMPARE(read(dir.filePath(QStringLiteral("config.tidy"))), expected);
        QCOMPARE(dialog.text(), QString::fromUtf8(expected).remove(u'\r'));

        // An existing file is shown as it is, without a question.
        ScriptedPrompter quiet;
        TConfigTidy again(dir.path(), quiet, {});
        QVERIFY(quiet.questions.isEmpty());
        QCOMPARE(again.text(), QString::fromUtf8(expected).remove(u'\r'));

        // One that cannot be read is reported and left in place; a folder that cannot take the new
        // file is reported too.
        QTemporaryDir odd;
        // A folder named config.tidy makes the config path exist but fail to read. This gives one
        // question ending in the unreadable phrase, and the folder must still be there afterwards.
        QVERIFY(QDir(odd.path()).mkdir(QStringLiteral("config.tidy")));
        ScriptedPrompter unreadable;
        TConfigTidy blocked(odd.path(), unreadable, {});
        QCOMPARE(unreadable.questions.size(), 1);
        QVERIFY(unreadable.questions[0].text.endsWith(QStringLiteral("не может быть прочитан.")));
        QVERIFY(QFileInfo(odd.filePath(QStringLiteral("config.tidy"))).isDir());
        ScriptedPrompter unwritable;
        // A parent path that doesn't exist can't take the defaults, so one question with the error
        // icon reports that the file can't be written.
        TConfigTidy nowhere(odd.filePath(QStringLiteral("no/such")), unwritable, {});
        QCOMPARE(unwritable.questions.size(), 1);
        QCOMPARE(unwritable.questions[0].icon, Prompter::Icon::Error);
        QVERIFY(unwritable.questions[0].text.contains(QStringLiteral("не может быть записан")));
    }

    void configuratorControls()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        TConfigTidy dialog(dir.path(), prompter, {});
        // Checkboxes are looked up by exact caption, including the trailing space of the indent
        // one; a changed caption makes box() return nullptr and the QVERIFY below fail.
        QCheckBox *wrap = box(&dialog, QStringLiteral("Перенос слов (Wrap)"));
        QCheckBox *indent = box(&dialog, QStringLiteral("Отступ "));
        QCheckBox *encoding = box(&dialog, QStringLiteral("Символы кодировки"));
        QVERIFY(wrap && indent && encoding);
        // Pointing at an option explains it in the dialog's own status bar.
        QEvent enter(QEvent::Enter);
        // Enter and Leave events are sent directly, so no real mouse is needed: Enter puts the
        // option's hint in the dialog's status bar, and Leave clears it.
        QApplication::sendEvent(wrap, &enter);
        QCOMPARE(dialog.findChild<QStatusBar *>()->currentMessage(),
                 QStringLiteral("Переносить строки длиннее заданной ширины"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(wrap, &leave);
        QVERIFY(dialog.findChild<QStatusBar *>()->currentMessage().isEmpty());

        wrap->setChecked(false);
        // Unchecking wrap clears the wrap column in options().
        QVERIFY(dialog.options().wrapColumn.isEmpty());
        indent->setChecked(true);
        box(&dialog, QStringLiteral("Теги в верхнем регистре"))->setChecked(true);
        encoding->setChecked(false);
        // newClick rebuilds the text from the boxes: char-encoding and error-file first, then
        // uppercase tags and auto indent, with no wrap line since wrap is off; the final newline
        // gives the split its empty last item.
        dialog.newClick();
        QCOMPARE(dialog.text().split(u'\n'),
                 QStringList({"char-encoding: raw", "error-file:" + dir.path() + "/error.log",
                              "uppercase-tags: yes", "indent: auto", ""}));
        QVERIFY(dialog.saveAction()->isEnabled());

        // The user's own edits are what is saved.
        dialog.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("wrap: 60\nalt-text: Рис"));
        // saveClick writes the editor's own text, not text rebuilt from the boxes, and ends each
        // line with CRLF.
        QVERIFY(dialog.saveClick());
        QCOMPARE(read(dialog.configPath()), QByteArray("wrap: 60\r\nalt-text: \xd0\xe8\xf1\r\n"));

        // defaultClick empties the text, disables saving and resets the boxes: wrap at 80,
        // encoding and error-file on, uppercase tags off.
        dialog.defaultClick();
        QVERIFY(dialog.text().isEmpty());
        QVERIFY(!dialog.saveAction()->isEnabled());
        const TidyConfigOptions o = dialog.options();
        QVERIFY(o.wrap && o.wrapColumn == QLatin1String("80") && o.encoding && !o.upperTags && o.errorFile);
        QVERIFY(o.indent); // "По умолчанию" leaves the indent option alone
    }
};

QTEST_MAIN(TestTidyPage)
#include "tst_tidypage.moc"
