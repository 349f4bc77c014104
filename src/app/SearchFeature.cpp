/*
 * Wires find, replace and the regular-expression clean-ups into the main window. The two dialogs
 * are made once; the SearchSession reaches them through the lambdas given in the constructor and
 * does the searching itself. Every command runs through onEditor, which passes it the current
 * editor (possibly null) and then refreshes the enabled states. updateCommands also runs when the
 * Search menu opens and when the workspace reports a document change.
 */
#include "SearchFeature.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "HelpWindow.h"
#include "InterfaceLanguages.h"
#include "FeatureHost.h"
#include "ProgramFolder.h"
#include "RegExpLibrary.h"
#include "SearchTexts.h"
#include "TEdReplDlg.h"
#include "Workspace.h"

#include <QAction>
#include <QMenu>

namespace {

QString interfaceText(int number)
{
    // When the current interface language lacks the number, SearchTexts supplies the fallback
    // text.
    return InterfaceLanguages::instance().text(number, SearchTexts::fallback(number));
}

// Object names of the clean-up commands, in the order of RegExpLibrary::cleanupCommands().
constexpr const char *kCleanupNames[] = {"SExampleFont", "SExampleEmptyLines", "SExampleSpaces", "SExampleTags"};

} // namespace

// The session's lambdas read m_findDialog and m_replaceDialog only when called; the body sets both
// pointers before any command exists to call them.
SearchFeature::SearchFeature(FeatureHost &host)
    : m_host(host),
      m_session(
          host.prompter(), [this](FindDialogState &state) { return m_findDialog->execute(state); },
          [this](ReplaceDialogState &state) { return m_replaceDialog->execute(state); })
{
    // One context serves both dialogs: the regular-expression library file, the prompter, the text
    // lookup and a help opener that shows the help page for a context number.
    const TEdFindDlg::Context context{
        RegExpLibrary::filePath(ProgramFolder::path()), &host.prompter(), &interfaceText,
        [](int number, QWidget *parent) {
            HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), number, parent);
        }};
    m_findDialog = new TEdFindDlg(context, host.window());
    host.provideEditorFindDialog(m_findDialog);
    m_replaceDialog = new TEdReplDlg(context, host.window());
    m_session.engine().setInterfaceTexts(&interfaceText);

    CommandTable *commands = host.commands();
    QMenu *menu = commands->menu(Ids::Menu::Search);
    // The search commands head the menu, before whatever it already holds.
    QAction *before = menu->actions().value(0);
    auto add = [&](const char *name, const char *caption, const QKeySequence &key, const char *icon,
                   std::function<void(SourceEditor *)> command) {
        QAction *a = commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), key, true,
                                    QStringLiteral("Поиск"), [this, command] { onEditor(command); },
                                    QString::fromLatin1(icon)});
        // Inserting each action before the same first item keeps SFind, SFindNext and SReplace in
        // the order they are added.
        menu->insertAction(before, a);
    };
    add("SFind", "Искать...", QKeySequence(Qt::CTRL | Qt::Key_F), "edit-find",
        [this](SourceEditor *e) { m_session.find(e); });
    add("SFindNext", "Искать дальше", QKeySequence(Qt::Key_F3), "",
        [this](SourceEditor *e) { m_session.searchAgain(e); });
    add("SReplace", "Заменить...", QKeySequence(Qt::CTRL | Qt::Key_H), "edit-find-replace",
        [this](SourceEditor *e) { m_session.replace(e); });

    // The tool buttons carry captions of their own.
    auto button = [&](const char *name, const char *caption, const char *icon, const char *command) {
        // The button actions get no command of their own; triggering one triggers the menu command
        // below.
        QAction *a = commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), {}, false,
                                    QStringLiteral("Поиск"), {}, QString::fromLatin1(icon), false, true});
        QAction *target = commands->action(QString::fromLatin1(command));
        connect(a, &QAction::triggered, target, &QAction::trigger);
        // QAction::changed fires when the enabled state changes, so the button always mirrors its
        // command.
        connect(target, &QAction::changed, a, [a, target] { a->setEnabled(target->isEnabled()); });
        host.addToolButton(a->objectName());
    };
    button("SFindButton", "Поиск...", "edit-find", "SFind");
    button("SReplaceButton", "Замена...", "edit-find-replace", "SReplace");

    // The clean-ups have no menu item; their shortcuts can still be set.
    const QList<RegExpLibrary::CleanupCommand> &cleanups = RegExpLibrary::cleanupCommands();
    // Both lists bound the loop: with 4 names and 3 clean-ups, only 3 commands are made.
    for (qsizetype i = 0; i < qsizetype(std::size(kCleanupNames)) && i < cleanups.size(); ++i) {
        // The clean-up is copied into the lambda, so each command keeps its own expression and
        // replacement.
        const RegExpLibrary::CleanupCommand cleanup = cleanups.at(i);
        commands->add({QString::fromLatin1(kCleanupNames[i]), cleanup.caption, {}, true, QStringLiteral("Поиск/Примеры"),
                       [this, cleanup] {
                           onEditor([this, cleanup](SourceEditor *e) {
                               m_session.cleanup(e, cleanup.expression, cleanup.replacement);
                           });
                       },
                       {}, false, true});
    }

    connect(menu, &QMenu::aboutToShow, this, &SearchFeature::updateCommands);
    connect(host.workspace(), &Workspace::documentCommandsUpdate, this, &SearchFeature::updateCommands);
    updateCommands();
}

void SearchFeature::onEditor(const std::function<void(SourceEditor *)> &command)
{
    command(m_host.workspace()->currentEditor());
    // A command can change the session's state, for example after a first search, so the enabled
    // states are refreshed right away.
    updateCommands();
}

void SearchFeature::updateCommands()
{
    const bool document = m_host.workspace()->currentEditor() != nullptr;
    CommandTable *commands = m_host.commands();
    for (const char *name : {"SFind", "SReplace"})
        commands->action(QString::fromLatin1(name))->setEnabled(document);
    for (const char *name : kCleanupNames)
        commands->action(QString::fromLatin1(name))->setEnabled(document);
    // Find Next also needs the session to allow searching again, besides an open document.
    commands->action(Ids::SFindNext)->setEnabled(document && m_session.searchAgainEnabled());
}
