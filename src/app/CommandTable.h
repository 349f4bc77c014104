#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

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
// all speak of a command by its object name (the constants of CommandIds.h).
//
// Looking up an id or a menu path the table does not hold is a fault of the program, not of the
// user: it is logged ("tessamark.commands") and kept in misses(); a strict table (the tests, or
// TESSAMARK_STRICT_COMMANDS in the environment) stops the program at once. Otherwise the caller
// gets an inert stand-in, never null, so a misspelt id costs one dead item rather than a crash.
class CommandTable
{
public:
    CommandTable(QMenuBar *menuBar, QWidget *actionParent);
    ~CommandTable();

    QAction *add(const CommandEntry &entry);
    // The common case: a configurable menu command without an icon.
    QAction *add(const char *name, const char *caption, const QKeySequence &shortcut, const QString &menu,
                 std::function<void()> handler);
    // The command with this id; an unknown id is a miss.
    QAction *action(const QString &name) const;
    // The command with this id when some feature registered it, else null: for the few places
    // that offer another feature's command only when that feature is there.
    QAction *find(const QString &name) const;
    // The menu at path; an unknown path is a miss. Menus come from add() and ensureMenu().
    QMenu *menu(const QString &path) const;
    // The menu at path, created with its parents when missing (top menus in order of creation).
    QMenu *ensureMenu(const QString &path);
    const QList<CommandEntry> &entries() const { return m_entries; }
    QList<QMenu *> menus() const { return m_menus.values(); }
    // Every menu path in order of creation.
    QStringList menuPaths() const { return m_menuOrder; }

    // The ids and paths asked for and not found ("command FSafe", "menu Фаил").
    QStringList misses() const { return m_misses; }
    void setStrict(bool strict) { m_strict = strict; }

private:
    void miss(const QString &what) const;

    QMenuBar *m_menuBar;
    QWidget *m_actionParent;
    QList<CommandEntry> m_entries;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QStringList m_menuOrder;
    bool m_strict = false;
    mutable QStringList m_misses;
    // The stand-ins handed out for misses: disabled, in no menu, owned here.
    QAction *m_inertAction = nullptr;
    QMenu *m_inertMenu = nullptr;
};
