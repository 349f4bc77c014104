#pragma once

#include <QString>

class SettingsStore;

// The "Настройки вывода ошибок" menu: four messages that may be hidden from the list, and whether
// going to a message marks its line.
struct TidyReportOptions
{
    static constexpr int filterCount = 4;
    // TTO1 ... TTO4, in the order of the menu.
    bool hide[filterCount] = {false, false, false, false};
    // TTRO1.
    bool markOnJump = true;

    // The menu captions, in the order of hide[].
    static QString filterCaption(int index);
    static QString markCaption();

    void read(const SettingsStore &settings);
    void write(SettingsStore &settings) const;

    // Whether a message (already trimmed) is shown: false only when it is one of the hidden texts.
    bool CheckTextTidy(const QString &description) const;
};
