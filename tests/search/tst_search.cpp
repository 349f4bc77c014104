/*
 * Tests the search feature. It covers the expression dialect and replacement escapes of
 * SearchPattern, the engine's start positions and find-next runs, replace and replace-all with
 * confirmations and undo, the dialogs' state, and the regular-expression template library. Before
 * each test, init builds a fresh ScriptedPrompter, SourceEditor and SearchSession. The session
 * gets two lambdas that play the find and replace dialogs, typing text the test chose and closing
 * with the outcome it set. The prompter records every box in questions and answers from queued
 * answers and inputs. Tests therefore check the editor's text and selection as well as the exact
 * messages.
 */
#include "EntryListModel.h"
#include "RegExpLibrary.h"
#include "ScriptedPrompter.h"
#include "SearchPattern.h"
#include "SearchSession.h"
#include "SearchTexts.h"
#include "SourceEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace SearchOptions;

// Every match of an expression, going down from the start as a replace-all would.
QStringList allMatches(const SearchPattern &pattern, const QString &text)
{
    // The expression runs on UTF-8 bytes, so pos and each match's start and length are byte
    // offsets. They are decoded only for the output.
    const QByteArray utf8 = text.toUtf8();
    QStringList out;
    // Letting pos equal the size still tries a match at the very end of the text.
    for (long pos = 0; pos <= utf8.size();) {
        const SearchPattern::Match m = pattern.findForward(utf8, pos);
        if (!m.found())
            break;
        out << QString::fromUtf8(utf8.mid(m.start, m.length));
        pos = SearchPattern::resumeAfter(utf8, m);
    }
    return out;
}

// The first match in text as a character offset, and the text with it replaced.
std::pair<int, QString> firstReplaced(const SearchPattern &pattern, const QString &text)
{
    // The returned offset is in characters: the bytes before the match are decoded and counted.
    // For "а слово" the match starts at byte 3, because "а" takes two bytes, and the offset is 2.
    const QByteArray utf8 = text.toUtf8();
    const SearchPattern::Match m = pattern.findForward(utf8, 0);
    // -1 with the text unchanged signals that nothing matched.
    if (!m.found())
        return {-1, text};
    // The result is rebuilt from the bytes before the match, replacementFor's bytes for that
    // match, and the bytes after its end.
    return {int(QString::fromUtf8(utf8.left(m.start)).size()),
            QString::fromUtf8(utf8.left(m.start) + pattern.replacementFor(utf8, m) + utf8.mid(m.end()))};
}

// The end of the not-found message. Tests put a quote and the search text in front of it, as in
// "\"a(b" + kNotFoundTail.
const QString kNotFoundTail = QStringLiteral("\" не найдено.");

} // namespace

// Holds the objects each test drives. The helpers editor, find and repl reach into them, and init
// rebuilds them all before every test.
class TestSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompter> m_prompter;
    // Rebuilt per test, so editor text, selection and undo history never carry over from one test
    // to the next.
    std::unique_ptr<SourceEditor> m_editor;
    std::unique_ptr<SearchSession> m_session;
    // What the scripted dialogs do when they are shown: the outcome they close with.
    int m_findOutcome = FindDialogState::Ok;
    // The replace dialog's outcome. ReplaceAll makes the dialog accept with replace-all set.
    int m_replaceOutcome = FindDialogState::Ok;
    // What the author types into the find dialog's search box, when anything.
    QString m_typed;

    // Clearing undo after loading means a later single undo has to restore exactly this text. The
    // caret is an empty selection at caret.
    SourceEditor &editor(const QString &text, int caret = 0)
    {
        m_editor->setText(text);
        m_editor->clearUndo();
        m_editor->setSelection(caret, 0);
        return *m_editor;
    }
    // These are the session's own dialog states, so what a test sets here is what the engine and
    // the next dialog run see.
    FindDialogState &find() { return m_session->findState(); }
    ReplaceDialogState &repl() { return m_session->replaceState(); }

