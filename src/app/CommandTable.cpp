#include "CommandTable.h"

#include <QAction>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>

namespace {
Q_LOGGING_CATEGORY(lcCommands, "tessamark.commands")
}

CommandTable::CommandTable(QMenuBar *menuBar, QWidget *actionParent)
    : m_menuBar(menuBar),
      m_actionParent(actionParent),
      m_strict(qEnvironmentVariableIsSet("TESSAMARK_STRICT_COMMANDS")),
      m_inertAction(new QAction(actionParent)),
      m_inertMenu(new QMenu)
{
    m_inertAction->setEnabled(false);
    m_inertMenu->setEnabled(false);
}

CommandTable::~CommandTable()
{
    delete m_inertMenu;
}

void CommandTable::miss(const QString &what) const
{
    // Every miss is recorded, including the one that stops a strict table.
    m_misses << what;
    if (m_strict)
        qFatal("CommandTable: unknown %s", qPrintable(what));
    qCCritical(lcCommands) << "unknown" << what;
}

QAction *CommandTable::action(const QString &name) const
{
    if (QAction *a = m_actions.value(name))
        return a;
    miss(QStringLiteral("command ") + name);
    return m_inertAction;
}

QAction *CommandTable::find(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *CommandTable::menu(const QString &path) const
{
    if (QMenu *m = m_menus.value(path))
        return m;
    miss(QStringLiteral("menu ") + path);
    return m_inertMenu;
}

QMenu *CommandTable::ensureMenu(const QString &path)
{
    if (QMenu *m = m_menus.value(path))
        return m;
    // For "Действия/Стать на файле" the recursion ensures "Действия" on the menu bar and then adds
    // "Стать на файле" under it. A path without a slash goes straight onto the menu bar.
    const int slash = path.lastIndexOf(u'/');
    QMenu *created = nullptr;
    if (slash < 0) {
        created = m_menuBar->addMenu(path);
    } else {
        created = ensureMenu(path.left(slash))->addMenu(path.mid(slash + 1));
    }
    created->setObjectName(path);
    m_menus.insert(path, created);
    // A path is appended only after its parents, so m_menuOrder always lists a parent before its
    // children.
    m_menuOrder << path;
    return created;
}

QAction *CommandTable::add(const char *name, const char *caption, const QKeySequence &shortcut,
                           const QString &menu, std::function<void()> handler)
{
    // Ids are ASCII and read as Latin-1, while captions are Cyrillic and read as UTF-8.
    return add({QString::fromLatin1(name),
                QString::fromUtf8(caption),
                shortcut,
                true,
                menu,
                std::move(handler),
                {}});
}

QAction *CommandTable::add(const CommandEntry &entry)
{
    auto *action = new QAction(entry.caption, m_actionParent);
    action->setObjectName(entry.name);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(entry.checkable);
    if (!entry.icon.isEmpty())
        action->setIcon(QIcon::fromTheme(entry.icon));
    // The tooltip drops mnemonic ampersands: "&Файл" becomes "Файл".
    action->setToolTip(QString(entry.caption).remove(u'&'));
    if (entry.handler)
        QObject::connect(action, &QAction::triggered, action, [handler = entry.handler] { handler(); });
    m_actionParent->addAction(action);
    if (!entry.menu.isEmpty() && !entry.hidden)
        ensureMenu(entry.menu)->addAction(action);
    m_entries << entry;
    // A second add() under the same name replaces the hash entry, so later lookups return the
    // newer action, while both entries and both menu items remain.
    m_actions.insert(entry.name, action);
    return action;
}
