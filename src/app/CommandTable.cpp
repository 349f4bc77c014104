#include "CommandTable.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

CommandTable::CommandTable(QMenuBar *menuBar, QWidget *actionParent)
    : m_menuBar(menuBar), m_actionParent(actionParent)
{
}

QMenu *CommandTable::menu(const QString &path)
{
    if (QMenu *m = m_menus.value(path))
        return m;
    const int slash = path.lastIndexOf(u'/');
    QMenu *created = nullptr;
    if (slash < 0) {
        created = m_menuBar->addMenu(path);
    } else {
        created = menu(path.left(slash))->addMenu(path.mid(slash + 1));
    }
    created->setObjectName(path);
    m_menus.insert(path, created);
    return created;
}

QAction *CommandTable::add(const char *name, const char *caption, const QKeySequence &shortcut,
                           const QString &menu, std::function<void()> handler)
{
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
    action->setToolTip(QString(entry.caption).remove(u'&'));
    if (entry.handler)
        QObject::connect(action, &QAction::triggered, action, [handler = entry.handler] { handler(); });
    m_actionParent->addAction(action);
    if (!entry.menu.isEmpty() && !entry.hidden)
        menu(entry.menu)->addAction(action);
    m_entries << entry;
    m_actions.insert(entry.name, action);
    return action;
}
