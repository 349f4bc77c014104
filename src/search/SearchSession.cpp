/*
 * Carries out the search menu commands. Each dialog command fills the stored dialog state with the
 * editor's single-line selection and shows the dialog through its runner. Unless the runner
 * returns Cancelled, the state goes to the engine and the kind of run is recorded. "Искать дальше"
 * then replays that kind against the same stored state, with no dialog. Because both states live
 * as long as the session, the text and options carry over from one command to the next.
 */
#include "SearchSession.h"

#include "SourceEditor.h"

SearchSession::SearchSession(Prompter &prompter, FindRunner findDialog, ReplaceRunner replaceDialog)
    : m_engine(prompter), m_findDialog(std::move(findDialog)), m_replaceDialog(std::move(replaceDialog))
{
}

QString SearchSession::initialText(const SourceEditor &editor)
{
    const QString selected = editor.selText();
    // A selection such as "a\nb", or one holding only "\r", opens the dialog empty; "foo" opens it
    // with "foo".
    return selected.contains(u'\n') || selected.contains(u'\r') ? QString() : selected;
}

void SearchSession::find(SourceEditor *editor)
{
    if (!editor)
        return;
    // The state's own options are passed back in, so the dialog reopens with the choices made last
    // time.
    m_find.open(initialText(*editor), m_find.options);
    if (m_findDialog(m_find) == FindDialogState::Cancelled)
        return;
    m_engine.findNext(*editor, m_find);
    // The kind is recorded after any accepted dialog, whether or not a match was found; a
    // cancelled dialog keeps the previous kind.
    m_last = LastSearchKind::Find;
}

void SearchSession::replace(SourceEditor *editor)
{
    if (editor)
        runReplaceDialog(*editor, initialText(*editor), std::nullopt, m_replace.options);
}

void SearchSession::cleanup(SourceEditor *editor, const QString &expression, const QString &replacement)
{
    // Keeps the stored options but forces expression mode on, and passes the replacement so the
    // dialog opens with both filled in; replace passes no replacement instead.
    if (editor)
        runReplaceDialog(*editor, expression, replacement, m_replace.options | SearchOptions::RegularExpression);
}

void SearchSession::runReplaceDialog(SourceEditor &editor, const QString &initial,
                                     const std::optional<QString> &replacement, int options)
{
    m_replace.open(initial, replacement, options);
    if (m_replaceDialog(m_replace) == FindDialogState::Cancelled)
        return;
    m_engine.replaceNext(editor, m_replace);
    m_last = LastSearchKind::Replace;
}

void SearchSession::searchAgain(SourceEditor *editor)
{
    if (!editor)
        return;
    // With no run made yet (Nothing), neither branch applies and the command does nothing.
    if (m_last == LastSearchKind::Find)
        m_engine.findNext(*editor, m_find);
    else if (m_last == LastSearchKind::Replace)
        m_engine.replaceNext(*editor, m_replace);
}
