#pragma once

#include "SearchOptions.h"

#include <QString>
#include <QStringList>

// What the find dialog `TEdFindDlg` keeps between uses, apart from its widgets: histories, option
// bits, scope and origin, the last found text and the outcome. The dialog only mirrors it.
struct FindDialogState
{
    enum Outcome { Ok = 1, Cancelled = 2, ReplaceAll = 8 };

    QStringList history;
    QString searchText;
    int options = 0;
    SearchScope scope = SearchScope::All;
    SearchOrigin origin = SearchOrigin::FromCursor;
    QString lastFound;
    int position = 0;
    int outcome = Cancelled;

    // Opening the dialog: the caller's text goes into the box (and its history), the options are
    // shown and the last found text is forgotten.
    void open(const QString &initialText, int newOptions);
    // "OK": the search text joins the history.
    void accept();
    // Closing any other way.
    void cancel() { outcome = Cancelled; }
    // Choosing a scope; inside a selection a run always covers all of it.
    void setScope(SearchScope newScope);

    bool upwards() const { return options & SearchOptions::Upwards; }

    // Enabling rules of the dialogs' controls.
    static bool okEnabled(const QString &searchBoxText) { return !searchBoxText.isEmpty(); }
    // An expression ignores match case and whole words, so their boxes are greyed while it is on.
    static bool caseAndWordsEnabled(int options) { return !(options & SearchOptions::RegularExpression); }
    static bool fromCursorEnabled(SearchScope scope) { return scope == SearchScope::All; }

protected:
    static void addToHistory(QStringList &history, const QString &text, bool atTop);
};
