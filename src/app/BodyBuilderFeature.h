#pragma once

#include <QObject>

class FeatureHost;

// Glue of the page skeleton builder: "Подготовка страницы..." opens it over the window; what it
// sends goes into the current document or insert slot 3, and its undo button undoes there.
class BodyBuilderFeature : public QObject
{
    Q_OBJECT

public:
    explicit BodyBuilderFeature(FeatureHost &host);

    void bodyClick();

private:
    void insert(const QString &text);
    void toSlot3(const QString &text);
    void undo();

    FeatureHost &m_host;
};
