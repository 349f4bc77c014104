#pragma once

#include "EntryOrganiser.h"
#include "Prompter.h"

// "Организовать утилиты": Utilites.dat, "name :: program" lines; a double click starts a program.
class TUtilite : public EntryOrganiser
{
    Q_OBJECT

public:
    TUtilite(const QString &path, Prompter &prompter, Texts texts, QWidget *parent = nullptr);
    void add() override;

private:
    FileDialogState m_dialog;
    // The name entered last in this window, offered again.
    QString m_lastName;
};
