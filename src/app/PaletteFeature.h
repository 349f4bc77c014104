#pragma once

#include "Prompter.h"

#include <QColor>
#include <QHash>
#include <QObject>

class FeatureHost;
class PalettePage;
class QDropEvent;
class QMouseEvent;
class SourceEditor;

// Glue of the colour tools: "Вставка цвета...", the "Палитры" side page (palette tree, sample,
// colour slots and colour set files), "Определить цвет", the two coloured line marks, and the
// editor's part in them: Ctrl with the mouse over a selected colour shows it in the sample, and a
// node dragged from the tree drops into the text.
class PaletteFeature : public QObject
{
    Q_OBJECT

public:
    explicit PaletteFeature(FeatureHost &host);

    PalettePage *palettePage() const { return m_page; }

    // "Вставка цвета...": the colour dialog's choice as "#rrggbb".
    void insertColor();
    // "Определить цвет": the selected colour in the sample and, when the palettes name it, its node.
    void findSelectedColor();
    // The two line marks on the caret's line, on and off.
    void toggleMark(const QColor &background, const QColor &text);
    // "Сохранить текщий цветовой набор..." and "Загрузить цветовой набор...".
    void saveColorSet();
    void loadColorSet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void buildPage();
    void watchEditor(SourceEditor *editor);
    void replaceSelection(const QString &text);
    void takeSelectedColor(int slot);
    void showSelectionSample(SourceEditor *editor);
    bool acceptsDrag(SourceEditor *editor, const QDropEvent *event) const;
    void formatError();

    FeatureHost &m_host;
    PalettePage *m_page = nullptr;
    // Each editor's viewport, where the mouse and drags arrive, to its editor.
    QHash<QObject *, SourceEditor *> m_viewports;
    // The colour dialog opens on its last choice.
    QColor m_lastColor = Qt::white;
    // Where the colour set dialogs were last left.
    FileDialogState m_saveDialog;
    FileDialogState m_openDialog;
};
