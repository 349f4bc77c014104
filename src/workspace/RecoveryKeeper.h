#pragma once

#include "RecoveryStore.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

class SourceEditor;
class Workspace;

// Keeps the recovery record of every document with unsaved edits up to date: written a moment
// after typing pauses (and at the latest a few seconds into a long run of typing), on a worker
// thread so that a large document never holds up the keyboard; removed when the document is saved
// or closed. At start-up it brings back what a crashed copy left.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPauseMs = 2000;
    static constexpr int kLongestDelayMs = 10000;

    RecoveryKeeper(Workspace &workspace, RecoveryStore store, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    const RecoveryStore &store() const { return m_store; }

    // Writes every pending record now and waits until the files are on disk.
    void flush();

    // The document of editor is on disk as it stands: its record goes.
    void documentSaved(SourceEditor *editor);

    // Records left by copies of the program that no longer run.
    QList<RecoveryStore::Record> orphans() const { return m_store.records(true); }
    // Opens the record's text as a modified document over its file (the file itself is not
    // written); the record stays until the document is saved, closed or recorded anew.
    bool recover(const RecoveryStore::Record &record);
    void discard(const RecoveryStore::Record &record);

private:
    void watch(SourceEditor *editor);
    void textChanged(SourceEditor *editor);
    void writePending();

    Workspace &m_workspace;
    RecoveryStore m_store;
    QSet<SourceEditor *> m_pending;
    // Records this copy has written, and records of a crashed copy adopted by a document.
    QHash<SourceEditor *, QString> m_written;
    QHash<SourceEditor *, QStringList> m_adopted;
    QTimer m_pause;
    QTimer m_deadline;
    // One thread, so that writes and removals reach the disk in the order they were asked for.
    QThreadPool m_disk;
};
