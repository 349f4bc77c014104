#pragma once

#include "TagLine.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;
class SettingsStore;

// "Обработка строк тегами": the settings of the line tool, read when the window opens and written
// when it closes. Accepted means "Обработать": the caller rewrites the lines with options().
class TFormLineTag : public QDialog
{
    Q_OBJECT

public:
    explicit TFormLineTag(SettingsStore &settings, QWidget *parent = nullptr);

    // Reads the stored values in order into options, stopping at the first that cannot be read.
    static void readOptions(const SettingsStore &settings, TagLine::Options &options);
    static void writeOptions(SettingsStore &settings, const TagLine::Options &options);

    // What the controls hold now.
    TagLine::Options options() const;

    void done(int result) override;

private:
    SettingsStore &m_settings;
    QComboBox *m_begin;
    QComboBox *m_end;
    QCheckBox *m_number;
    QCheckBox *m_trim;
    QCheckBox *m_skipEmpty;
    QSpinBox *m_start;
};
