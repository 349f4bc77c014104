#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class PageEngine;

// Notices a page whose script never ends. Such a page holds its renderer, so nothing else (another
// page, a reload, our own scripts) gets through until the renderer is stopped.
class HangWatch : public QObject
{
    Q_OBJECT

public:
    HangWatch(PageEngine *page, QObject *parent);

    // Asks the renderer for a sign of life. If it answers within the delay, alive() runs; otherwise
    // the renderer is stopped and stopped() runs once it has gone. Either runs later from the event
    // loop, never both; a newer watch replaces an older one.
    void watch(std::function<void()> alive, std::function<void()> stopped);
    // A sign of life from elsewhere (a page finished loading): a pending watch ends as answered.
    void pageAnswered();
    // The page's renderer has gone (the engine reports it); a stop in progress is complete.
    void rendererGone();
    // True from stopping a renderer until it has gone.
    bool isStopping() const { return m_stopping; }

    // How long a renderer may keep silent, in milliseconds.
    static constexpr int Delay = 1500;

private:
    void onTimeout();
    void answered(quint64 serial);

    PageEngine *m_page;
    QTimer m_timer;
    quint64 m_serial = 0;
    qint64 m_pid = 0;
    bool m_stopping = false;
    std::function<void()> m_alive;
    std::function<void()> m_stopped;
};
