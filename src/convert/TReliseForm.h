#pragma once

#include "Relise.h"

#include <QDialog>

#include <functional>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SettingsStore;
struct FileDialogState;

// "Релиз проекта": the eight settings of the release step, read when the window opens and written
// whenever it closes.
class TReliseForm : public QDialog
{
    Q_OBJECT

public:
    // openDialog is the program's shared open-file dialog (header and footer choices); help shows
    // the window's help page over the given parent.
    TReliseForm(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                std::function<void(QWidget *)> help, QWidget *parent = nullptr);

    // Reads the stored values in order into options, stopping at the first that cannot be read
    // (the rest keep what options held); true when all eight were read.
    static bool readOptions(const SettingsStore &settings, Relise::Options &options);
    // Stores all eight values.
    static void writeOptions(SettingsStore &settings, const Relise::Options &options);

    // What the controls hold now.
    Relise::Options options() const;

    void done(int result) override;

private:
    void chooseFolder();
    void chooseFile(QLineEdit *edit);

    SettingsStore &m_settings;
    Prompter &m_prompter;
    FileDialogState &m_openDialog;
    QLineEdit *m_path;
    QCheckBox *m_delSym;
    QCheckBox *m_onCode;
    QComboBox *m_code;
    QCheckBox *m_onHeader;
    QCheckBox *m_onFooter;
    QLineEdit *m_header;
    QLineEdit *m_footer;
};
