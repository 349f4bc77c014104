// Installs the features whose glue is present; each glue class registers its commands, pages and
// tool buttons with the main window in its constructor.
#include "MainWindow.h"

#if __has_include("PreviewFeature.h")
#include "PreviewFeature.h"
#endif
#if __has_include("SearchFeature.h")
#include "SearchFeature.h"
#endif
#if __has_include("EncodingFeature.h")
#include "EncodingFeature.h"
#endif
#if __has_include("StatisticsFeature.h")
#include "StatisticsFeature.h"
#endif
#if __has_include("SlotsFeature.h")
#include "SlotsFeature.h"
#endif
#if __has_include("BrowserToolsFeature.h")
#include "BrowserToolsFeature.h"
#endif
#if __has_include("PaletteFeature.h")
#include "PaletteFeature.h"
#endif
#if __has_include("TidyFeature.h")
#include "TidyFeature.h"
#endif
#if __has_include("QuickTagsFeature.h")
#include "QuickTagsFeature.h"
#endif
#if __has_include("ScriptBuildersFeature.h")
#include "ScriptBuildersFeature.h"
#endif
#if __has_include("PageBuildersFeature.h")
#include "PageBuildersFeature.h"
#endif
#if __has_include("BodyBuilderFeature.h")
#include "BodyBuilderFeature.h"
#endif
#if __has_include("ImageBuilderFeature.h")
#include "ImageBuilderFeature.h"
#endif

void MainWindow::installFeatures()
{
#if __has_include("PreviewFeature.h")
    m_features.push_back(std::make_unique<PreviewFeature>(*this));
#endif
#if __has_include("SearchFeature.h")
    m_features.push_back(std::make_unique<SearchFeature>(*this));
#endif
#if __has_include("EncodingFeature.h")
    m_features.push_back(std::make_unique<EncodingFeature>(*this));
#endif
#if __has_include("StatisticsFeature.h")
    m_features.push_back(std::make_unique<StatisticsFeature>(*this));
#endif
#if __has_include("SlotsFeature.h")
    m_features.push_back(std::make_unique<SlotsFeature>(*this));
#endif
#if __has_include("BrowserToolsFeature.h")
    m_features.push_back(std::make_unique<BrowserToolsFeature>(*this));
#endif
#if __has_include("PaletteFeature.h")
    m_features.push_back(std::make_unique<PaletteFeature>(*this));
#endif
#if __has_include("TidyFeature.h")
    m_features.push_back(std::make_unique<TidyFeature>(*this));
#endif
#if __has_include("QuickTagsFeature.h")
    m_features.push_back(std::make_unique<QuickTagsFeature>(*this));
#endif
#if __has_include("ScriptBuildersFeature.h")
    m_features.push_back(std::make_unique<ScriptBuildersFeature>(*this));
#endif
#if __has_include("PageBuildersFeature.h")
    m_features.push_back(std::make_unique<PageBuildersFeature>(*this));
#endif
#if __has_include("BodyBuilderFeature.h")
    m_features.push_back(std::make_unique<BodyBuilderFeature>(*this));
#endif
#if __has_include("ImageBuilderFeature.h")
    m_features.push_back(std::make_unique<ImageBuilderFeature>(*this));
#endif
}
