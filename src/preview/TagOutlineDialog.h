#pragma once

#include "TagOutline.h"

#include <QDialog>

#include <functional>

class Prompter;
class QComboBox;
class QSpinBox;
class SettingsStore;

// "Выделение тега на странице": the tag, colour, width and line style of the outline. It reads
// its settings when opened and writes them however it is closed.
class TagOutlineDialog : public QDialog
{
    Q_OBJECT

public:
    // texts gives interface texts by number (1, 3300, 3301, 3302).
    TagOutlineDialog(SettingsStore &settings, Prompter &prompter, std::function<QString(int)> texts,
                     QWidget *parent = nullptr);

    // The choices as the controls hold them.
    TagOutline outline() const;
    // After "Выделить": the address that outlines the tag in the page.
    QString address() const;

    // However the dialog closes, the choices are kept for the next time.
    void done(int result) override;

private:
    void showOutline(const TagOutline &outline);
    void outlineClick();

    SettingsStore &m_settings;
    Prompter &m_prompter;
    std::function<QString(int)> m_texts;
    QComboBox *m_tag;
    QComboBox *m_color;
    QSpinBox *m_width;
    QComboBox *m_style;
};
