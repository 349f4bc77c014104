#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The folder scan of the project dialogs: a folder listed recursively, each sub-folder scanned as
// soon as it is met, entries in the order the file system lists them (hidden files included),
// files taken when their name matches a mask.
namespace FolderScan {

struct File
{
    QString name;   // with its extension
    QString folder; // full path of its folder, without a trailing separator
    // The full path, made when asked: a scan of thousands of files need not hold them all twice.
    QString path() const { return folder.endsWith(u'/') ? folder + name : folder + u'/' + name; }
    bool operator==(const File &) const = default;
};

struct Result
{
    // Mask by mask, in the masks' order; a file matching several masks is listed once, for the
    // first.
    QList<File> files;
    // Folders that could not be read (no permission, vanished during the scan).
    QStringList unreadable;
    // Folders not entered again because a symbolic link led back into the scan.
    int loopsSkipped = 0;
};

// Scans folder (absolute, or relative to the working folder) with the masks. A symbolic link to
// a folder is followed unless it leads to a folder the scan has already entered, so no link loop
// is followed.
Result scan(const QString &folder, const QStringList &masks);

} // namespace FolderScan
