/*
 * Walks a text word by word for spelling and steps over tags and character references. nextWord()
 * finds the next raw word from m_pos. next() drops words with digits, words skipped for all and
 * words the checker accepts, and applies stored replace-all substitutions as it goes. replace(),
 * replaceAll() and skipAll() act on the current word. Every edit drops the cached '>' search,
 * because positions after the edit shift.
 */
#include "SpellWalk.h"

#include <algorithm>

namespace {

bool isWordChar(QChar c)
{
    // Combining marks count as word characters, so a letter with a combining accent stays part of
    // one word.
    return c.isLetterOrNumber() || c.isMark();
}

// A character reference: "&" followed by letters, digits or "#" and closed by ";".
qsizetype referenceEnd(const QString &text, qsizetype amp)
{
    qsizetype i = amp + 1;
    // Example: "&amp;" at 0 stops at the ';' at 4 and returns 5. "&;" or a name longer than 32
    // characters returns -1, and the '&' is then passed over as a single character.
    while (i < text.size() && i - amp <= 32 && (text[i].isLetterOrNumber() || text[i] == u'#'))
        ++i;
    return (i > amp + 1 && i < text.size() && text[i] == u';') ? i + 1 : -1;
}

} // namespace

// A tag runs from "<" to the first ">" after it; a "<" without one is an ordinary character.
qsizetype SpellWalk::tagEnd(qsizetype lt)
{
    const qsizetype from = lt + 1;
    // The cached result answers any later search that starts at or after the last start, provided
    // the '>' it found, if any, is not before the new start. If no '>' was found from an earlier
    // start, there is none later either. Example: in "a<b<c" the search from 2 finds nothing, and
    // the '<' at 3 reuses that result.
    const bool known = m_gtFrom >= 0 && from >= m_gtFrom && (m_gtAt < 0 || m_gtAt >= from);
    if (!known) {
        m_gtFrom = from;
        m_gtAt = m_text.indexOf(u'>', from);
    }
    return m_gtAt < 0 ? -1 : m_gtAt + 1;
}

SpellWalk::SpellWalk(const QString &text, std::function<bool(const QString &)> isCorrect)
    : m_text(text), m_isCorrect(std::move(isCorrect))
{
}

std::optional<SpellWalk::Word> SpellWalk::nextWord()
{
    qsizetype i = m_pos;
    const qsizetype n = m_text.size();
    while (i < n) {
        const QChar c = m_text[i];
        if (c == u'<' || c == u'&') {
            const qsizetype end = c == u'<' ? tagEnd(i) : referenceEnd(m_text, i);
            i = end < 0 ? i + 1 : end;
            continue;
        }
        if (!isWordChar(c)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        // An apostrophe or hyphen between letters belongs to the word ("кто-то", "don't").
        while (i < n && (isWordChar(m_text[i]) ||
                         ((m_text[i] == u'\'' || m_text[i] == u'-' || m_text[i] == QChar(0x2019)) && i + 1 < n &&
                          isWordChar(m_text[i + 1]) && i > start)))
            ++i;
        m_pos = i;
        return Word{start, m_text.mid(start, i - start)};
    }
    m_pos = n;
    return std::nullopt;
}

std::optional<SpellWalk::Word> SpellWalk::next()
{
    while (const auto word = nextWord()) {
        // Numbers and codes such as "h1" are not words to spell.
        if (std::any_of(word->text.cbegin(), word->text.cend(), [](QChar c) { return c.isDigit(); }))
            continue;
        if (m_skipped.contains(word->text))
            continue;
        if (const auto found = m_replacements.constFind(word->text); found != m_replacements.cend()) {
            // The substitution shifts later positions, so the '>' cache is dropped. m_pos moves
            // past the inserted text, which is not checked again.
            m_text.replace(word->start, word->text.size(), *found);
            m_gtFrom = -1;
            m_pos = word->start + found->size();
            m_changed = true;
            continue;
        }
        if (m_isCorrect(word->text))
            continue;
        m_current = *word;
        return m_current;
    }
    m_current = {};
    return std::nullopt;
}

void SpellWalk::replace(const QString &with)
{
    if (m_current.start < 0)
        return;
    m_text.replace(m_current.start, m_current.text.size(), with);
    m_gtFrom = -1;
    m_pos = m_current.start + with.size();
    // Replacing a word with its own text does not count as a change.
    m_changed = m_changed || with != m_current.text;
    m_current.text = with;
}

void SpellWalk::replaceAll(const QString &with)
{
    if (m_current.start < 0)
        return;
    // The key is the word as found, stored before replace() overwrites current().text.
    m_replacements.insert(m_current.text, with);
    replace(with);
}

void SpellWalk::skipAll()
{
    // Only records the word; the caller must still call next() to move on.
    if (m_current.start >= 0)
        m_skipped.insert(m_current.text);
}
