#pragma once

#include "ProjectFolder.h"
#include "ProjectTreeModel.h"
#include "TaskTableModel.h"

#include "Prompter.h"

#include <QObject>

// The project manager's state and every operation on it, without widgets: the list of projects,
// the chosen one, its tree and tasks, and the three status texts. Every change to the tree or the
// tasks saves the project at once.
class ProjectManager : public QObject
{
    Q_OBJECT

public:
    ProjectManager(Prompter &prompter, QObject *parent = nullptr);

    ProjectFolder &folder() { return m_folder; }
    void setProjectsFolder(const QString &path) { m_folder.setPath(path); }

    QStringList names() const { return m_names; }
    // The project the commands act on: the name the drop-down list shows; empty when none.
    QString current() const { return m_current; }
    // Whether the task commands are enabled: a project was loaded or created.
    bool tasksEnabled() const { return m_tasksEnabled; }

    ProjectTreeModel *tree() const { return m_tree; }
    TaskTableModel *tasks() const { return m_tasks; }

    // The three panels of the manager's status bar.
    QString nodeCountText() const;
    QString completeText() const;
    QString datesText() const { return m_datesText; }

    // The dialog the files to add are chosen in (the program's document filters).
    FileDialogState &filesDialog() { return m_filesDialog; }

    // RefreshProjectList: clears everything and lists the projects again; none is chosen.
    void RefreshProjectList();
    // Picking a name in the drop-down list.
    void choose(const QString &name);
    // SaveProject; false (after telling the user) when a file could not be written.
    bool SaveProject();

    struct NewProject
    {
        QString name;
        bool toDoList = false;
        // The folder to scan as entered (not scanned when blank) and its masks.
        QString sourceFolder;
        QStringList masks;
    };
    enum class CreateResult { Created, EmptyName, BadName, Exists, Failed };
    // The new project dialog's "Создать": the refusals are shown here; the dialog stays open
    // unless the result is Created.
    CreateResult createProject(const NewProject &request);
    // "Удалить текущий проект", after the question.
    void deleteCurrentProject();

    // Tasks: a new one, its subject the node's path (or its text when it has none) when a node is
    // given; removal without a question.
    void addTask(const ProjectTree::Node *forNode = nullptr);
    void removeTask(int row);

    // Files as file nodes under parent (root level when null); refused names are reported.
    ProjectTree::Node *addFiles(const QStringList &paths, ProjectTree::Node *parent);
    // "Добавить новый файл в проект" (as a sub-node when parent is given): asks for the files.
    void chooseAndAddFiles(ProjectTree::Node *parent);
    // "Добавить новый каталог с файлами в проект": asks for the folder and scans it.
    void chooseAndAddFolder();
    void addFolder(const QString &folder);
    // "Удалить файл из проекта", after the question; the files on disk are never touched.
    void removeNode(ProjectTree::Node *node);
    // Moves a dragged node under a target; false when refused.
    bool moveNode(ProjectTree::Node *node, ProjectTree::Node *target);

    // The seven masks of the file types, in the dialog's order.
    static QStringList typeMasks();

signals:
    // The list of projects was read again.
    void listChanged();
    // The status texts or the task commands' state changed.
    void stateChanged();
    // A node was added or moved; the views may select it.
    void nodeTouched(ProjectTree::Node *node);

private:
    void clearProject();
    void loadDates();
    // A damaged file is copied aside before the next save can replace it; the user is told.
    void keepDamaged(const QString &path, const QString &reason);
    void reportRefused(const QStringList &names);

    Prompter &m_prompter;
    ProjectFolder m_folder;
    QStringList m_names;
    QString m_current;
    bool m_tasksEnabled = false;
    QString m_datesText;
    ProjectTreeModel *m_tree;
    TaskTableModel *m_tasks;
    FileDialogState m_filesDialog;
};
