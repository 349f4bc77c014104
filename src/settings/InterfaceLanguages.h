#pragma once

#include "LanguageFile.h"

#include <QList>
#include <QString>

// The interface languages offered from the folder "Language" beside the program, numbered from 0
// in file-name order, and the one selected; every window looks its numbered texts up here.
class InterfaceLanguages
{
public:
    // The one set of languages the whole program shares.
    static InterfaceLanguages &instance();

    // Which language to select at start from the stored LngRus and LngEng: English (0) when
    // LngEng is set, otherwise Russian (1).
    static int startIndex(bool lngRus, bool lngEng);

    // Offers every "*.lng" file of the folder that names its language, sorted by file name;
    // unreadable files and files without a name are left out. Nothing is selected afterwards.
    void scan(const QString &folder);

    // How many languages are offered, for building the language menu.
    int count() const { return int(m_languages.size()); }

    // The name a language file gives itself; empty for an index that is not offered.
    QString name(int index) const;

    // The selected language, or -1 while none is.
    int current() const { return m_current; }

    // The selected language's name, which also names its folder of reference pages; empty while
    // none is selected.
    QString currentName() const { return name(m_current); }

    // Makes the language the one texts come from; false, changing nothing, for an index not offered.
    bool select(int index);

    // A numbered text of the selected language; the fallback when it lacks the entry or none is
    // selected, so a caption can be left as it is.
    QString text(int number, const QString &fallback = {}) const;
    // The caption of a window's object in the selected language; the fallback (the built-in
    // caption) when the language has none, so switching back restores the built-in text.
    QString caption(const QString &window, const QString &object, const QString &fallback) const;

    // Whether the selected language holds the entry.
    bool has(int number) const;

private:
    QList<LanguageFile> m_languages;
    int m_current = -1;
};
