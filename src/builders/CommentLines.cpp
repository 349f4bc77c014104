/*
 * Wraps the logical lines the selection touches in one HTML comment, using a single replaceRanges
 * call, then restores the selection's start and length.
 */
#include "CommentLines.h"

#include "SourceEditor.h"

namespace CommentLines {

void commentOut(SourceEditor &editor)
{
    const int start = editor.selStart();
    const int length = editor.selLength();
    const int first = editor.offsetToLine(start);
    const int last = editor.offsetToLine(start + length);
    // Logical lines, whatever the word wrap shows.
    const int firstStart = editor.lineStartOffset(first);
    // The closing mark goes just before the next line's start, at the line break. On the final
    // line it goes at the document's end.
    const int lastEnd = last < editor.lineCount() ? editor.lineStartOffset(last + 1) - 1 : editor.length();
    editor.replaceRanges({{firstStart, 0, QStringLiteral("<!-- ")}, {lastEnd, 0, QStringLiteral(" -->")}},
                         SourceEditor::UndoTemplate);
    editor.setSelection(start, length);
}

} // namespace CommentLines
