#pragma once

#include "PaletteTree.h"

#include <QColor>
#include <QWidget>

#include <optional>

class ColorSlotBar;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The "Палитры" page of the side panel: the tree of named colour palettes, the sample of the
// colour in view and the nine colour slots. It only offers colours; the main window decides where
// they go.
class PalettePage : public QWidget
{
    Q_OBJECT

public:
    // The MIME format of a node dragged from the tree: the node's text in UTF-8. Only this tree
    // makes it, so a drag that carries it comes from here.
    static QString dragFormat();
    // The sample's label while it shows no colour.
    static QString noColorText();

    // Builds the tree from the palettes, collapsed, with no colour in the sample.
    explicit PalettePage(const QList<PaletteTree::Node> &palettes, QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    ColorSlotBar *colorSlots() const { return m_slots; }

    // The sample takes a colour and shows the label in a contrasting colour.
    void showSample(const QColor &color, const QString &label);
    // The sample takes the button face and reads "Не выбран цвет" in black.
    void clearSample();
    // The sample's colour; nullopt while it shows none.
    std::optional<QColor> sampleColor() const { return m_sampleColor; }
    QString sampleText() const;

    // Selects and focuses the node PaletteTree::find gives for the author's selection; the sample
    // stays as it is. False when no node matches.
    bool selectColor(const QString &selection);

    // The tree's context menu for the current node; the caller owns it.
    QMenu *createTreeMenu();

signals:
    // A colour node's text should go into the document in the given form.
    void insertRequested(PaletteTree::Insert kind, const QString &nodeText);

private:
    void fill(QTreeWidgetItem *parent, const QList<PaletteTree::Node> &nodes);
    void showNode(QTreeWidgetItem *item);

    QList<PaletteTree::Node> m_palettes;
    QTreeWidget *m_tree;
    QLabel *m_sample;
    ColorSlotBar *m_slots;
    std::optional<QColor> m_sampleColor;
    // Set while selectColor moves the tree, so the sample keeps the author's colour text.
    bool m_selecting = false;
};
