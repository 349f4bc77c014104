/*
 * Extends the find dialog's state handling with the replacement text, its history and the
 * replace-all flag.
 */
#include "ReplaceDialogState.h"

void ReplaceDialogState::open(const QString &initialText, const std::optional<QString> &replacement,
                              int newOptions)
{
    if (!initialText.isEmpty()) {
        addToHistory(history, initialText, false);
        searchText = initialText;
    }
    if (replacement) {
        // An empty replacement still empties the box but is not added to the history.
        if (!replacement->isEmpty())
            addToHistory(replaceHistory, *replacement, false);
        replaceText = *replacement;
    }
    options = newOptions;
    lastFound.clear();
}

void ReplaceDialogState::accept()
{
    FindDialogState::accept();
    addToHistory(replaceHistory, replaceText, true);
    // outcome stays Ok from the base accept; acceptReplaceAll overrides it with ReplaceAll.
    replaceAll = false;
}

void ReplaceDialogState::acceptReplaceAll()
{
    FindDialogState::accept();
    addToHistory(replaceHistory, replaceText, true);
    outcome = ReplaceAll;
    replaceAll = true;
}
