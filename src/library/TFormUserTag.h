#pragma once

#include "UserTagSet.h"

#include <QDialog>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Редактор пользовательских тегов": one set at a time, its buttons as rows. Nothing is written
// except by an explicit save; the set file chosen here becomes the current one only when the window
// closes with "Ok", so that "Отмена" leaves the bar and its codes with the same set.
class TFormUserTag : public QDialog
{
    Q_OBJECT

public:
    // tagFile is the current set; programFolder holds the UserTag folder.
    TFormUserTag(const QString &tagFile, const QString &programFolder, Prompter &prompter, QWidget *parent = nullptr);

    // The set file the window works on now.
    QString tagFile() const { return m_tagFile; }
    UserTagSet set() const { return m_set; }
    bool modified() const { return m_modified; }
    QTreeWidget *list() const { return m_list; }
    QLineEdit *field(int index) const { return m_fields[index]; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *addButton() const { return m_add; }

    // The window's operations, one per button.
    void loadFile(const QString &path);
    void browse();
    void newSet();
    bool save();
    void rename();
    void addRow();
    void removeRow();
    void editRow();
    void accept() override;

signals:
    // The help button: the help page of the given context number.
    void helpRequested(int context);

private:
    bool fieldsValid() const;
    void clearFields();
    void askToSave();
    void showSet();
    int selectedRow() const;

    QString m_programFolder;
    Prompter &m_prompter;
    QString m_tagFile;
    UserTagSet m_set;
    bool m_modified = false;
    bool m_replacing = false;
    QLineEdit *m_file = nullptr;
    QLabel *m_name = nullptr;
    QTreeWidget *m_list = nullptr;
    QLineEdit *m_fields[4] = {};
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
};
