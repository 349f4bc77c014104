#pragma once

#include <QDialog>
#include <QString>

// "О программе Tessamark": the program's name, version and purpose and the versions of the
// libraries it runs on, so that a report of a fault can say exactly what was used.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // The window, ready for exec().
    explicit AboutDialog(QWidget *parent = nullptr);

    // The library lines of the window: Qt as built and as running, QScintilla, QtWebEngine and
    // its Chromium.
    static QString librariesText();
};
