#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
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
