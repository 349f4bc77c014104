#pragma once

#include "RusCod.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class SourceEditor;

// The conversions of the "Кодировка" menu and of "Преобразования текста" applied to an open
// document: what they read from the editor and how they put the result back.
namespace EditorConversions {

// One recoding of the menu on editor text (UTF-8, as the editor holds it, or a QString). Works
// character by character on the code page's view of the text, so a character that has no byte in
// Windows-1251 stays as it is instead of turning into a reference.
QByteArray recodeUtf8(QByteArrayView text, const RusCod::Recoding &recoding);
QString recodeText(const QString &text, const RusCod::Recoding &recoding);

// Recodes the whole document as one undo step, keeping the caret (and the selection, when the
// length did not change). An empty document is left alone.
void recodeDocument(SourceEditor &editor, const RusCod::Recoding &recoding);

// Replaces the selection by transform(selection) as one undo step; false, with nothing changed,
// when nothing is selected.
bool transformSelection(SourceEditor &editor, const std::function<QString(const QString &)> &transform);

} // namespace EditorConversions
