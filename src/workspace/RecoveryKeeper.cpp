/*
 * Watches every editor of the workspace. After a pause in editing it copies the modified texts on
 * the GUI thread and leaves writing and removing record files to a one-thread pool. m_written
 * holds the record each editor last queued, and m_adopted the crash records that a recovered
 * document took over. Both turn into removals once the document is saved, closed or recorded under
 * another path. recover() brings a crashed copy's record back as a modified document.
 */
#include "RecoveryKeeper.h"

#include "SourceEditor.h"
#include "Workspace.h"

#include <QFileInfo>

RecoveryKeeper::RecoveryKeeper(Workspace &workspace, RecoveryStore store, QObject *parent)
    : QObject(parent), m_workspace(workspace), m_store(std::move(store))
{
    // The two timers share one slot. m_pause restarts on each change, while m_deadline starts only
    // when it is idle, so steady typing is still recorded about kLongestDelayMs after its first
    // edit.
    m_disk.setMaxThreadCount(1);
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kLongestDelayMs);
    connect(&m_pause, &QTimer::timeout, this, &RecoveryKeeper::writePending);
    connect(&m_deadline, &QTimer::timeout, this, &RecoveryKeeper::writePending);
    connect(&workspace, &Workspace::editorCreated, this, &RecoveryKeeper::watch);
    // A closed document's text is wherever the user chose to leave it: its record goes.
    connect(&workspace, &Workspace::editorRemoving, this, &RecoveryKeeper::documentSaved);
    for (int i = 0; i < workspace.count(); ++i)
        watch(workspace.entry(i)->Editor);
}

RecoveryKeeper::~RecoveryKeeper()
{
    m_disk.waitForDone();
}

void RecoveryKeeper::watch(SourceEditor *editor)
{
    connect(editor, &SourceEditor::changed, this, [this, editor](bool, bool text) {
        if (text)
            textChanged(editor);
    });
}

void RecoveryKeeper::textChanged(SourceEditor *editor)
{
    if (!editor->modified()) {
        // Undone back to the saved text: nothing left to recover.
        documentSaved(editor);
        return;
    }
    m_pending.insert(editor);
    m_pause.start();
    if (!m_deadline.isActive())
        m_deadline.start();
}

void RecoveryKeeper::writePending()
{
    m_pause.stop();
    m_deadline.stop();
    // The set is taken and cleared first, so changes made while these records are queued start a
    // new round.
    const QSet<SourceEditor *> pending = std::exchange(m_pending, {});
    for (int i = 0; i < m_workspace.count(); ++i) {
        const TEditorEntry *entry = m_workspace.entry(i);
        SourceEditor *editor = entry->Editor;
        // Walking the workspace rather than the set skips editors that have been closed since they
        // were queued.
        if (!pending.contains(editor) || !editor->modified())
            continue;
        RecoveryStore::Record record;
        record.fileName = entry->FileName;
        record.format = editor->format();
        record.caretLine = editor->caretLine();
        record.caretColumn = editor->caretColumn();
        // The copy is the only work done here; the disk is left to the worker.
        QByteArray text = editor->utf8Copy();
        const QString path = m_store.recordPath(entry->FileName);
        QStringList obsolete = m_adopted.take(editor);
        // A document saved under another name since its last record leaves that record behind.
        const QString previous = m_written.value(editor);
        if (!previous.isEmpty() && previous != path)
            obsolete << previous;
        // The file about to be written is never removed, whatever else lists it.
        obsolete.removeAll(path);
        m_written.insert(editor, path);
        // The task holds its own copy of the store. Old records go only after the new one is
        // written, so a failed write keeps them.
        m_disk.start([store = m_store, record, text = std::move(text), obsolete] {
            if (store.write(record, text))
                for (const QString &old : obsolete)
                    RecoveryStore::remove(old);
        });
    }
}

void RecoveryKeeper::documentSaved(SourceEditor *editor)
{
    m_pending.remove(editor);
    QStringList gone = m_adopted.take(editor);
    const QString written = m_written.take(editor);
    if (!written.isEmpty())
        gone << written;
    if (!gone.isEmpty())
        m_disk.start([gone] {
            for (const QString &path : gone)
                RecoveryStore::remove(path);
        });
}

void RecoveryKeeper::flush()
{
    writePending();
    m_disk.waitForDone();
}

bool RecoveryKeeper::recover(const RecoveryStore::Record &record)
{
    const std::optional<QByteArray> text = RecoveryStore::text(record);
    if (!text)
        return false;
    const QString path = Workspace::CanonicalPath(record.fileName);
    if (QFileInfo(path).isFile()) {
        m_workspace.OpenDocument(path);
        // OpenDocument returns false for a file that is already open and unchanged, so success is
        // judged by which document is current.
        if (!m_workspace.CurrentEntry() || m_workspace.CurrentEntry()->FileName != path)
            return false;
    } else {
        // The file is gone: the text comes back as a document that saving creates anew.
        m_workspace.EnsureEntry(path);
        m_workspace.CurrentEntry()->FileName = path;
    }
    SourceEditor *editor = m_workspace.currentEditor();
    editor->setFormat(record.format);
    editor->replaceBytes({{0, long(editor->utf8().size()), *text}}, SourceEditor::UndoOther);
    editor->setCaretPosition(record.caretLine, record.caretColumn);
    m_workspace.updateModifiedMark();
    // The file's text read by OpenDocument stays the saved state. A record equal to it leaves the
    // document unmodified, and its record file is then removed at once.
    if (editor->modified())
        m_adopted[editor] << record.path;
    else
        RecoveryStore::remove(record.path);
    emit m_workspace.statusBarUpdate(true, true);
    return true;
}

void RecoveryKeeper::discard(const RecoveryStore::Record &record)
{
    RecoveryStore::remove(record.path);
}
