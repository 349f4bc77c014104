#pragma once

#include <QDialog>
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
