#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Hunspell;

// The spelling checker behind "Орфография в выделенном тексте": Hunspell with the Russian and the
// English dictionaries at once (a word is correct when either accepts it) and a personal word list
// of the user's own, kept in a plain file of one word a line.
class Speller
{
public:
    // Loads the named dictionaries (such as "ru_RU") found in folder and the personal list.
    Speller(const QString &folder, const QStringList &languages, const QString &personalFile);
    ~Speller();

    // Where the system keeps its Hunspell dictionaries.
    static QString systemFolder();
    // The personal list in the user's data folder.
    static QString defaultPersonalFile();

    // False when no dictionary could be loaded, so the caller can say so instead of passing every word.
    bool isAvailable() const { return !m_dictionaries.empty(); }
    bool check(const QString &word) const;
    // Suggestions of every dictionary, those of the dictionary of the word's own script first.
    QStringList suggest(const QString &word) const;
    // "Добавить в словарь": accepted from now on and remembered in the personal list; false when
    // the list cannot be written (the word is still accepted for this session).
    bool addToPersonal(const QString &word);

private:
    struct Dictionary;
    std::vector<std::unique_ptr<Dictionary>> m_dictionaries;
    QString m_personalFile;
};
