/*
 * Drives the find and replace dialogs and the regular-expression organiser through their named
 * child controls, checking what each shows, enables and writes back into its state object. init
 * builds a fresh prompter and both dialogs before every test, and both dialogs share one context:
 * a RegExp.dat path in the temporary directory and a help callback that records topics in
 * m_helpAsked. Each dialog test registers a lambda with whenShown before calling execute, so the
 * lambda acts on the live widgets, and the state is checked after execute returns. The last test
 * hands the same dialogs to a SearchSession working over a SourceEditor.
 */
#include "DialogSteps.h"
#include "EntryListFormat.h"
#include "ScriptedPrompter.h"
#include "SearchSession.h"
#include "SearchTexts.h"
#include "SourceEditor.h"
#include "TEdReplDlg.h"
#include "TRegExp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace SearchOptions;

// The find and replace dialogs and the organiser as the author works them: real widgets, driven
// while their modal loop runs, over real SourceEditors.
class TestSearchDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recreated by init; it records every question the code under test asks in questions and
    // supplies answers from inputs.
    std::unique_ptr<ScriptedPrompter> m_prompter;
    // Both dialogs are built from the same context, so they share the prompter, the text lookup
    // and the help callback.
    std::unique_ptr<TEdFindDlg> m_find;
    std::unique_ptr<TEdReplDlg> m_repl;
    // Help topic numbers passed to the help callback, in click order; cleared by init.
    QList<int> m_helpAsked;

    // Kept in the temporary directory so no test sees a list outside it.
    QString regExpFile() const { return m_dir.filePath(QStringLiteral("RegExp.dat")); }

    // A missing control aborts the whole run with qFatal rather than failing one check, because
    // every later step would dereference the null pointer.
    template <typename T> static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }


    void writeRegExpFile(const QByteArray &bytes)
    {
        QFile f(regExpFile());
        // QVERIFY returns only from this void helper, so a failed open leaves the calling test
        // running.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readRegExpFile() const
    {
        QFile f(regExpFile());
        // An unopenable file reads as the text <missing>, so it can never compare equal to an
        // expected empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        // Removes the list left by the previous test, so templateDropDown starts without a file.
        QFile::remove(regExpFile());
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_helpAsked.clear();
        // The context holds the list path, the prompter, the text lookup and a help callback that
        // only records the topic number.
        const TEdFindDlg::Context context{regExpFile(), m_prompter.get(), &SearchTexts::fallback,
                                          [this](int n, QWidget *) { m_helpAsked << n; }};
        m_find = std::make_unique<TEdFindDlg>(context);
        m_repl = std::make_unique<TEdReplDlg>(context);
    }

    // What the find dialog shows on opening, what it enables, and what OK leaves in the state.
    void findDialogShowsEnablesAndReads()
    {
        FindDialogState state;
        // One history entry plus the opening text gives the box two items; after OK the typed text
        // goes in front, giving new, old, abc.
        state.history = {QStringList{QStringLiteral("old")}};
        state.open(QStringLiteral("abc"), MatchCase | WholeWords | Upwards);
        whenShown(m_find.get(), [&] {
            QWidget *d = m_find.get();
            auto *box = child<QComboBox>(d, "SearchText");
            QCOMPARE(box->currentText(), QStringLiteral("abc"));
            QCOMPARE(box->count(), 2);
            QVERIFY(child<QRadioButton>(d, "Up")->isChecked());
            QVERIFY(child<QRadioButton>(d, "ScopeAll")->isChecked());
            QVERIFY(child<QRadioButton>(d, "FromCursor")->isChecked());
            auto *ok = child<QPushButton>(d, "Ok");
            QVERIFY(ok->isEnabled());
            // An empty search text greys OK, and typing text enables it again.
            box->setEditText(QString());
            QVERIFY(!ok->isEnabled());
            box->setEditText(QStringLiteral("new"));
            QVERIFY(ok->isEnabled());

            // An expression greys match case and whole words, keeping their checks.
            auto *matchCase = child<QCheckBox>(d, "MatchCase");
            child<QCheckBox>(d, "RegExp")->setChecked(true);
            QVERIFY(!matchCase->isEnabled());
            QVERIFY(matchCase->isChecked());
            QVERIFY(!child<QCheckBox>(d, "WholeWords")->isEnabled());

            // Inside a selection a run covers all of it.
            child<QRadioButton>(d, "ScopeSelection")->setChecked(true);
            // Choosing the selection scope forces the whole-scope origin and greys From cursor.
            // Going back to all scope enables From cursor again but leaves Whole scope checked,
            // which is why the state ends with WholeScope.
            QVERIFY(child<QRadioButton>(d, "WholeScope")->isChecked());
            QVERIFY(!child<QRadioButton>(d, "FromCursor")->isEnabled());
            child<QRadioButton>(d, "ScopeAll")->setChecked(true);
            QVERIFY(child<QRadioButton>(d, "FromCursor")->isEnabled());
            // Down clears Upwards, so the options read after OK lack it.
            child<QRadioButton>(d, "Down")->setChecked(true);

            child<QPushButton>(d, "Help")->click();
            // The find dialog's help button asks for topic 87.
            QCOMPARE(m_helpAsked, QList<int>{87});
            // Enter in the search box is "OK".
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        });
        // The options keep MatchCase and WholeWords, which stayed checked while greyed, and add
        // RegularExpression.
        QCOMPARE(m_find->execute(state), int(FindDialogState::Ok));
        QCOMPARE(state.searchText, QStringLiteral("new"));
        QCOMPARE(state.options, MatchCase | WholeWords | RegularExpression);
        QCOMPARE(state.scope, SearchScope::All);
        QCOMPARE(state.origin, SearchOrigin::WholeScope);
        QCOMPARE(state.history, (QStringList{QStringLiteral("new"), QStringLiteral("old"), QStringLiteral("abc")}));
    }

    // Escape and "Отмена" cancel, and leave the kept options alone.
    void findDialogCancels_data()
    {
        // Each row ends the dialog one way: true presses Escape, false clicks the Cancel button.
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("Отмена") << false;
    }
    void findDialogCancels()
    {
        QFETCH(bool, escape);
        FindDialogState state;
        state.open(QString(), 0);
        // Opening with no text still puts one empty entry in the history.
        QCOMPARE(state.history, QStringList{QString()});
        whenShown(m_find.get(), [&] {
            child<QCheckBox>(m_find.get(), "MatchCase")->setChecked(true);
            if (escape)
                QTest::keyClick(m_find.get(), Qt::Key_Escape);
            else
                child<QPushButton>(m_find.get(), "Cancel")->click();
        });
        QCOMPARE(m_find->execute(state), int(FindDialogState::Cancelled));
        // The MatchCase check made inside the dialog is dropped on cancel, so the options stay 0.
        QCOMPARE(state.options, 0);
    }

    // The replace dialog: an empty search text keeps the box, "Заменить..." keeps the replacement
    // typed last, "Заменить все" sets the flag that OK clears again.
    void replaceDialogOutcomes()
    {
        ReplaceDialogState state;
        // Opens with search text a and replacement b.
        state.open(QStringLiteral("a"), QStringLiteral("b"), 0);
        whenShown(m_repl.get(), [&] {
            QWidget *d = m_repl.get();
            QCOMPARE(child<QComboBox>(d, "ReplaceText")->currentText(), QStringLiteral("b"));
            child<QComboBox>(d, "ReplaceText")->setEditText(QStringLiteral("c"));
            child<QCheckBox>(d, "Confirm")->setChecked(true);
            child<QComboBox>(d, "SearchText")->setEditText(QString());
            // Clearing the search text greys ReplaceAll; the text is restored so the click below
            // is accepted.
            QVERIFY(!child<QPushButton>(d, "ReplaceAll")->isEnabled());
            child<QComboBox>(d, "SearchText")->setEditText(QStringLiteral("a"));
            // The replace dialog's help button asks for topic 88.
            child<QPushButton>(d, "Help")->click();
            child<QPushButton>(d, "ReplaceAll")->click();
        });
        // ReplaceAll ends execute with its own code and keeps confirm and the replacement c, which
        // goes in front of b in the replacement history.
        QCOMPARE(m_repl->execute(state), int(FindDialogState::ReplaceAll));
        QVERIFY(state.replaceAll);
        QVERIFY(state.confirm);
        QCOMPARE(state.replaceText, QStringLiteral("c"));
        QCOMPARE(state.replaceHistory, (QStringList{QStringLiteral("c"), QStringLiteral("b")}));
        QCOMPARE(m_helpAsked, QList<int>{88});

        // An empty search text and nullopt for the replacement leave the boxes with what they held
        // last, a and c.
        state.open(QString(), std::nullopt, state.options);
        whenShown(m_repl.get(), [&] {
            QCOMPARE(child<QComboBox>(m_repl.get(), "SearchText")->currentText(), QStringLiteral("a"));
            QCOMPARE(child<QComboBox>(m_repl.get(), "ReplaceText")->currentText(), QStringLiteral("c"));
            child<QPushButton>(m_repl.get(), "Ok")->click();
        });
        QCOMPARE(m_repl->execute(state), int(FindDialogState::Ok));
        // OK clears the replaceAll flag left set by the previous run.
        QVERIFY(!state.replaceAll);

        // A clean-up's empty replacement empties the box.
        state.open(QStringLiteral("<([^>]*>)"), QString(), state.options | RegularExpression);
        whenShown(m_repl.get(), [&] {
            QCOMPARE(child<QComboBox>(m_repl.get(), "ReplaceText")->currentText(), QString());
            QVERIFY(child<QCheckBox>(m_repl.get(), "RegExp")->isChecked());
        });
        QCOMPARE(m_repl->execute(state), int(FindDialogState::Cancelled));
    }

    // The drop-down is rebuilt from RegExp.dat each time; a template fills the box and checks the
    // expression option; a missing file is created empty.
    void templateDropDown()
    {
        whenShown(m_find.get(), [&] {
            QMenu *menu = child<QToolButton>(m_find.get(), "Templates")->menu();
            // aboutToShow is emitted by hand to run the rebuild that opening the menu would
            // trigger. With no file there is only the organiser entry and a separator, and an
            // empty file is created.
            emit menu->aboutToShow();
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Организовать регулярные выражения..."));
            QVERIFY(menu->actions().at(1)->isSeparator());
            QCOMPARE(readRegExpFile(), QByteArray());

            // Three CRLF lines of the form name :: expression; the - :: - line becomes the
            // separator at index 3, between the two named templates.
            writeRegExpFile("Tags :: <[^>]*>\r\n- :: -\r\n\xd1\xeb\xee\xe2\xee :: \\w+\r\n");
            emit menu->aboutToShow();
            QCOMPARE(menu->actions().size(), 5);
            QVERIFY(menu->actions().at(3)->isSeparator());
            QCOMPARE(menu->actions().at(4)->text(), QStringLiteral("Слово"));
            QAction *tags = menu->actions().at(2);
            QCOMPARE(tags->text(), QStringLiteral("Tags"));
            // Each template's expression is carried as its tooltip.
            QCOMPARE(tags->toolTip(), QStringLiteral("<[^>]*>"));
            child<QComboBox>(m_find.get(), "SearchText")->setEditText(QString());
            // Triggering fills the emptied box and checks RegExp, which is what enables OK again.
            tags->trigger();
            QCOMPARE(child<QComboBox>(m_find.get(), "SearchText")->currentText(), QStringLiteral("<[^>]*>"));
            QVERIFY(child<QCheckBox>(m_find.get(), "RegExp")->isChecked());
            QVERIFY(child<QPushButton>(m_find.get(), "Ok")->isEnabled());
            child<QPushButton>(m_find.get(), "Ok")->click();
        });
        FindDialogState state;
        state.open(QString(), 0);
        // The state opens empty with no options, so the text and the RegularExpression flag can
        // only come from the chosen template.
        QCOMPARE(m_find->execute(state), int(FindDialogState::Ok));
        QCOMPARE(state.searchText, QStringLiteral("<[^>]*>"));
        QCOMPARE(state.options, int(RegularExpression));
    }

    // The organiser's buttons, its error box, and "Ok" writing the whole file (or "Отмена" nothing).
    void organiser()
    {
        // Two CRLF lines, kept to compare the file bytes after Cancel.
        const QByteArray original = "One :: 1\r\nTwo :: 2\r\n";
        writeRegExpFile(original);
        {
            // Built directly in an inner scope, without exec, and destroyed before the file is
            // read back.
            TRegExp organiser(regExpFile(), *m_prompter, &SearchTexts::fallback);
            auto *list = child<QListWidget>(&organiser, "List");
            QCOMPARE(list->count(), 2);
            // Delete with nothing selected asks a question built from texts 1 and 2 instead of
            // deleting.
            child<QPushButton>(&organiser, "Delete")->click();
            QCOMPARE(m_prompter->questions.size(), 1);
            QCOMPARE(m_prompter->questions.at(0).caption, SearchTexts::fallback(1));
            QCOMPARE(m_prompter->questions.at(0).text, SearchTexts::fallback(2));

            list->item(0)->setSelected(true);
            // Up on the first row changes nothing; Down then moves One below Two, and the
            // selection follows it to row 1. Neither move asks a question.
            child<QPushButton>(&organiser, "Up")->click();
            child<QPushButton>(&organiser, "Down")->click();
            QCOMPARE(organiser.lines(), (QStringList{QStringLiteral("Two :: 2"), QStringLiteral("One :: 1")}));
            QVERIFY(list->item(1)->isSelected());
            QCOMPARE(m_prompter->questions.size(), 1);

            // "Добавить": the expression, then its name; cancelling or a blank answer adds nothing.
            m_prompter->inputs << QStringLiteral("a+b") << QStringLiteral("Plus") << QStringLiteral("x")
                               << QStringLiteral("  ");
            child<QPushButton>(&organiser, "Add")->click();
            child<QPushButton>(&organiser, "Add")->click();
            child<QPushButton>(&organiser, "Separator")->click();
            // Question 1 is the first Add's expression prompt and question 2 its name prompt.
            QCOMPARE(m_prompter->questions.at(1).caption, SearchTexts::fallback(4350));
            QCOMPARE(m_prompter->questions.at(1).text, SearchTexts::fallback(4351));
            QCOMPARE(m_prompter->questions.at(2).text, SearchTexts::fallback(4352));
            // Two, One, Plus :: a+b and the separator appended by the Separator click.
            QCOMPARE(organiser.lines().size(), 4);
            QCOMPARE(organiser.lines().at(2), QStringLiteral("Plus :: a+b"));
            QCOMPARE(list->count(), 4);
            QCOMPARE(list->item(3)->text(), QStringLiteral("- :: -"));

            list->clearSelection();
            list->item(0)->setSelected(true);
            child<QPushButton>(&organiser, "Delete")->click();
            // Deleting the selected row leaves no row selected.
            QCOMPARE(list->selectedItems().size(), 0);
            child<QPushButton>(&organiser, "Cancel")->click();
        }
        // Cancel discarded the moves, the additions and the deletion, so the bytes are unchanged.
        QCOMPARE(readRegExpFile(), original);

        // A new organiser rereads the file; Ok writes every line back with CRLF endings, the
        // separator last.
        TRegExp organiser(regExpFile(), *m_prompter, &SearchTexts::fallback);
        child<QPushButton>(&organiser, "Separator")->click();
        child<QPushButton>(&organiser, "Ok")->click();
        QCOMPARE(readRegExpFile(), original + "- :: -\r\n");
    }

    // A list file that is there but cannot be read is reported, and "Ok" cannot replace it.
    void organiserOverAnUnreadableFile()
    {
        // A directory at the list's path exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(regExpFile()));
        TRegExp organiser(regExpFile(), *m_prompter, &SearchTexts::fallback);
        QCOMPARE(m_prompter->questions.size(), 1);
        // The constructor reports the failure with a question whose text starts with the path, and
        // greys Ok so the directory can't be overwritten.
        QVERIFY(m_prompter->questions.at(0).text.startsWith(regExpFile()));
        QVERIFY(!child<QPushButton>(&organiser, "Ok")->isEnabled());
        // QFile::remove in init does not remove a directory, so it is removed here.
        QVERIFY(QDir(regExpFile()).removeRecursively());
    }

    // The whole road through the real dialogs: find, "Искать дальше", then a replace-all.
    void sessionThroughTheDialogs()
    {
        SourceEditor editor;
        editor.setText(QStringLiteral("abc abc"));
        // Puts the cursor at the start so the first match is at offset 0.
        editor.setSelection(0, 0);
        SearchSession session(
            *m_prompter, [this](FindDialogState &s) { return m_find->execute(s); },
            [this](ReplaceDialogState &s) { return m_repl->execute(s); });
        whenShown(m_find.get(), [&] {
            auto *box = child<QComboBox>(m_find.get(), "SearchText");
            QTest::keyClicks(box->lineEdit(), QStringLiteral("abc"));
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        });
        // find runs the dialog above and selects the first abc at 0, length 3; searchAgain then
        // moves to 4, and a third call finds nothing and reports it through the prompter.
        session.find(&editor);
        QCOMPARE(editor.selStart(), 0);
        QCOMPARE(editor.selLength(), 3);
        session.searchAgain(&editor);
        QCOMPARE(editor.selStart(), 4);
        session.searchAgain(&editor);
        QCOMPARE(m_prompter->texts(), QStringList{QStringLiteral("\"abc\" не найдено.")});

        // The replace dialog's lambda is queued before replace runs it.
        editor.setSelection(0, 0);
        whenShown(m_repl.get(), [&] {
            child<QComboBox>(m_repl.get(), "ReplaceText")->setEditText(QStringLiteral("жё"));
            child<QPushButton>(m_repl.get(), "ReplaceAll")->click();
        });
        // The find dialog's selection spans no line, so it becomes the replace dialog's text.
        editor.setSelection(4, 3);
        // Only the second abc becomes жё, and a single undo restores the whole original text.
        session.replace(&editor);
        QCOMPARE(editor.text(), QStringLiteral("abc жё"));
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("abc abc"));
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
