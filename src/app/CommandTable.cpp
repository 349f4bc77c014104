#include "CommandTable.h"

#include <QAction>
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

QAction *CommandTable::add(const CommandSpec &spec)
{
    auto *action = new QAction(spec.caption, m_actionParent);
    action->setObjectName(spec.name);
    action->setShortcut(spec.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (spec.handler)
        QObject::connect(action, &QAction::triggered, action, [handler = spec.handler] { handler(); });
    m_actionParent->addAction(action);
    if (!spec.menu.isEmpty())
        menu(spec.menu)->addAction(action);
    m_specs << spec;
    m_actions.insert(spec.name, action);
    return action;
}
