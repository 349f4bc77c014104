/*
 * Registers the F6 command that opens the to-do notebook and keeps it enabled only while a
 * document is current. Each use builds a new notebook window from the chosen project's notebook
 * path and the program's notes file.
 */
#include "ToDoFeature.h"

#include "CommandTable.h"
#include "FeatureHost.h"
#include "ProgramFolder.h"
#include "ProjectFolder.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "TFormToDo.h"
#include "Workspace.h"

#include <QAction>

ToDoFeature::ToDoFeature(FeatureHost &host, std::function<QString()> currentProject)
    : QObject(host.window()), m_host(host), m_currentProject(std::move(currentProject))
{
    setObjectName(QStringLiteral("ToDoFeature"));
    QAction *open = host.commands()->add({QStringLiteral("CMToDo"),
                                          QStringLiteral("Открыть To Do блокнот..."),
                                          QKeySequence(Qt::Key_F6),
                                          true,
                                          QStringLiteral("Действия"),
                                          [this] { openNotebook(); },
                                          QStringLiteral("view-pim-tasks")});
    Workspace *workspace = host.workspace();
    // The command is enabled only while there is a current entry. The direct call right after
    // connecting sets the start state before any update signal comes.
    auto follow = [open, workspace] { open->setEnabled(workspace->CurrentEntry() != nullptr); };
    connect(workspace, &Workspace::documentCommandsUpdate, this, follow);
    follow();
}

TFormToDo *ToDoFeature::openNotebook()
{
    // Without a callback the project name is empty.
    const QString project = m_currentProject ? m_currentProject() : QString();
    const ProjectFolder folder(m_host.settings().value(Keys::ProjectPath));
    TFormToDo::Places places;
    places.projectName = project;
    places.projectNotebook = folder.notebookPath(project);
    // On this system names differ by case: the notes live in "Help", as every help file does.
    places.programNotes = ProgramFolder::file(QStringLiteral("Help/notes.txt"));
    // The window is parented to the main window, so Qt deletes it along with that window. Nothing
    // here keeps it, so each call adds a further window.
    auto *window = new TFormToDo(places, m_host.prompter(), m_host.window());
    window->show();
    return window;
}
