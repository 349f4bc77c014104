// Installs every feature; each glue class registers its commands, pages and tool buttons with the
// main window in its constructor. The order is the order of their menu items and pages.
#include "MainWindow.h"

#include "BodyBuilderFeature.h"
#include "BrowserToolsFeature.h"
#include "EncodingFeature.h"
#include "ImageBuilderFeature.h"
#include "PageBuildersFeature.h"
#include "PaletteFeature.h"
#include "PreviewFeature.h"
#include "QuickTagsFeature.h"
#include "ScriptBuildersFeature.h"
#include "SearchFeature.h"
#include "SlotsFeature.h"
#include "StatisticsFeature.h"
#include "TidyFeature.h"

void MainWindow::installFeatures()
{
    m_features.push_back(std::make_unique<PreviewFeature>(*this));
    m_features.push_back(std::make_unique<SearchFeature>(*this));
    m_features.push_back(std::make_unique<EncodingFeature>(*this));
    m_features.push_back(std::make_unique<StatisticsFeature>(*this));
    m_features.push_back(std::make_unique<SlotsFeature>(*this));
    m_features.push_back(std::make_unique<BrowserToolsFeature>(*this));
    m_features.push_back(std::make_unique<PaletteFeature>(*this));
    m_features.push_back(std::make_unique<TidyFeature>(*this));
    m_features.push_back(std::make_unique<QuickTagsFeature>(*this));
    m_features.push_back(std::make_unique<ScriptBuildersFeature>(*this));
    m_features.push_back(std::make_unique<PageBuildersFeature>(*this));
    m_features.push_back(std::make_unique<BodyBuilderFeature>(*this));
    m_features.push_back(std::make_unique<ImageBuilderFeature>(*this));
}
