/*
 * Keeps the program-wide list of loaded language files and the selected index. scan rebuilds the
 * list and clears the selection, select picks an entry, and each lookup falls back to the caller's
 * text while nothing is selected.
 */
#include "InterfaceLanguages.h"

#include <QDir>

InterfaceLanguages &InterfaceLanguages::instance()
{
    static InterfaceLanguages languages;
    return languages;
}

int InterfaceLanguages::startIndex([[maybe_unused]] bool lngRus, bool lngEng)
{
    // LngEng decides: set, alone or beside LngRus in a hand-edited store, it gives English; clear,
    // Russian is chosen whether LngRus is set or, in a damaged store, not.
    return lngEng ? 0 : 1;
}

void InterfaceLanguages::scan(const QString &folder)
{
    m_languages.clear();
    // Indices into the old list would name other languages, or point past the end, after a rescan.
    m_current = -1;
    const QDir dir(folder);
    // The case-insensitive name order fixes the numbering that select and name use, so "eng.lng"
    // comes before "Rus.lng".
    const QStringList files =
        dir.entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString &fileName : files) {
        LanguageFile language;
        // Files that fail to load are dropped without a message, since no error string is
        // requested.
        if (language.load(dir.filePath(fileName)) && !language.languageName().isEmpty())
            m_languages.append(language);
    }
}

QString InterfaceLanguages::name(int index) const
{
    return index >= 0 && index < count() ? m_languages.at(index).languageName() : QString();
}

bool InterfaceLanguages::select(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_current = index;
    return true;
}

QString InterfaceLanguages::text(int number, const QString &fallback) const
{
    // Only scan and select set m_current, to -1 or to a valid index, so at() stays in range.
    return m_current >= 0 ? m_languages.at(m_current).text(number, fallback) : fallback;
}

QString InterfaceLanguages::caption(const QString &window, const QString &object, const QString &fallback) const
{
    return m_current >= 0 ? m_languages.at(m_current).caption(window, object, fallback) : fallback;
}

bool InterfaceLanguages::has(int number) const
{
    return m_current >= 0 && m_languages.at(m_current).has(number);
}
