#pragma once

#include <QString>

#include <array>

class SettingsStore;

// The six numbered external browsers of "Просмотр в броузере": a name and a program each; an
// entry is in use when it has a name.
class BrowserList
{
public:
    static constexpr int kCount = 6;

    struct Entry
    {
        QString name;
        QString path;
    };

    // The list as the settings hold it (B1BrName, B1PathToBr, ...).
    static BrowserList read(const SettingsStore &store);

    // Entries are numbered 1 to 6, as in the menus; other numbers give an empty entry.
    Entry entry(int number) const;
    // Fills entry number; other numbers are ignored.
    void setEntry(int number, const Entry &entry);
    bool configured(int number) const { return !entry(number).name.isEmpty(); }

private:
    std::array<Entry, kCount> m_entries;
};
