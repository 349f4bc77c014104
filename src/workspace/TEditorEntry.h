#pragma once

#include <QString>

class SourceEditor;

// One open document: its own editor, its file, the backup copy kept beside it and the file's
// modification stamp as last read or written by the program.
struct TEditorEntry
{
    SourceEditor *Editor = nullptr;
    QString FileName;
    QString BackupName;
    // Milliseconds since the epoch; -1 when the file does not exist. Millisecond stamps catch
    // changes made within the same second that a coarser stamp would miss.
    qint64 FileTime = -1;
    // The file has been written since its backup was made (a temporary save), so it no longer
    // holds the backup's text. Stamps alone cannot tell on a file system whose clock steps by
    // seconds, where both can carry the same time.
    bool WrittenSinceBackup = false;
    // The user was told once that this file is written in place, its old text kept elsewhere.
    bool KeptCopyShown = false;
    // Characters without a Windows-1251 byte that the user agreed to have written as "&#N;"; the
    // question comes back only for others. Forgotten when the text is read from the file again.
    QString AgreedUnencodable;
};
