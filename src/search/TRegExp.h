#pragma once

#include "EntryOrganiser.h"

// The organiser "Организовать регулярные выражения": RegExp.dat as a list the author extends,
// thins out, separates and reorders; "Ok" writes it back as the whole file.
class TRegExp : public EntryOrganiser
{
    Q_OBJECT

public:
    // Reads the list file at path into the window.
    TRegExp(const QString &path, Prompter &prompter, Texts texts, QWidget *parent = nullptr);

    // "Добавить": the expression, then its name.
    void add() override;
};
