#pragma once

#include "EntryOrganiser.h"

// "Организовать быстрые папки": FastFolder.dat, full paths of folders with a trailing separator.
class TFastFolder : public EntryOrganiser
{
    Q_OBJECT

public:
    TFastFolder(const QString &path, Prompter &prompter, Texts texts, QWidget *parent = nullptr);
    void add() override;

    // A chosen folder as the list keeps it: with its trailing separator.
    static QString folderLine(const QString &folder);
};
