#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// One search text compiled once for a run: plain text (honouring match case and whole words) or an
// author's regular expression, with the replacement that goes with it. Finds in the editor's own
// UTF-8 text (byte positions), never through the editor control and never through a converted
// copy, so that a replace-all is one pass over the bytes the editor holds.
class SearchPattern
{
public:
    // Group references of a replacement go up to \9.
    static constexpr int kGroups = 10;

    struct Match
    {
        long start = -1;
        long length = 0;
        // Byte ranges of groups 0..9 (start, end); -1 for a group that took no part.
        std::array<long, 2 * kGroups> groups{};

        bool found() const { return start >= 0; }
        long end() const { return start + length; }
    };

    // options are the dialogs' option bits; replacement is the text a match is replaced with: taken
    // as it is for plain text, read as a pattern ("\n", "\t", "\\", "\0".."\9") for an expression.
    SearchPattern(const QString &searchText, int options, const QString &replacement = QString());
    ~SearchPattern();

    bool isValid() const { return m_valid; }
    // For an expression the engine rejected: its message, the expression and a caret under the
    // faulty position, one per line ("\r" between them), ready for a message box.
    QString errorText() const { return m_error; }

    // The first match that starts at or after byte position from of text, which must be well-formed
    // UTF-8.
    Match findForward(QByteArrayView text, long from) const;
    // Searching upwards: of the matches found going down from regionStart, the last one that starts
    // at or before from, so that both directions visit the same matches.
    Match findBackward(QByteArrayView text, long regionStart, long from) const;
    // Where a search resumes after a match: its end, or the next character after an empty match, so
    // that nothing is found twice and no run stands still.
    static long resumeAfter(QByteArrayView text, const Match &match);

    // The text that takes the match's place, in UTF-8.
    QByteArray replacementFor(QByteArrayView text, const Match &match) const;

private:
    struct Piece
    {
        QByteArray literal;
        int group = -1;
    };
    struct Engine;
    void parseReplacement(const QString &replacement);
    void compile(const QString &pattern, bool caseless, bool multiline);

    bool m_valid = false;
    QString m_error;
    std::vector<Piece> m_pieces;
    std::unique_ptr<Engine> m_engine;
};
