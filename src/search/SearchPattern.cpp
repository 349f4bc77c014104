#include "SearchPattern.h"

#include "RegExpDialect.h"
#include "SearchOptions.h"
#include "Workspace.h"

namespace {

// The editor's word characters as a character class, derived from the one rule so that whole-word
// search and double-click selection never disagree.
const QString &wordClass()
{
    static const QString cls = [] {
        QString out = QStringLiteral("[");
        auto hex = [](int c) { return QStringLiteral("\\x{%1}").arg(c, 0, 16); };
        int c = 0;
        while (c <= 0xFFFF) {
            if (!Workspace::isWordChar(QChar(char16_t(c)))) {
                ++c;
                continue;
            }
            int last = c;
            while (last + 1 <= 0xFFFF && Workspace::isWordChar(QChar(char16_t(last + 1))))
                ++last;
            out += hex(c);
            if (last > c)
                out += u'-' + hex(last);
            c = last + 1;
        }
        return out + u']';
    }();
    return cls;
}

} // namespace

SearchPattern::SearchPattern(const QString &searchText, int options, const QString &replacement)
{
    const bool regExp = options & SearchOptions::RegularExpression;
    if (regExp) {
        // Letters match in their own case only: no case option reaches the expression engine.
        const RegExpDialect::Translation t = RegExpDialect::translate(searchText);
        m_re.setPattern(t.pattern);
        m_re.setPatternOptions(QRegularExpression::MultilineOption);
        if (!m_re.isValid()) {
            const int at = t.authorPosition(int(m_re.patternErrorOffset()), int(searchText.size()));
            m_error = m_re.errorString() + u'\r' + searchText + u'\r' + QString(at, u' ') + u'^';
            return;
        }
        parseReplacement(replacement);
    } else {
        QString pattern = QRegularExpression::escape(searchText);
        if ((options & SearchOptions::WholeWords) && !searchText.isEmpty()) {
            // Whole words: the match may not cut a word, on either side.
            if (Workspace::isWordChar(searchText.front()))
                pattern.prepend(QStringLiteral("(?<!") + wordClass() + u')');
            if (Workspace::isWordChar(searchText.back()))
                pattern.append(QStringLiteral("(?!") + wordClass() + u')');
        }
        m_re.setPattern(pattern);
        if (!(options & SearchOptions::MatchCase))
            m_re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        m_pieces.push_back({replacement, -1});
    }
    m_re.optimize();
    m_valid = m_re.isValid();
}

void SearchPattern::parseReplacement(const QString &replacement)
{
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.push_back({literal, -1});
        literal.clear();
    };
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c != u'\\' || i + 1 == replacement.size()) {
            literal += c;
            continue;
        }
        const QChar next = replacement.at(++i);
        if (next.isDigit() && next.unicode() < 0x80) {
            flush();
            m_pieces.push_back({QString(), next.unicode() - u'0'});
        } else if (next == u'n') {
            literal += u'\n';
        } else if (next == u't') {
            literal += u'\t';
        } else if (next == u'r') {
            literal += u'\r';
        } else if (next == u'\\') {
            literal += u'\\';
        } else {
            // Unknown escapes stay as typed.
            literal += c;
            literal += next;
        }
    }
    flush();
}

SearchPattern::Match SearchPattern::findForward(const QString &text, int from) const
{
    Match m;
    if (!m_valid || from < 0 || from > text.size())
        return m;
    // The text comes from the editor and is well formed; checking all of it at every call would make
    // a replace-all quadratic.
    m.groups = m_re.match(text, from, QRegularExpression::NormalMatch,
                          QRegularExpression::DontCheckSubjectStringMatchOption);
    if (m.groups.hasMatch()) {
        m.start = int(m.groups.capturedStart());
        m.length = int(m.groups.capturedLength());
    }
    return m;
}

SearchPattern::Match SearchPattern::findBackward(const QString &text, int regionStart, int from) const
{
    Match best;
    int pos = std::max(0, regionStart);
    while (pos <= from) {
        Match m = findForward(text, pos);
        if (!m.found() || m.start > from)
            break;
        pos = resumeAfter(text, m);
        best = std::move(m);
    }
    return best;
}

int SearchPattern::resumeAfter(const QString &text, const Match &match)
{
    if (match.length > 0)
        return match.end();
    int next = match.start + 1;
    // Never resume between the halves of a surrogate pair.
    if (next < text.size() && text.at(next - 1).isHighSurrogate() && text.at(next).isLowSurrogate())
        ++next;
    return next;
}

QString SearchPattern::replacementFor(const Match &match) const
{
    // A replacement without group references is one shared string for every match.
    QString out;
    for (const Piece &piece : m_pieces) {
        if (piece.group < 0)
            out += piece.literal;
        else if (piece.group <= m_re.captureCount())
            out += match.groups.capturedView(piece.group);
    }
    return out;
}
