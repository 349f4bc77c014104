// The file panel, the picture panel and find in files in a real main window, as an author uses
// them: browse a site folder, rename and trash from the list, insert links and pictures, find a
// word in every file and open a hit.
#include "CommandTable.h"
#include "FilePanel.h"
#include "FilePanelFeature.h"
#include "FindInFilesDialog.h"
#include "MainWindowTest.h"
#include "PictureModel.h"
#include "PicturePanel.h"
#include "OrganisersFeature.h"
#include "QuickViewPage.h"
#include "SlotsFeature.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "TestFiles.h"
#include "Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class TestFilePanelFeature : public MainWindowTest
{
    Q_OBJECT

    QString m_site;

    FilePanelFeature *feature() const { return m_window->findChild<FilePanelFeature *>(); }
    FilePanel *panel() const { return feature()->panel(); }
    // Joins with a slash and nothing more, so site(u"img/"_s) keeps its trailing slash;
    // pageListsTheFolderThroughItsFilter relies on that to check that showFolder accepts such a
    // path.
    QString site(const QString &name) const { return m_site + u'/' + name; }
    // The helper's QVERIFY2 returns from select only, not from the calling test, so a missing name
    // is recorded as a failure but the caller's next line still runs.
    void select(const QString &name)
    {
        const auto items = panel()->fileList()->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        // ClearAndSelect drops any earlier selection, so in extended mode the entry picked here is
        // the only selected one.
        panel()->fileList()->setCurrentItem(items.first(), QItemSelectionModel::ClearAndSelect);
    }
    // Every enabled-state check in these tests goes through settleMenu first, except the final
    // FPOpenAll check in extendedModeOpensTheSelectedInListOrder, which reads the action directly.
    bool enabled(const QString &action)
    {
        panel()->settleMenu();
        return panel()->action(action)->isEnabled();
    }

private slots:
    // Runs once for the whole test case. It writes two .html files, a .css and a .txt with CRLF
    // endings, and three red PNGs in img that are 300, 301 and 302 pixels wide and 200 high.
    // index.html and style.css contain "needle" for findAWordAndOpenAHit.
    void initTestCase()
    {
        QVERIFY(startWindow());
        m_site = m_dir.filePath(u"site"_s);
        QDir().mkpath(m_site + u"/img"_s);
        TestFiles::writeFile(site(u"index.html"_s), "<p>Главная needle</p>\r\n");
        TestFiles::writeFile(site(u"about.html"_s), "about\r\n");
        TestFiles::writeFile(site(u"style.css"_s), "p { color: red } /* needle */\r\n");
        TestFiles::writeFile(site(u"notes.txt"_s), "x\r\n");
        // The widths differ by i so the picture tests can tell the files apart by size: pic1 is
        // 301 wide and pic2 is 302.
        for (int i = 0; i < 3; ++i) {
            QImage image(300 + i, 200, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(site(u"img/pic%1.png"_s.arg(i))));
        }
    }

    // Each test starts with a reset window, the panel out of extended mode, filter 0 and m_site
    // shown, so only the two .html files are listed.
    void init()
    {
        QVERIFY(resetWindow());
        panel()->setExtendedMode(false);
        panel()->setFilterIndex(0);
        QVERIFY(panel()->showFolder(m_site));
    }

    void pageListsTheFolderThroughItsFilter()
    {
        QTabWidget *side = m_window->sidePages();
        QCOMPARE(side->tabText(side->indexOf(panel())), u"Файлы"_s);
        // With filter 0 only the .html files show, sorted by name, and the first tab's caption
        // carries the count, 2.
        QCOMPARE(panel()->entries(), QStringList({u"about.html"_s, u"index.html"_s}));
        QCOMPARE(panel()->pages()->tabText(0), u"Файлы (2)"_s);
        // Filter 8 lists all four files, and the chosen index is stored under Keys::FilterFile at
        // once.
        panel()->setFilterIndex(8);
        QCOMPARE(panel()->pages()->tabText(0), u"Файлы (4)"_s);
        QCOMPARE(m_settings->value(Keys::FilterFile), 8);
        // A folder that does not exist leaves the panel where it was.
        QString error;
        QVERIFY(!panel()->showFolder(site(u"missing"_s), &error));
        QVERIFY(error.contains(u"missing"_s));
        QCOMPARE(panel()->currentFolder(), m_site);
        // An empty path counts as success, unlike a missing folder.
        QVERIFY(panel()->showFolder(QString()));
        // The trailing slash is accepted, and the picture tab counts the three PNGs.
        QVERIFY(panel()->showFolder(site(u"img/"_s)));
        QCOMPARE(panel()->pages()->tabText(1), u"Изображения (3)"_s);
    }

    // Other parts of the window reach the panel: a folder shown through the window, and the
    // quick view's toggle that makes a clicked file show there.
    void otherPartsReachThePanel()
    {
        // The window's own showFolder reaches the same panel and passes on its refusal of a
        // missing folder as false.
        QVERIFY(m_window->showFolder(site(u"img"_s)));
        QCOMPARE(panel()->currentFolder(), site(u"img"_s));
        QVERIFY(!m_window->showFolder(site(u"missing"_s)));
        QVERIFY(panel()->showFolder(m_site));

        // "Быстрые папки..." sits beside the drive selector; its list shows a folder here.
        QVERIFY(panel()->findChild<QToolButton *>(u"FastFoldersButton"_s));
        // The list file holds the img folder with a trailing slash, then a "-" line. The menu
        // built from it has four actions, the organise item first and the folder's item at index
        // 2, and triggering that item shows img without the slash.
        TestFiles::writeFile(m_dir.filePath(u"FastFolder.dat"_s), (site(u"img/"_s) + u"\r\n-\r\n"_s).toUtf8());
        QMenu menu;
        m_window->findChild<OrganisersFeature *>()->fillFastFoldersMenu(&menu);
        QCOMPARE(menu.actions().size(), 4);
        QCOMPARE(menu.actions().at(0)->text(), u"Организовать Быстрые папки..."_s);
        menu.actions().at(2)->trigger();
        QCOMPARE(panel()->currentFolder(), site(u"img"_s));
        QVERIFY(panel()->showFolder(m_site));

        auto *slotsFeature = m_window->findChild<SlotsFeature *>();
        QAction *toggle = m_window->commands()->action(u"QVFileView"_s);
        QVERIFY(toggle && toggle->isCheckable());
        select(u"about.html"_s);
        // Emits itemClicked for the current item directly instead of simulating a mouse, so the
        // click works while the panel is hidden.
        auto click = [this] {
            QListWidget *list = panel()->fileList();
            emit list->itemClicked(list->currentItem());
        };
        // With the file view toggle off, a click in the list leaves the quick view empty.
        click();
        QCOMPARE(slotsFeature->quickViewPage()->viewer()->text(), QString());
        QAction *info = m_window->commands()->action(u"QVInfo"_s);
        // QVInfo is disabled with no documents open, and checking the toggle alone enables it.
        QVERIFY(m_window->workspace()->CloseAllDocuments());
        QVERIFY(!info->isEnabled());
        toggle->setChecked(true);
        // With the file view on, the properties item serves the panel's file, document or not.
        QVERIFY(info->isEnabled());
        click();
        // The file holds "about\r\n" on disk; the viewer shows it with a bare LF.
        QCOMPARE(slotsFeature->quickViewPage()->viewer()->text(), u"about\n"_s);
        toggle->setChecked(false);
    }

    // The rename, move and delete items follow the open documents by full path.
    void operationsOfOpenFilesAreDisabled()
    {
        select(u"index.html"_s);
        QVERIFY(enabled(u"FPRename"_s));
        // Opening the file by its full path disables rename, move and delete for it, while copy
        // stays enabled.
        m_window->workspace()->OpenAndPreview(site(u"index.html"_s));
        for (const QString &name : {u"FPRename"_s, u"FPMove"_s, u"FPDelete"_s})
            QVERIFY2(!enabled(name), qPrintable(name));
        QVERIFY(enabled(u"FPCopy"_s));
        // Modified, it stays protected: its unsaved text must not lose its file.
        m_window->workspace()->currentEditor()->replaceSelection(u"x"_s);
        QVERIFY(!enabled(u"FPDelete"_s));
        // A file of the same name in another folder is another file.
        TestFiles::writeFile(m_dir.filePath(u"index.html"_s), "other");
        QVERIFY(panel()->showFolder(m_dir.path()));
        select(u"index.html"_s);
        QVERIFY(enabled(u"FPDelete"_s));
    }

    void renameAndTrashFromTheList()
    {
        // Points XDG_DATA_HOME into the test folder, so the XDG trash used by delete is created
        // there and not in the user's data folder.
        qputenv("XDG_DATA_HOME", m_dir.filePath(u"xdg"_s).toUtf8());
        TestFiles::writeFile(site(u"old.html"_s), "old");
        // old.html is written after init showed the folder, so the list must be reread before
        // select can find it.
        panel()->reread();
        select(u"old.html"_s);
        // The prompter's inputs queue answers the rename dialog, and its answers queue answers the
        // delete confirmation at 173.
        m_prompter.inputs.enqueue(u"new.html"_s);
        panel()->action(u"FPRename"_s)->trigger();
        QVERIFY(QFile::exists(site(u"new.html"_s)));
        QVERIFY(panel()->entries().contains(u"new.html"_s));
        QCOMPARE(m_window->statusPanel(4), u"Переименование закончено успешно!"_s);
        select(u"new.html"_s);
        m_prompter.answers.enqueue(Prompter::Yes);
        panel()->action(u"FPDelete"_s)->trigger();
        QVERIFY(!QFile::exists(site(u"new.html"_s)));
        QVERIFY(!panel()->entries().contains(u"new.html"_s));
        QCOMPARE(m_window->statusPanel(4), u"Файл удален в корзину!"_s);
    }

    void insertsGoToTheCurrentDocument()
    {
        m_window->workspace()->OpenAndPreview(site(u"about.html"_s));
        SourceEditor *editor = m_window->workspace()->currentEditor();
        // The selection covers the seven characters of "Главная", which become the link text; with
        // the editor emptied at 190 and nothing selected, the file name is used instead.
        editor->setText(u"Главная"_s);
        editor->setSelection(0, 7);
        select(u"index.html"_s);
        QVERIFY(enabled(u"FPInsertLink"_s));
        panel()->action(u"FPInsertLink"_s)->trigger();
        QCOMPARE(editor->text(), u"<a href=\"index.html\">Главная</a>"_s);
        editor->setText(QString());
        panel()->action(u"FPInsertLink"_s)->trigger();
        QCOMPARE(editor->text(), u"<a href=\"index.html\">index.html</a>"_s);
    }

    // Filter 8 lists all four files. In extended mode FPOpen is disabled even before anything is
    // selected, and FPOpenSelected is enabled once items are selected.
    void extendedModeOpensTheSelectedInListOrder()
    {
        panel()->setFilterIndex(8);
        panel()->setExtendedMode(true);
        QVERIFY(!enabled(u"FPOpen"_s));
        QListWidget *list = panel()->fileList();
        // Items are selected in the order style, about, notes, but they open in list order, so
        // entry 0 is about.html and entry 2 is style.css.
        for (const QString &name : {u"style.css"_s, u"about.html"_s, u"notes.txt"_s})
            list->findItems(name, Qt::MatchExactly).first()->setSelected(true);
        QVERIFY(enabled(u"FPOpenSelected"_s));
        panel()->action(u"FPOpenSelected"_s)->trigger();
        Workspace *ws = m_window->workspace();
        QCOMPARE(ws->count(), 3);
        QCOMPARE(QFileInfo(ws->entry(0)->FileName).fileName(), u"about.html"_s);
        QCOMPARE(QFileInfo(ws->entry(2)->FileName).fileName(), u"style.css"_s);
        // Opening the selection clears it afterwards.
        QVERIFY(list->selectedItems().isEmpty());
        panel()->setExtendedMode(false);
        QVERIFY(!panel()->action(u"FPOpenAll"_s)->isEnabled());
    }

    void rightClickSelectsTheEntryUnderTheMouse()
    {
        QListWidget *list = panel()->fileList();
        // Real mouse events need a visible list, so the side page and its first tab are shown and
        // QTRY_VERIFY waits for the list to appear.
        m_window->showSidePage(panel());
        panel()->setActivePage(0);
        QTRY_VERIFY(list->isVisible());
        select(u"about.html"_s);
        QListWidgetItem *index = list->findItems(u"index.html"_s, Qt::MatchExactly).first();
        // A right press on index.html's rectangle moves the selection from about.html to that
        // entry.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->visualItemRect(index).center());
        QCOMPARE(panel()->selectedFile(), site(u"index.html"_s));
        // Below the last entry nothing changes.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 2));
        QCOMPARE(panel()->selectedFile(), site(u"index.html"_s));
    }

    void picturesArriveAndInsert()
    {
        QVERIFY(panel()->showFolder(site(u"img"_s)));
        PicturePanel *pictures = panel()->picturePanel();
        panel()->setActivePage(1);
        // Thumbnails arrive asynchronously, so the count and the first pixmap are polled with
        // QTRY_COMPARE instead of being read at once.
        QTRY_COMPARE(pictures->model()->shownCount(), 3);
        QVERIFY(!pictures->model()->data(pictures->model()->index(0), Qt::DecorationRole).value<QPixmap>().isNull());
        m_window->workspace()->OpenAndPreview(site(u"about.html"_s));
        SourceEditor *editor = m_window->workspace()->currentEditor();
        editor->setText(QString());
        pictures->choose(1);
        // choose(1) followed by a double click on row 1 inserts pic1 into about.html. The source
        // path is relative to that document's folder, and the size is 301×200.
        emit pictures->view()->doubleClicked(pictures->model()->index(1));
        QCOMPARE(editor->text(), u"<img src=\"img/pic1.png\" width=\"301\" height=\"200\">"_s);
        // Three sizes: each set of thumbnails arrives fitted to the size.
        for (int size : {16, 256, 1024}) {
            pictures->setThumbnailSize(size);
            QTRY_COMPARE(pictures->model()->shownCount(), 3);
            const QPixmap shown = pictures->model()->data(pictures->model()->index(2), Qt::DecorationRole).value<QPixmap>();
            QCOMPARE(shown.width(), std::min(size, 302));
        }
        // setActivePage(1) above leaves 1 stored under Keys::FileBar.
        QCOMPARE(m_settings->value(Keys::FileBar), 1);
    }

    void findAWordAndOpenAHit()
    {
        feature()->findInFiles();
        FindInFilesDialog *dialog = feature()->findDialog();
        dialog->findChild<QComboBox *>(u"FindText"_s)->setEditText(u"needle"_s);
        dialog->findChild<QLineEdit *>(u"Folder"_s)->setText(m_site);
        // The spy is attached before startSearch so a searchFinished that comes quickly is still
        // counted, and the wait allows up to ten seconds.
        QSignalSpy done(dialog, &FindInFilesDialog::searchFinished);
        dialog->startSearch(false);
        QVERIFY(done.wait(10000));
        QTreeWidget *results = dialog->results();
        // Two files hold "needle", index.html and style.css. The first top-level item is
        // index.html, and its first child is the hit whose double click opens the file with the
        // word selected.
        QCOMPARE(results->topLevelItemCount(), 2);
        QTreeWidgetItem *hit = results->topLevelItem(0)->child(0);
        emit results->itemDoubleClicked(hit, 0);
        SourceEditor *editor = m_window->workspace()->currentEditor();
        QVERIFY(editor);
        QCOMPARE(QFileInfo(m_window->workspace()->CurrentEntry()->FileName).fileName(), u"index.html"_s);
        QCOMPARE(editor->selText(), u"needle"_s);
        dialog->close();
    }
};

QTEST_MAIN(TestFilePanelFeature)
#include "tst_filepanelfeature.moc"
