#pragma once

#include "TextFormat.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The recovery folder: the unsaved text of each modified document, kept by the running program so
// that a crash or a power cut loses at most the last few seconds of typing. One file per document
// and per running copy, readable by the user only: a few header lines, an empty line, then the
// editor's text as UTF-8.
class RecoveryStore
{
public:
    struct Record
    {
        QString path;     // the record file itself
        QString fileName; // the document's file
        TextFormat format;
        int caretLine = 1;
        int caretColumn = 1;
        qint64 pid = 0;   // the copy that wrote it
        QDateTime written;
    };

    explicit RecoveryStore(QString folder);

    // $XDG_STATE_HOME/Tessamark/recovery (~/.local/state when unset).
    static QString defaultFolder();
    const QString &folder() const { return m_folder; }

    // The record a copy of the program (this one when pid is 0) keeps for fileName.
    QString recordPath(const QString &fileName, qint64 pid = 0) const;

    // Writes record (its path chosen by recordPath for record.pid, this copy when 0) and the text;
    // safe to call from a worker thread.
    [[nodiscard]] bool write(const Record &record, const QByteArray &utf8Text) const;
    // Every record in the folder that can be read; with orphansOnly, those whose copy of the
    // program no longer runs (left by a crash).
    QList<Record> records(bool orphansOnly) const;
    static std::optional<QByteArray> text(const Record &record);
    static bool remove(const QString &recordPath);

private:
    static std::optional<Record> readHeader(const QString &path, qint64 *textOffset);
    static bool running(qint64 pid);

    QString m_folder;
};
