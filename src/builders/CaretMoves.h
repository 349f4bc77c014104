#pragma once

#include <QString>

class SourceEditor;

// Snippets that put the caret somewhere inside themselves once they are in: between the
// parentheses of a statement, inside a table cell, on the empty line of a script block.
namespace CaretMoves {

// Applied in this order from the end of the inserted snippet: lines up (keeping the column, limited
// to the line's length), then a 1-based column on that line, then characters to the left.
struct Move
{
    int linesUp = 0;
    // 0 keeps the column.
    int column = 0;
    int columnsLeft = 0;
};

// A snippet with its caret move. Wrapping snippets go through InsTager (a pair of tags goes around
// the selection, a single one replaces it or goes in front of it); the others replace the selection.
struct Insertion
{
    QString text;
    bool wraps = true;
    Move move;
};

// One template undo step, then the caret. The move counts from the end of the snippet, not from
// a selection kept after it, so a single tag put in front of the selection still lands inside itself.
void insert(SourceEditor &editor, const Insertion &insertion, bool singleReplaces);

// The move alone, from the caret's current place.
void apply(SourceEditor &editor, const Move &move);

} // namespace CaretMoves
