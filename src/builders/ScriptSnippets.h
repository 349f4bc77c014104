#pragma once

#include "CaretMoves.h"

#include <QList>
#include <QString>

// The snippets of the tag panel's "JavaScript" page: script blocks, a function, document.write,
// the dialog calls and the statements, each with the caret placed where the author types next.
namespace ScriptSnippets {

struct Named
{
    QString caption;
    CaretMoves::Insertion insertion;
};

// "Вставить JavaScript" and "Вставить VBScript": a script block, the caret on its empty line.
CaretMoves::Insertion javaScriptBlock();
CaretMoves::Insertion vbScriptBlock();
// "Вставить шаблон функции": the caret between the parentheses.
CaretMoves::Insertion functionTemplate();
// "Вставить document.write": the caret between the quotes.
CaretMoves::Insertion documentWrite();
// "Диалоги": Alert, Confirm, Prompt.
const QList<Named> &dialogs();
// "Синтаксис": if … return.
const QList<Named> &statements();

} // namespace ScriptSnippets
