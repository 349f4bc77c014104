// The project manager over real files: creating, loading, saving, tasks, the tree's commands and
// their refusals, deleting; the new project dialog; the notebook window.
#include "ProjectManager.h"
#include "ProjectManagerPage.h"
#include "ScriptedPrompter.h"
#include "SourceEditor.h"
#include "TFormProject.h"
#include "TFormToDo.h"
#include "TestFiles.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Creates any missing parent folders before writing the file, with "x" as the default content.
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    TestFiles::writeFile(path, bytes);
}

// Returns the first node in forEach order whose text is exactly the one given, or nullptr; file
// nodes must be looked up by their full "name;path" text. forEach hands out const nodes, so the
// const is cast away for callers that change the node.
ProjectTree::Node *findNode(const ProjectManager &m, const QString &text)
{
    ProjectTree::Node *found = nullptr;
    m.tree()->tree().forEach([&](const ProjectTree::Node *n) {
        if (!found && n->text == text)
            found = const_cast<ProjectTree::Node *>(n);
    });
    return found;
}

} // namespace

class TestProjectManager : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests; init gives each test function its own projects and site folders inside
    // it.
    QTemporaryDir m_dir;
    QString m_projects;
    QString m_site;

    // A project request over the test's site folder with the single mask "*.*", so every file with
    // a dot is taken.
    ProjectManager::NewProject request(const QString &name)
    {
        ProjectManager::NewProject r;
        r.name = name;
        r.sourceFolder = m_site;
        r.masks = {QStringLiteral("*.*")};
        return r;
    }

