#pragma once

#include "ListMarkup.h"
#include "Prompter.h"

#include <QDialog>

#include <functional>

class ColorSelector;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class SettingsStore;

// "Вставка списка": lines of text become the items of a numbered or bulleted list. The options
// are restored on opening when "Восстанавливать последнии настройки" is on and stored on closing.
class TFormListTag : public QDialog
{
    Q_OBJECT

public:
    // languageText gives the interface language's entries: the kinds' captions and their markers.
    TFormListTag(Prompter &prompter, SettingsStore &settings, std::function<QString(int)> languageText,
                 QWidget *parent = nullptr);

    ListOptions options() const;
    // The list for "Вставить".
    QString text() const { return ListMarkup::build(options()); }

    void done(int result) override;

private:
    void show(const ListOptions &options);
    void chooseKind();
    void choosePicture();

    Prompter &m_prompter;
    SettingsStore &m_settings;
    std::function<QString(int)> m_languageText;
    FileDialogState m_pictureDialog;
    QRadioButton *m_numbered;
    QRadioButton *m_bulleted;
    QPlainTextEdit *m_items;
    QLineEdit *m_title;
    QCheckBox *m_addEmpty;
    QSpinBox *m_addCount;
    QCheckBox *m_markerColored;
    ColorSelector *m_markerColor;
    QCheckBox *m_textColored;
    ColorSelector *m_textColor;
    QComboBox *m_marker;
    QSpinBox *m_start;
    QLineEdit *m_picture;
    QCheckBox *m_fullPath;
    QCheckBox *m_remember;
};
