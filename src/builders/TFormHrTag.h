#pragma once

#include "RuleTag.h"

#include <QDialog>

class ColorSelector;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SettingsStore;
class WebView;

// "Вставка разделителя": one horizontal rule with a live preview. Its options are restored on
// opening and stored on closing, however it closes.
class TFormHrTag : public QDialog
{
    Q_OBJECT

public:
    TFormHrTag(Prompter &prompter, SettingsStore &settings, QWidget *parent = nullptr);

    RuleOptions options() const;
    // The rule for "Вставить".
    QString tag() const { return RuleTag::build(options()); }

    void done(int result) override;

private:
    void show(const RuleOptions &options);
    void refresh();

    SettingsStore &m_settings;
    QLineEdit *m_width;
    QCheckBox *m_widthPercent;
    QComboBox *m_height;
    QComboBox *m_align;
    QCheckBox *m_noShade;
    QCheckBox *m_colored;
    ColorSelector *m_color;
    WebView *m_preview;
};
