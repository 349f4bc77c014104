#pragma once

#include "Anchor.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class Prompter;
class SettingsStore;
struct FileDialogState;

// "Вставка ссылки": fills AnchorOptions, switching between link and e-mail state as the protocol
// changes; its stored values are read when it opens and written when it closes. Accepted means
// "Вставить": the caller inserts text().
class TFormAnchorTag : public QDialog
{
    Q_OBJECT

public:
    // openDialog is the main window's document open dialog, used by "Выбрать файл для ссылки...".
    TFormAnchorTag(SettingsStore &settings, Prompter &prompter, FileDialogState &openDialog,
                   QWidget *parent = nullptr);

    AnchorOptions options() const;
    // The link with freshly drawn masking names.
    QString text() const;

    void done(int result) override;

private:
    QLineEdit *lineEdit(const char *name);
    void setOptions(const AnchorOptions &options);
    void applyKind();
    void applyProtocol();
    void applyCipher();
    void chooseFile();

    SettingsStore &m_settings;
    Prompter &m_prompter;
    FileDialogState &m_openDialog;
    QGroupBox *m_kindGroup;
    QRadioButton *m_link;
    QRadioButton *m_button;
    QStackedWidget *m_sample;
    QLabel *m_description;
    QComboBox *m_protocol;
    QLineEdit *m_address;
    QComboBox *m_target;
    QLineEdit *m_accessKey;
    QLineEdit *m_tabIndex;
    QLineEdit *m_name;
    QLineEdit *m_title;
    QLineEdit *m_text;
    QLineEdit *m_status;
    QLabel *m_statusLabel;
    QList<QWidget *> m_linkOnly;
    QButtonGroup *m_ciphers;
    QGroupBox *m_cipherGroup;
    QLineEdit *m_falseAddress;
    QLabel *m_falseLabel;
    QCheckBox *m_save;
};
