#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's help: a window of its own, beside the editor and not blocking it, that shows the
// HTML pages of the "Help" folder with back, forward, start page and contents buttons. Dialogs
// name the page they need by a context number; the table in HelpWindow.cpp turns it into a page
// and an anchor.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // A window over the contents page indexFile (the other pages are found beside it).
    explicit HelpWindow(const QString &indexFile, QWidget *parent = nullptr);

    // "Справка": the one help window of the program, created on first use as a window of parent,
    // showing the contents and brought to the front. Every later call reuses it, moving it to
    // the parent given then.
    static HelpWindow *showHelp(const QString &indexFile, QWidget *parent = nullptr);
    // A dialog's help button: the same window, at the page of context number. Pass the dialog as
    // parent, so that the help can be read while a modal dialog is open.
    static HelpWindow *showHelpContext(const QString &indexFile, int number, QWidget *parent = nullptr);

    // Shows the contents page.
    void showContents();
    // Shows the page of a context number; an unknown number shows the contents.
    void showContext(int number);
    // "page.html#anchor" of a context number relative to the help folder; empty when unknown.
    static QString contextTarget(int number);

    // The page on show, with its anchor: what the caption names and what tests check.
    QUrl currentUrl() const;
    // The page view itself, for callers that follow a link or read the page as the user would.
    QTextBrowser *browser() const { return m_browser; }

private:
    static HelpWindow *shared(const QString &indexFile, QWidget *parent);
    void bringToFront();
    void updateCaption();

    QUrl m_index;
    QTextBrowser *m_browser;
    QToolButton *m_back;
    QToolButton *m_forward;
    static QPointer<HelpWindow> s_shared;
};
