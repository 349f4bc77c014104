#pragma once

#include "FindDialogState.h"
#include "ReplaceDialogState.h"
#include "SearchPattern.h"

#include <functional>

class Prompter;
class SourceEditor;

// The runs behind the find and replace dialogs and "Искать дальше": one find, one replacement
// (with or without asking), and replace-all as one pass over the text and one undo step.
class SearchEngine
{
public:
    explicit SearchEngine(Prompter &prompter);

    // Interface texts by number; the language files plug in here.
    void setInterfaceTexts(std::function<QString(int)> lookup);
    QString interfaceText(int number) const;

    // Selects the next match as the find dialog's state asks; reports when there is none.
    bool findNext(SourceEditor &editor, FindDialogState &state);
    // One replace run: the next match, or every match when the state's replace-all flag is set.
    void replaceNext(SourceEditor &editor, ReplaceDialogState &state);

    // Where a run starts, given the selection [s, e] and the text length.
    static int startPosition(const FindDialogState &state, const QString &selText, int s, int e, int length);

    static QString findCaption() { return QStringLiteral("Поиск текста"); }
    static QString replaceCaption() { return QStringLiteral("Поиск и замена текста"); }

private:
    // The bounds of one run in bytes of the editor's text, fixed from the selection it started
    // with, and where it starts (-1 or past the end when it finds nothing).
    struct Run
    {
        long s = 0;
        long e = 0;
        long from = 0;
        bool up = false;
        bool inSelection = false;
    };

    // The run the state asks for from the editor's selection; *caret gets the offset where the
    // caret waits for the first match.
    static Run runFor(const SourceEditor &editor, const FindDialogState &state, int *caret);
    static void select(SourceEditor &editor, const SearchPattern::Match &m, FindDialogState &state);
    SearchPattern::Match next(const SearchPattern &pattern, QByteArrayView text, const Run &run, long p) const;
    void replaceAll(SourceEditor &editor, ReplaceDialogState &state, const SearchPattern &pattern, Run run);
    int confirm(const QString &searchText, const QString &built);
    void notFound(const QString &caption, const QString &searchText);
    bool usable(const SearchPattern &pattern, const QString &caption, const QString &searchText);

    Prompter &m_prompter;
    std::function<QString(int)> m_texts;
};
