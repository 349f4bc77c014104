#include "HangWatch.h"

#include "PageEngine.h"

#include <QPointer>

#include <csignal>
#include <sys/types.h>

HangWatch::HangWatch(PageEngine *page, QObject *parent) : QObject(parent), m_page(page)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &HangWatch::onTimeout);
}

void HangWatch::watch(std::function<void()> alive, std::function<void()> stopped)
{
    m_alive = std::move(alive);
    m_stopped = std::move(stopped);
    const quint64 serial = ++m_serial;
    if (m_stopping)
        return; // the renderer is going anyway; stopped() follows
    m_pid = m_page->rendererPid();
    if (m_pid <= 0) {
        // No renderer to wait for: nothing can hold the page.
        m_timer.stop();
        QMetaObject::invokeMethod(this, [this, serial] { answered(serial); }, Qt::QueuedConnection);
        return;
    }
    m_timer.start();
    // Any answer at all shows the renderer still takes its turns; the value does not matter.
    QPointer<HangWatch> self(this);
    m_page->runScript(QStringLiteral("1"), false, [self, serial](const QVariant &) {
        if (self)
            self->answered(serial);
    });
}

void HangWatch::pageAnswered()
{
    if (m_timer.isActive())
        QMetaObject::invokeMethod(this, [this, serial = m_serial] { answered(serial); }, Qt::QueuedConnection);
}

void HangWatch::answered(quint64 serial)
{
    if (m_stopping || serial != m_serial)
        return;
    m_timer.stop();
    m_stopped = {};
    if (auto alive = std::exchange(m_alive, {}))
        alive();
}

void HangWatch::onTimeout()
{
    const qint64 pid = m_page->rendererPid();
    if (pid <= 0 || pid != m_pid) {
        // The page has moved to another renderer meanwhile: the silent one no longer holds it.
        answered(m_serial);
        return;
    }
    m_alive = {};
    // A renderer caught in a script answers nothing, not even the engine's own stop: only ending
    // its process frees the page. The engine starts a fresh one for the next page.
    m_stopping = true;
    ::kill(pid_t(pid), SIGKILL);
}

void HangWatch::rendererGone()
{
    if (!m_stopping)
        return;
    m_stopping = false;
    // The engine is still inside its own bookkeeping of the loss; the next page waits for it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto stopped = std::exchange(m_stopped, {}))
                stopped();
        },
        Qt::QueuedConnection);
}
