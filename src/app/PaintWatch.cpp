/*
 * Installs an application-wide event filter to see paint events from any widget, and arms a
 * one-shot timer at patienceMs as the fallback; whichever comes first leads to finish.
 */
#include "PaintWatch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

PaintWatch::PaintWatch(QWidget *area, int patienceMs, std::function<void()> painted, QObject *parent)
    : QObject(parent), m_area(area), m_painted(std::move(painted))
{
    qApp->installEventFilter(this);
    QTimer::singleShot(patienceMs, this, &PaintWatch::finish);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_area && watched->isWidgetType() &&
        (watched == m_area || m_area->isAncestorOf(static_cast<QWidget *>(watched)))) {
        qApp->removeEventFilter(this);
        // After the paint, which the event starts.
        QMetaObject::invokeMethod(this, &PaintWatch::finish, Qt::QueuedConnection);
    }
    return false;
}

void PaintWatch::finish()
{
    // The first call sets m_done, so any later call returns at once and the callback runs only
    // once.
    if (std::exchange(m_done, true))
        return;
    qApp->removeEventFilter(this);
    deleteLater();
    m_painted();
}
