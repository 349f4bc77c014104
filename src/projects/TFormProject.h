#pragma once

#include "ProjectManager.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Новый проект": the name, the shared notebook, the source folder and which of its files to take.
// "Создать" hands the request to the manager, which refuses an empty or existing name (the dialog
// then stays open).
class TFormProject : public QDialog
{
    Q_OBJECT

public:
    TFormProject(ProjectManager &manager, Prompter &prompter, QWidget *parent = nullptr);

    // What the dialog would ask for now.
    ProjectManager::NewProject request() const;

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *folderEdit() const { return m_folder; }
    QCheckBox *toDoBox() const { return m_toDo; }
    QRadioButton *byTypeButton() const { return m_byType; }
    QListWidget *typeList() const { return m_types; }

    // "Создать": true when the project was created and the dialog accepted.
    bool create();

private:
    ProjectManager &m_manager;
    Prompter &m_prompter;
    QLineEdit *m_name;
    QCheckBox *m_toDo;
    QLineEdit *m_folder;
    QRadioButton *m_all;
    QRadioButton *m_byType;
    QListWidget *m_types;
};
