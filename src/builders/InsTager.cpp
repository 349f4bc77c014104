/*
 * Puts tag and symbol snippets into the editor's selection. editorLines() turns line breaks into
 * LF, wrap() computes the new text and the caret offset, and insert() applies them to the editor
 * as one template undo step.
 */
#include "InsTager.h"

#include "SourceEditor.h"

namespace InsTager {

QString editorLines(QString text)
{
    // CR LF has to go first; replacing lone CR first would turn each CR LF into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

Result wrap(const QString &snippet, const QString &selection, bool singleReplaces)
{
    if (snippet.isEmpty())
        return {selection, -1, 0};
    const QString text = editorLines(snippet);
    if (text.contains(QLatin1String("><"))) {
        // The split falls after the first '>': "<b></b>" opens with "<b>" and closes with "</b>".
        // With nothing selected the caret lands at 3, between them.
        const qsizetype split = text.indexOf(u'>') + 1;
        const QString opening = text.left(split);
        const QString closing = text.mid(split);
        if (!selection.isEmpty())
            return {opening + selection + closing, -1,
                    int(opening.size() + selection.size() + closing.size())};
        return {opening + closing, int(opening.size()), int(text.size())};
    }
    return {singleReplaces ? text : text + selection, -1, int(text.size())};
}

void insert(SourceEditor &editor, const QString &snippet, bool singleReplaces)
{
    if (snippet.isEmpty())
        return;
    // Read before the replacement, because the caret offset counts from where the selection began.
    const int start = editor.selStart();
    const Result result = wrap(snippet, editor.selText(), singleReplaces);
    editor.replaceSelection(result.text, SourceEditor::UndoTemplate);
    if (result.caret >= 0)
        editor.setSelection(start + result.caret, 0);
    editor.ensureCaretVisible();
}

} // namespace InsTager
