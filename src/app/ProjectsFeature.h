#pragma once

#include <QObject>

class FeatureHost;
class ProjectManager;
class ProjectManagerPage;
class QAction;

// Glue of the projects: the "Менеджер проектов" page of the processing panel over the projects
// folder of the settings, the new project dialog, opening project files in the editor, the
// preview or the registered program, and the manager's help.
class ProjectsFeature : public QObject
{
    Q_OBJECT

public:
    explicit ProjectsFeature(FeatureHost &host);
    ~ProjectsFeature() override;

    ProjectManager &manager() const { return *m_manager; }
    ProjectManagerPage *page() const { return m_page; }

    // "Добавить файл в проект" of the document tabs' menu: enabled while a project is chosen; the
    // tab's file goes under the selected tree node.
    bool projectChosen() const;
    // The paths of every file node of the chosen project, in tree order.
    QStringList projectFiles() const;
    void addFileToProject(const QString &path);

    // The project name the manager shows (empty when none is chosen): the notebook opens on it.
    QString currentProject() const;

signals:
    // "Открыть текстовый To Do блокнот..." on the manager's tool strip.
    void toDoRequested();

private:
    void readProjectsFolder();
    void newProject();
    void open(const QString &path, int way);

    FeatureHost &m_host;
    ProjectManager *m_manager;
    ProjectManagerPage *m_page;
};
