#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Works a modal dialog once it shows; whatever the steps leave open is cancelled. A dialog that
// never shows leaves its test to fail, not to hang.
inline void whenShown(QDialog *dialog, std::function<void()> steps, int tries = 500)
{
    QTimer::singleShot(tries == 500 ? 0 : 10, dialog, [dialog, steps, tries] {
        if (!dialog->isVisible()) {
            if (tries > 0)
                whenShown(dialog, steps, tries - 1);
            return;
        }
        steps();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Works the next modal dialog once it shows (the command that opens it may do so later, after a
// page has answered), then cancels whatever the steps left open. Nothing shown within tries
// times 10 ms: the steps never run, and the test fails on what they would have done.
inline void whenModal(std::function<void(QDialog *)> steps, int tries = 2000)
{
    QTimer::singleShot(10, qApp, [steps, tries] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (tries > 0)
                whenModal(steps, tries - 1);
            return;
        }
        steps(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Triggers a command that opens a modal dialog of type Dialog and works the dialog once it is
// up; whatever the steps leave open is cancelled. Fails the test when no such dialog showed.
template <typename Dialog>
void withModal(QAction *command, std::function<void(Dialog *)> steps)
{
    bool seen = false;
    // Dies with this call: a command that shows no dialog leaves nothing to fire later.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            seen = true;
            steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    timer.start(0);
    QVERIFY(command);
    command->trigger();
    QVERIFY(seen);
}

// Clicks the button captioned text in the next modal dialog that shows, and sets *shown then.
inline void clickInNextModal(const QString &text, bool *shown, int tries = 500)
{
    QTimer::singleShot(20, [text, shown, tries] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                clickInNextModal(text, shown, tries - 1);
            return;
        }
        *shown = true;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == text)
                button->click();
    });
}

// The dialog's push button captioned text, or null.
inline QPushButton *buttonCaptioned(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A dialog's widget by object name; a missing one is named in the log, as the null it gives
// fails the test at its first use.
template <typename W>
W *childNamed(QObject *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}
