#pragma once

#include "RecoveryStore.h"

#include <QDialog>

class Prompter;
class QListWidget;
class RecoveryKeeper;

// Offered at start-up when a copy of the program ended without closing its documents: the texts
// it left, each to be recovered, kept for later or discarded.
class RecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    RecoveryDialog(const QList<RecoveryStore::Record> &records, QWidget *parent = nullptr);

    enum Choice { Later, Recover, Discard };
    Choice choice() const { return m_choice; }
    // The records ticked in the list.
    QList<RecoveryStore::Record> chosen() const;

    // Shows the dialog when there is anything to recover and carries out the user's choice;
    // what is not recovered or discarded stays for the next start.
    static void offer(RecoveryKeeper &keeper, Prompter &prompter, QWidget *parent);

private:
    QList<RecoveryStore::Record> m_records;
    QListWidget *m_list;
    Choice m_choice = Later;
};
