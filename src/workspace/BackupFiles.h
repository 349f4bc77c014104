#pragma once

#include <QString>

// File-level helpers of the backup scheme: every open document has a copy beside it, named by
// inserting "~" after the extension's dot, whose stamp tells whether the file changed since.
namespace BackupFiles {

// The modification stamp of path in milliseconds since the epoch, -1 when it does not exist.
qint64 fileStamp(const QString &path);

// The first free backup name of path: index.html -> index.~html -> index_.~html -> ...
// A name held by anything, a dangling symbolic link included, is taken.
QString MakeBackupName(const QString &path);

// Makes a new backup of source under the first free backup name and returns that name, or an
// empty string when none could be made. A backup name on the way that holds a plain file of the
// user's own, identical to source, is taken over instead, so that reopening after a crash leaves
// no further copy. The copy is a new file of our own (never a write through
// a name someone else put there), with the source's permissions and stamp, so that an unchanged
// file and its backup compare equal; a failed copy leaves nothing behind.
QString makeBackup(const QString &source);

// Gives path the modification stamp of reference.
void copyStamp(const QString &reference, const QString &path);

} // namespace BackupFiles
