/*
 * Keeps the manager's state (project names, the current project, its tree and task models, the
 * dates text) and carries out each command on it. choose and createProject fill the models from
 * the files ProjectFolder names. Each edit then goes through m_tree->change or the task model and
 * ends in SaveProject, which writes header, tree and tasks in that order. The page learns of
 * changes only through listChanged, stateChanged and nodeTouched, and failures and refusals reach
 * the user through m_prompter.
 */
#include "ProjectManager.h"

#include "AppStrings.h"
#include "FolderScan.h"
#include "IndentedTree.h"
#include "ProjectTexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>

ProjectManager::ProjectManager(Prompter &prompter, QObject *parent)
    : QObject(parent), m_prompter(prompter), m_tree(new ProjectTreeModel(this)), m_tasks(new TaskTableModel(this))
{
    // The file dialog lets several files be picked at once; addFiles takes them all.
    m_filesDialog.multiple = true;
    // Each committed task edit is written to disk right away.
    connect(m_tasks, &TaskTableModel::edited, this, [this] { SaveProject(); });
    connect(m_tasks, &TaskTableModel::refused, this,
            [this](const QString &reason) { m_prompter.error(AppStrings::errorCaption(), reason); });
    // The drop is finished before the tree changes under the view.
    connect(m_tree, &ProjectTreeModel::moveRequested, this, &ProjectManager::moveNode, Qt::QueuedConnection);
}

QStringList ProjectManager::typeMasks()
{
    // "*.*htm*" covers .htm, .html, .shtml and the like.
    return {QStringLiteral("*.*htm*"), QStringLiteral("*.css"), QStringLiteral("*.js"), QStringLiteral("*.vbs"),
            QStringLiteral("*.php*"),  QStringLiteral("*.asp"), QStringLiteral("*.txt")};
}

QString ProjectManager::nodeCountText() const
{
    // E.g. "12 :: 3": the tree's node count, then the task count.
    return QString::number(m_tree->tree().count()) + QStringLiteral(" :: ") + QString::number(m_tasks->tasks().size());
}

QString ProjectManager::completeText() const
{
    const QList<ProjectTask> &tasks = m_tasks->tasks();
    // An empty list gives 0% instead of dividing by zero.
    if (tasks.isEmpty())
        return QStringLiteral("0%");
    const auto done = std::count_if(tasks.begin(), tasks.end(), [](const ProjectTask &t) { return t.complete; });
    // nearbyint rounds halves to even in the default mode: 1 of 3 is 33%, 2 of 3 is 67%, 1 of 8
    // (12.5) is 12%.
    return QString::number(qint64(std::nearbyint(double(done) * 100 / double(tasks.size())))) + u'%';
}

void ProjectManager::clearProject()
{
    // Leaves m_current alone; each caller sets or clears it.
    m_tree->change([](ProjectTree &tree) { tree.clear(); });
    m_tasks->setTasks({});
    m_tasksEnabled = false;
}

void ProjectManager::RefreshProjectList()
{
    clearProject();
    m_current.clear();
    // listChanged refills the combo with nothing selected; stateChanged empties the status texts
    // and disables the commands.
    m_names = m_folder.projectNames();
    emit listChanged();
    emit stateChanged();
}

void ProjectManager::loadDates()
{
    ProjectFolder::Header header;
    // On a failed read the text stays as it was; choose clears it beforehand.
    if (m_folder.readHeader(m_current, &header))
        m_datesText = QStringLiteral("Проект создан ") + header.dateCreate + QStringLiteral(", Проект изменен ") +
                      header.dateModify;
}

void ProjectManager::keepDamaged(const QString &path, const QString &reason)
{
    QString copy = path + QStringLiteral(".damaged");
    // Picks the first free name: X.damaged, then X.damaged2, X.damaged3 and so on, as QFile::copy
    // does not overwrite.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged") + QString::number(n);
    const bool kept = QFile::copy(path, copy);
    m_prompter.error(AppStrings::errorCaption(),
                     QStringLiteral("Файл ") + path + QStringLiteral(" прочитан не полностью: ") + reason +
                         (kept ? QStringLiteral(".\rЕго прежнее содержимое сохранено в файле ") + copy
                               : QStringLiteral(".\rКопию файла сделать не удалось: при сохранении проекта "
                                                "непрочитанная часть будет потеряна")));
}

