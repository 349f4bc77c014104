#pragma once

#include "JSWindow.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Prompter;
class SettingsStore;
struct FileDialogState;

// "JavaScript - Window.Open()": fills JSWindowOptions; its stored values are read when it opens and
// written when it closes. Accepted means "Вставить": the caller inserts text().
class TFormJSWindow : public QDialog
{
    Q_OBJECT

public:
    // languageText gives the interface language's entries (the feature descriptions 4500 … 4507);
    // openDialog is the main window's document open dialog, used by "Выбрать файл...".
    TFormJSWindow(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                  std::function<QString(int)> languageText, QWidget *parent = nullptr);

    JSWindowOptions options() const;
    QString text() const { return JSWindow::build(options()); }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOptions(const JSWindowOptions &options);
    void chooseFile();

    SettingsStore &m_settings;
    Prompter &m_prompter;
    FileDialogState &m_openDialog;
    std::function<QString(int)> m_languageText;
    QLineEdit *m_name;
    QComboBox *m_url;
    QList<QCheckBox *> m_features;
    QLabel *m_description;
    QSpinBox *m_width;
    QSpinBox *m_height;
    QSpinBox *m_top;
    QSpinBox *m_left;
    QCheckBox *m_save;
};
