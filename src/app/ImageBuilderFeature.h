#pragma once

#include "Prompter.h"

#include <QObject>
#include <QPointer>

class FeatureHost;
class TFormImage;

// Glue of the picture builders: the Insert menu's "Вставка картинки..." shows the long-lived Image
// builder window; the tag panel's rollover button opens "JavaScript - Переключающиеся картинки".
class ImageBuilderFeature : public QObject
{
    Q_OBJECT

public:
    explicit ImageBuilderFeature(FeatureHost &host);
    ~ImageBuilderFeature() override;

    void showImageBuilder();
    // Modal and made afresh for each use; it needs a document.
    void runRollover();

    TFormImage *imageBuilder() const;

private:
    void insert(const QString &text);
    void toSlot3(const QString &text);

    FeatureHost &m_host;
    // Both builders choose pictures through one dialog, which keeps its folder between uses.
    FileDialogState m_pictureDialog;
    QPointer<TFormImage> m_image;
};
