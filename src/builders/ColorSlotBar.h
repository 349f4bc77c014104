#pragma once

#include "ColorSet.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QToolButton;

// The nine colour slots of the "Палитры" page (ColorSlot1 ... ColorSlot9) with their menu, and the
// buttons that save and load them as a colour set. A slot shows its colour as its face and
// "#RRGGBB" as its hint; an empty one shows the button face and no hint. What needs the document,
// the colour dialog or a file is asked of the owner through signals.
class ColorSlotBar : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSlotBar(QWidget *parent = nullptr);

    // Slots count from 1.
    QToolButton *slotButton(int slot) const;
    std::optional<QColor> slotColor(int slot) const;
    // What a slot inserts: its colour, or the current button face while it is empty.
    QColor effectiveColor(int slot) const;
    void setSlotColor(int slot, const QColor &color);
    void clearSlot(int slot);

    // Empty slots are nullopt, as a colour set file keeps them.
    ColorSet::Colors colors() const;
    // A loaded set: where it gives the button face, the slot takes today's button face as its
    // colour, hint included.
    void setColors(const ColorSet::Colors &colors);

    // Whether "Взять выделенный цвет из редактора" can run: a document with a selection.
    void setSelectionTest(std::function<bool()> test);
    // The palette sample's colour, nullopt while it shows none.
    void setSampleSource(std::function<std::optional<QColor>()> source);

    // A slot's context menu as it would open now; the caller owns it.
    QMenu *createSlotMenu(int slot);

signals:
    // "#rrggbb" of a clicked slot should replace the document's selection.
    void insertRequested(const QString &text);
    // The slot should take the document's selected colour, or the colour dialog's choice.
    void takeSelectionRequested(int slot);
    void dialogColorRequested(int slot);
    void saveRequested();
    void loadRequested();

private:
    void paintSlot(int slot);
    QColor buttonFace() const;

    QToolButton *m_buttons[ColorSet::kSlotCount] = {};
    ColorSet::Colors m_colors;
    std::function<bool()> m_selectionTest;
    std::function<std::optional<QColor>()> m_sampleSource;
};
