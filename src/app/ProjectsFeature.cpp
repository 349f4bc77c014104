/*
 * Wires a ProjectManager and its page into the host window. The constructor inserts the page into
 * the processing panel and gives it a callback for the current document's file. It routes the
 * page's requests to the dialog, the opener, the panel toggle and the help. It also rereads the
 * projects folder when settings are applied or the folder setting changes, and adds a project
 * entry to the document tabs' menu. The query methods pass straight through to the manager.
 */
#include "ProjectsFeature.h"

#include "ProjectTree.h"
#include "ProjectTreeModel.h"

#include "FeatureHost.h"
#include "HelpWindow.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "ProjectManager.h"
#include "ProjectManagerPage.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "ShellOpen.h"
#include "TEditorEntry.h"
#include "TFormProject.h"
#include "WebView.h"
#include "Workspace.h"

#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

namespace {

constexpr int kHelpContext = 90;

} // namespace

ProjectsFeature::ProjectsFeature(FeatureHost &host)
    : QObject(host.window()), m_host(host), m_manager(new ProjectManager(host.prompter(), this))
{
    setObjectName(QStringLiteral("ProjectsFeature"));
    m_page = new ProjectManagerPage(*m_manager);
    PanelPages::insertPage(m_host.processingPages(), m_page, QStringLiteral("Менеджер проектов"), {});
    // The page calls this when it needs the current file, so it always gets the document current
    // at that moment; it gets an empty string when no document is open.
    m_page->setCurrentDocument([this] {
        const TEditorEntry *entry = m_host.workspace()->CurrentEntry();
        return entry ? entry->FileName : QString();
    });
    // The files added to a project are chosen among the documents the program opens.
    m_manager->filesDialog().filters = m_host.workspace()->openDialog().filters;

    connect(m_page, &ProjectManagerPage::newProjectRequested, this, &ProjectsFeature::newProject);
    connect(m_page, &ProjectManagerPage::openRequested, this, &ProjectsFeature::open);
    connect(m_page, &ProjectManagerPage::toDoRequested, this, &ProjectsFeature::toDoRequested);
    connect(m_page, &ProjectManagerPage::raiseLowerRequested, this, [this] { m_host.raiseLowerProcessingPanel(); });
    connect(m_page, &ProjectManagerPage::helpRequested, this, [this] {
        HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), kHelpContext, m_host.window());
    });
    // Applying settings always rereads the folder, unlike the options change below.
    connect(&m_host.events(), &HostEvents::settingsApplied, this, &ProjectsFeature::readProjectsFolder);
    connect(&m_host.events(), &HostEvents::optionsChanged, this, [this] {
        // Only a new folder makes the list read again: the chosen project stays otherwise.
        if (m_manager->folder().path() != m_host.settings().value(Keys::ProjectPath))
            readProjectsFolder();
    });
    // The enabled state is fixed when the tab menu is built; the tab's path is captured by value
    // for the later click.
    m_host.addTabMenuItems([this](QMenu *menu, const QString &path) {
        QAction *add = menu->addAction(QStringLiteral("Добавить файл в проект"), this,
                                       [this, path] { addFileToProject(path); });
        add->setEnabled(projectChosen());
    });
    readProjectsFolder();
}

QStringList ProjectsFeature::projectFiles() const
{
    QStringList files;
    // Nodes whose text has an empty column 1 add nothing, so only nodes that carry a path are
    // listed.
    m_manager->tree()->tree().forEach([&files](const ProjectTree::Node *node) {
        const QString path = ProjectTree::column(node->text, 1);
        if (!path.isEmpty())
            files << path;
    });
    return files;
}

ProjectsFeature::~ProjectsFeature() = default;

void ProjectsFeature::readProjectsFolder()
{
    // The folder must be set before the refresh, or the list would be read from the old folder.
    m_manager->setProjectsFolder(m_host.settings().value(Keys::ProjectPath));
    m_manager->RefreshProjectList();
}

bool ProjectsFeature::projectChosen() const
{
    return !m_manager->current().isEmpty();
}

void ProjectsFeature::addFileToProject(const QString &path)
{
    m_page->addFileUnderSelection(path);
}

QString ProjectsFeature::currentProject() const
{
    return m_manager->current();
}

void ProjectsFeature::newProject()
{
    // Runs modally on the stack; the dialog works on the manager directly.
    TFormProject dialog(*m_manager, m_host.prompter(), m_host.window());
    dialog.exec();
}

void ProjectsFeature::open(const QString &path, int way)
{
    // The way values come from ProjectManagerPage; any other value does nothing.
    switch (way) {
    case ProjectManagerPage::InEditor:
        m_host.workspace()->OpenAndPreview(path);
        // The file panel follows to the file's folder; a folder gone since is no error here.
        m_host.showFolder(QFileInfo(path).absolutePath());
        break;
    case ProjectManagerPage::InQuickView:
        m_host.showInQuickView(path);
        break;
    case ProjectManagerPage::InBrowser:
        m_host.WebBrowser()->navigate(path);
        break;
    case ProjectManagerPage::InRegisteredProgram:
        // The registered program is started with the file's folder and the file's path; errors go
        // through the host's prompter.
        ShellOpen::ShellOpenFile(QFileInfo(path).path(), path, {}, m_host.prompter());
        break;
    default:
        break;
    }
}
