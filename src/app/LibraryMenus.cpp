/*
 * Moves a command's menu item to sit right after another command's item in one named menu, and
 * reads numbered texts of the current interface language.
 */
#include "LibraryMenus.h"

#include "CommandTable.h"
#include "InterfaceLanguages.h"

#include <QAction>
#include <QMenu>

void LibraryMenus::placeAfter(CommandTable *commands, const QString &menu, const QString &name, const QString &after)
{
    QMenu *m = commands->menu(menu);
    QAction *item = commands->action(name);
    QAction *anchor = commands->action(after);
    if (!m || !item || !anchor)
        return;
    const QList<QAction *> actions = m->actions();
    const qsizetype at = actions.indexOf(anchor);
    if (at < 0)
        return;
    m->removeAction(item);
    // actions was taken before the removal; if item already sat right after anchor, the slot after
    // that is used, so [A, X, B] with anchor A keeps X before B. value() past the end gives null,
    // and insertAction with null appends.
    m->insertAction(actions.value(at + 1) == item ? actions.value(at + 2) : actions.value(at + 1), item);
}

QString LibraryMenus::text(int number)
{
    return InterfaceLanguages::instance().text(number);
}
