#pragma once

#include "EntryListModel.h"

#include <QDialog>

#include <functional>

class Prompter;
class QListWidget;

// The organiser "Организовать регулярные выражения": RegExp.dat as a list the author extends,
// thins out, separates and reorders; "Ok" writes it back as the whole file.
class TRegExp : public QDialog
{
    Q_OBJECT

public:
    // Reads the list file at path into the window.
    TRegExp(const QString &path, Prompter &prompter, std::function<QString(int)> texts, QWidget *parent = nullptr);

    // The lines as they stand, for the window's callers and tests.
    QStringList lines() const { return m_model.lines(); }

    // "Ok": writes the list; a file that cannot be written is reported and the window stays open.
    void accept() override;

private:
    void add();
    // Runs a button of the model, with the error box when no line is selected.
    void run(EntryListModel::Outcome (EntryListModel::*button)());
    void showModel();
    void takeSelection();

    QString m_path;
    Prompter &m_prompter;
    std::function<QString(int)> m_texts;
    EntryListModel m_model;
    QListWidget *m_list = nullptr;
};
