#include "StoredSizes.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

#include <algorithm>

namespace StoredSizes {

namespace {
constexpr IntKey kSizes[] = {Keys::SplitterPercent, Keys::ScrollBoxWidth, Keys::ScrollBoxHeight, Keys::P1Height,
                             Keys::TagWidthPage};
// Room the rest of the window needs beside the pane: menus, tool bars, status bar and at least a
// strip of the neighbouring pane.
constexpr int kWindowRoom = 200;
// The preview page may be larger than the screen (that is what its scroll bars are for), but
// not so large that drawing it exhausts the memory.
constexpr int kPageScreens = 4;
constexpr int kSmallestPage = 100;
}

std::optional<Range> range(const QString &name, const QSize &screen)
{
    const int width = std::max(0, screen.width()), height = std::max(0, screen.height());
    auto upTo = [](int min, int max) { return Range{min, std::max(min, max)}; };
    if (name == QLatin1String(Keys::SplitterPercent.name))
        return upTo(30, height - kWindowRoom);
    if (name == QLatin1String(Keys::ScrollBoxWidth.name))
        return upTo(kSmallestPage, width * kPageScreens);
    if (name == QLatin1String(Keys::ScrollBoxHeight.name))
        return upTo(kSmallestPage, height * kPageScreens);
    if (name == QLatin1String(Keys::P1Height.name))
        return upTo(0, height - kWindowRoom - 100);
    if (name == QLatin1String(Keys::TagWidthPage.name))
        return upTo(100, width - kWindowRoom);
    return std::nullopt;
}

int clamped(const QString &name, int value, const QSize &screen)
{
    const std::optional<Range> r = range(name, screen);
    return r ? std::clamp(value, r->min, r->max) : value;
}

void clampToScreen(SettingsStore &settings, const QSize &screen)
{
    for (const IntKey key : kSizes) {
        const int value = settings.value(key);
        const int within = clamped(key.qName(), value, screen);
        if (within != value)
            settings.setValue(key, within);
    }
}

} // namespace StoredSizes
