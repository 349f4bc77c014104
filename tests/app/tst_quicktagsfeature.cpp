/*
 * Checks the quick-tag feature: the tag panel's buttons and menus, the "Вставка › Форматирование
 * текста" menu, the file insertion commands and the jump commands. initTestCase writes stored
 * settings before the window starts, so the panel opens on page 3, at width 538, with <p>
 * alignment. init() reopens page.html and sets FltagPopt1 false and FltagPopt2 true before each
 * test. The options menu writes these keys, which the button tests read again through the
 * settings. shown() marks the caret with "|" so each expected text states both the inserted markup
 * and where the caret ends up.
 */
#include "CommandTable.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "QuickTagsFeature.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TableGridPicker.h"
#include "TagPanel.h"
#include "Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The tag panel in the editor tool bar dock and "Вставка › Форматирование текста", on a window whose
// stored settings chose <p> alignment, a wider panel and the "Форма" page.
class TestQuickTagsFeature : public MainWindowTest
{
    Q_OBJECT

    QuickTagsFeature *m_feature = nullptr;
    TagPanel *m_panel = nullptr;

    // Null once all documents are closed, as withoutDocument checks.
    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *command(const QString &name) const { return m_window->commands()->action(name); }

    // Finds an options menu item by its exact caption; returns null if none matches.
    QAction *menuItem(const QString &text)
    {
        for (QAction *a : m_panel->optionsMenu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Text with | at the caret.
    QString shown() const
    {
        QString text = editor()->text();
        // Inserts the marker at the selection start; for text "ab" with the caret at 2, this gives
        // "ab|".
        return text.insert(editor()->selStart(), u'|');
    }

    void select(const QString &text, const QString &selected)
    {
        editor()->setText(text);
        // An empty selected string puts the caret at the end of the text with nothing selected;
        // otherwise the first match of selected is selected.
        if (selected.isEmpty())
            editor()->setSelection(int(text.size()), 0);
        else
            editor()->setSelection(int(text.indexOf(selected)), int(selected.size()));
    }

private slots:
    void initTestCase()
    {
        // Test mode sends standard locations to a test folder, away from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Written before startWindow so the window reads these stored values on start;
        // panelInTheDockWithStoredState checks them.
        file(QStringLiteral("s.ini"),
             "[General]\nFltagPopt3=false\nFltagPopt4=true\nTagWidthPage=538\nTagPage=3\n");
        QVERIFY(startWindow());
        m_feature = m_window->findChild<QuickTagsFeature *>();
        QVERIFY(m_feature);
        m_panel = m_feature->tagPanel();
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        QVERIFY(resetWindow());
        // Each test starts with one open document so the commands have an editor to work on.
        QVERIFY(openDocumentFile(QStringLiteral("page.html"), "x\r\n"));
        QVERIFY(editor());
        // FltagPopt1 is the "Закрывающий тег </p>" switch and FltagPopt2 the "single tag replaces
        // the selection" switch, as optionsMenuStoresItsValues shows.
        m_settings->setValue(QStringLiteral("FltagPopt1"), false);
        m_settings->setValue(QStringLiteral("FltagPopt2"), true);
    }

    void panelInTheDockWithStoredState()
    {
        QVERIFY(m_panel->isVisible());
        QCOMPARE(m_panel->parentWidget()->objectName(), QStringLiteral("EditorToolBars"));
        QStringList pages;
        for (int i = 0; i < m_panel->count(); ++i)
            pages << m_panel->tabText(i);
        QCOMPARE(pages, QStringList({QStringLiteral("Текст"), QStringLiteral("Графика и ссылки"),
                                     QStringLiteral("Таблица и списки"), QStringLiteral("Форма"),
                                     QStringLiteral("JavaScript"), QStringLiteral("Пользовательские")}));
        QCOMPARE(m_panel->currentIndex(), 3);
        QCOMPARE(m_panel->width(), 538);
        // Stored FltagPopt3=false and FltagPopt4=true choose <p> alignment, so the center button's
        // tooltip names "center".
        QVERIFY(!m_panel->options().alignDiv);
        QVERIFY(menuItem(QStringLiteral("Теги выравнивания через <p>"))->isChecked());
        QCOMPARE(m_panel->button(7)->toolTip(), QStringLiteral("По центру (center)"));
        // The script builders' buttons and the rollover's.
        QCOMPARE(m_panel->button(47)->toolTip(), QStringLiteral("Подготовить заголовок скрипта..."));
        QCOMPARE(m_panel->button(54)->toolTip(), QStringLiteral("Вставить window.open()"));
        QCOMPARE(m_panel->button(55)->toolTip(),
                 QStringLiteral("Вставить переключающуюся (rollower) картинку..."));
    }

    void buttons_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("singleReplaces");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::addRow("bold around the selection") << 3 << true << "a word."
                                                   << "word"
                                                   << "a <b>word</b>|.";
        QTest::addRow("italic at the caret") << 4 << true << "ab"
                                             << ""
                                             << "ab<i>|</i>";
        // With singleReplaces on, a single tag such as <br> replaces the selected text; off, it is
        // put in front of the selection and the caret moves past it.
        QTest::addRow("line break replaces") << 11 << true << "x"
                                             << "x"
                                             << "<br>|";
        QTest::addRow("line break in front") << 11 << false << "x"
                                             << "x"
                                             << "<br>x|";
        // Alignment through <p> counts as a single tag, so it replaces the selection, and no
        // closing tag is written because FltagPopt1 is off.
        QTest::addRow("p alignment is a single tag") << 7 << true << "t"
                                                     << "t"
                                                     << "<p align=\"center\">|";
        QTest::addRow("comment") << 14 << true << "a b"
                                 << "b"
                                 << "a <!-- b -->|";
        QTest::addRow("link with http and no target") << 18 << true << "go"
                                                      << "go"
                                                      << "<a href=\"http://\">go</a>|";
        // Empty text and no selection: the table template is inserted with the caret inside its
        // only cell.
        QTest::addRow("standard table: caret in the cell")
            << 23 << true << ""
            << ""
            << "<table width=\"\" border=\"\" cellspacing=\"\" cellpadding=\"\">\n <tr>\n  <td>|</td>\n "
               "</tr>\n</table>";
        QTest::addRow("fieldset: caret in the legend") << 45 << true << ""
                                                       << ""
                                                       << "<fieldset>\n <legend>|</legend>\n</fieldset>\n";
        QTest::addRow("JavaScript button is the script block, not the menu's center")
            << 48 << true << ""
            << ""
            << "<script language=\"JavaScript\" type=\"text/javascript\">\n<!--\n|\n//-->\n</script>";
        QTest::addRow("document.write") << 51 << true << ""
                                        << ""
                                        << "document.write('|')";
    }

    void buttons()
    {
        QFETCH(int, number);
        QFETCH(bool, singleReplaces);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        m_settings->setValue(QStringLiteral("FltagPopt2"), singleReplaces);
        select(text, selected);
        QToolButton *button = m_panel->button(number);
        QVERIFY(button);
        // The button's page is brought to the front before the click.
        m_panel->setCurrentWidget(button->parentWidget());
        button->click();
        QCOMPARE(shown(), after);
        // Every insertion must be recorded as one undo step of template kind.
        QCOMPARE(editor()->nextUndoKind(), int(SourceEditor::UndoTemplate));
    }

    void linkTargetAndGrid()
    {
        // Index 1 of LinkTarget adds target="_blank" to the link; it is set back to index 0
        // afterwards.
        m_panel->findChild<QComboBox *>(QStringLiteral("LinkTarget"))->setCurrentIndex(1);
        select(QStringLiteral("go"), QStringLiteral("go"));
        m_feature->runButton(18);
        QCOMPARE(editor()->text(), QStringLiteral("<a href=\"http://\" target=\"_blank\">go</a>"));
        m_panel->findChild<QComboBox *>(QStringLiteral("LinkTarget"))->setCurrentIndex(0);

        select(QStringLiteral("old"), QStringLiteral("old"));
        TableGridPicker *grid = m_panel->gridPicker();
        // Starting from mark(1, 1), one Right and Return insert a table of one row with two cells,
        // replacing the selected "old", with the grid's own attribute values.
        grid->mark(1, 1);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(editor()->text(),
                 QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"2\">\n"
                                " <tr>\n   <td>&nbsp;</td>\n   <td>&nbsp;</td>\n </tr>\n</table>"));
    }

