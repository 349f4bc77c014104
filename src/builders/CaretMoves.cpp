#include "CaretMoves.h"

#include "InsTager.h"
#include "SourceEditor.h"

#include <algorithm>

namespace CaretMoves {

void insert(SourceEditor &editor, const Insertion &insertion, bool singleReplaces)
{
    if (insertion.text.isEmpty())
        return;
    const int start = editor.selStart();
    const int startLine = editor.offsetToLine(start);
    const int startColumn = start - editor.lineStartOffset(startLine) + 1;
    InsTager::Result result;
    if (insertion.wraps) {
        result = InsTager::wrap(insertion.text, editor.selText(), singleReplaces);
    } else {
        result.text = InsTager::editorLines(insertion.text);
        result.snippetEnd = int(result.text.size());
    }
    editor.replaceSelection(result.text, SourceEditor::UndoTemplate);
    Move move = insertion.move;
    const bool moves = move.linesUp > 0 || move.column > 0 || move.columnsLeft > 0;
    // Without a move the caret stays after everything put in, like any replaced selection (or
    // between a pair of tags).
    if (result.caret >= 0)
        editor.setSelection(start + result.caret, 0);
    else if (moves)
        editor.setSelection(start + result.snippetEnd, 0);
    // A snippet put in after other text on its line keeps its columns: they count from where it starts.
    if (move.column > 0 && editor.caretLine() - move.linesUp == startLine)
        move.column += startColumn - 1;
    apply(editor, move);
    editor.ensureCaretVisible();
}

void apply(SourceEditor &editor, const Move &move)
{
    if (move.linesUp > 0 || move.column > 0) {
        const int line = std::max(1, editor.caretLine() - move.linesUp);
        editor.setCaretPosition(line, move.column > 0 ? move.column : editor.caretColumn());
    }
    if (move.columnsLeft > 0)
        editor.setSelection(std::max(0, editor.selStart() - move.columnsLeft), 0);
}

} // namespace CaretMoves
