#pragma once

#include "TextFormat.h"

#include <QByteArray>
#include <QString>

// The file behind one notebook window: read and written whole, in the format its bytes show
// (Windows-1251 unless the file is UTF-8), remembering what it last read or wrote so that a file
// changed meanwhile by another window or program is noticed before it is written over.
class ToDoFile
{
public:
    // Reads the file; its text has LF line breaks. False with the system's reason.
    bool load(const QString &path, QString *text, QString *error = nullptr);
    // Writes the text whole and atomically in the file's format. False with the reason; the old
    // file is then as it was.
    bool save(const QString &path, const QString &text, QString *error = nullptr);

    // Whether writing path would replace bytes this window has not seen: the file exists and is
    // not what this window last read from it or wrote to it.
    bool wouldOverwriteOthers(const QString &path) const;

    // The characters of text the file's format cannot hold (Windows-1251 writes them as "&#N;").
    QString unencodable(const QString &text) const;

    const TextFormat &format() const { return m_format; }

private:
    static QByteArray digest(const QByteArray &bytes);

    TextFormat m_format;
    QString m_path;
    QByteArray m_digest;
};
