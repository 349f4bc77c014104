/*
 * Runs find and replace on a SourceEditor with a dialog state. Each run reads the selection and
 * turns it and the state into a Run of UTF-8 byte positions (runFor, startPosition), builds a
 * SearchPattern and asks next for a match. select then selects that match and records it in the
 * state, whose lastFound makes the following run step off it. replaceNext replaces one match,
 * after a question when confirm is on, or hands over to replaceAll, which asks match by match on
 * the live text and then replaces the rest in one batch.
 */
#include "SearchEngine.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "SearchTexts.h"
#include "SourceEditor.h"

#include <climits>

SearchEngine::SearchEngine(Prompter &prompter) : m_prompter(prompter), m_texts(&SearchTexts::fallback)
{
}

void SearchEngine::setInterfaceTexts(std::function<QString(int)> lookup)
{
    m_texts = std::move(lookup);
}

QString SearchEngine::interfaceText(int number) const
{
    return m_texts(number);
}

// Works in character offsets. WholeScope starts at the text's first or last character, or in a
// selection at its start downwards and its end upwards; otherwise every run starts at the
// selection start.
int SearchEngine::startPosition(const FindDialogState &state, const QString &selText, int s, int e, int length)
{
    const bool up = state.upwards();
    int p = s;
    if (state.origin == SearchOrigin::WholeScope) {
        if (state.scope == SearchScope::All)
            p = up ? length - 1 : 0;
        else
            p = up ? e : s;
    }
    // Step off the match found last, so that it is not found again.
    if (!state.lastFound.isEmpty()) {
        const auto cs = (state.options & SearchOptions::MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // If the selection is still the last match, e.g. at offset 10, the start moves to 11
        // downwards or 9 upwards; the MatchCase option decides whether case counts.
        if (selText.compare(state.lastFound, cs) == 0)
            p += up ? -1 : 1;
    }
    return p;
}

namespace {

// The start of the character before byte position pos, or -1 at the start of the text.
long previousCharacter(QByteArrayView text, long pos)
{
    --pos;
    // Continuation bytes have the form 10xxxxxx: for "aж" (bytes 61 D0 B6) and pos 3 this returns
    // 1, and pos 0 gives -1.
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

} // namespace

SearchEngine::Run SearchEngine::runFor(const SourceEditor &editor, const FindDialogState &state, int *p)
{
    const int s = editor.selStart();
    const int e = s + editor.selLength();
    const int length = editor.length();
    const int offset = startPosition(state, editor.selText(), s, e, length);
    // Beyond either end nothing is found; not even an empty match at the end of the text.
    *p = std::max(0, offset);
    // Below the text gives -1, past its end a byte beyond the last, otherwise the byte position of
    // the character offset; s and e are converted the same way.
    long from = offset < 0 ? -1 : offset > length ? editor.utf8().size() + 1 : editor.offsetToPos(offset);
    return {editor.offsetToPos(s), editor.offsetToPos(e), from, state.upwards(),
            state.scope == SearchScope::Selection};
}

void SearchEngine::select(SourceEditor &editor, const SearchPattern::Match &m, FindDialogState &state)
{
    const int start = editor.posToOffset(m.start);
    // Byte positions are turned back into character offsets for the selection and for the state.
    editor.setSelection(start, editor.posToOffset(m.end()) - start);
    state.position = start;
    state.lastFound = editor.selText();
}

SearchPattern::Match SearchEngine::next(const SearchPattern &pattern, QByteArrayView text, const Run &run,
                                        long p) const
{
    if (run.up) {
        // Upwards, a match that reaches past the selection's end is passed over, not the end of the
        // run: the matches inside the selection further up are still wanted.
        const long regionStart = run.inSelection ? run.s : 0;
        SearchPattern::Match m;
        // Searches go forward only, so upwards the region is scanned from its start and the last
        // match that starts at or before p is kept.
        long pos = regionStart;
        while (pos <= p) {
            const SearchPattern::Match candidate = pattern.findForward(text, pos);
            if (!candidate.found() || candidate.start > p)
                break;
            pos = SearchPattern::resumeAfter(text, candidate);
            if (!run.inSelection || candidate.end() <= run.e)
                m = candidate;
        }
        return m;
    }
    // Downwards it is a single forward search; a negative start is raised to 0.
    SearchPattern::Match m = pattern.findForward(text, std::max(0L, p));
    // The bound is the match's own length: an expression's text says nothing about what it matched.
    if (m.found() && run.inSelection && (m.start < run.s || m.end() > run.e))
        return {};
    return m;
}

bool SearchEngine::usable(const SearchPattern &pattern, const QString &caption, const QString &searchText)
{
    if (pattern.isValid())
        return true;
    m_prompter.error(AppStrings::errorCaption(), pattern.errorText());
    // An invalid pattern shows its error and then the not-found message as well.
    notFound(caption, searchText);
    return false;
}

void SearchEngine::notFound(const QString &caption, const QString &searchText)
{
    m_prompter.info(caption, u'"' + searchText + QStringLiteral("\" ") + interfaceText(4300));
}

int SearchEngine::confirm(const QString &searchText, const QString &built)
{
    const QString text = interfaceText(4301) + QStringLiteral(" \"") + searchText + QStringLiteral("\" ") +
                         interfaceText(4302) + QStringLiteral(" \"") + built + QStringLiteral("\" ?");
    return m_prompter.message(Prompter::Icon::Question, replaceCaption(), text,
                              Prompter::Yes | Prompter::No | Prompter::Cancel | Prompter::YesToAll);
}

bool SearchEngine::findNext(SourceEditor &editor, FindDialogState &state)
{
    int offset = 0;
    const Run run = runFor(editor, state, &offset);
    // runFor must read the selection before it is collapsed here, since startPosition compares the
    // selected text with lastFound.
    editor.setSelection(offset, 0);

    const SearchPattern pattern(state.searchText, state.options);
    if (!usable(pattern, findCaption(), state.searchText))
        return false;
    const SearchPattern::Match m = next(pattern, editor.utf8(), run, run.from);
    if (!m.found()) {
        notFound(findCaption(), state.searchText);
        return false;
    }
    select(editor, m, state);
    return true;
}

void SearchEngine::replaceNext(SourceEditor &editor, ReplaceDialogState &state)
{
    // YesToAll and replaceAll switch confirm off; it is put back before returning, so the dialog's
    // choice holds for the next run.
    const bool confirmAtStart = state.confirm;
    int offset = 0;
    Run run = runFor(editor, state, &offset);

    const SearchPattern pattern(state.searchText, state.options, state.replaceText);
    if (!usable(pattern, replaceCaption(), state.searchText))
        return;
    if (state.replaceAll) {
        replaceAll(editor, state, pattern, run);
        state.confirm = confirmAtStart;
        return;
    }

    editor.setSelection(offset, 0);
    const QByteArrayView text = editor.utf8();
    const SearchPattern::Match m = next(pattern, text, run, run.from);
    if (!m.found()) {
        notFound(replaceCaption(), state.searchText);
        return;
    }
    select(editor, m, state);
    // The replacement is built before the selection is replaced, from the bytes the match was
    // found in.
    const QString built = QString::fromUtf8(pattern.replacementFor(text, m));
    if (!state.confirm) {
        editor.replaceSelection(built);
        return;
    }
    switch (confirm(state.searchText, built)) {
    case Prompter::Yes:
        editor.replaceSelection(built);
        break;
    case Prompter::YesToAll:
        // This match and every later one, without asking again.
        state.confirm = false;
        state.replaceAll = true;
        replaceAll(editor, state, pattern, run);
        // The flag is cleared again, so later runs go back to one match per run.
        state.replaceAll = false;
        break;
    default:
        break;
    }
    state.confirm = confirmAtStart;
}

void SearchEngine::replaceAll(SourceEditor &editor, ReplaceDialogState &state, const SearchPattern &pattern, Run run)
{
    int count = 0;
    bool undoOpen = false;
    // Run is a copy: its selection end moves as the replacements change the text's length.
    long p = run.from;
    // Without questions nothing needs to be seen until the end; the editor repaints once.
    const bool wasUpdating = editor.updatesEnabled();
    auto suspendDisplay = [&] { editor.setUpdatesEnabled(false); };
    // When asking, the editor has to repaint between questions, so updates stay on until YesToAll.
    if (!state.confirm)
        suspendDisplay();
    auto finish = [&] {
        // Every confirmed replacement of this call belongs to one undo step, closed here on any
        // exit.
        if (undoOpen)
            editor.endUndoStep();
        editor.setUpdatesEnabled(wasUpdating);
        editor.ensureCaretVisible();
    };

    // Asking before each match works on the live editor.
    bool finished = false;
    while (state.confirm) {
        // The bytes are read again each round, since each replacement changes them.
        const QByteArrayView text = editor.utf8();
        editor.setSelection(p < 0 ? 0 : editor.posToOffset(p), 0);
        const SearchPattern::Match m = next(pattern, text, run, p);
        if (!m.found()) {
            finished = true;
            break;
        }
        select(editor, m, state);
        const QByteArray built = pattern.replacementFor(text, m);
        const int answer = confirm(state.searchText, QString::fromUtf8(built));
        if (answer == Prompter::Cancel) {
            finish();
            return;
        }
        if (answer == Prompter::No) {
            // No skips the match: downwards past its end, upwards to the character before its
            // start.
            p = run.up ? previousCharacter(text, m.start) : SearchPattern::resumeAfter(text, m);
            continue;
        }
        if (answer == Prompter::YesToAll) {
            state.confirm = false;
            suspendDisplay();
            // p still stands at this match, so the batch pass below replaces it too.
            break;
        }
        if (!undoOpen)
            editor.beginUndoStep(SourceEditor::UndoOther);
        undoOpen = true;
        editor.replaceBytes({{m.start, m.length, built}});
        if (run.inSelection)
            run.e += built.size() - m.length;
        // After an empty match the next search starts one character further, or it would stand still.
        const QByteArrayView changed = editor.utf8();
        const long after = m.start + long(built.size());
        if (run.up)
            p = previousCharacter(changed, m.start);
        else
            p = m.length == 0 ? SearchPattern::resumeAfter(changed, {after, 0}) : after;
    }

    if (!finished) {
        // The rest in one pass over the editor's own bytes: every match found once, left to right,
        // and all of them handed to the editor as one change.
        const QByteArrayView text = editor.utf8();
        // All edits hold positions in the unchanged text, and the editor applies them together.
        std::vector<SourceEditor::ByteEdit> edits;
        long delta = 0;
        auto take = [&](const SearchPattern::Match &m) {
            QByteArray built = pattern.replacementFor(text, m);
            // delta is the total change in length, used below to place the caret after the last
            // replacement.
            delta += long(built.size()) - m.length;
            edits.push_back({m.start, m.length, std::move(built)});
        };
        if (run.up) {
            const long regionStart = run.inSelection ? run.s : 0;
            for (long pos = regionStart; pos <= p;) {
                const SearchPattern::Match m = pattern.findForward(text, pos);
                if (!m.found() || m.start > p)
                    break;
                pos = SearchPattern::resumeAfter(text, m);
                if (!run.inSelection || m.end() <= run.e)
                    take(m);
            }
        } else {
            for (long pos = std::max(0L, p); pos <= text.size();) {
                const SearchPattern::Match m = pattern.findForward(text, pos);
                // Matches come left to right, so the first one outside the selection ends the
                // pass.
                if (!m.found() || (run.inSelection && (m.start < run.s || m.end() > run.e)))
                    break;
                pos = SearchPattern::resumeAfter(text, m);
                take(m);
            }
        }
        if (!edits.empty()) {
            const long first = edits.front().start;
            const long lastEnd = edits.back().start + edits.back().length;
            // Upwards the run ends at the first match of the text, downwards at the last one.
            const SourceEditor::ByteEdit &ending = run.up ? edits.front() : edits.back();
            // Position and found text are taken from the unchanged text, before the edits are
            // applied.
            state.position = editor.posToOffset(ending.start);
            state.lastFound = QString::fromUtf8(text.sliced(ending.start, ending.length));
            const long firstBefore = previousCharacter(text, first);
            editor.replaceBytes(edits);
            count += int(edits.size());
            // Downwards the caret goes to the end of the last replacement: a last match ending at
            // byte 10 after two "aa" became "b" gives 10 − 2 = 8. Upwards it goes before the first
            // match, which the edits after it do not move.
            editor.setSelection(editor.posToOffset(run.up ? std::max(0L, firstBefore) : lastEnd + delta), 0);
        }
    }

    // count counts only the batch pass, so the message shows when a confirming run reached the
    // end, or when the batch replaced nothing.
    if (state.confirm || count == 0)
        notFound(replaceCaption(), state.searchText);
    finish();
}
