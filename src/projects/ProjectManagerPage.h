#pragma once

#include "ProjectTree.h"

#include <QWidget>

#include <functional>

class ProjectManager;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class QTreeView;

// The page "Менеджер проектов": the tool strip, the project's file tree with its context menu,
// the task list and the three-panel status bar, over a ProjectManager.
class ProjectManagerPage : public QWidget
{
    Q_OBJECT

public:
    // The four ways a project file is opened.
    enum OpenWay { InEditor = 1, InBrowser = 2, InQuickView = 3, InRegisteredProgram = 4 };

    ProjectManagerPage(ProjectManager &manager, QWidget *parent = nullptr);

    // The current document's file, empty when none is open; for "Добавить открытый файл
    // редактора в проект".
    void setCurrentDocument(std::function<QString()> currentFile) { m_currentFile = std::move(currentFile); }

    QTreeView *treeView() const { return m_tree; }
    QTableView *taskView() const { return m_tasks; }
    QComboBox *projectList() const { return m_projects; }
    QLabel *statusPanel(int index) const { return m_status[index]; }
    QAction *action(const QString &objectName) const;

    // The tree's context menu as it would open now, with its enabling rules applied.
    QMenu *treeMenu() const { return m_treeMenu; }
    void updateTreeMenu();

    // The path of the selected node, empty when none is selected or it has none.
    QString selectedPath() const;
    // Adds a file under the selected node ("Добавить файл в проект" of the tab menu).
    void addFileUnderSelection(const QString &path);
    // "Открыть выбранный файл" the given way; nothing without a selected node with a path.
    void openSelected(int way);

signals:
    void openRequested(const QString &path, int way);
    void newProjectRequested();
    void toDoRequested();
    void raiseLowerRequested();
    void helpRequested();

private:
    void buildTools(class QToolBar *left, QToolBar *right);
    void buildTreeMenu();
    void followState();
    void followList();
    void selectNode(ProjectTree::Node *node);
    ProjectTree::Node *selectedNode() const;

    ProjectManager &m_manager;
    std::function<QString()> m_currentFile;
    QComboBox *m_projects;
    QTreeView *m_tree;
    QTableView *m_tasks;
    QLabel *m_status[3];
    QMenu *m_treeMenu;
    QMenu *m_addTaskMenu;
    QList<QAction *> m_actions;
};
