/*
 * Updates the find dialog's remembered state on opening, acceptance and scope changes, with one
 * history helper shared with the replace dialog's state.
 */
#include "FindDialogState.h"

void FindDialogState::open(const QString &initialText, int newOptions)
{
    addToHistory(history, initialText, false);
    searchText = initialText;
    options = newOptions;
    lastFound.clear();
}

void FindDialogState::accept()
{
    addToHistory(history, searchText, true);
    outcome = Ok;
}

void FindDialogState::setScope(SearchScope newScope)
{
    scope = newScope;
    if (scope == SearchScope::Selection)
        origin = SearchOrigin::WholeScope;
}

void FindDialogState::addToHistory(QStringList &history, const QString &text, bool atTop)
{
    // A text already in the history keeps its place, even when it is accepted again.
    if (history.contains(text))
        return;
    if (atTop)
        history.prepend(text);
    else
        history.append(text);
}
