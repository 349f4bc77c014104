#pragma once

#include "FindInFiles.h"

#include <QStringList>

class Workspace;

// Writing the replacements of "Заменить в файлах" once the author has seen every change and
// agreed. A file is only written when its text is still the one the preview was made from.
namespace ReplaceInFiles {

struct Report
{
    // Files written (or open documents changed and saved).
    QStringList written;
    // Open documents changed in the editor but left unsaved, as their own earlier edits were.
    QStringList changedUnsaved;
    // Files left as they were, each with its reason.
    QStringList skipped;
};

// The text the author confirms: how many matches in how many files, and what it means for the
// files' old texts.
QString confirmationText(const QList<FileResult> &results, const QString &replacement);

// Applies every result that has a new text. Open documents change in their editors as one undo
// step and are saved through the document path when they had no unsaved edits of their own;
// other files are written through Workspace::writeFileText (backup, encoding, atomic write).
Report apply(const QList<FileResult> &results, Workspace &workspace);

// The report as a message box text.
QString reportText(const Report &report);

} // namespace ReplaceInFiles
