// Installs every feature; each glue class registers its commands, pages and tool buttons with the
// main window in its constructor. The order is the order of their menu items and pages.
#include "MainWindow.h"

#include "BodyBuilderFeature.h"
#include "BrowserToolsFeature.h"
#include "BrowserWindowFeature.h"
#include "EncodingFeature.h"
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

void MainWindow::installFeatures()
{
    m_features.push_back(std::make_unique<PreviewFeature>(*this));
    m_features.push_back(std::make_unique<SearchFeature>(*this));
    m_features.push_back(std::make_unique<EncodingFeature>(*this));
    m_features.push_back(std::make_unique<StatisticsFeature>(*this));
    m_features.push_back(std::make_unique<SlotsFeature>(*this));
    m_features.push_back(std::make_unique<BrowserToolsFeature>(*this));
    m_features.push_back(std::make_unique<BrowserWindowFeature>(*this));
    m_features.push_back(std::make_unique<PaletteFeature>(*this));
    m_features.push_back(std::make_unique<InspectorFeature>(*this));
    m_features.push_back(std::make_unique<TidyFeature>(*this));
    {
        auto projects = std::make_unique<ProjectsFeature>(*this);
        auto todo = std::make_unique<ToDoFeature>(*this, [p = projects.get()] { return p->currentProject(); });
        QObject::connect(projects.get(), &ProjectsFeature::toDoRequested, todo.get(), &ToDoFeature::openNotebook);
        m_features.push_back(std::move(projects));
        m_features.push_back(std::move(todo));
    }
    m_features.push_back(std::make_unique<QuickTagsFeature>(*this));
    m_features.push_back(std::make_unique<ScriptBuildersFeature>(*this));
    m_features.push_back(std::make_unique<PageBuildersFeature>(*this));
    m_features.push_back(std::make_unique<BodyBuilderFeature>(*this));
    m_features.push_back(std::make_unique<ImageBuilderFeature>(*this));
    m_features.push_back(std::make_unique<ScriptLibraryFeature>(*this));
    m_features.push_back(std::make_unique<UserTagsFeature>(*this));
    m_features.push_back(std::make_unique<TemplatesFeature>(*this));
    m_features.push_back(std::make_unique<OrganisersFeature>(*this));
    m_features.push_back(std::make_unique<FilePanelFeature>(*this));
}
