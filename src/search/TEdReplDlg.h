#pragma once

#include "ReplaceDialogState.h"
#include "TEdFindDlg.h"

// The replace dialog "Поиск и замена текста": the find dialog's controls plus the replacement with
// its history, "Диалог замены" and "Заменить все". Created once and kept, like the find dialog.
class TEdReplDlg : public TEdFindDlg
{
    Q_OBJECT

public:
    // The replace dialog, with its help at context 88; the program makes one and keeps it.
    explicit TEdReplDlg(const Context &context, QWidget *parent = nullptr);

    // The caller has opened the state (ReplaceDialogState::open); shows it modally and returns the
    // outcome: OK, cancelled or replace all.
    int execute(ReplaceDialogState &state);

protected:
    // "Заменить все" follows the same rule as "OK".
    void updateEnabling() override;

private:
    QComboBox *m_replace = nullptr;
    QCheckBox *m_confirm = nullptr;
    QPushButton *m_replaceAll = nullptr;
};
