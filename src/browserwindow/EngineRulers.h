#pragma once

#include "BrowserWindowOptions.h"

#include <QWidget>

class PreviewRuler;
class QAction;
class QFrame;
class QMenu;
class QToolButton;

// One side of the separate preview window around its engine: a corner box and a horizontal ruler
// above the page, a vertical ruler at its left. The corner box opens the side's menu: "Шкала"
// with the four units and "Метки на линейки". The rulers report nothing to the status bar.
class EngineRulers : public QWidget
{
    Q_OBJECT

public:
    EngineRulers(const QString &sideName, QWidget *page, QWidget *parent = nullptr);

    void setRulersVisible(bool on);
    bool rulersVisible() const;

    BrowserWindowOptions::Unit unit() const { return m_unit; }
    // Sets the unit on the corner and both rulers; the marks and hair lines go.
    void setUnit(BrowserWindowOptions::Unit unit);
    bool marksEnabled() const;
    // Switching marks off hides the hair lines and clears the marks.
    void setMarksEnabled(bool on);
    void clearMarks();

    PreviewRuler *horizontalRuler() const { return m_hRuler; }
    PreviewRuler *verticalRuler() const { return m_vRuler; }
    QToolButton *corner() const { return m_corner; }
    QMenu *menu() const { return m_menu; }

private:
    QWidget *m_page;
    QToolButton *m_corner;
    PreviewRuler *m_hRuler;
    PreviewRuler *m_vRuler;
    QMenu *m_menu;
    QAction *m_unitActions[4] = {};
    QAction *m_marks;
    // Hair lines across the page under the mouse's place on each ruler. A page drawn by another
    // program lies above them, so only the first engine's page shows them.
    QFrame *m_hairLines[2] = {};
    BrowserWindowOptions::Unit m_unit = BrowserWindowOptions::Pixels;
};
