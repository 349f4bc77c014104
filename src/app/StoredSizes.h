#pragma once

#include <QSize>
#include <QString>

#include <optional>

class SettingsStore;

// The stored sizes of the window's panes, kept within what the screen can show. A settings file
// that was damaged or carried over from a larger screen must not leave a pane invisible (zero or
// negative) or push the others out of the window (huge).
namespace StoredSizes {

struct Range
{
    int min;
    int max;
};

// The sizes it knows: "SplitterPercent" (editor area height), "ScrollBoxWidth" and
// "ScrollBoxHeight" (the preview page with scroll bars), "P1Height" (folder part of the file
// panel, 0 meaning its default) and "TagWidthPage" (operations panel width); nothing for others.
std::optional<Range> range(const QString &name, const QSize &screen);
// value brought within range(name, screen); a value of an unknown name is returned as it is.
int clamped(const QString &name, int value, const QSize &screen);
// Clamps every known size in settings for a screen whose usable area is screen; a value within its
// range is left as it is.
void clampToScreen(SettingsStore &settings, const QSize &screen);

} // namespace StoredSizes
