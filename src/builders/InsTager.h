#pragma once

#include <QString>

class SourceEditor;

// How every tag button and symbol meets the selection. A pair of tags ("<b></b>") goes around the
// selection, or with nothing selected goes in with the caret between its tags; a single tag or any
// other text replaces the selection, or, when single tags are not to replace it, goes in front of it.
namespace InsTager {

struct Result
{
    // What takes the selection's place (or goes in at the caret), with LF line breaks as the editor
    // holds them.
    QString text;
    // Where the caret goes, in characters from the start of text; -1 leaves it after the text.
    int caret = -1;
    // Where the snippet's own text ends in text: a single tag put in front of the selection ends
    // before it.
    int snippetEnd = 0;
};

// snippet may use CR LF or CR line breaks; singleReplaces is the option "Одиночный тег заменяет
// выделенный блок". An empty snippet leaves the selection as it is.
Result wrap(const QString &snippet, const QString &selection, bool singleReplaces);

// The snippet with the editor's LF line breaks in place of CR LF and CR.
QString editorLines(QString text);

// wrap() applied to the editor's selection: one template undo step, then the caret. An empty
// snippet changes nothing.
void insert(SourceEditor &editor, const QString &snippet, bool singleReplaces);

} // namespace InsTager
