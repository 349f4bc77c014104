#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The walk of the spelling dialog over the misspelt words of a text, kept apart from the dialog so
// that it can be tested without one. Markup is not prose: tags and character references are
// stepped over. Every correction touches only its own word, so the rest of the text stays exactly
// as it was.
class SpellWalk
{
public:
    struct Word
    {
        qsizetype start = -1;
        QString text;
    };

    // isCorrect is asked about each word once per occurrence, until it is skipped or replaced for all.
    SpellWalk(const QString &text, std::function<bool(const QString &)> isCorrect);

    // Moves to the next misspelt word after the current one; nothing when the text is done.
    std::optional<Word> next();
    // The word the walk stands on (start -1 before the first and after the last).
    const Word &current() const { return m_current; }

    // "Заменить": the current word becomes with; the walk goes on after it.
    void replace(const QString &with);
    // "Заменить все": the current word and every later occurrence of it become with.
    void replaceAll(const QString &with);
    // "Пропустить все" and "Добавить в словарь": later occurrences of the current word pass.
    void skipAll();

    const QString &text() const { return m_text; }
    // True once any word was replaced.
    bool changed() const { return m_changed; }

private:
    std::optional<Word> nextWord();
    qsizetype tagEnd(qsizetype lt);

    QString m_text;
    std::function<bool(const QString &)> m_isCorrect;
    Word m_current;
    qsizetype m_pos = 0;
    bool m_changed = false;
    // The last search for a ">": where it started and what it found (-1 none), so that a text full
    // of "<" without ">" is searched once, not once per "<".
    qsizetype m_gtFrom = -1;
    qsizetype m_gtAt = -1;
    QSet<QString> m_skipped;
    QHash<QString, QString> m_replacements;
};
