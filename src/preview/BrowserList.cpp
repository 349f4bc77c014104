#include "BrowserList.h"

#include "SettingsStore.h"

BrowserList BrowserList::read(const SettingsStore &store)
{
    BrowserList list;
    for (int n = 1; n <= kCount; ++n)
        list.setEntry(n, {store.stringValue(nameKey(n)), store.stringValue(pathKey(n))});
    return list;
}

BrowserList::Entry BrowserList::entry(int number) const
{
    return number >= 1 && number <= kCount ? m_entries[number - 1] : Entry();
}

void BrowserList::setEntry(int number, const Entry &entry)
{
    if (number >= 1 && number <= kCount)
        m_entries[number - 1] = entry;
}