void ProjectManager::choose(const QString &name)
{
    // Clearing first means any early return leaves empty models.
    clearProject();
    m_current = name;
    m_datesText.clear();
    const QString treePath = m_folder.treePath(name);
    // With no tree file the name still becomes current, enabling save and delete, but the tasks
    // stay disabled.
    if (name.isEmpty() || !QFileInfo::exists(treePath)) {
        emit stateChanged();
        return;
    }
    loadDates();
    const IndentedTree::ReadResult read = IndentedTree::readFile(treePath);
    // Whatever part of the tree was read is shown; the damaged file is copied aside before the
    // next save replaces it.
    m_tree->change([&](ProjectTree &tree) { tree.fromNodes(read.nodes); });
    if (!read.ok())
        keepDamaged(treePath, read.error);
    QString error;
    const std::optional<QList<ProjectTask>> tasks = TaskFile::load(m_folder.tasksPath(name), &error);
    // On failure the task list stays empty from clearProject while tasks are still enabled, so the
    // next save writes an empty task file.
    if (tasks)
        m_tasks->setTasks(*tasks);
    else
        keepDamaged(m_folder.tasksPath(name), error);
    m_tasksEnabled = true;
    emit stateChanged();
}

bool ProjectManager::SaveProject()
{
    if (m_current.isEmpty())
        return false;
    QString error;
    // The header is stamped first and the dates text reloaded at once, even if a later write then
    // fails.
    bool ok = m_folder.touchHeader(m_current, QDateTime::currentDateTime(), &error);
    if (ok)
        loadDates();
    // Each && stops at the first failure, so error holds that step's reason.
    ok = ok && m_tree->tree().save(m_folder.treePath(m_current), &error);
    ok = ok && TaskFile::save(m_folder.tasksPath(m_current), m_tasks->tasks(), &error);
    if (!ok)
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Проект ") + m_current + QStringLiteral(" не сохранён: ") + error);
    emit stateChanged();
    return ok;
}

ProjectManager::CreateResult ProjectManager::createProject(const NewProject &request)
{
    const QString name = request.name.trimmed();
    // Checked before nameProblem, which also refuses empty names, so this case gets its own text.
    if (name.isEmpty()) {
        m_prompter.error(ProjectTexts::text(5189), ProjectTexts::text(5190));
        return CreateResult::EmptyName;
    }
    if (const QString problem = ProjectFolder::nameProblem(name); !problem.isEmpty()) {
        m_prompter.error(ProjectTexts::text(5189), problem);
        return CreateResult::BadName;
    }
    // A header marks an existing project; create refuses an existing folder on its own, and that
    // reaches the user as an I/O error.
    if (QFileInfo::exists(m_folder.headerPath(name))) {
        m_prompter.error(ProjectTexts::text(5189), ProjectTexts::text(5188));
        return CreateResult::Exists;
    }
    QString error;
    if (!m_folder.create(name, request.toDoList, QDateTime::currentDateTime(), &error)) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Ошибка ввода/вывода: ") + error);
        return CreateResult::Failed;
    }
    // RefreshProjectList clears m_current and announces the list with nothing chosen; the name is
    // set after it, and the second listChanged at the end lets the combo select it.
    RefreshProjectList();
    m_current = name;
    const QString source = request.sourceFolder.trimmed();
    if (!source.isEmpty()) {
        const FolderScan::Result scan = FolderScan::scan(source, request.masks);
        QStringList refused;
        m_tree->change([&](ProjectTree &tree) { refused = tree.addScan(request.sourceFolder, scan); });
        // Names the tree could not store and folders the scan could not read are reported in one
        // message.
        reportRefused(refused + scan.unreadable);
    }
    m_tasksEnabled = true;
    // Writes the tree and task files for the first time and loads the dates text.
    SaveProject();
    emit listChanged();
    return CreateResult::Created;
}

