#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// One command of the main menu tree: the object name shortcuts are stored under, the caption,
// the default shortcut, whether the user may change it, the menu path ("Файл" or
// "Действия/Стать на файле") and what it does.
struct CommandEntry
{
    QString name;
    QString caption;
    QKeySequence shortcut;
    bool configurable = true;
    QString menu;
    std::function<void()> handler;
    // Name of the icon in the icon theme, for tool buttons; empty for menu-only commands.
    QString icon;
    bool checkable = false;
    // Hidden commands have no menu item; they are reached by their shortcut.
    bool hidden = false;
};

// Builds menus and actions from command entries, so that menus, tool buttons and stored shortcuts
// all speak of a command by its object name.
class CommandTable
{
public:
    CommandTable(QMenuBar *menuBar, QWidget *actionParent);

    QAction *add(const CommandEntry &entry);
    // The common case: a configurable menu command without an icon.
    QAction *add(const char *name, const char *caption, const QKeySequence &shortcut, const QString &menu,
                 std::function<void()> handler);
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // The menu at path, created on first use (top menus in order of first use).
    QMenu *menu(const QString &path);
    const QList<CommandEntry> &entries() const { return m_entries; }
    QList<QMenu *> menus() const { return m_menus.values(); }

private:
    QMenuBar *m_menuBar;
    QWidget *m_actionParent;
    QList<CommandEntry> m_entries;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
};