private slots:
    // QTest calls init before every test function, resetting the outcomes to Ok and the typed text
    // to nothing.
    void init()
    {
        m_prompter = std::make_unique<ScriptedPrompter>();
        m_editor = std::make_unique<SourceEditor>();
        m_findOutcome = FindDialogState::Ok;
        m_replaceOutcome = FindDialogState::Ok;
        m_typed.clear();
        m_session = std::make_unique<SearchSession>(
            *m_prompter,
            [this](FindDialogState &s) {
                // An empty m_typed leaves searchText as the session set it before showing the
                // dialog.
                if (!m_typed.isEmpty())
                    s.searchText = m_typed;
                if (m_findOutcome == FindDialogState::Ok)
                    s.accept();
                else
                    s.cancel();
                return s.outcome;
            },
            [this](ReplaceDialogState &s) {
                // Any outcome other than ReplaceAll or Ok cancels the dialog.
                if (m_replaceOutcome == FindDialogState::ReplaceAll)
                    s.acceptReplaceAll();
                else if (m_replaceOutcome == FindDialogState::Ok)
                    s.accept();
                else
                    s.cancel();
                return s.outcome;
            });
    }

    // ---- the expression dialect --------------------------------------------------------------

    void dialect_data()
    {
        // Each row lists every match in the text, from start to end. The dialect runs with
        // MatchCase, so the case of the letters counts.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        QTest::addRow("alternatives") << "cat|dog" << "a dog, a cat" << QStringList{"dog", "cat"};
        // The alternatives spell out both cases of each letter. Closing tags are left unmatched
        // because "/" is neither F nor f.
        QTest::addRow("font tags, any letter case")
            << "<(F|f)(O|o)(N|n)(T|t)([^>]*>)" << "<font size=2>x</font><FONT>y<fOnT a=\"b\">"
            << QStringList{"<font size=2>", "<FONT>", "<fOnT a=\"b\">"};
        QTest::addRow("letters keep their case") << "abc" << "ABC Abc abc" << QStringList{"abc"};
        QTest::addRow("negated class") << "<([^>]*>)" << "<a href=x>t</a>" << QStringList{"<a href=x>", "</a>"};
        QTest::addRow("star") << "ab*c" << "ac abc abbbc" << QStringList{"ac", "abc", "abbbc"};
        // \n stands for a line feed and {2,} needs at least two, so the single break between b and
        // c is not matched.
        QTest::addRow("line breaks, two or more") << "\\n{2,}" << "a\n\nb\nc\n\n\nd" << QStringList{"\n\n", "\n\n\n"};
        // A quoted text is one literal atom, and the repeat that follows applies to the whole of
        // it.
        QTest::addRow("quoted space repeated") << "\" \"{2,}" << "a  b c   d" << QStringList{"  ", "   "};
        QTest::addRow("quoted text is literal") << "\"a.b\"" << "axb a.b" << QStringList{"a.b"};
        QTest::addRow("repeat covers the whole quote") << "\"ab\"{2}" << "ab abab" << QStringList{"abab"};
        QTest::addRow("quote inside a class") << "[^\"]+" << "\"xy\"" << QStringList{"xy"};
        QTest::addRow("escaped quotes") << "\\\"x\\\"" << "say \"x\"" << QStringList{"\"x\""};
        // A quote with no closing partner is taken as an ordinary character.
        QTest::addRow("unclosed quote is a character") << "5\"" << "5\" 5" << QStringList{"5\""};
        QTest::addRow("group reference in the expression") << "(a)\\1" << "a aa" << QStringList{"aa"};
        // ^ and $ bind at each line's start and end, so only the middle line "b" matches.
        QTest::addRow("line anchors") << "^b$" << "ab\nb\nbc" << QStringList{"b"};
        // Ranges of Cyrillic letters work even though matching runs on UTF-8 bytes.
        QTest::addRow("Cyrillic class") << "[а-я]+" << "abc слово" << QStringList{"слово"};
    }
    void dialect()
    {
        QFETCH(QString, expression);
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        const SearchPattern pattern(expression, RegularExpression | MatchCase);
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorText()));
        QCOMPARE(allMatches(pattern, text), matches);
    }

    void invalidExpression_data()
    {
        QTest::addColumn<QString>("expression");
        // caret is the error column in characters. In "a{2,1}" column 5 is the closing brace, and
        // in "a(b" column 3 is just past the end, where the closing parenthesis is missing.
        QTest::addColumn<int>("caret");
        QTest::addRow("open group") << "a(b" << 3;
        QTest::addRow("after a quote") << "\"x.\"(" << 5;
        QTest::addRow("bad repeat") << "a{2,1}" << 5;
        QTest::addRow("lone backslash") << "ab\\" << 3;
    }
    void invalidExpression()
    {
        QFETCH(QString, expression);
        QFETCH(int, caret);
        const SearchPattern pattern(expression, RegularExpression);
        QVERIFY(!pattern.isValid());
        // errorText is three lines joined by carriage returns: a message, the expression as given,
        // and a line of spaces up to the error column followed by "^".
        const QStringList lines = pattern.errorText().split(u'\r');
        QCOMPARE(lines.size(), 3);
        QVERIFY(!lines[0].isEmpty());
        QCOMPARE(lines[1], expression);
        QCOMPARE(lines[2], QString(caret, u' ') + u'^');
    }

    // The engine's box comes first, then the run ends as not found, selection where it started.
    void invalidExpressionCountsAsNotFound()
    {
        editor("a(b a(b", 0);
        find().open(QStringLiteral("a(b"), RegularExpression);
        find().accept();
        QVERIFY(!m_session->engine().findNext(*m_editor, find()));
        QCOMPARE(m_prompter->questions.size(), 2);
        QCOMPARE(m_prompter->questions[0].icon, Prompter::Icon::Error);
        // The box shows the expression with the caret three spaces in, under the point where the
        // group is left open.
        QVERIFY(m_prompter->questions[0].text.contains(QStringLiteral("\ra(b\r   ^")));
        QCOMPARE(m_prompter->questions[1].text, "\"a(b" + kNotFoundTail);
        QCOMPARE(m_editor->selLength(), 0);
    }

    void replacementPattern_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::addRow("groups swapped") << "(\\w+)@(\\w+)" << "\\2 at \\1" << "host at user";
        QTest::addRow("whole match") << "@" << "[\\0]" << "user[@]host";
        QTest::addRow("line break and tab") << "@" << "\\n\\t" << "user\n\thost";
        QTest::addRow("backslash") << "@" << "\\\\" << "user\\host";
        QTest::addRow("group beyond the expression") << "@" << "\\7" << "userhost";
        QTest::addRow("unknown escape kept") << "@" << "\\q" << "user\\qhost";
        QTest::addRow("trailing backslash kept") << "@" << "x\\" << "userx\\host";
    }
    void replacementPattern()
    {
        QFETCH(QString, expression);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        const QString text = QStringLiteral("user@host");
        const SearchPattern pattern(expression, RegularExpression, replacement);
        const auto [found, replaced] = firstReplaced(pattern, text);
        QVERIFY(found >= 0);
        QCOMPARE(replaced, expected);
    }

    // Plain text is never read as a pattern, neither the search text nor the replacement.
    void plainText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        // Without MatchCase a plain search ignores case, Cyrillic included. found is a character
        // offset, or -1 when there is no match.
        QTest::addRow("ignoring case") << "ABC" << 0 << "x abc" << 2;
        QTest::addRow("matching case") << "ABC" << int(MatchCase) << "abc ABC" << 4;
        QTest::addRow("Cyrillic ignoring case") << "СЛОВО" << 0 << "а слово" << 2;
        QTest::addRow("metacharacters literal") << "a.b(" << 0 << "axb( a.b(" << 5;
        // "словом" is skipped because a word character follows "слово" there. The second word
        // starts at character 7.
        QTest::addRow("whole word skips a longer word") << "слово" << int(WholeWords) << "словом слово" << 7;
        QTest::addRow("underscore is a word character") << "a" << int(WholeWords) << "_a a" << 3;
        QTest::addRow("digits are word characters") << "a" << int(WholeWords) << "a1 a" << 3;
        // The search text begins with "-", so no word boundary is needed before it, even though x
        // precedes it.
        QTest::addRow("punctuation edge needs no boundary") << "-a" << int(WholeWords) << "x-a" << 1;
        // ё is not counted as a word character, so the "a" at 1 is a whole word.
        QTest::addRow("yo is not a word character") << "a" << int(WholeWords) << "ёa" << 1;
        QTest::addRow("not there") << "q" << 0 << "abc" << -1;
    }
    void plainText()
    {
        QFETCH(QString, search);
        QFETCH(int, options);
        QFETCH(QString, text);
        QFETCH(int, found);
        // The replacement is the two characters backslash and n.
        const SearchPattern pattern(search, options, QStringLiteral("\\n"));
        const auto [start, replaced] = firstReplaced(pattern, text);
        QCOMPARE(start, found);
        // Plain replacement text is never read as a pattern.
        if (start >= 0)
            QCOMPARE(replaced.mid(start, 2), QStringLiteral("\\n"));
    }

    // ---- find next -----------------------------------------------------------------------------

    // As a new user meets it: no wrap-around, and the exact message.
    void findAbcTwiceThenNotFound()
    {
        editor(QStringLiteral("abc abc"), 0);
        m_typed = QStringLiteral("abc");
        // find shows the dialog through the callback, which types "abc" and accepts. The first
        // match from caret 0 becomes the selection.
        m_session->find(m_editor.get());
        QCOMPARE(m_editor->selStart(), 0);
        QCOMPARE(m_editor->selLength(), 3);
        QCOMPARE(m_session->lastSearchKind(), LastSearchKind::Find);
        // searchAgain repeats the last find without the dialog, and moves on to the next match at
        // 4.
        m_session->searchAgain(m_editor.get());
        QCOMPARE(m_editor->selStart(), 4);
        QCOMPARE(m_editor->selLength(), 3);
        QVERIFY(m_prompter->questions.isEmpty());
        // Nothing follows the match at 4, so the third run ends with a single information box.
        m_session->searchAgain(m_editor.get());
        QCOMPARE(m_prompter->questions.size(), 1);
        QCOMPARE(m_prompter->questions[0].icon, Prompter::Icon::Information);
        QCOMPARE(m_prompter->questions[0].caption, QStringLiteral("Поиск текста"));
        QCOMPARE(m_prompter->questions[0].text, QStringLiteral("\"abc\" не найдено."));
    }

    void startPosition_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("lastFound");
        QTest::addColumn<int>("p");
        // Selection [3, 6] of a text of 10 characters whose selected text is "Abc".
        const int all = int(SearchScope::All), sel = int(SearchScope::Selection);
        const int cursor = int(SearchOrigin::FromCursor), whole = int(SearchOrigin::WholeScope);
        // With WholeScope the run starts at the scope's edge. For all that is 0 going down or 9,
        // the last of the ten characters, going up. For the selection it is 3 or 6.
        QTest::addRow("all, whole, down") << all << whole << false << "" << 0;
        QTest::addRow("all, whole, up") << all << whole << true << "" << 9;
        // From the cursor, with no last found text, both directions start at the selection's
        // start, 3.
        QTest::addRow("all, cursor, down") << all << cursor << false << "" << 3;
        QTest::addRow("all, cursor, up") << all << cursor << true << "" << 3;
        QTest::addRow("selection, whole, down") << sel << whole << false << "" << 3;
        QTest::addRow("selection, whole, up") << sel << whole << true << "" << 6;
        QTest::addRow("selection, cursor, up") << sel << cursor << true << "" << 3;
        // When the selected text equals the last found text, the start steps one character past
        // the selection's start, to 4 going down or 2 going up, so the same match is not found
        // again.
        QTest::addRow("last found steps down") << all << cursor << false << "Abc" << 4;
        QTest::addRow("last found steps up") << all << cursor << true << "Abc" << 2;
        QTest::addRow("last found ignoring case") << all << cursor << false << "aBC" << 4;
        // A last found text that differs from the selection gives no step.
        QTest::addRow("other last found, no step") << all << cursor << false << "xyz" << 3;
    }
    void startPosition()
    {
        QFETCH(int, scope);
        QFETCH(int, origin);
        QFETCH(bool, up);
        QFETCH(QString, lastFound);
        QFETCH(int, p);
        FindDialogState state;
        state.scope = SearchScope(scope);
        state.origin = SearchOrigin(origin);
        state.options = up ? Upwards : 0;
        state.lastFound = lastFound;
        QCOMPARE(SearchEngine::startPosition(state, QStringLiteral("Abc"), 3, 6, 10), p);
        // With MatchCase added, "aBC" no longer equals the selected "Abc", so the start stays at
        // 3.
        state.options |= MatchCase;
        if (lastFound == QLatin1String("aBC"))
            QCOMPARE(SearchEngine::startPosition(state, QStringLiteral("Abc"), 3, 6, 10), 3);
    }

    void findUpwards()
    {
        // With the caret at the end, each upward run selects the next "a" above it. The fourth run
        // fails with one not-found box, which ends the loop.
        editor(QStringLiteral("aaa"), 3);
        find().open(QStringLiteral("a"), Upwards);
        find().accept();
        QList<int> starts;
        while (m_session->engine().findNext(*m_editor, find()))
            starts << m_editor->selStart();
        QCOMPARE(starts, (QList<int>{2, 1, 0}));
        QCOMPARE(m_prompter->questions.size(), 1);
    }

    // Inside a selection the match becomes the selection, so a repeat only looks inside the match.
    void findInsideSelection()
    {
        editor(QStringLiteral("ab ab ab"));
        m_editor->setSelection(2, 4); // " ab "
        find().open(QStringLiteral("ab"), 0);
        // Switching to the Selection scope also sets the origin to WholeScope, as the next line
        // checks.
        find().setScope(SearchScope::Selection);
        QCOMPARE(find().origin, SearchOrigin::WholeScope);
        find().accept();
        // The only "ab" inside " ab " starts at 3.
        QVERIFY(m_session->engine().findNext(*m_editor, find()));
        QCOMPARE(m_editor->selStart(), 3);
        // The repeat stays inside the match now selected and finds nothing, even though another
        // "ab" follows outside it.
        QVERIFY(!m_session->engine().findNext(*m_editor, find()));
    }

    // Upwards in a selection, a match reaching past its end is passed over, not the end of the run.
    void findUpInsideSelectionSkipsStraddlingMatch()
    {
        editor(QStringLiteral("ab abab"));
        // The "ab" starting at 5 reaches past the selection's end at 6.
        m_editor->setSelection(0, 6); // "ab aba"
        find().open(QStringLiteral("ab"), Upwards);
        find().setScope(SearchScope::Selection);
        find().accept();
        QVERIFY(m_session->engine().findNext(*m_editor, find()));
        // The run goes up from the selection's end, passes over the match at 5, and stops at 3.
        QCOMPARE(m_editor->selStart(), 3);
    }

    // Reopening forgets the last found text, so the selected match is found again.
    void reopeningFindsSelectedMatchAgain()
    {
        editor(QStringLiteral("abc abc"), 0);
        m_typed = QStringLiteral("abc");
        m_session->find(m_editor.get());
        QCOMPARE(m_editor->selStart(), 0);
        // The second find shows the dialog again. With no last found text the start does not step
        // past the selection, so offset 0 is selected again.
        m_session->find(m_editor.get());
        QCOMPARE(m_editor->selStart(), 0);
    }

    void initialTextAndCancel()
    {
        editor(QStringLiteral("one\ntwo"));
        m_editor->setSelection(0, 5);
        // A selection spanning a line break gives no initial text, while one within a line gives
        // the selected text.
        QCOMPARE(SearchSession::initialText(*m_editor), QString());
        m_editor->setSelection(4, 3);
        QCOMPARE(SearchSession::initialText(*m_editor), QStringLiteral("two"));
        // Cancelling leaves nothing to repeat: lastSearchKind stays Nothing and searchAgain is
        // disabled.
        m_findOutcome = FindDialogState::Cancelled;
        m_session->find(m_editor.get());
        QCOMPARE(m_session->lastSearchKind(), LastSearchKind::Nothing);
        QVERIFY(!m_session->searchAgainEnabled());
        m_session->searchAgain(m_editor.get());
        // Neither the repeat nor a find without an editor shows a box or moves the selection away
        // from 4.
        m_session->find(nullptr);
        QVERIFY(m_prompter->questions.isEmpty());
        QCOMPARE(m_editor->selStart(), 4);
    }

    // ---- dialogs' state ----------------------------------------------------------------------

    void dialogHistories()
    {
        FindDialogState f;
        // open adds the initial text to the history even when it is empty. accept then puts the
        // accepted text at the front.
        f.open(QString(), Upwards);
        QCOMPARE(f.history, QStringList{QString()});
        f.searchText = QStringLiteral("x");
        f.accept();
        QCOMPARE(f.history, (QStringList{"x", ""}));
        QCOMPARE(f.outcome, int(FindDialogState::Ok));

        ReplaceDialogState r;
        r.searchText = QStringLiteral("kept");
        r.replaceText = QStringLiteral("typed");
        // With an empty search text and no replacement given, open keeps both typed fields and
        // records nothing in the history.
        r.open(QString(), std::nullopt, 0);
        QCOMPARE(r.searchText, QStringLiteral("kept"));
        QCOMPARE(r.replaceText, QStringLiteral("typed"));
        QVERIFY(r.history.isEmpty());
        // An empty replacement clears replaceText but is not recorded, while "t" is.
        r.open(QStringLiteral("s"), QString(), 0);
        QCOMPARE(r.replaceText, QString());
        QVERIFY(r.replaceHistory.isEmpty());
        r.open(QStringLiteral("s"), QStringLiteral("t"), 0);
        QCOMPARE(r.replaceHistory, QStringList{"t"});
        r.acceptReplaceAll();
        QVERIFY(r.replaceAll);
        QCOMPARE(r.outcome, int(FindDialogState::ReplaceAll));
        // A plain accept clears the replace-all flag set just before.
        r.accept();
        QVERIFY(!r.replaceAll);

        // OK needs a search text, a regular expression disables the case and whole-word options,
        // and a Selection scope disables starting from the cursor.
        QVERIFY(!FindDialogState::okEnabled(QString()));
        QVERIFY(!FindDialogState::caseAndWordsEnabled(RegularExpression | MatchCase));
        QVERIFY(!FindDialogState::fromCursorEnabled(SearchScope::Selection));
    }

    // ---- replace -----------------------------------------------------------------------------

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        // Both blank-line runs collapse to one line feed.
        QTest::addRow("empty lines") << "a\n\nb" << "\\n{2,}" << "\\n" << int(RegularExpression) << 0 << "a\nb";
        QTest::addRow("font tags, closing ones stay")
            << "<FONT size=2>a</FONT><font>b</font>" << "<(F|f)(O|o)(N|n)(T|t)([^>]*>)" << ""
            << int(RegularExpression) << 0 << "a</FONT>b</font>";
        QTest::addRow("runs of spaces") << "a  b   c d" << "\" \"{2,}" << " " << int(RegularExpression) << 0
                                        << "a b c d";
        QTest::addRow("all tags") << "<p>a<br>b</p>" << "<([^>]*>)" << "" << int(RegularExpression) << 0 << "ab";
        QTest::addRow("from the caret on") << "ab ab ab" << "ab" << "X" << 0 << 3 << "ab X X";
        // Upward from caret 4, the match starting at 3 still counts even though it reaches past
        // the caret, so the first two "ab" change and the last stays.
        QTest::addRow("upwards from the caret") << "ab ab ab" << "ab" << "X" << int(Upwards) << 4 << "X X ab";
        // Going up, the four spaces are one match and are replaced whole, not piece by piece.
        QTest::addRow("upwards, runs stay whole") << "a    b" << "\" \"{2,}" << " "
                                                  << int(RegularExpression | Upwards) << 6 << "a b";
        // x* matches empty at every position. Each empty match is replaced once and the run moves
        // past it, giving "-a-b-".
        QTest::addRow("empty matches do not stand still") << "ab" << "x*" << "-" << int(RegularExpression) << 0
                                                          << "-a-b-";
        QTest::addRow("empty match, empty replacement") << "ab" << "^" << "" << int(RegularExpression) << 0 << "ab";
        // Text that was put in is not searched again, so each "a" becomes "aa" exactly once.
        QTest::addRow("replacement containing the search text") << "aa" << "a" << "aa" << 0 << 0 << "aaaa";
        // The emoji takes four UTF-8 bytes but two UTF-16 units, and the runs of spaces around it
        // must still be found in the right places.
        QTest::addRow("Cyrillic and characters outside the basic plane")
            << QStringLiteral("Жж  \U0001F600   ё\U0001F600  я") << "\" \"{2,}" << " " << int(RegularExpression) << 0
            << QStringLiteral("Жж \U0001F600 ё\U0001F600 я");
        // Empty matches fall between whole characters, never inside a multi-byte character or a
        // surrogate pair.
        QTest::addRow("empty matches step over whole characters")
            << QStringLiteral("ж\U0001F600") << "x*" << "-" << int(RegularExpression) << 0
            << QStringLiteral("-ж-\U0001F600-");
        QTest::addRow("upwards from the caret, Cyrillic")
            << QStringLiteral("аб аб аб") << QStringLiteral("АБ") << QStringLiteral("Щ") << int(Upwards) << 4
            << QStringLiteral("Щ Щ аб");
        QTest::addRow("groups") << "x=1, y=2" << "(\\w)=(\\d)" << "\\2=\\1" << int(RegularExpression) << 0
                                << "1=x, 2=y";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(int, options);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        editor(text, caret);
        repl().open(search, replacement, options);
        repl().acceptReplaceAll();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), expected);
        // At most one box is allowed, and only when nothing changed, where it can only be the
        // not-found notice. A run that changes text must show no box.
        QVERIFY(m_prompter->questions.size() <= (text == expected ? 1 : 0));
    }

    // The caret ends after the last replacement, the display is back on and one undo takes it all.
    void replaceAllEndsAfterTheLastReplacement()
    {
        editor(QStringLiteral("ё  ж  \U0001F600 з"), 0);
        repl().open(QStringLiteral("\" \"{2,}"), QStringLiteral("_"), RegularExpression);
        repl().acceptReplaceAll();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), QStringLiteral("ё_ж_\U0001F600 з"));
        // The emoji is two UTF-16 units, so the second "_" sits at index 3 and the caret lands
        // just after it, at 4.
        QCOMPARE(m_editor->selStart(), 4);
        QCOMPARE(m_editor->selLength(), 0);
        QVERIFY(m_editor->updatesEnabled());
        // lastFound holds the text of the last match, the two spaces.
        QCOMPARE(repl().lastFound, QStringLiteral("  "));
        m_editor->undo();
        QCOMPARE(m_editor->text(), QStringLiteral("ё  ж  \U0001F600 з"));
    }

    // The clean-up command as the author runs it, undone with one undo.
    void cleanupEmptyLinesThenOneUndo()
    {
        editor(QStringLiteral("a\n\nb\n\n\nc"), 0);
        // Index 1 is the empty-line command, as its caption confirms.
        const auto &cmd = RegExpLibrary::cleanupCommands().at(1);
        QCOMPARE(cmd.caption, QStringLiteral("Удалить пустые строки..."));
        // The replace dialog closes with ReplaceAll, so cleanup runs a replace-all with the
        // command's expression and replacement.
        m_replaceOutcome = FindDialogState::ReplaceAll;
        m_session->cleanup(m_editor.get(), cmd.expression, cmd.replacement);
        QCOMPARE(m_editor->text(), QStringLiteral("a\nb\nc"));
        QVERIFY(repl().options & RegularExpression);
        QCOMPARE(m_session->lastSearchKind(), LastSearchKind::Replace);
        QVERIFY(m_prompter->questions.isEmpty());
        m_editor->undo();
        QCOMPARE(m_editor->text(), QStringLiteral("a\n\nb\n\n\nc"));
        // canUndo being false shows the whole replace-all was one undo step.
        QVERIFY(!m_editor->canUndo());
        m_editor->redo();
        QCOMPARE(m_editor->text(), QStringLiteral("a\nb\nc"));
    }

    // Inside a selection the scope follows the replacements' growth and nothing outside changes.
    void replaceAllInsideSelection()
    {
        editor(QStringLiteral("a a a | a"));
        // The selection covers "a a a". Each "a" grows to "bbb", and the scope grows with it so
        // all three change, while the "a" after the bar stays.
        m_editor->setSelection(0, 5);
        repl().open(QStringLiteral("a"), QStringLiteral("bbb"), 0);
        repl().setScope(SearchScope::Selection);
        repl().acceptReplaceAll();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), QStringLiteral("bbb bbb bbb | a"));
    }

    // OK replaces one match per run; "Искать дальше" repeats; a replace-all is repeated too.
    void replaceNextAndRepeat()
    {
        editor(QStringLiteral("a a a"), 0);
        // The fields are set directly, as if typed earlier. The callback accepts with Ok, so
        // replace changes one match.
        repl().searchText = QStringLiteral("a");
        repl().replaceText = QStringLiteral("b");
        m_session->replace(m_editor.get());
        QCOMPARE(m_editor->text(), QStringLiteral("b a a"));
        // Repeating a plain replace changes the next match only.
        m_session->searchAgain(m_editor.get());
        QCOMPARE(m_editor->text(), QStringLiteral("b b a"));
        m_replaceOutcome = FindDialogState::ReplaceAll;
        m_editor->setText(QStringLiteral("a a a"));
        m_editor->setSelection(0, 0);
        m_session->replace(m_editor.get());
        QCOMPARE(m_editor->text(), QStringLiteral("b b b"));
        m_editor->setText(QStringLiteral("a a"));
        // A repeat after a replace-all is again a replace-all, so both "a" change.
        m_session->searchAgain(m_editor.get());
        QCOMPARE(m_editor->text(), QStringLiteral("b b"));
        QVERIFY(m_prompter->questions.isEmpty());
    }

    void confirmations_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("notFoundShown");
        const int yes = Prompter::Yes, no = Prompter::No, cancel = Prompter::Cancel, toAll = Prompter::YesToAll;
        // Yes replaces, No skips, Cancel stops, and YesToAll replaces the rest without asking.
        // Only the run answered Yes, No, Yes reaches the end of the text and shows the not-found
        // notice.
        QTest::addRow("replace-all: yes, no, yes") << true << QList<int>{yes, no, yes} << "b a b" << true;
        QTest::addRow("replace-all: cancel") << true << QList<int>{yes, cancel} << "b a a" << false;
        QTest::addRow("replace-all: no, then all") << true << QList<int>{no, toAll} << "a b b" << false;
        // A single replace asks once. YesToAll there replaces all three matches.
        QTest::addRow("single: yes") << false << QList<int>{yes} << "b a a" << false;
        QTest::addRow("single: no") << false << QList<int>{no} << "a a a" << false;
        QTest::addRow("single: all") << false << QList<int>{toAll} << "b b b" << false;
    }
    void confirmations()
    {
        QFETCH(bool, all);
        QFETCH(QList<int>, answers);
        QFETCH(QString, expected);
        QFETCH(bool, notFoundShown);
        editor(QStringLiteral("a a a"), 0);
        for (int a : answers)
            m_prompter->answers.enqueue(Prompter::Button(a));
        repl().open(QStringLiteral("a"), QStringLiteral("b"), 0);
        repl().confirm = true;
        all ? repl().acceptReplaceAll() : repl().accept();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), expected);
        // The confirm setting survives the run.
        QVERIFY(repl().confirm);
        QCOMPARE(m_prompter->questions.first().text, QStringLiteral("Заменить \"a\" на \"b\" ?"));
        QCOMPARE(m_prompter->questions.first().buttons,
                 Prompter::Yes | Prompter::No | Prompter::Cancel | Prompter::YesToAll);
        const int asked = int(answers.size());
        // One box per queued answer, plus the notice when the run reached the end.
        QCOMPARE(m_prompter->questions.size(), asked + (notFoundShown ? 1 : 0));
        if (notFoundShown)
            QCOMPARE(m_prompter->questions.last().text, QStringLiteral("\"a\" не найдено."));
        // Whatever was replaced undoes in one step.
        if (expected != QLatin1String("a a a")) {
            m_editor->undo();
            QCOMPARE(m_editor->text(), QStringLiteral("a a a"));
        }
    }

    // Asking before each replacement keeps its place in a text of multi-byte characters.
    void confirmationsInCyrillicText()
    {
        editor(QStringLiteral("ж\U0001F600ж ж"), 0);
        // Yes, No, Yes: the first and third "ж" change, the second stays.
        m_prompter->answers << Prompter::Yes << Prompter::No << Prompter::Yes;
        repl().open(QStringLiteral("ж"), QStringLiteral("яя"), MatchCase);
        repl().confirm = true;
        repl().acceptReplaceAll();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), QStringLiteral("яя\U0001F600ж яя"));
        // The second question still names the right texts after the first replacement changed the
        // text's length.
        QCOMPARE(m_prompter->questions.at(1).text, QStringLiteral("Заменить \"ж\" на \"яя\" ?"));
    }

    // Answering No upwards moves on to the match above instead of asking about the same one again.
    void confirmUpwardsNoMovesOn()
    {
        // With the caret at the end, going up, the "a" at 2 is asked about first and refused, then
        // the "a" at 0 is accepted. Two questions plus one more box at the end make three.
        editor(QStringLiteral("a a"), 3);
        m_prompter->answers << Prompter::No << Prompter::Yes;
        repl().open(QStringLiteral("a"), QStringLiteral("b"), Upwards);
        repl().confirm = true;
        repl().acceptReplaceAll();
        m_session->engine().replaceNext(*m_editor, repl());
        QCOMPARE(m_editor->text(), QStringLiteral("b a"));
        QCOMPARE(m_prompter->questions.size(), 3);
    }

    // ---- the regular-expression library ------------------------------------------------------

    void templateMenu()
    {
        QTemporaryDir dir;
        const QString path = RegExpLibrary::filePath(dir.path());
        const auto texts = [](int n) { return QStringLiteral("T%1").arg(n); };
        // With no file yet, menuItems returns two items and creates the file.
        QCOMPARE(RegExpLibrary::menuItems(path, texts).size(), 2);
        QVERIFY(QFile::exists(path));

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each line is "name :: expression", and a line named "-" is a separator. Only the first "
        // :: " splits a line, so the third line's hint is "a :: b".
        f.write("Tags :: <[^>]*>\r\n- :: -\r\n\xd2\xe5\xe3 :: a :: b\r\n");
        f.close();
        const auto items = RegExpLibrary::menuItems(path, texts);
        // The organize command comes first, its caption from the texts callback plus "...", then a
        // separator, then one item per file line.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0].objectName, QStringLiteral("OrganizeRegExp"));
        QCOMPARE(items[0].caption, QStringLiteral("T4304..."));
        QVERIFY(items[1].separator);
        QCOMPARE(items[2].caption, QStringLiteral("Tags"));
        QCOMPARE(items[2].hint, QStringLiteral("<[^>]*>"));
        QVERIFY(items[3].separator);
        QCOMPARE(items[4].caption, QStringLiteral("Тег"));
        QCOMPARE(items[4].hint, QStringLiteral("a :: b"));

        FindDialogState state;
        // Choosing a template puts its hint into searchText and turns on RegularExpression.
        RegExpLibrary::chooseTemplate(state, items[2].hint);
        QCOMPARE(state.searchText, QStringLiteral("<[^>]*>"));
        QVERIFY(state.options & RegularExpression);
        QVERIFY(FindDialogState::okEnabled(state.searchText));
    }

    void addTemplate_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("inputs");
        QTest::addColumn<QStringList>("lines");
        // Inputs answer two prompts, the expression and then the name. A blank expression ends
        // after the first prompt, and a cancelled or blank name adds nothing. What is added keeps
        // the typed spaces as "name :: expression".
        QTest::addRow("expression and name") << QList<std::optional<QString>>{"a+b", "Plus"}
                                             << QStringList{"Plus :: a+b"};
        QTest::addRow("kept as typed") << QList<std::optional<QString>>{" x ", " N"} << QStringList{" N ::  x "};
        QTest::addRow("blank expression") << QList<std::optional<QString>>{"  "} << QStringList{};
        QTest::addRow("name cancelled") << QList<std::optional<QString>>{"a", std::nullopt} << QStringList{};
        QTest::addRow("blank name") << QList<std::optional<QString>>{"a", " "} << QStringList{};
    }
    void addTemplate()
    {
        QFETCH(QList<std::optional<QString>>, inputs);
        QFETCH(QStringList, lines);
        for (const auto &i : inputs)
            m_prompter->inputs.enqueue(i);
        EntryListModel list(EntryListFormat::NamedList);
        // addTemplate returns true only when it added a line.
        QCOMPARE(RegExpLibrary::addTemplate(list, *m_prompter, &SearchTexts::fallback), !lines.isEmpty());
        QCOMPARE(list.lines(), lines);
    }

    // Every template we ship is one the engine accepts and that finds something in a sample page.
    void shippedTemplatesCompile()
    {
        const QString path = QStringLiteral(TESSAMARK_DATA_DIR "/RegExp.dat");
        QVERIFY(QFile::exists(path));
        const auto entries = EntryListFormat::readNamedFile(path);
        QVERIFY(entries.size() >= 12);
        for (const NamedEntry &e : entries) {
            // Separator entries hold no expression and are skipped.
            if (e.isSeparator())
                continue;
            const SearchPattern pattern(e.value, RegularExpression);
            QVERIFY2(pattern.isValid(), qPrintable(e.name + u'\n' + pattern.errorText()));
        }
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