private slots:
    // Runs before each test function, so every test starts from a fresh site of its own.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_projects = m_dir.filePath(QStringLiteral("proj-%1").arg(QTest::currentTestFunction()));
        m_site = m_dir.filePath(QStringLiteral("site-%1").arg(QTest::currentTestFunction()));
        // 30 pages spread over dir0 to dir4 by i % 5, six in each folder, plus index.html: 31
        // files in five folders.
        for (int i = 0; i < 30; ++i)
            touch(m_site + QStringLiteral("/dir%1/page%2.html").arg(i % 5).arg(i));
        touch(m_site + QStringLiteral("/index.html"));
        // Deleted projects go into the trash under m_dir/share, kept apart from the user's own.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("share")).toLocal8Bit());
        QDir().mkpath(m_dir.filePath(QStringLiteral("share")));
    }

    void createLoadAndRestart()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        // Reading the list first reads an empty folder, since nothing exists yet.
        manager.RefreshProjectList();
        QCOMPARE(manager.createProject(request(QStringLiteral("site"))), ProjectManager::CreateResult::Created);
        // A clean create asks no questions.
        QCOMPARE(prompter.questions.size(), 0);
        QCOMPARE(manager.names(), QStringList{"site"});
        QCOMPARE(manager.current(), QStringLiteral("site"));
        QVERIFY(manager.tasksEnabled());
        // Root, five folders, 31 files.
        QCOMPARE(manager.tree()->tree().count(), 37);
        QCOMPARE(manager.nodeCountText(), QStringLiteral("37 :: 0"));
        QCOMPARE(manager.completeText(), QStringLiteral("0%"));
        QVERIFY(manager.datesText().startsWith(QStringLiteral("Проект создан ")));
        QVERIFY(QFileInfo::exists(m_projects + QStringLiteral("/site/site.mpr")));
        // The new task file is one 32-bit count of zero tasks.
        QCOMPARE(TestFiles::readAll(m_projects + QStringLiteral("/site/site.tsk")), QByteArray(4, 0));

        // Tasks: one for a folder node takes the folder's path; four tasks, one done: 25%.
        const QString folder = m_site + QStringLiteral("/dir1");
        manager.addTask(findNode(manager, folder));
        QCOMPARE(manager.tasks()->tasks().last().subject, folder);
        const QString index = m_site + QStringLiteral("/index.html");
        manager.addTask(findNode(manager, QStringLiteral("index.html;") + index));
        QCOMPARE(manager.tasks()->tasks().last().subject, index);
        // Two tasks with no node, so four tasks in all.
        manager.addTask();
        manager.addTask();
        // Row 2 is marked done: one task of four gives 25%.
        QVERIFY(manager.tasks()->setData(manager.tasks()->index(2, TaskTableModel::Complete), Qt::Checked, Qt::CheckStateRole));
        // A note with a line break, which the second manager must read back unchanged.
        QVERIFY(manager.tasks()->setData(manager.tasks()->index(0, TaskTableModel::Notes), QStringLiteral("проверить\nссылки"), Qt::EditRole));
        QCOMPARE(manager.completeText(), QStringLiteral("25%"));

        // A new run of the program: nothing chosen until the name is picked.
        ScriptedPrompter prompter2;
        ProjectManager again(prompter2);
        again.setProjectsFolder(m_projects);
        again.RefreshProjectList();
        QVERIFY(again.current().isEmpty());
        QVERIFY(again.tree()->tree().isEmpty());
        // Nothing is saved by hand before this point, so tree and tasks must have been written as
        // they changed.
        again.choose(QStringLiteral("site"));
        QCOMPARE(again.tree()->tree().count(), 37);
        QCOMPARE(again.tasks()->tasks(), manager.tasks()->tasks());
        QCOMPARE(again.completeText(), QStringLiteral("25%"));
        QCOMPARE(prompter2.questions.size(), 0);
    }

    void createRefusals()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        TFormProject dialog(manager, prompter);
        // Empty name: the error of texts 5189/5190 and the dialog stays open.
        dialog.nameEdit()->setText(QStringLiteral("   "));
        // The name is only blanks, so create returns false and the dialog is not accepted.
        QVERIFY(!dialog.create());
        QCOMPARE(prompter.questions.last().caption, QStringLiteral("Новый проект"));
        QCOMPARE(prompter.questions.last().text, QStringLiteral("Введите название проекта."));
        QCOMPARE(prompter.questions.last().icon, Prompter::Icon::Error);
        // A name that leads out of the projects folder is refused, and neither a folder nor a
        // header appears in the parent folder.
        dialog.nameEdit()->setText(QStringLiteral("../escape"));
        QVERIFY(!dialog.create());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("escape"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("escape.ini"))));

        // Blanks around the name are trimmed: the project is created as "site".
        dialog.nameEdit()->setText(QStringLiteral(" site "));
        dialog.folderEdit()->setText(m_site);
        dialog.byTypeButton()->setChecked(true);
        // Choosing files by type gives this fixed list of masks in place of "*.*".
        QCOMPARE(dialog.request().masks, (QStringList{"*.*htm*", "*.css", "*.js", "*.vbs", "*.php*"}));
        QVERIFY(dialog.create());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(manager.current(), QStringLiteral("site"));

        TFormProject second(manager, prompter);
        second.nameEdit()->setText(QStringLiteral("site"));
        // A project of the same name exists, so the second dialog refuses and explains why.
        QVERIFY(!second.create());
        QCOMPARE(prompter.questions.last().text, QStringLiteral("Проект с таким названием уже существует."));
    }

    void treeCommands()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        QCOMPARE(manager.createProject(request(QStringLiteral("p"))), ProjectManager::CreateResult::Created);
        ProjectManagerPage page(manager);
        // The current document is given as an empty text.
        page.setCurrentDocument([] { return QString(); });

        // The menu's rules with nothing selected.
        page.treeView()->clearSelection();
        page.updateTreeMenu();
        // With nothing selected, opening and deleting are off, while both commands that add files
        // stay on.
        QVERIFY(!page.action("PMPrOpen")->isEnabled());
        QVERIFY(!page.action("PMPrDelFile")->isEnabled());
        QVERIFY(page.action("PMPrNewFile")->isEnabled());
        QVERIFY(page.action("PMPrNewNodeFile")->isEnabled());
        QVERIFY(!page.action("PMPrNewEditor")->isEnabled());

        // Opening: a folder node does nothing, a file node asks for its path.
        QSignalSpy opened(&page, &ProjectManagerPage::openRequested);
        const QString folder = m_site + QStringLiteral("/dir2");
        page.treeView()->setCurrentIndex(manager.tree()->indexOf(findNode(manager, folder)));
        // A folder node has no file to open, so no signal is sent.
        page.openSelected(ProjectManagerPage::InEditor);
        QCOMPARE(opened.size(), 0);
        const QString file = m_site + QStringLiteral("/dir2/page2.html");
        page.treeView()->setCurrentIndex(manager.tree()->indexOf(findNode(manager, QStringLiteral("page2.html;") + file)));
        page.openSelected(ProjectManagerPage::InBrowser);
        QCOMPARE(opened.size(), 1);
        // The signal carries the file's path, then the mode asked for.
        QCOMPARE(opened[0][0].toString(), file);
        QCOMPARE(opened[0][1].toInt(), int(ProjectManagerPage::InBrowser));
        page.updateTreeMenu();
        QVERIFY(page.action("PMPrOpen")->isEnabled());

        // Removing a node asks; No keeps it, Yes removes it with its subtree and never the files.
        const int before = manager.tree()->tree().count();
        prompter.answers.enqueue(Prompter::No);
        manager.removeNode(findNode(manager, folder));
        QCOMPARE(manager.tree()->tree().count(), before);
        prompter.answers.enqueue(Prompter::Yes);
        manager.removeNode(findNode(manager, folder));
        QCOMPARE(prompter.questions.last().text, QStringLiteral("Вы действительно хотите удалить файл ") + folder +
                                                     QStringLiteral(" из проекта!"));
        // Seven nodes go: the dir2 node and its six pages.
        QCOMPARE(manager.tree()->tree().count(), before - 7);
        // Only the node goes; the page stays on disk.
        QVERIFY(QFileInfo::exists(file));

        // Moving needs the drag toggle and refuses roots and a node's own subtree.
        ProjectTree::Node *sub = findNode(manager, m_site + QStringLiteral("/dir3"));
        ProjectTree::Node *other = findNode(manager, m_site + QStringLiteral("/dir4"));
        // Moving is refused while the drag toggle is off, even between two ordinary folders.
        QVERIFY(!manager.moveNode(sub, other));
        page.action("PMDragNodes")->setChecked(true);
        QVERIFY(!manager.moveNode(sub, sub->child(0)));
        // The top-level root cannot be moved.
        QVERIFY(!manager.moveNode(manager.tree()->tree().top()->child(0), other));
        QVERIFY(manager.moveNode(sub, other));
        // After a successful move the node's parent pointer names the new folder.
        QCOMPARE(sub->parent, other);

        // Adding files: names the project file cannot hold are named, the others kept; all saved.
        prompter.reset();
        // A null parent; new.html is kept and the name with a line break is refused.
        manager.addFiles({m_site + QStringLiteral("/new.html"), m_site + QStringLiteral("/two\nlines.html")}, nullptr);
        QCOMPARE(prompter.questions.size(), 1);
        QVERIFY(prompter.questions[0].text.contains(QStringLiteral("two\nlines")));
        // A second manager reads the files on disk, which shows the additions were saved at once.
        ProjectManager reread(prompter);
        reread.setProjectsFolder(m_projects);
        reread.choose(QStringLiteral("p"));
        QCOMPARE(reread.tree()->tree().count(), manager.tree()->tree().count());
        QVERIFY(findNode(reread, QStringLiteral("new.html;") + m_site + QStringLiteral("/new.html")));
    }

    void damagedFilesKeptAside()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        QCOMPARE(manager.createProject(request(QStringLiteral("p"))), ProjectManager::CreateResult::Created);
        const QString tasks = m_projects + QStringLiteral("/p/p.tsk");
        // Five bytes: a count of five tasks followed by a single field byte, which cannot be read.
        TestFiles::writeFile(tasks, QByteArray("\x05\x00\x00\x00\x0f", 5));
        prompter.reset();
        manager.choose(QStringLiteral("p"));
        QCOMPARE(prompter.questions.size(), 1);
        // The damaged file is kept beside the list under .damaged, byte for byte.
        QCOMPARE(TestFiles::readAll(tasks + QStringLiteral(".damaged")), QByteArray("\x05\x00\x00\x00\x0f", 5));
        // The tree was fine and is shown; the next save replaces the damaged list.
        QCOMPARE(manager.tree()->tree().count(), 37);
        // Adding a task saves the list, which replaces the damaged file with one task.
        manager.addTask();
        QCOMPARE(TaskFile::load(tasks)->size(), 1);
    }

    void tooLongTaskTextRefused()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        QCOMPARE(manager.createProject(request(QStringLiteral("p"))), ProjectManager::CreateResult::Created);
        manager.addTask();
        const QByteArray saved = TestFiles::readAll(m_projects + QStringLiteral("/p/p.tsk"));
        // 70000 letters are over the text limit; setData refuses.
        QVERIFY(!manager.tasks()->setData(manager.tasks()->index(0, TaskTableModel::Subject),
                                          QString(70000, u'a'), Qt::EditRole));
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(prompter.questions[0].icon, Prompter::Icon::Error);
        // The refused text is not kept, neither in the model nor on disk.
        QVERIFY(manager.tasks()->tasks().at(0).subject.isEmpty());
        QCOMPARE(TestFiles::readAll(m_projects + QStringLiteral("/p/p.tsk")), saved);
    }

    void deleteProject()
    {
        ScriptedPrompter prompter;
        ProjectManager manager(prompter);
        manager.setProjectsFolder(m_projects);
        QCOMPARE(manager.createProject(request(QStringLiteral("gone"))), ProjectManager::CreateResult::Created);
        QCOMPARE(manager.createProject(request(QStringLiteral("kept"))), ProjectManager::CreateResult::Created);
        manager.choose(QStringLiteral("gone"));
        touch(m_projects + QStringLiteral("/gone/mine.txt"));
        // No keeps the project and its header.
        prompter.answers.enqueue(Prompter::No);
        manager.deleteCurrentProject();
        QVERIFY(QFileInfo::exists(m_projects + QStringLiteral("/gone.ini")));
        prompter.answers.enqueue(Prompter::Yes);
        manager.deleteCurrentProject();
        // Yes removes the project folder, the file put there by hand with it, and the header.
        QCOMPARE(prompter.questions.last().text, QStringLiteral("Вы действительно хотите удалить проект gone"));
        QVERIFY(!QFileInfo::exists(m_projects + QStringLiteral("/gone")));
        QVERIFY(!QFileInfo::exists(m_projects + QStringLiteral("/gone.ini")));
        QCOMPARE(manager.names(), QStringList{"kept"});
        // The deleted project is no longer current, and the site's own files are not touched.
        QVERIFY(manager.current().isEmpty());
        QVERIFY(QFileInfo::exists(m_site + QStringLiteral("/index.html")));
    }

    void notebookOpensProjectList()
    {
        const QString notebook = m_projects + QStringLiteral("/p/ToDoList.txt");
        touch(notebook, "[+] \xF1\xE4\xE5\xEB\xE0\xED\xEE\r\n");
        ScriptedPrompter prompter;
        // The places are the notebook file, the project name and the program's own notes file,
        // which does not exist here.
        TFormToDo window({notebook, QStringLiteral("p"), m_dir.filePath(QStringLiteral("notes.txt"))}, prompter);
        // The file is read as Windows-1251 and its CR LF line ends become "\n".
        QCOMPARE(window.editor()->text(), QStringLiteral("[+] сделано\n"));
        QCOMPARE(window.statusText(1), notebook);
        QVERIFY(window.statusText(2).endsWith(QStringLiteral(" p")));
        QVERIFY(window.statusText(0).endsWith(QStringLiteral("лунный день")));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);

        window.dateEdit()->setDate(QDate(2026, 12, 11));
        window.insertLunarDay();
        // The lunar day for the date chosen is written at the start of the text.
        QVERIFY(window.editor()->text().startsWith(QStringLiteral("(3 л.д.)")));
        QCOMPARE(window.statusText(0), QStringLiteral("3 лунный день"));
        window.insertText(QStringLiteral(":\\"), 4163);
        window.saveProjectList();
        // Saving writes the text in Windows-1251 again, with CR LF for "\n".
        QCOMPARE(TestFiles::readAll(notebook), QByteArray("(3 \xEB.\xE4.):\\[+] \xF1\xE4\xE5\xEB\xE0\xED\xEE\r\n"));
        QVERIFY(window.statusText(2).endsWith(QStringLiteral(" p")));

        // The program's own notes are missing here: the error of texts 4 and 4166.
        window.openProgramNotes();
        QCOMPARE(prompter.questions.last().text, QStringLiteral("Не удалось открыть To Do лист редактора."));
    }

    void notebooksShareAFile()
    {
        const QString notebook = m_projects + QStringLiteral("/ToDoList.txt"); // no project chosen
        touch(notebook, "start\r\n");
        ScriptedPrompter prompter;
        const TFormToDo::Places places{notebook, QString(), QString()};
        // Two windows on one file, each loading it when it is built.
        TFormToDo first(places, prompter), second(places, prompter);
        first.editor()->replaceSelection(QStringLiteral("first "));
        second.editor()->replaceSelection(QStringLiteral("second "));
        // The second window saves first and nobody has written the file since it was loaded, so no
        // question.
        second.saveProjectList();
        QCOMPARE(TestFiles::readAll(notebook), QByteArray("second start\r\n"));
        QCOMPARE(prompter.questions.size(), 0);

        // The first window notices the other's write and asks; No leaves the file alone.
        prompter.answers.enqueue(Prompter::No);
        // The first window sees that the file changed after it was loaded and asks before writing.
        first.saveProjectList();
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(TestFiles::readAll(notebook), QByteArray("second start\r\n"));
        // After No the first window's text is still unsaved.
        QVERIFY(first.editor()->modified());

        // Closing with unsaved text asks; Cancel keeps the window.
        first.show();
        // Cancel on the question about unsaved text keeps the window open.
        prompter.answers.enqueue(Prompter::Cancel);
        QVERIFY(!first.close());
        QVERIFY(first.isVisible());
        prompter.answers.enqueue(Prompter::No);
        // The window lives on the stack, so deleting it on close is turned off before the close
        // that succeeds.
        first.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(first.close());
    }

    void notebookWithoutProjectFile()
    {
        ScriptedPrompter prompter;
        const QString notebook = m_projects + QStringLiteral("/none/ToDoList.txt");
        // The notebook's folder does not exist, so there is no file to load.
        TFormToDo window({notebook, QStringLiteral("none"), QString()}, prompter);
        QVERIFY(window.editor()->text().isEmpty());
        QVERIFY(window.statusText(1).isEmpty());
        // Saving behaves as "Сохранить To Do лист как...".
        const QString chosen = m_dir.filePath(QStringLiteral("elsewhere.txt"));
        // The save dialog of the prompter returns this path.
        prompter.saveChoices.enqueue(chosen);
        window.insertText(QStringLiteral("x"), 4163);
        window.saveProjectList();
        QCOMPARE(prompter.dialogsShown.size(), 1);
        QCOMPARE(prompter.dialogsShown[0].filters, QStringList{"To Do (*.txt)|*.txt"});
        QCOMPARE(TestFiles::readAll(chosen), QByteArray("x"));
        // The text goes to the path chosen, and the notebook path is not created.
        QVERIFY(!QFileInfo::exists(notebook));
    }
};

// The windows and views need a widget application, unlike the file tests.
QTEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
