#pragma once

#include <QColor>
#include <QList>
#include <QToolButton>

class Prompter;
class QMenu;

// The drop-down colour field of the builders: the standard palette of 40 colours under a
// full-width "По умолчанию" (black) and above "Еще больше цветов..." (the colour dialog). Fields that
// may hold no colour offer "Без цвета" in place of "По умолчанию".
class ColorSelector : public QToolButton
{
    Q_OBJECT

public:
    enum class TopEntry { Default, NoColor };
    ColorSelector(Prompter &prompter, QWidget *parent = nullptr, TopEntry top = TopEntry::Default);

    // The 40 colours, row by row (eight to a row).
    static const QList<QColor> &standardColors();

    // An invalid colour when "Без цвета" is chosen.
    QColor color() const { return m_color; }
    // Shows the colour (invalid: none) without announcing it.
    void setColor(const QColor &color);
    // The palette, for keyboard use and for tests; it opens from the button.
    QMenu *popup() const { return m_popup; }

signals:
    // A choice of the author's, even of the colour already shown.
    void colorChosen(const QColor &color);

private:
    void choose(const QColor &color);
    void chooseMore();
    void updateFace();

    Prompter &m_prompter;
    QMenu *m_popup;
    QColor m_color = Qt::black;
};
