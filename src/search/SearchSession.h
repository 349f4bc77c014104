#pragma once

#include "ReplaceDialogState.h"
#include "SearchEngine.h"

#include <functional>

class Prompter;
class SourceEditor;

// The search commands of the main window: "Искать...", "Заменить...", "Искать дальше" and the
// clean-up commands, with the two dialogs' states and `LastSearchKind`. The dialogs themselves are
// reached through runners, so the commands work the same behind real dialogs and in tests.
class SearchSession
{
public:
    // A runner shows a dialog over the given state and returns its outcome.
    using FindRunner = std::function<int(FindDialogState &)>;
    using ReplaceRunner = std::function<int(ReplaceDialogState &)>;

    SearchSession(Prompter &prompter, FindRunner findDialog, ReplaceRunner replaceDialog);

    SearchEngine &engine() { return m_engine; }
    FindDialogState &findState() { return m_find; }
    ReplaceDialogState &replaceState() { return m_replace; }
    LastSearchKind lastSearchKind() const { return m_last; }
    // "Искать дальше" is offered once a run has been made.
    bool searchAgainEnabled() const { return m_last != LastSearchKind::Nothing; }

    // The text a dialog opens with: the selection, unless it spans lines.
    static QString initialText(const SourceEditor &editor);

    // "Искать..."; editor is the current document's, or null when none is open.
    void find(SourceEditor *editor);
    // "Заменить...".
    void replace(SourceEditor *editor);
    // "Искать дальше": repeats the last kind of run without a dialog.
    void searchAgain(SourceEditor *editor);
    // A command of the "Примеры" submenu: the replace dialog opened with its expression.
    void cleanup(SourceEditor *editor, const QString &expression, const QString &replacement);

private:
    void runReplaceDialog(SourceEditor &editor, const QString &initial, const std::optional<QString> &replacement,
                          int options);

    SearchEngine m_engine;
    FindRunner m_findDialog;
    ReplaceRunner m_replaceDialog;
    FindDialogState m_find;
    ReplaceDialogState m_replace;
    LastSearchKind m_last = LastSearchKind::Nothing;
};
