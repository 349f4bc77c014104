#pragma once

#include <QTabBar>

struct TEditorEntry;

// The document tab strip. It never changes its selection by itself: clicks are reported and the
// workspace decides (a plain click selects, Shift+click moves the current tab to the clicked place).
class FileTabs : public QTabBar
{
    Q_OBJECT

public:
    explicit FileTabs(QWidget *parent = nullptr);

    TEditorEntry *entryAt(int index) const;
    void setEntryAt(int index, TEditorEntry *entry);
    // The tab last under the mouse, for the context menu's file commands; -1 when none.
    int hoveredIndex() const { return m_hovered; }

signals:
    void tabClicked(int index, bool shift);
    void contextMenuAt(int index, const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_hovered = -1;
};
