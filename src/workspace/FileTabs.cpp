/*
 * Keeps the tab bar passive. Left and right presses on a tab become tabClicked with the Shift
 * state and are accepted before QTabBar sees them, so the bar never changes the current tab
 * itself; other presses and the wheel are ignored. Each tab's data holds its entry pointer stored
 * as an integer.
 */
#include "FileTabs.h"

#include "TEditorEntry.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QToolTip>

FileTabs::FileTabs(QWidget *parent) : QTabBar(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setUsesScrollButtons(true);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setSelectionBehaviorOnRemove(QTabBar::SelectLeftTab);
    setDocumentMode(true);
}

TEditorEntry *FileTabs::entryAt(int index) const
{
    // A tab whose data was never set converts to 0, so this returns null.
    return reinterpret_cast<TEditorEntry *>(tabData(index).value<quintptr>());
}

void FileTabs::setEntryAt(int index, TEditorEntry *entry)
{
    setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(entry)));
}

void FileTabs::mousePressEvent(QMouseEvent *event)
{
    const int index = tabAt(event->position().toPoint());
    if (index < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        event->ignore();
        return;
    }
    // The hovered index is updated on presses, moves and context-menu requests alike.
    m_hovered = index;
    emit tabClicked(index, event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void FileTabs::mouseMoveEvent(QMouseEvent *event)
{
    const int index = tabAt(event->position().toPoint());
    if (index >= 0) {
        m_hovered = index;
        if (TEditorEntry *entry = entryAt(index))
            QToolTip::showText(event->globalPosition().toPoint(), entry->FileName, this, tabRect(index));
    }
    QTabBar::mouseMoveEvent(event);
}

void FileTabs::wheelEvent(QWheelEvent *event)
{
    // Ignoring the wheel keeps it from switching tabs and passes it on to the parent.
    event->ignore();
}

void FileTabs::contextMenuEvent(QContextMenuEvent *event)
{
    const int index = tabAt(event->pos());
    if (index >= 0)
        m_hovered = index;
    // This is emitted even off a tab, with index -1.
    emit contextMenuAt(index, event->globalPos());
}
