#include "CommandTable.h"
#include "Cp1251.h"
#include "EncodingFeature.h"
#include "MainWindow.h"
#include "MainWindowTest.h"
#include "RusCod.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "SymbolsPage.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TestEncodingFeature : public MainWindowTest
{
    Q_OBJECT

    QByteArray m_allBytes;

    SourceEditor *editor() const { return m_window->workspace()->currentEditor(); }
    QAction *action(const char *name) const { return m_window->commands()->action(QString::fromLatin1(name)); }
    QMenu *menu(const QString &path) const { return m_window->commands()->menu(path); }

    // Opens a fresh document holding bytes, so every check starts from an empty undo list.
    void openDocument(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(m_window->workspace()->OpenDocument(f.fileName()));
        QVERIFY(!editor()->canUndo());
    }

    // Closes every document, declining to save.
    void closeDocuments()
    {
        while (m_window->workspace()->count()) {
            if (editor()->modified())
                m_prompter.answers.enqueue(Prompter::No);
            m_window->workspace()->CloseDocument();
        }
        m_prompter.answers.clear();
    }

    QTreeWidgetItem *symbolItem(const QString &textStart) const
    {
        QTreeWidget *tree = m_window->findChild<EncodingFeature *>()->symbolsPage()->tree();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).startsWith(textStart))
                return *it;
        return nullptr;
    }

    void doubleClick(QTreeWidgetItem *item)
    {
        QTreeWidget *tree = item->treeWidget();
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        // A double click is a press and release followed by a double-click event.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    QString previewText(QTreeWidgetItem *item)
    {
        auto *preview = m_window->findChild<WebView *>(QStringLiteral("PreWBSymbol"));
        QSignalSpy written(preview, &WebView::pageWritten);
        QTreeWidget *tree = item->treeWidget();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        if (!written.wait(20000))
            return QStringLiteral("<not written>");
        QString text;
        bool done = false;
        preview->runScript(QStringLiteral("document.body.innerText"), [&](const QVariant &v) {
            text = v.toString();
            done = true;
        });
        QSignalSpy never(this, &QObject::destroyed);
        for (int i = 0; i < 100 && !done; ++i)
            never.wait(100);
        return done ? text : QStringLiteral("<no answer>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startWindow());
        // Every byte value once, on lines ended by CR LF (a lone CR is not a line break here).
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                m_allBytes.append(char(b));
            if (b % 32 == 31)
                m_allBytes.append("\r\n");
        }
    }

    void cleanupTestCase() { m_window.reset(); }

    void init() { QVERIFY(resetWindow()); }

    void recodingCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index"); // in RusCod::recodings()
        const char *rows[][3] = {
            {"CpageWinKoi", "Windows 1251", "KOI8"},        {"CpageWinDos", "Windows 1251", "DOS"},
            {"CpageWinISO", "Windows 1251", "ISO"},         {"CpageWinTranslite", "Windows 1251", "Translite"},
            {"CpageKoiWin", "KOI8", "Windows 1251"},        {"CpageKoiDos", "KOI8", "DOS"},
            {"CpageKoiIso", "KOI8", "ISO"},                 {"CpageKoiTranslite", "KOI8", "Translite"},
            {"CpageDosWin", "DOS 866", "Windows 1251"},     {"CpageDosKoi", "DOS 866", "KOI8"},
            {"CpageDosIso", "DOS 866", "ISO"},              {"CpageDosTranslite", "DOS 866", "Translite"},
            {"CpageIsoWin", "ISO", "Windows 1251"},         {"CpageIsoKoi", "ISO", "KOI8"},
            {"CpageIsoDos", "ISO", "DOS"},                  {"CpageIsoTranslite", "ISO", "Translite"},
        };
        int index = 0;
        for (const auto &row : rows)
            QTest::addRow("%s", row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                                        << QString::fromLatin1(row[2]) << index++;
    }

    // Each item of "Кодировка" sits in its submenu and rewrites the whole document exactly as the
    // byte recoding does, as one undo step that gives the text back, with the caret where it was.
    void recodingCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, submenu);
        QFETCH(QString, caption);
        QFETCH(int, index);
        QAction *a = m_window->commands()->action(command);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QVERIFY(menu(QStringLiteral("Кодировка/") + submenu)->actions().contains(a));

        openDocument(command + QStringLiteral(".html"), m_allBytes);
        const QString before = editor()->text();
        editor()->setCaretPosition(3, 5);
        a->trigger();
        QCOMPARE(Cp1251::toDisk(editor()->text()), RusCod::apply(RusCod::recodings()[index], m_allBytes));
        QVERIFY(editor()->modified());
        QCOMPARE(editor()->caretLine(), 3);
        QCOMPARE(editor()->caretColumn(), 5);
        editor()->undo(1);
        QCOMPARE(editor()->text(), before);
        QVERIFY(!editor()->canUndo());
        closeDocuments();
    }

    void recodingKeepsWhatTheCodePageCannotHold()
    {
        // Ёлка, the guillemets and № in Windows-1251.
        const QByteArray line = "\xa8\xeb\xea\xe0 \xab\xb9\xbb\n";
        openDocument(QStringLiteral("mixed.html"), line);
        // Typed or pasted: a check mark has no byte in Windows-1251 and is not a letter.
        editor()->setSelection(0, 0);
        editor()->replaceSelection(QStringLiteral("✓"));
        action("CpageWinKoi")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("✓") + Cp1251::decode(RusCod::recode(line, RusCod::Windows, RusCod::Koi8)));
        editor()->undo(1);
        QCOMPARE(editor()->text(), QStringLiteral("✓Ёлка «№»\n"));
        closeDocuments();
    }

    void selectionCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("result");
        QTest::newRow("anti-spam english") << "CAntiEng" << "a.b Ёж~!" << "&#97;&#46;&#98; Ёж&#126;&#33;";
        QTest::newRow("anti-spam russian") << "CAntiRus" << "ёлка 1" << "&#1105;&#1083;&#1082;&#1072; 1";
        QTest::newRow("anti-spam, nothing to hide") << "CAntiRus" << "mail@host" << "mail@host";
        QTest::newRow("first upper") << "EConvSelText1" << "привет мир" << "Привет мир";
        QTest::newRow("every word after blanks only") << "EConvSelText2" << "новый  год\tдом" << "Новый  Год\tдом";
        QTest::newRow("abbreviation") << "EConvSelText3" << "  новый   год " << "НГ";
        QTest::newRow("reversal across a line") << "EConvSelText4" << "ab\ncd" << "dc\nba";
        QTest::newRow("russian layout to latin") << "EConvSelText5" << "руддщ" << "hello";
        QTest::newRow("latin layout to russian") << "EConvSelText6" << "ghbdtn 12" << "привет 12";
    }

    // The selection commands replace exactly the selection, in one undo step, and leave the rest.
    void selectionCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, selected);
        QFETCH(QString, result);
        openDocument(QStringLiteral("sel.html"), "<p>[]</p>\r\n");
        editor()->setSelection(4, 0);
        editor()->replaceSelection(selected);
        editor()->clearUndo();
        editor()->setSelection(4, int(selected.size()));
        m_window->commands()->action(command)->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("<p>[") + result + QStringLiteral("]</p>\n"));
        editor()->undo(1);
        QCOMPARE(editor()->text(), QStringLiteral("<p>[") + selected + QStringLiteral("]</p>\n"));
        QVERIFY(!editor()->canUndo());

        // Without a selection nothing changes and nothing is added to the undo list.
        editor()->setSelection(2, 0);
        m_window->commands()->action(command)->trigger();
        QVERIFY(!editor()->canUndo());
        closeDocuments();
    }

    // The transformations need a selection, the "Кодировка" menu a document; the submenu stands
    // just before "Сменить регистр".
    void availability()
    {
        QMenu *edit = menu(QStringLiteral("Правка"));
        QMenu *transforms = menu(QStringLiteral("Правка/Преобразования текста"));
        const QList<QAction *> items = edit->actions();
        const qsizetype at = items.indexOf(transforms->menuAction());
        QVERIFY(at >= 0);
        QCOMPARE(items.value(at + 1), menu(QStringLiteral("Правка/Сменить регистр"))->menuAction());
        QCOMPARE(transforms->actions().size(), 6);

        QMenu *encoding = menu(QStringLiteral("Кодировка"));
        const QList<QMenu *> sources = {menu(QStringLiteral("Кодировка/Windows 1251")), menu(QStringLiteral("Кодировка/KOI8")),
                                        menu(QStringLiteral("Кодировка/DOS 866")), menu(QStringLiteral("Кодировка/ISO"))};
        for (QMenu *source : sources)
            QVERIFY(encoding->actions().contains(source->menuAction()));

        // Without a document the menu and its commands are disabled before it is ever opened.
        closeDocuments();
        emit edit->aboutToShow();
        QVERIFY(!transforms->isEnabled());
        QVERIFY(!encoding->menuAction()->isEnabled());
        for (QMenu *source : sources)
            QVERIFY(!source->menuAction()->isEnabled());
        QVERIFY(!action("CpageWinKoi")->isEnabled());
        QVERIFY(!action("CAntiEng")->isEnabled());
        QVERIFY(!action("CAntiRus")->isEnabled());
        // Triggered anyway: nothing happens.
        action("CpageWinKoi")->trigger();
        action("EConvSelText1")->trigger();
        action("CAntiEng")->trigger();

        // The shortcut works again once a document is open, without the menu opened in between.
        openDocument(QStringLiteral("avail.html"), "abc\r\n");
        editor()->setSelection(0, 1);
        action("CAntiEng")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("&#97;bc\n"));
        editor()->undo(1);
        emit edit->aboutToShow();
        QVERIFY(!transforms->isEnabled());
        editor()->setSelection(0, 2);
        emit edit->aboutToShow();
        QVERIFY(transforms->isEnabled());
        QVERIFY(encoding->menuAction()->isEnabled());
        for (QMenu *source : sources)
            QVERIFY(source->menuAction()->isEnabled());
        QVERIFY(action("CAntiEng")->isEnabled());
        closeDocuments();
    }

    // A double click on a leaf puts its reference, and only that, in place of the selection and
    // gives the editor the focus; a group inserts nothing.
    void doubleClickInsertsTheReference()
    {
        openDocument(QStringLiteral("symbols.html"), "<p>xy</p>\r\n");
        auto *page = m_window->findChild<EncodingFeature *>()->symbolsPage();
        m_window->showSidePage(page);
        QCOMPARE(m_window->sidePages()->tabText(m_window->sidePages()->indexOf(page)), QStringLiteral("Символы"));
        page->tree()->expandAll();
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());

        editor()->setSelection(3, 2);
        doubleClick(symbolItem(QStringLiteral("&nbsp;")));
        QCOMPARE(editor()->text(), QStringLiteral("<p>&nbsp;</p>\n"));
        QTRY_VERIFY(editor()->editorHasFocus());

        doubleClick(symbolItem(QStringLiteral("Стрелки")));
        doubleClick(symbolItem(QStringLiteral("Заглавный буквы")));
        QCOMPARE(editor()->text(), QStringLiteral("<p>&nbsp;</p>\n"));

        doubleClick(symbolItem(QStringLiteral("&sigmaf;")));
        QCOMPARE(editor()->text(), QStringLiteral("<p>&nbsp;&sigmaf;</p>\n"));
        closeDocuments();

        // Without a document a double click does nothing at all.
        closeDocuments();
        doubleClick(symbolItem(QStringLiteral("&laquo;")));
    }

    // The strip renders the entity; a group shows its name after the bold label.
    void previewShowsTheNode()
    {
        auto *page = m_window->findChild<EncodingFeature *>()->symbolsPage();
        m_window->showSidePage(page);
        page->tree()->expandAll();
        QCOMPARE(previewText(symbolItem(QStringLiteral("Стрелки"))), QStringLiteral("Раздел: Стрелки"));
        QCOMPARE(previewText(symbolItem(QStringLiteral("&laquo;"))), QStringLiteral("« Левая елочка"));

        // A right click selects the node under the mouse first.
        QTreeWidgetItem *euro = symbolItem(QStringLiteral("&euro;"));
        page->tree()->scrollToItem(euro);
        QTest::mouseClick(page->tree()->viewport(), Qt::RightButton, {}, page->tree()->visualItemRect(euro).center());
        QCOMPARE(page->tree()->currentItem(), euro);
        QCOMPARE(page->currentReference(), QStringLiteral("&euro;"));
    }
};

QTEST_MAIN(TestEncodingFeature)
#include "tst_encodingfeature.moc"
