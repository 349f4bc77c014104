/*
 * Holds the six numbered browser rows. Row n is read from the settings keys at index n - 1 of
 * Keys::BrowserNames and Keys::BrowserPaths.
 */
#include "BrowserList.h"

#include "SettingKeys.h"
#include "SettingsStore.h"

// The name table must have exactly kCount keys, or the read loop would index past it.
static_assert(std::size(Keys::BrowserNames) == BrowserList::kCount);

BrowserList BrowserList::read(const SettingsStore &store)
{
    BrowserList list;
    for (int n = 1; n <= kCount; ++n)
        list.setEntry(n, {store.value(Keys::BrowserNames[n - 1]), store.value(Keys::BrowserPaths[n - 1])});
    return list;
}

BrowserList::Entry BrowserList::entry(int number) const
{
    // Numbers outside 1 to 6 give an empty entry rather than reading outside the array.
    return number >= 1 && number <= kCount ? m_entries[number - 1] : Entry();
}

void BrowserList::setEntry(int number, const Entry &entry)
{
    if (number >= 1 && number <= kCount)
        m_entries[number - 1] = entry;
}
