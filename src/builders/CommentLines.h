#pragma once

class SourceEditor;

// "Закомментировать ": the lines from the selection's start to its end become one HTML comment.
// One line is wrapped whole; several get "<!-- " before the first and " -->" after the last, the
// lines between unchanged.
namespace CommentLines {

// One template undo step; the selection keeps its former start and length.
void commentOut(SourceEditor &editor);

} // namespace CommentLines
