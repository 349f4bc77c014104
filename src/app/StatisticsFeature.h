#pragma once

#include "PageStatistics.h"
#include "Prompter.h"

#include <QObject>

#include <memory>

class FeatureHost;
class QMenu;
class Speller;
class StatisticsPage;
struct TEditorEntry;

// Glue of the analysis tools: the "Статистика" side page and its buttons, file statistics, the
// page statistics drop-down, code page detection, the line tool, the spelling check of the
// selection, and the release copy written after each save while the release is switched on.
class StatisticsFeature : public QObject
{
    Q_OBJECT

public:
    explicit StatisticsFeature(FeatureHost &host);
    ~StatisticsFeature() override;

    // The "Статистика" page, for showing it and for tests.
    StatisticsPage *page() const { return m_page; }
    // The drop-down of "Статистика по странице", for tests.
    QMenu *pageStatisticsMenu() const { return m_pageMenu; }

private:
    void buildCommands();
    void updateDocumentCommands();
    void showResult(const QString &text);
    void fileStatistics();
    void pageStatistics(PageStatistics::Item item);
    void detectCodePage();
    void lineTool();
    void spelling();
    void releaseSettings();
    void toggleRelease();
    void release(TEditorEntry *entry);

    FeatureHost &m_host;
    StatisticsPage *m_page = nullptr;
    QMenu *m_pageMenu = nullptr;
    std::unique_ptr<Speller> m_speller;
    // The shared open-file dialog of the header and footer choices: no filter, one file.
    FileDialogState m_openFileDialog;
};
