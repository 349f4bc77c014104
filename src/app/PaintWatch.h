#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs a step once an area has been painted on screen, or after a while when it is not (a covered
// or minimised window may not paint for a long time); the step runs once, after the paint has
// reached the screen. Deletes itself then.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *area, int patienceMs, std::function<void()> painted, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    QPointer<QWidget> m_area;
    std::function<void()> m_painted;
    bool m_done = false;
};
