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
        if (selText.compare(state.lastFound, cs) == 0)
            p += up ? -1 : 1;
    }
    return p;
}

SearchPattern::Match SearchEngine::next(const SearchPattern &pattern, const QString &text, const Run &run,
                                        int p) const
{
    if (run.up) {
        // Upwards, a match that reaches past the selection's end is passed over, not the end of the
        // run: the matches inside the selection further up are still wanted.
        const int regionStart = run.inSelection ? run.s : 0;
        SearchPattern::Match m;
        int pos = regionStart;
        while (pos <= p) {
            SearchPattern::Match candidate = pattern.findForward(text, pos);
            if (!candidate.found() || candidate.start > p)
                break;
            pos = SearchPattern::resumeAfter(text, candidate);
            if (!run.inSelection || candidate.end() <= run.e)
                m = std::move(candidate);
        }
        return m;
    }
    SearchPattern::Match m = pattern.findForward(text, std::max(0, p));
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
    const int s = editor.selStart();
    const Run run{s, s + editor.selLength(), state.upwards(), state.scope == SearchScope::Selection};
    const QString text = editor.text();
    const int p = startPosition(state, editor.selText(), run.s, run.e, int(text.size()));
    editor.setSelection(std::max(0, p), 0);

    const SearchPattern pattern(state.searchText, state.options);
    if (!usable(pattern, findCaption(), state.searchText))
        return false;
    const SearchPattern::Match m = next(pattern, text, run, p);
    if (!m.found()) {
        notFound(findCaption(), state.searchText);
        return false;
    }
    editor.setSelection(m.start, m.length);
    state.position = m.start;
    state.lastFound = editor.selText();
    return true;
}

void SearchEngine::replaceNext(SourceEditor &editor, ReplaceDialogState &state)
{
    const bool confirmAtStart = state.confirm;
    const int s = editor.selStart();
    const Run run{s, s + editor.selLength(), state.upwards(), state.scope == SearchScope::Selection};
    const QString text = editor.text();
    const int p = startPosition(state, editor.selText(), run.s, run.e, int(text.size()));

    const SearchPattern pattern(state.searchText, state.options, state.replaceText);
    if (!usable(pattern, replaceCaption(), state.searchText))
        return;
    if (state.replaceAll) {
        replaceAll(editor, state, pattern, text, run, p);
        state.confirm = confirmAtStart;
        return;
    }

    editor.setSelection(std::max(0, p), 0);
    const SearchPattern::Match m = next(pattern, text, run, p);
    if (!m.found()) {
        notFound(replaceCaption(), state.searchText);
        return;
    }
    editor.setSelection(m.start, m.length);
    state.position = m.start;
    state.lastFound = editor.selText();
    const QString built = pattern.replacementFor(m);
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
        replaceAll(editor, state, pattern, text, run, p);
        state.replaceAll = false;
        break;
    default:
        break;
    }
    state.confirm = confirmAtStart;
}

void SearchEngine::replaceAll(SourceEditor &editor, ReplaceDialogState &state, const SearchPattern &pattern,
                              QString text, Run run, int p)
{
    int count = 0;
    bool undoOpen = false;
    // Without questions nothing needs to be seen until the end; the editor repaints once.
    const bool wasUpdating = editor.updatesEnabled();
    auto suspendDisplay = [&] { editor.setUpdatesEnabled(false); };
    if (!state.confirm)
        suspendDisplay();
    auto finish = [&] {
        if (undoOpen)
            editor.endUndoStep();
        editor.setUpdatesEnabled(wasUpdating);
        editor.ensureCaretVisible();
    };

    // Asking before each match works on the live editor; the local copy of the text follows it.
    bool finished = false;
    while (state.confirm) {
        editor.setSelection(std::max(0, p), 0);
        const SearchPattern::Match m = next(pattern, text, run, p);
        if (!m.found()) {
            finished = true;
            break;
        }
        editor.setSelection(m.start, m.length);
        state.position = m.start;
        state.lastFound = editor.selText();
        const QString built = pattern.replacementFor(m);
        const int answer = confirm(state.searchText, built);
        if (answer == Prompter::Cancel) {
            finish();
            return;
        }
        if (answer == Prompter::No) {
            p = run.up ? m.start - 1 : SearchPattern::resumeAfter(text, m);
            continue;
        }
        if (answer == Prompter::YesToAll) {
            state.confirm = false;
            suspendDisplay();
            break;
        }
        if (!undoOpen)
            editor.beginUndoStep(SourceEditor::UndoOther);
        undoOpen = true;
        editor.replaceSelection(built);
        text.replace(m.start, m.length, built);
        if (run.inSelection)
            run.e += int(built.size()) - m.length;
        // After an empty match the next search starts one character further, or it would stand still.
        p = run.up ? m.start - 1 : m.start + int(built.size()) + (m.length == 0 ? 1 : 0);
    }

    if (!finished) {
        // The rest in one pass: every match found once, left to right, and all of them handed to
        // the editor as one change.
        QList<SourceEditor::Edit> edits;
        int delta = 0;
        auto take = [&](const SearchPattern::Match &m) {
            QString built = pattern.replacementFor(m);
            delta += int(built.size()) - m.length;
            edits.append({m.start, m.length, std::move(built)});
        };
        if (run.up) {
            const int regionStart = run.inSelection ? run.s : 0;
            for (int pos = regionStart; pos <= p;) {
                const SearchPattern::Match m = pattern.findForward(text, pos);
                if (!m.found() || m.start > p)
                    break;
                pos = SearchPattern::resumeAfter(text, m);
                if (!run.inSelection || m.end() <= run.e)
                    take(m);
            }
        } else {
            for (int pos = std::max(0, p); pos <= text.size();) {
                const SearchPattern::Match m = pattern.findForward(text, pos);
                if (!m.found() || (run.inSelection && (m.start < run.s || m.end() > run.e)))
                    break;
                pos = SearchPattern::resumeAfter(text, m);
                take(m);
            }
        }
        if (!edits.isEmpty()) {
            const SourceEditor::Edit &last = edits.constLast();
            const int first = edits.constFirst().start;
            const int lastEnd = last.start + last.length;
            // Upwards the run ends at the first match of the text, downwards at the last one.
            const SourceEditor::Edit &ending = run.up ? edits.constFirst() : last;
            state.position = ending.start;
            state.lastFound = text.mid(ending.start, ending.length);
            editor.replaceRanges(edits);
            count += int(edits.size());
            p = run.up ? std::max(0, first - 1) : lastEnd + delta;
            editor.setSelection(p, 0);
        }
    }

    if (state.confirm || count == 0)
        notFound(replaceCaption(), state.searchText);
    finish();
}
