#pragma once

#include "TidyConfig.h"

#include <QDialog>

#include <functional>

class Prompter;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

// "Конфигуратор Tidy": options that generate the lines of "config.tidy", the text as it will be
// written (the user may edit it), and the file's new, default and save commands.
class TConfigTidy : public QDialog
{
    Q_OBJECT

public:
    // Edits programFolder's "config.tidy"; a missing file is reported and written with the default
    // lines at once. help shows the configurator's help page over the given window.
    TConfigTidy(const QString &programFolder, Prompter &prompter, std::function<void(QWidget *)> help,
                QWidget *parent = nullptr);

    // What the controls say now.
    TidyConfigOptions options() const;
    QString text() const;
    QString configPath() const;

    // The tool buttons.
    void newClick();
    void defaultClick();
    bool saveClick();

    QAction *saveAction() const { return m_save; }

protected:
    bool event(QEvent *event) override;

private:
    void buildPages(class QTabWidget *pages);
    QString reportFolder() const;
    void loadOrCreate();

    QString m_folder;
    Prompter &m_prompter;
    QCheckBox *m_wrap;
    QLineEdit *m_wrapColumn;
    QCheckBox *m_indent;
    QComboBox *m_indentValue;
    QCheckBox *m_encoding;
    QComboBox *m_encodingValue;
    QCheckBox *m_upperTags;
    QCheckBox *m_upperAttributes;
    QCheckBox *m_clean;
    QCheckBox *m_quoteMarks;
    QCheckBox *m_errorFile;
    QPlainTextEdit *m_text;
    QStatusBar *m_status;
    QAction *m_save;
};
