#pragma once

#include <QDialog>

class Prompter;
class QComboBox;
class QLineEdit;
class ScriptLibrary;

// "Переименовать скрипт": a script's new name and sub-category. "Ok" renames the file first and
// changes the tree only when that worked; a refused name keeps the window open.
class TFormScriptReName : public QDialog
{
    Q_OBJECT

public:
    TFormScriptReName(ScriptLibrary &library, Prompter &prompter, qsizetype node, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QComboBox *subCategoryField() const { return m_subCategory; }
    // The script's node after the rename.
    qsizetype resultNode() const { return m_result; }

    void accept() override;

private:
    ScriptLibrary &m_library;
    Prompter &m_prompter;
    qsizetype m_node;
    qsizetype m_result = -1;
    QLineEdit *m_name = nullptr;
    QComboBox *m_subCategory = nullptr;
};
