#pragma once

#include <QObject>

class FeatureHost;

// Glue of the page builders: "Вставка таблицы...", "Вставка текста...", "Вставка списка...",
// "Вставка meta-тегов..." and "Вставка разделителя..." open their dialogs over the window; what the dialogs
// send goes into the current document or insert slot 3.
class PageBuildersFeature : public QObject
{
    Q_OBJECT

public:
    explicit PageBuildersFeature(FeatureHost &host);

    void metaTagsClick();
    void tableClick();
    void ruleClick();
    void listClick();
    void fontClick();

private:
    void insert(const QString &text);
    void toSlot3(const QString &text);

    FeatureHost &m_host;
};
