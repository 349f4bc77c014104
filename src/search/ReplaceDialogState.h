#pragma once

#include "FindDialogState.h"

#include <optional>

// What the replace dialog `TEdReplDlg` keeps between uses: the find dialog's state plus the
// replacement with its history, "Диалог замены" and the replace-all flag that "Искать дальше" follows.
struct ReplaceDialogState : FindDialogState
{
    QStringList replaceHistory;
    QString replaceText;
    bool confirm = false;
    bool replaceAll = false;

    // Opening: an empty search text leaves the box as it was; a given replacement is shown (an empty
    // one empties the box), none keeps what was typed last.
    void open(const QString &initialText, const std::optional<QString> &replacement, int newOptions);
    // "OK": one replacement per run from now on.
    void accept();
    // "Заменить все": every later run replaces all.
    void acceptReplaceAll();
};
