#pragma once

#include <QString>

class Prompter;
class Workspace;
struct TEditorEntry;

// "Измения конструктора в редактор": the page as the engine serialises it replaces the document's
// text and is written over its file through the workspace (in the document's own encoding and
// line breaks, atomically, the backup kept), then the file is read back into the editor.
namespace PageWriteBack {

enum class Outcome { Written, Declined, Failed };

// The open document whose file is path, or null.
TEditorEntry *entryFor(Workspace &workspace, const QString &path);

// Asks first when the document has unsaved edits, since they would be replaced. A failed write
// is reported with the system's reason; the file is then as it was and the editor holds the page,
// its edits one undo step away.
Outcome write(Workspace &workspace, Prompter &prompter, TEditorEntry *entry, const QString &html);

} // namespace PageWriteBack
