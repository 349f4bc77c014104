#include "RefreshTimer.h"

RefreshTimer::RefreshTimer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the refresh must never come before the delay.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RefreshTimer::fired);
}

void RefreshTimer::textChanged(bool autoRefresh, int readyState, int delayMs)
{
    constexpr int kComplete = 4;
    if (!autoRefresh || readyState != kComplete)
        return;
    m_timer.stop();
    m_timer.setInterval(std::max(0, delayMs));
    m_timer.start();
}

void RefreshTimer::disarm()
{
    m_timer.stop();
}
