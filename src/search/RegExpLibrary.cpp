/*
 * Supplies the regular-expression templates: their file's path, the drop-down items read from that
 * file, putting a chosen one into the find state, adding one through two prompts, and a fixed list
 * of clean-up commands.
 */
#include "RegExpLibrary.h"

#include "EntryListFormat.h"
#include "EntryListModel.h"
#include "FindDialogState.h"
#include "Prompter.h"

#include <QDir>

QString RegExpLibrary::filePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("RegExp.dat"));
}

QList<RegExpLibrary::MenuItem> RegExpLibrary::menuItems(const QString &path,
                                                        const std::function<QString(int)> &texts)
{
    const QString organise = texts(4304) + QStringLiteral("...");
    // Only the organiser item has an object name, and it uses one text as both caption and hint; a
    // separator follows it.
    QList<MenuItem> items{{QStringLiteral("OrganizeRegExp"), organise, organise, false}, {{}, {}, {}, true}};
    for (const NamedEntry &entry : EntryListFormat::readNamedFile(path))
        items << MenuItem{{}, entry.name, entry.value, entry.isSeparator()};
    return items;
}

void RegExpLibrary::chooseTemplate(FindDialogState &state, const QString &expression)
{
    state.searchText = expression;
    // Only the expression bit is set; the other option bits stay as they were.
    state.options |= SearchOptions::RegularExpression;
}

bool RegExpLibrary::addTemplate(EntryListModel &list, Prompter &prompter, const std::function<QString(int)> &texts)
{
    const auto expression = prompter.input(texts(4350), texts(4351), QString());
    // Cancelling gives no value and a whitespace-only answer counts as blank; a kept answer is
    // stored untrimmed.
    if (!expression || expression->trimmed().isEmpty())
        return false;
    const auto name = prompter.input(texts(4350), texts(4352), QString());
    if (!name || name->trimmed().isEmpty())
        return false;
    list.appendNamed(*name, *expression);
    return true;
}

const QList<RegExpLibrary::CleanupCommand> &RegExpLibrary::cleanupCommands()
{
    // Built once, on the first call. The patterns use the author's dialect, so "\" \"{2,}" is a
    // run of two or more spaces, and an empty replacement deletes each match.
    static const QList<CleanupCommand> commands{
        {QStringLiteral("Удалить <Font ... >..."), QStringLiteral("<(F|f)(O|o)(N|n)(T|t)([^>]*>)"), QString()},
        {QStringLiteral("Удалить пустые строки..."), QStringLiteral("\\n{2,}"), QStringLiteral("\\n")},
        {QStringLiteral("Удалить пробелы..."), QStringLiteral("\" \"{2,}"), QStringLiteral(" ")},
        {QStringLiteral("Удалить все теги..."), QStringLiteral("<([^>]*>)"), QString()},
    };
    return commands;
}
