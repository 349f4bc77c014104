#pragma once

#include "NamedEntry.h"

#include <QList>
#include <QString>

#include <functional>

class EntryListModel;
class Prompter;
struct FindDialogState;

// The author's named regular expressions kept in RegExp.dat, the drop-down they fill in the find
// and replace dialogs, and the ready-made clean-up commands of the "Примеры" submenu.
class RegExpLibrary
{
public:
    struct MenuItem
    {
        QString objectName;
        QString caption;
        QString hint;
        bool separator = false;
    };

    struct CleanupCommand
    {
        QString caption;
        QString expression;
        QString replacement;
    };

    // The list file beside the program.
    static QString filePath(const QString &programFolder);

    // The drop-down as it is rebuilt each time it opens: the organiser item, a separator, then one
    // item per template (a "-" name is a separator). A missing file is created empty.
    static QList<MenuItem> menuItems(const QString &path, const std::function<QString(int)> &texts);
    // Choosing a template: its expression goes into the search box with the expression option on.
    static void chooseTemplate(FindDialogState &state, const QString &expression);

    // "Добавить" of the organiser `TRegExp`: asks for the expression, then for its name, and appends
    // the entry as typed; cancelling or leaving either blank adds nothing.
    static bool addTemplate(EntryListModel &list, Prompter &prompter, const std::function<QString(int)> &texts);

    // The commands of the "Примеры" submenu.
    static const QList<CleanupCommand> &cleanupCommands();
};
