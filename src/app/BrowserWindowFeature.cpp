/*
 * Registers the command that opens the separate preview window, moves its menu item and adds its
 * tool button, and keeps at most one window alive: while one exists, openWindow() only brings it
 * forward. The window is built over a Context that carries the workspace, prompter, settings, a
 * stub page and a help callback. The command is disabled once the window is built, and the
 * window's closing signal enables it again. The destructor closes and deletes a window that is
 * still there before the main window goes.
 */
#include "BrowserWindowFeature.h"

#include "CommandTable.h"
#include "FeatureHost.h"
#include "HelpWindow.h"
#include "ProgramFolder.h"
#include "TEmbededFormBrowser.h"

#include <QAction>
#include <QMenu>

// Parented to the main window, so the feature is destroyed with it.
BrowserWindowFeature::BrowserWindowFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("BrowserWindowFeature"));
    CommandTable *commands = m_host.commands();
    m_command = commands->add({QStringLiteral("CMEmBrowser"), QStringLiteral("Открыть броузер Moonwick..."),
                               QKeySequence(Qt::Key_F7), true, QStringLiteral("Действия"), [this] { openWindow(); },
                               QStringLiteral("web-browser")});
    m_command->setToolTip(QStringLiteral("Открыть страницу в двух движках"));
    // In front of the commands that send pages between the editor and the preview.
    QMenu *menu = commands->menu(QStringLiteral("Действия"));
    // add() appends the item at the end of "Действия"; removing and inserting it moves it just
    // before CMToBrowser, and only when that item sits in this very menu.
    if (QAction *before = commands->action(QStringLiteral("CMToBrowser")); before && menu->actions().contains(before)) {
        menu->removeAction(m_command);
        menu->insertAction(before, m_command);
    }
    m_host.addToolButton(QStringLiteral("CMEmBrowser"));
}

BrowserWindowFeature::~BrowserWindowFeature()
{
    // Closing writes the window's settings; the main window is going away with it.
    if (m_window) {
        m_window->close();
        // m_window is a QPointer, so a window already destroyed elsewhere reads as null and is
        // skipped.
        delete m_window;
    }
}

void BrowserWindowFeature::openWindow()
{
    // The QPointer turns null once the window is destroyed, so a new window is built only after
    // the old one is gone.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    TEmbededFormBrowser::Context context;
    context.workspace = m_host.workspace();
    context.prompter = &m_host.prompter();
    context.settings = &m_host.settings();
    context.stubPage = ProgramFolder::file(QStringLiteral("Help/nohtml.html"));
    context.showHelp = [](int number, QWidget *over) {
        HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), number, over);
    };
    m_window = new TEmbededFormBrowser(context, m_host.window());
    m_command->setEnabled(false);
    // The feature is the context object, so the connection ends when either the window or the
    // feature is destroyed.
    connect(m_window, &TEmbededFormBrowser::closing, this, [this] { m_command->setEnabled(true); });
    m_window->open();
}
