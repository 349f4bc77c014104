#pragma once

#include "EntryOrganiser.h"

// "Организовать избранное": Favorites.dat, full paths of documents.
class TFavorit : public EntryOrganiser
{
    Q_OBJECT

public:
    // chooseDocuments asks with the program's document open dialog.
    TFavorit(const QString &path, Prompter &prompter, Texts texts, std::function<QStringList()> chooseDocuments,
             QWidget *parent = nullptr);
    void add() override;

private:
    std::function<QStringList()> m_choose;
};
