#pragma once

#include <QObject>
#include <QTimer>

// The automatic refresh: fires once, a delay after the last change of text, and only for changes
// made while the page shown had finished loading.
class RefreshTimer : public QObject
{
    Q_OBJECT

public:
    explicit RefreshTimer(QObject *parent = nullptr);

    // A change of text: re-arms with the full delay when automatic refresh is on and the page is
    // complete (ready state 4); otherwise leaves the timer as it is.
    void textChanged(bool autoRefresh, int readyState, int delayMs);
    // Opening a document drops a pending refresh.
    void disarm();
    // Whether a refresh is pending, and after how long; for the tests of the automatic refresh.
    bool isArmed() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

signals:
    void fired();

private:
    QTimer m_timer;
};