void ProjectManager::deleteCurrentProject()
{
    if (m_current.isEmpty())
        return;
    if (m_prompter.message(Prompter::Icon::Question, AppStrings::captionPrefix() + QStringLiteral("удаление проекта"),
                           QStringLiteral("Вы действительно хотите удалить проект ") + m_current,
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    QStringList failed;
    const bool removed = m_folder.remove(m_current, &failed);
    // Checked on its own: once the header is gone the project is no longer listed, even when part
    // of its folder was left behind.
    const bool headerGone = !QFileInfo::exists(m_folder.headerPath(m_current));
    if (!removed)
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Не удалось удалить:\r") + failed.join(u'\r'));
    // With the header still there the project stays chosen and loaded.
    if (!headerGone)
        return;
    m_datesText.clear();
    RefreshProjectList();
}

void ProjectManager::addTask(const ProjectTree::Node *forNode)
{
    if (m_current.isEmpty())
        return;
    ProjectTask task;
    if (forNode) {
        // Column 1 of the node text holds its path, column 0 its shown text.
        const QString path = ProjectTree::column(forNode->text, 1);
        task.subject = path.trimmed().isEmpty() ? ProjectTree::column(forNode->text, 0) : path;
    }
    m_tasks->append(task);
    SaveProject();
}

void ProjectManager::removeTask(int row)
{
    if (row < 0 || row >= m_tasks->rowCount())
        return;
    m_tasks->removeTask(row);
    SaveProject();
}

void ProjectManager::reportRefused(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // E.g. 25 names show the first 20, then "... и ещё 5".
    const int shown = 20;
    QString list = names.mid(0, shown).join(u'\r');
    if (names.size() > shown)
        list += QStringLiteral("\r... и ещё %1").arg(names.size() - shown);
    m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                       QStringLiteral("Эти файлы и каталоги не вошли в проект (имя не может быть записано в "
                                      "файл проекта или каталог не читается):\r") +
                           list,
                       Prompter::Ok);
}

ProjectTree::Node *ProjectManager::addFiles(const QStringList &paths, ProjectTree::Node *parent)
{
    QStringList refused;
    ProjectTree::Node *last = nullptr;
    m_tree->change([&](ProjectTree &tree) {
        for (const QString &path : paths) {
            // Each node's text is built from the file name and the full path; texts the tree file
            // cannot store are refused rather than added.
            const QString text = ProjectTree::fileNodeText(QFileInfo(path).fileName(), path);
            if (!ProjectTree::unstorableReason(text).isEmpty())
                refused.append(path);
            else
                last = tree.add(parent, text);
        }
    });
    reportRefused(refused);
    // Saved even when every file was refused.
    SaveProject();
    if (last)
        emit nodeTouched(last);
    return last;
}

void ProjectManager::chooseAndAddFiles(ProjectTree::Node *parent)
{
    const QStringList paths = m_prompter.openFiles(m_filesDialog);
    if (!paths.isEmpty())
        addFiles(paths, parent);
}

void ProjectManager::chooseAndAddFolder()
{
    QString folder = m_prompter.folder(QStringLiteral("Выберите каталог для добавления в проект"), m_filesDialog.folder);
    if (!folder.isEmpty())
        addFolder(folder);
}

void ProjectManager::addFolder(const QString &chosen)
{
    QString folder = chosen;
    // Trailing slashes are dropped, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    // Scanned with the program's seven type masks, not with masks from the new project dialog.
    const FolderScan::Result scan = FolderScan::scan(folder, typeMasks());
    QStringList refused;
    m_tree->change([&](ProjectTree &tree) { refused = tree.addScan(folder, scan); });
    reportRefused(refused + scan.unreadable);
    SaveProject();
}

void ProjectManager::removeNode(ProjectTree::Node *node)
{
    if (!node)
        return;
    if (m_prompter.message(Prompter::Icon::Question,
                           AppStrings::captionPrefix() + QStringLiteral("удаление файла из проекта"),
                           QStringLiteral("Вы действительно хотите удалить файл ") + ProjectTree::column(node->text, 0) +
                               QStringLiteral(" из проекта!"),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    // Only the tree node goes; the file it names stays on disk.
    m_tree->change([node](ProjectTree &tree) { tree.remove(node); });
    SaveProject();
}

bool ProjectManager::moveNode(ProjectTree::Node *node, ProjectTree::Node *target)
{
    // Refused while dragging is switched off on the model or when ProjectTree::canMove rejects the
    // pair.
    if (!m_tree->dragEnabled() || !ProjectTree::canMove(node, target))
        return false;
    m_tree->change([&](ProjectTree &tree) { tree.move(node, target); });
    SaveProject();
    emit nodeTouched(node);
    return true;
}
