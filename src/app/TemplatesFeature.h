#pragma once

#include <QObject>

#include <memory>

class FeatureHost;
class NewDocuments;

// Glue of the templates: "Новый файл по шаблону..." in the "Файл" menu and the new-file drop-down.
class TemplatesFeature : public QObject
{
    Q_OBJECT

public:
    explicit TemplatesFeature(FeatureHost &host);
    ~TemplatesFeature() override;

    void newFromTemplate();

private:
    FeatureHost &m_host;
    std::unique_ptr<NewDocuments> m_documents;
};
