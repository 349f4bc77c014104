/*
 * Turns each side's four unit flags into one unit and back, and reads or writes every stored value
 * through storedValues.
 */
#include "BrowserWindowOptions.h"

#include "SettingsStore.h"

BrowserWindowOptions::Unit BrowserWindowOptions::Side::unit() const
{
    // Example: flags {false, true, false, true} give Inches, the last one set.
    Unit chosen = Pixels;
    for (int u = 0; u < 4; ++u)
        if (units[u])
            chosen = Unit(u);
    return chosen;
}

void BrowserWindowOptions::Side::setUnit(Unit unit)
{
    for (int u = 0; u < 4; ++u)
        units[u] = u == unit;
}

void BrowserWindowOptions::read(const SettingsStore &settings)
{
    SettingsReader reader(settings);
    storedValues(reader, *this);
}

void BrowserWindowOptions::write(SettingsStore &settings) const
{
    SettingsWriter writer(settings);
    BrowserWindowOptions copy = *this;
    storedValues(writer, copy);
}
