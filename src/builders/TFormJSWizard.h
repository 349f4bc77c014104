#pragma once

#include "ScriptMarkup.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Prompter;
struct FileDialogState;

// "JavaScript - Заголовок скрипта": fills ScriptMarkup::BlockOptions; nothing is stored. A script
// file and inline content exclude each other. Accepted means "Вставить": the caller inserts text().
class TFormJSWizard : public QDialog
{
    Q_OBJECT

public:
    // scriptDialog is the chooser of "Выбрать скрипт...", kept by the caller between uses.
    TFormJSWizard(Prompter &prompter, FileDialogState &scriptDialog, QWidget *parent = nullptr);

    ScriptMarkup::BlockOptions options() const;
    QString text() const { return ScriptMarkup::block(options()); }

private:
    void chooseScript();
    void updateExclusion();

    Prompter &m_prompter;
    FileDialogState &m_scriptDialog;
    QComboBox *m_language;
    QLineEdit *m_source;
    QPushButton *m_choose;
    QPlainTextEdit *m_content;
    QPlainTextEdit *m_noScript;
};
