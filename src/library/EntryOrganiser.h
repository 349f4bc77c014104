#pragma once

#include "EntryListModel.h"

#include <QDialog>

#include <functional>

class Prompter;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// What every organiser of a list file shares: the list of the file's lines and the buttons
// "Добавить", "Удалить", "Разделитель", "Вверх", "Вниз", "Ok", "Отмена". "Ok" writes the list back
// as the whole file; a file that cannot be written is reported and the window stays open with the
// user's edits. What "Добавить" asks for is each organiser's own.
class EntryOrganiser : public QDialog
{
    Q_OBJECT

public:
    using Texts = std::function<QString(int)>;

    QStringList lines() const { return m_model.lines(); }
    EntryListModel &model() { return m_model; }
    QListWidget *list() const { return m_list; }

    void accept() override;
    // "Добавить": the organiser's own question, then the line appended.
    virtual void add() = 0;

protected:
    EntryOrganiser(const QString &objectName, const QString &caption, EntryListFormat::Kind kind,
                   const QString &path, Prompter &prompter, Texts texts, QWidget *parent);

    // A label under the list, for the organisers that start their entries by a double click.
    void setNote(const QString &text);
    // What a double click on the list does with the values of the selected lines.
    void setOpenHandler(std::function<void(const QString &value)> handler);
    // A further button in the column, before "Ok".
    QPushButton *addButton(const QString &caption, const QString &objectName, std::function<void()> handler);
    // Shows the model after a change and gives the list the focus back.
    void showModel();

    Prompter &m_prompter;
    Texts m_texts;

private:
    void run(EntryListModel::Outcome (EntryListModel::*button)());
    void takeSelection();

    QString m_path;
    EntryListModel m_model;
    QListWidget *m_list = nullptr;
    QLabel *m_note = nullptr;
    QVBoxLayout *m_buttons = nullptr;
    int m_extraAt = 0;
};
