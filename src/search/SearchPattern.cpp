#include "SearchPattern.h"

#include "RegExpDialect.h"
#include "SearchOptions.h"
#include "Workspace.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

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

// The compiled expression with what every match needs, made once per pattern.
struct SearchPattern::Engine
{
    pcre2_code *code = nullptr;
    pcre2_match_data *data = nullptr;
    pcre2_match_context *context = nullptr;
    pcre2_jit_stack *stack = nullptr;

    ~Engine()
    {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(stack);
        pcre2_code_free(code);
    }
};

SearchPattern::~SearchPattern() = default;

SearchPattern::SearchPattern(const QString &searchText, int options, const QString &replacement)
{
    const bool regExp = options & SearchOptions::RegularExpression;
    if (regExp) {
        // Letters match in their own case only: no case option reaches the expression engine.
        const RegExpDialect::Translation t = RegExpDialect::translate(searchText);
        // Qt's engine is the same library in its UTF-16 build: its messages are the texts authors
        // see, and its error offset counts characters as they typed them.
        const QRegularExpression re(t.pattern, QRegularExpression::MultilineOption);
        if (!re.isValid()) {
            const int at = t.authorPosition(int(re.patternErrorOffset()), int(searchText.size()));
            m_error = re.errorString() + u'\r' + searchText + u'\r' + QString(at, u' ') + u'^';
            return;
        }
        parseReplacement(replacement);
        compile(t.pattern, false, true);
    } else {
        QString pattern = QRegularExpression::escape(searchText);
        if ((options & SearchOptions::WholeWords) && !searchText.isEmpty()) {
            // Whole words: the match may not cut a word, on either side.
            if (Workspace::isWordChar(searchText.front()))
                pattern.prepend(QStringLiteral("(?<!") + wordClass() + u')');
            if (Workspace::isWordChar(searchText.back()))
                pattern.append(QStringLiteral("(?!") + wordClass() + u')');
        }
        m_pieces.push_back({replacement.toUtf8(), -1});
        compile(pattern, !(options & SearchOptions::MatchCase), false);
    }
}

void SearchPattern::compile(const QString &pattern, bool caseless, bool multiline)
{
    const QByteArray utf8 = pattern.toUtf8();
    uint32_t flags = PCRE2_UTF;
    if (caseless)
        flags |= PCRE2_CASELESS;
    if (multiline)
        flags |= PCRE2_MULTILINE;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    auto engine = std::make_unique<Engine>();
    engine->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()), flags,
                                 &errorCode, &errorOffset, nullptr);
    if (!engine->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        m_error = QString::fromUtf8(reinterpret_cast<const char *>(message));
        return;
    }
    // Without the JIT (a platform that lacks it) the interpreter gives the same matches.
    if (pcre2_jit_compile(engine->code, PCRE2_JIT_COMPLETE) == 0) {
        engine->context = pcre2_match_context_create(nullptr);
        engine->stack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
        pcre2_jit_stack_assign(engine->context, nullptr, engine->stack);
    }
    engine->data = pcre2_match_data_create_from_pattern(engine->code, nullptr);
    m_engine = std::move(engine);
    m_valid = true;
}

void SearchPattern::parseReplacement(const QString &replacement)
{
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.push_back({literal.toUtf8(), -1});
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
            m_pieces.push_back({QByteArray(), next.unicode() - u'0'});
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

SearchPattern::Match SearchPattern::findForward(QByteArrayView text, long from) const
{
    Match m;
    if (!m_valid || from < 0 || from > text.size())
        return m;
    const Engine &e = *m_engine;
    // The editor's text is well formed by construction (it only ever receives text converted from
    // Qt strings or decoded from a code page); checking megabytes again at every run would cost
    // more than the search.
    const int rc = pcre2_match(e.code, reinterpret_cast<PCRE2_SPTR>(text.data()), PCRE2_SIZE(text.size()),
                               PCRE2_SIZE(from), PCRE2_NO_UTF_CHECK, e.data, e.context);
    if (rc < 0)
        return m;
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(e.data);
    const int pairs = std::min<int>(int(pcre2_get_ovector_count(e.data)), kGroups);
    m.groups.fill(-1);
    for (int g = 0; g < pairs && g < rc; ++g) {
        if (ovector[2 * g] == PCRE2_UNSET)
            continue;
        m.groups[2 * g] = long(ovector[2 * g]);
        m.groups[2 * g + 1] = long(ovector[2 * g + 1]);
    }
    m.start = m.groups[0];
    m.length = m.groups[1] - m.groups[0];
    return m;
}

SearchPattern::Match SearchPattern::findBackward(QByteArrayView text, long regionStart, long from) const
{
    Match best;
    long pos = std::max(0L, regionStart);
    while (pos <= from) {
        Match m = findForward(text, pos);
        if (!m.found() || m.start > from)
            break;
        pos = resumeAfter(text, m);
        best = m;
    }
    return best;
}

long SearchPattern::resumeAfter(QByteArrayView text, const Match &match)
{
    if (match.length > 0)
        return match.end();
    // Never resume inside a character.
    long next = match.start + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
        ++next;
    return next;
}

QByteArray SearchPattern::replacementFor(QByteArrayView text, const Match &match) const
{
    // A replacement without group references is one shared string for every match.
    if (m_pieces.size() == 1 && m_pieces.front().group < 0)
        return m_pieces.front().literal;
    QByteArray out;
    for (const Piece &piece : m_pieces) {
        if (piece.group < 0) {
            out += piece.literal;
        } else if (match.groups[2 * piece.group] >= 0) {
            const long from = match.groups[2 * piece.group];
            out += text.sliced(from, match.groups[2 * piece.group + 1] - from);
        }
    }
    return out;
}
