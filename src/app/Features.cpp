// Installs every feature; each glue class registers its commands, pages and tool buttons with the
// main window in its constructor. The order is the order of their menu items and pages.
#include "MainWindow.h"

#include "BodyBuilderFeature.h"
#include "BrowserToolsFeature.h"
#include "BrowserWindowFeature.h"
#include "EncodingFeature.h"
#include "FilePanel.h"
#include "FilePanelFeature.h"
#include "ImageBuilderFeature.h"
#include "InspectorFeature.h"
#include "OrganisersFeature.h"
#include "PageBuildersFeature.h"
#include "PaletteFeature.h"
#include "PreviewFeature.h"
#include "ProjectsFeature.h"
#include "QuickTagsFeature.h"
#include "ScriptBuildersFeature.h"
#include "ScriptLibraryFeature.h"
#include "SearchFeature.h"
#include "SlotsFeature.h"
#include "StatisticsFeature.h"
#include "TemplatesFeature.h"
#include "TidyFeature.h"
#include "ToDoFeature.h"
#include "UserTagsFeature.h"

#include <QToolButton>

void MainWindow::installFeatures()
{
    // Features that work together are wired here, by the one place that builds them all.
    auto add = [this](auto feature) {
        // The raw pointer is taken before the move, because after std::move the unique_ptr passed
        // in is empty and get() would give null.
        auto *raw = feature.get();
        m_features.push_back(std::move(feature));
        return raw;
    };
    add(std::make_unique<PreviewFeature>(*this));
    add(std::make_unique<SearchFeature>(*this));
    add(std::make_unique<EncodingFeature>(*this));
    add(std::make_unique<StatisticsFeature>(*this));
    SlotsFeature *slotsFeature = add(std::make_unique<SlotsFeature>(*this));
    add(std::make_unique<BrowserToolsFeature>(*this));
    add(std::make_unique<BrowserWindowFeature>(*this));
    add(std::make_unique<PaletteFeature>(*this));
    add(std::make_unique<InspectorFeature>(*this));
    add(std::make_unique<TidyFeature>(*this));
    ProjectsFeature *projects = add(std::make_unique<ProjectsFeature>(*this));
    // The notebook asks for the current project through this lambda each time it needs one, so it
    // sees whichever project is current then, not the one at construction.
    ToDoFeature *todo = add(std::make_unique<ToDoFeature>(*this, [projects] { return projects->currentProject(); }));
    QObject::connect(projects, &ProjectsFeature::toDoRequested, todo, &ToDoFeature::openNotebook);
    add(std::make_unique<QuickTagsFeature>(*this));
    add(std::make_unique<ScriptBuildersFeature>(*this));
    add(std::make_unique<PageBuildersFeature>(*this));
    add(std::make_unique<BodyBuilderFeature>(*this));
    add(std::make_unique<ImageBuilderFeature>(*this));
    add(std::make_unique<ScriptLibraryFeature>(*this));
    add(std::make_unique<UserTagsFeature>(*this));
    add(std::make_unique<TemplatesFeature>(*this));
    OrganisersFeature *organisers = add(std::make_unique<OrganisersFeature>(*this));
    FilePanelFeature *filePanel = add(std::make_unique<FilePanelFeature>(*this));
    // The fast folders button made by the organisers goes into the file panel's folder row; the
    // file panel itself knows nothing of the organisers.
    filePanel->panel()->addFolderButton(organisers->createFastFoldersButton());
    // The slots feature reads the file panel's selected file lazily, at the moment it needs it.
    slotsFeature->setFileViewSelection([filePanel] { return filePanel->panel()->selectedFile(); });
    filePanel->setProjectFiles([projects] { return projects->projectFiles(); });
    // The file panel asks the slots feature whether the quick view is switched on, and loads files
    // through the window's showInQuickView, which goes to whichever feature provided the quick
    // view.
    filePanel->setQuickView([slotsFeature] { return slotsFeature->fileViewOn(); },
                            [this](const QString &path) { showInQuickView(path); });
}
