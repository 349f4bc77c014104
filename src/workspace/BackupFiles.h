#pragma once

#include <QString>

// File-level helpers of the backup scheme: every open document has a copy beside it, named by
// inserting "~" after the extension's dot, whose stamp tells whether the file changed since.
namespace BackupFiles {

// The modification stamp of path in milliseconds since the epoch, -1 when it does not exist.
qint64 fileStamp(const QString &path);

// The first free backup name of path: index.html -> index.~html -> index_.~html -> ...
QString MakeBackupName(const QString &path);

// Copies source over target and gives the copy the source's stamp, so that an unchanged file and
// its backup compare equal. Writes through a temporary file: the target is never half-written.
bool copyWithStamp(const QString &source, const QString &target);

// Moves source onto target, replacing it in one step.
bool replaceWith(const QString &source, const QString &target);

} // namespace BackupFiles
