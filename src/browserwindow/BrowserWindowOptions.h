#pragma once

#include "SettingKeys.h"

class SettingsStore;

// The stored state of the separate preview window: the engine and ruler buttons, each side's ruler
// unit and "Метки на линейки". Read when the window opens, written when it closes.
struct BrowserWindowOptions
{
    enum Unit { Pixels = 0, Millimetres = 1, Centimetres = 2, Inches = 3 };

    struct Side
    {
        bool engine = true;
        bool rulers = true;
        // The four stored unit flags, in the order pixels, millimetres, centimetres, inches.
        bool units[4] = {true, false, false, false};
        bool marks = false;

        // The last flag set wins; pixels when none is.
        Unit unit() const;
        void setUnit(Unit unit);
    };
    Side first;
    Side second;

    // Reading stops at the first missing or unreadable value: the rest keep their start state.
    void read(const SettingsStore &settings);
    void write(SettingsStore &settings) const;
};

// The window's stored values, in the order they are read.
template <typename Io>
void storedValues(Io &io, BrowserWindowOptions &o)
{
    io(Keys::EngineIE, o.first.engine) && io(Keys::EngineGecko, o.second.engine) &&
        io(Keys::OnRuler1, o.first.rulers) && io(Keys::OnRuler2, o.second.rulers) &&
        io(Keys::ScaleRulerE1Px, o.first.units[0]) && io(Keys::ScaleRulerE1Mm, o.first.units[1]) &&
        io(Keys::ScaleRulerE1Cm, o.first.units[2]) && io(Keys::ScaleRulerE1In, o.first.units[3]) &&
        io(Keys::ScaleRulerE2Px, o.second.units[0]) && io(Keys::ScaleRulerE2Mm, o.second.units[1]) &&
        io(Keys::ScaleRulerE2Cm, o.second.units[2]) && io(Keys::ScaleRulerE2In, o.second.units[3]) &&
        io(Keys::OnMarkRulerE1, o.first.marks) && io(Keys::OnMarkRulerE2, o.second.marks);
}
