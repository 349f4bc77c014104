#pragma once

#include <QRegularExpression>
#include <QString>

#include <vector>

// One search text compiled once for a run: plain text (honouring match case and whole words) or an
// author's regular expression, with the replacement that goes with it. Finds in the document
// text, never through the editor control, so that a replace-all is one pass over one string.
class SearchPattern
{
public:
    struct Match
    {
        int start = -1;
        int length = 0;
        QRegularExpressionMatch groups;

        bool found() const { return start >= 0; }
        int end() const { return start + length; }
    };

    // options are the dialogs' option bits; replacement is the text a match is replaced with: taken
    // as it is for plain text, read as a pattern ("\n", "\t", "\\", "\0".."\9") for an expression.
    SearchPattern(const QString &searchText, int options, const QString &replacement = QString());

    bool isValid() const { return m_valid; }
    // For an expression the engine rejected: its message, the expression and a caret under the
    // faulty position, one per line ("\r" between them), ready for a message box.
    QString errorText() const { return m_error; }

    // The first match that starts at or after from.
    Match findForward(const QString &text, int from) const;
    // Searching upwards: of the matches found going down from regionStart, the last one that starts
    // at or before from, so that both directions visit the same matches.
    Match findBackward(const QString &text, int regionStart, int from) const;
    // Where a search resumes after a match: its end, or one character on after an empty match, so
    // that nothing is found twice and no run stands still.
    static int resumeAfter(const QString &text, const Match &match);

    // The text that takes the match's place.
    QString replacementFor(const Match &match) const;

private:
    struct Piece
    {
        QString literal;
        int group = -1;
    };
    void parseReplacement(const QString &replacement);

    QRegularExpression m_re;
    bool m_valid = false;
    QString m_error;
    std::vector<Piece> m_pieces;
};
