#pragma once

#include <QDialog>

class HighlighterSet;
class Prompter;
class QComboBox;
class QLineEdit;
class ScriptLibrary;
class SourceEditor;

// "Добавление/Корректировка скрипта": a new script (name, sub-category and text) or the text of
// one in the library. Saving keeps the window open in edit mode; the text can also be sent to the
// document, the clipboard or slot 3 from here.
class TFormScripter : public QDialog
{
    Q_OBJECT

public:
    TFormScripter(ScriptLibrary &library, Prompter &prompter, HighlighterSet *highlighters, QWidget *parent = nullptr);

    void startNew(const QString &text);
    void startEdit(const QString &name, const QString &subCategory, const QString &text);

    bool newMode() const { return m_newMode; }
    QLineEdit *nameField() const { return m_name; }
    QComboBox *subCategoryField() const { return m_subCategory; }
    SourceEditor *editor() const { return m_editor; }

    // "Сохранить скрипт"; false when nothing was saved.
    bool save();
    void copyToClipboard();

signals:
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);
    // A script was written; added tells that it is new to the tree.
    void saved(const QString &name, bool added);

private:
    void setNewMode(bool on);

    ScriptLibrary &m_library;
    Prompter &m_prompter;
    bool m_newMode = true;
    QLineEdit *m_name = nullptr;
    QComboBox *m_subCategory = nullptr;
    SourceEditor *m_editor = nullptr;
};
