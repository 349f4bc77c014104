#pragma once

#include "EntryOrganiser.h"
#include "Prompter.h"

// "Организовать справки пользователя": UserHelp.dat, "name :: help file" lines; a double click opens
// a file, "Интегрировать" adds the files offered by UserHelp/integrate.dat.
class TFormUserHelp : public EntryOrganiser
{
    Q_OBJECT

public:
    // programFolder holds the UserHelp folder.
    TFormUserHelp(const QString &path, const QString &programFolder, Prompter &prompter, Texts texts,
                  QWidget *parent = nullptr);
    void add() override;
    void integrate();

private:
    QString m_programFolder;
    FileDialogState m_dialog;
    QString m_lastName;
};
