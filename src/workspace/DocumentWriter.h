#pragma once

#include <QByteArray>
#include <QString>

// Writes a document's bytes over its file without ever leaving a cut or empty file behind.
// Normally a new file is written beside the old one and renamed over it once every byte is on
// disk. Where that rename would change what the file is — another hard link still naming the old
// text, an owner or group that the new file could not get — or where the folder takes no new
// file, the bytes are written into the existing file instead, and only once its old text is kept
// somewhere the user can get it back. A symbolic link keeps pointing where it did; its target is
// written.
class DocumentWriter
{
public:
    struct [[nodiscard]] Result
    {
        bool ok = false;
        // The system's reason when ok is false.
        QString reason;
        // Set when the old text had to be kept outside the file's folder before an in-place write.
        QString keptCopy;
    };

    // keepFolder: where old texts are kept before an in-place write when no backup beside the file
    // holds them (the user's state folder).
    explicit DocumentWriter(QString keepFolder);

    // backupName: the document's backup copy; when its stamp equals the file's, it already holds
    // the old text and nothing more is kept before an in-place write.
    Result write(const QString &path, const QByteArray &bytes, const QString &backupName) const;

    // Where the old text of path is kept before an in-place write: one copy per file, the text as
    // it was before its latest such save.
    QString keptCopyName(const QString &path) const;

    // The default keep folder: the user's state folder of the program.
    static QString defaultKeepFolder();

private:
    Result writeInPlace(const QString &path, const QByteArray &bytes, const QString &backupName) const;

    QString m_keepFolder;
};