    void scriptMenus()
    {
        select(QString(), QString());
        // Script menus are reached through each button's default action; items 0, 2 and 1 give the
        // if block, the prompt call and the page skeleton, with the caret placed inside each.
        m_panel->button(QStringLiteral("TagSB52"))->defaultAction()->menu()->actions().value(0)->trigger();
        QCOMPARE(shown(), QStringLiteral("if (|) {\n\n}"));
        select(QString(), QString());
        m_panel->button(QStringLiteral("TagSB53"))->defaultAction()->menu()->actions().value(2)->trigger();
        QCOMPARE(shown(), QStringLiteral("prompt(\"|\", \"\")"));
        select(QString(), QString());
        m_panel->button(QStringLiteral("TagSBTemplate"))
            ->defaultAction()
            ->menu()
            ->actions()
            .value(1)
            ->trigger();
        QCOMPARE(shown(),
                 QStringLiteral("<html>\n<head>\n <title></title>\n</head>\n<body>\n|\n</body>\n</html>"));
    }

    void formattingMenu()
    {
        QMenu *insertMenu = m_window->commands()->menu(QStringLiteral("Вставка"));
        QMenu *format = m_window->commands()->menu(QStringLiteral("Вставка/Форматирование текста"));
        // The formatting menu must be the first entry of "Вставка".
        QCOMPARE(insertMenu->actions().value(0), format->menuAction());
        QStringList captions;
        for (const QAction *a : format->actions())
            captions << a->text() + u'|' + a->shortcut().toString(QKeySequence::PortableText);
        // Each caption is joined with its portable shortcut, so an item without a shortcut ends
        // with "|", as for "Зачеркнутый".
        QCOMPARE(captions.size(), 16);
        QCOMPARE(captions.mid(0, 4),
                 QStringList({QStringLiteral("Полужирный|Ctrl+B"), QStringLiteral("Курсив|Ctrl+I"),
                              QStringLiteral("Подчеркнутый|Ctrl+U"), QStringLiteral("Зачеркнутый|")}));
        QCOMPARE(captions.value(8), QStringLiteral("Центрирование|Ctrl+E"));
        QCOMPARE(captions.value(9), QStringLiteral("Параграф|Ctrl+Alt+P"));
        QCOMPARE(captions.value(10), QStringLiteral("Перевод строки|Ctrl+Alt+B"));

        select(QStringLiteral("t"), QStringLiteral("t"));
        command(QStringLiteral("IFormat48"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<center>t</center>"));
        // Paragraph follows "Закрывающий тег  </p>".
        select(QStringLiteral("t"), QStringLiteral("t"));
        // With FltagPopt1 off the paragraph is a single tag and, as FltagPopt2 is on, replaces the
        // selected "t"; once FltagPopt1 is on it wraps the selection.
        command(QStringLiteral("IFormat10"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<p>"));
        m_settings->setValue(QStringLiteral("FltagPopt1"), true);
        select(QStringLiteral("t"), QStringLiteral("t"));
        command(QStringLiteral("IFormat10"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<p>t</p>"));
        select(QStringLiteral("t"), QStringLiteral("t"));
        // Justify alignment uses <p> here because the stored settings chose <p> alignment.
        command(QStringLiteral("IFormat09"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<p align=\"justify\">t</p>"));
    }

    void optionsMenuStoresItsValues()
    {
        menuItem(QStringLiteral("Закрывающий тег  </p>"))->trigger();
        QCOMPARE(m_settings->boolValue(QStringLiteral("FltagPopt1")), true);
        menuItem(QStringLiteral("Одиночный тег заменяет выделенный блок"))->trigger();
        QCOMPARE(m_settings->boolValue(QStringLiteral("FltagPopt2")), false);
        // Choosing <div> alignment sets FltagPopt3 and clears FltagPopt4, so the two items act as
        // a pair and only one is checked.
        menuItem(QStringLiteral("Теги выравнивания через <div>"))->trigger();
        QCOMPARE(m_settings->boolValue(QStringLiteral("FltagPopt3")), true);
        QCOMPARE(m_settings->boolValue(QStringLiteral("FltagPopt4")), false);
        QVERIFY(!menuItem(QStringLiteral("Теги выравнивания через <p>"))->isChecked());
        select(QStringLiteral("t"), QStringLiteral("t"));
        m_feature->runButton(6);
        QCOMPARE(editor()->text(), QStringLiteral("<div align=\"left\">t</div>"));

        // Narrowing stops at the narrowest width.
        QAction *narrow = menuItem(QStringLiteral("Уменьшить панель -10 (сжать)"));
        QVERIFY(narrow->isEnabled());
        narrow->trigger();
        // One step narrows the stored width by 10, from 538 to 528.
        QCOMPARE(m_settings->intValue(QStringLiteral("TagWidthPage")), 528);
        narrow->trigger();
        // The second step stops at kNarrowest and disables the item; widening enables it again.
        QCOMPARE(m_panel->width(), TagPanel::kNarrowest);
        QVERIFY(!menuItem(QStringLiteral("Уменьшить панель -10 (сжать)"))->isEnabled());
        menuItem(QStringLiteral("Увеличить панель +10 (растянуть)"))->trigger();
        QCOMPARE(m_settings->intValue(QStringLiteral("TagWidthPage")), 528);
        QVERIFY(narrow->isEnabled());

        m_panel->setCurrentIndex(4);
        // Changing the page stores its index under TagPage.
        QCOMPARE(m_settings->intValue(QStringLiteral("TagPage")), 4);
    }

    void insertCommands()
    {
        const QString css = file(QStringLiteral("Site.CSS"), "");
        const QString text = file(QStringLiteral("Part.TXT"), "one\r\n\xe4\xe2\xe0\r\n");
        select(QStringLiteral("x"), QStringLiteral("x"));
        // Each command takes one queued choice from the prompter's open dialog; IFileName inserts
        // only the name in place of "x", and IFilePath then adds the native full path after it.
        m_prompter.openChoices.enqueue({text});
        command(QStringLiteral("IFileName"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("Part.TXT"));
        m_prompter.openChoices.enqueue({text});
        command(QStringLiteral("IFilePath"))->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("Part.TXT") + QDir::toNativeSeparators(text));
        select(QString(), QString());
        m_prompter.openChoices.enqueue({text});
        command(QStringLiteral("IFileText"))->trigger();
        // The file's contents are inserted with CRLF turned into "\n" and without the final line
        // break.
        QCOMPARE(editor()->text(), QStringLiteral("one\nдва"));

        select(QString(), QString());
        m_prompter.openChoices.enqueue({css});
        command(QStringLiteral("ICssLink"))->trigger();
        QCOMPARE(editor()->text(),
                 QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"Site.CSS\">"));
        // The CSS link dialog opens with filter 1, while the workspace's own open dialog keeps
        // filter 0, so one dialog's choice does not carry over to the other.
        QCOMPARE(m_prompter.dialogsShown.last().selectedFilter, 1);
        QCOMPARE(m_window->workspace()->openDialog().selectedFilter, 0);

        // A missing file produces exactly one question, and its text names the file.
        m_prompter.openChoices.enqueue({m_dir.filePath(QStringLiteral("missing.txt"))});
        command(QStringLiteral("IFileText"))->trigger();
        QCOMPARE(m_prompter.questions.size(), 1);
        QVERIFY(m_prompter.texts().value(0).contains(QStringLiteral("missing.txt")));

        select(QString(), QString());
        command(QStringLiteral("IRemDate"))->trigger();
        // Only the fixed start of the comment is checked, since the rest depends on the current
        // date.
        QVERIFY(editor()->text().startsWith(QStringLiteral("<!-- Комментарий вставлен ")));
    }

    void jumps()
    {
        auto *column = m_window->findChild<QToolBar *>(QStringLiteral("OperationsColumn"));
        QVERIFY(column->actions().contains(command(QStringLiteral("CMJumps"))));
        QVERIFY(command(QStringLiteral("CMJumps"))->isEnabled());
        editor()->setText(
            QStringLiteral("<html>\n<HEAD>\n<Title>t</title>\n</head>\n<body class=\"x\">\nend"));
        editor()->setCaretPosition(6, 2);
        command(QStringLiteral("JHead"))->trigger();
        QCOMPARE(editor()->caretLine(), 2);
        QCOMPARE(editor()->caretColumn(), 1);
        command(QStringLiteral("JBody"))->trigger();
        QCOMPARE(editor()->caretLine(), 5);
        editor()->setText(QStringLiteral("<p>\nno tags"));
        editor()->setCaretPosition(2, 4);
        command(QStringLiteral("JTitle"))->trigger();
        QCOMPARE(editor()->caretLine(), 2);
        QCOMPARE(editor()->caretColumn(), 4);
        command(QStringLiteral("JTop"))->trigger();
        QCOMPARE(editor()->caretLine(), 1);
        command(QStringLiteral("JBottom"))->trigger();
        // JBottom goes to the last line, which is 2 in this text.
        QCOMPARE(editor()->caretLine(), 2);
    }

    // Without a document every command does nothing.
    void withoutDocument()
    {
        // Clearing the modified flag lets CloseAllDocuments close without a save question.
        editor()->setModified(false);
        QVERIFY(m_window->workspace()->CloseAllDocuments());
        QVERIFY(!editor());
        // Counting dialogs before the commands shows whether any of them opened a file dialog.
        const qsizetype dialogs = m_prompter.dialogsShown.size();
        m_feature->runButton(3);
        m_feature->runButton(48);
        command(QStringLiteral("IFormat03"))->trigger();
        command(QStringLiteral("IFileText"))->trigger();
        command(QStringLiteral("JHead"))->trigger();
        QCOMPARE(m_prompter.dialogsShown.size(), dialogs);
    }
};

QTEST_MAIN(TestQuickTagsFeature)
#include "tst_quicktagsfeature.moc"
