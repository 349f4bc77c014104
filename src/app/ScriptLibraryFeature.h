#pragma once

#include <QObject>

class FeatureHost;
class ScriptsPage;

// Glue of the script library: the "Скрипты" page of the side panel and "Сохранить как скрипт..."
// in the "Файл" menu, the editor's menu and the side panel's row.
class ScriptLibraryFeature : public QObject
{
    Q_OBJECT

public:
    explicit ScriptLibraryFeature(FeatureHost &host);

    ScriptsPage *page() const { return m_page; }

private:
    void insertIntoDocument(const QString &text);

    FeatureHost &m_host;
    ScriptsPage *m_page;
};
