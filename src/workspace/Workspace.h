#pragma once

#include "DocumentWriter.h"
#include "Prompter.h"
#include "RecentFiles.h"
#include "TEditorEntry.h"
#include "TextFormat.h"

#include <QObject>
#include <QPointer>

class FileTabs;
class RecoveryKeeper;
class HighlighterSet;
class QStackedWidget;
class QWidget;
class SettingsStore;
class SourceEditor;

// The documents open in the main window: one tab and one editor per file, the backup copy of
// every open file, files changed on disk, the shared file dialogs' preparation and the recent
// files. Everything else reaches the text through CurrentEntry.
class Workspace : public QObject
{
    Q_OBJECT

public:
    Workspace(SettingsStore &settings, Prompter &prompter, HighlighterSet *highlighters,
              QWidget *parentForWidgets, QObject *parent = nullptr);
    ~Workspace() override;

    FileTabs *fileTabs() const { return m_tabs; }
    QStackedWidget *editorArea() const { return m_area; }

    TEditorEntry *CurrentEntry() const { return m_current; }
    SourceEditor *currentEditor() const;
    int count() const;
    TEditorEntry *entry(int index) const;
    // The tab of entry; -1 when it is not open.
    int indexOf(const TEditorEntry *entry) const;

    // Document operations.
    static QString CanonicalPath(const QString &path);
    bool OpenDocument(const QString &path);
    void OpenAndPreview(const QString &path);
    bool EnsureEntry(const QString &path);
    void SelectTab();
    void RemoveCurrentEntry();
    void ActivateDocument(int n);
    bool LoadEntry(TEditorEntry *entry, const QString &path);
    // Writes the document over its file; reason receives the system's explanation of a failure.
    bool WriteEntry(TEditorEntry *entry, QString *reason = nullptr);
    void FinishBackup();
    // Writes new text into a file that is not open the way a save writes a document: the old text
    // kept first as a backup beside it, the file's encoding and line breaks (CR LF when the
    // preference says so), characters without a Windows-1251 byte as "&#N;", one atomic write.
    // utf8 has LF line breaks. Nothing is written when no backup could be made.
    bool writeFileText(const QString &path, const QByteArray &utf8, const TextFormat &format, QString *reason = nullptr);
    bool ConfirmClose();
    bool CloseDocument();
    bool CloseAllDocuments();
    bool SaveTemporary();
    void SaveDocument();
    void SaveDocumentAs();
    void SaveAllModified();
    void ReloadDocument();
    // "Открыть заново как ...": the file read again in encoding, after asking when edits would go.
    void reopenAs(TextFormat::Encoding encoding);
    // "Сохранять в ...": the document is written in encoding from now on, the page's own charset
    // declaration following when the user agrees; then it is saved.
    void saveIn(TextFormat::Encoding encoding);
    void CheckFilesOnDisk();
    bool AnyDocumentModified() const;
    // Where old texts are kept before a save that must write a file in place (tests point it at a
    // temporary folder).
    void setKeepFolder(const QString &folder) { m_writer = DocumentWriter(folder); }
    // Keeps the unsaved text of every document in folder from now on (see RecoveryKeeper).
    void enableRecovery(const QString &folder);
    RecoveryKeeper *recovery() const { return m_recovery; }

    // The shared dialogs' state, kept between uses.
    FileDialogState &openDialog() { return m_openDialog; }
    FileDialogState &saveDialog() { return m_saveDialog; }
    void PrepareFileDialog(FileDialogState &dialog, const QString &folder, const QString &name, bool multiple,
                           const QString &title);
    // Runs the shared save dialog with the overwrite check; empty when cancelled.
    QString askSaveName(FileDialogState &dialog);
    // "Открыть...": the document open dialog, then every chosen file opened and shown.
    void openWithDialog();

    RecentFiles &recentFiles() { return m_recent; }
    void AddRecent(const QString &path) { m_recent.add(path); }

    // Tab commands.
    void selectNextTab(bool next);
    void moveCurrentTab(bool next);
    // A click on tab index: select it, or with shift move the current tab there.
    void clickTab(int index, bool shift);

    // Brings the tab caption of the current document in line with its modified state.
    void updateModifiedMark();
    // The caption of a tab: the file name with "&" doubled so that it is not an accelerator.
    static QString tabCaption(const QString &path);
    // True for the word characters of double-click selection: digits, Latin letters, "_" and the
    // letters of the upper half of the code page.
    static bool isWordChar(QChar c);

signals:
    // The status bar, the caption and the document commands should be brought up to date.
    void statusBarUpdate(bool caretMoved, bool textChanged);
    void captionUpdate();
    void documentCommandsUpdate();
    // The file should be shown in the preview; resetScroll puts the page at its top left.
    void showInPreview(const QString &path, bool resetScroll);
    void refreshTimerStop();
    void focusPreviewRequested();
    // An editor is about to be deleted: nothing may keep a reference to it.
    void editorRemoving(SourceEditor *editor);
    // Files were written, created or deleted: lists of files should be read again.
    void filesChanged();
    void editorCreated(SourceEditor *editor);
    // Another document became current: a tab was chosen or the current one closed. Not sent for
    // the tab a document is opened in (the open command decides what the preview shows), nor for
    // each step of closing all documents (only for the one current at the end).
    void currentDocumentChanged();
    // "Сохранить" wrote the document and renewed its backup: the project release runs here.
    void documentSaved(TEditorEntry *entry);

private:
    bool writeTo(TEditorEntry *entry, const QString &path, QString *error);
    // The file's present text becomes what closing with "Нет" brings back.
    static void renewBackup(TEditorEntry *entry, const QString &path);
    bool saveTemporary(bool closing);
    bool confirmUnencodable(TEditorEntry *entry);
    void resetTabCaption(int index);
    bool stripUntitled(const QString &path) const;
    QString withDefaultExtension(const QString &path) const;
    void reportWriteFailure(const QString &path, const QString &reason);

    SettingsStore &m_settings;
    Prompter &m_prompter;
    QPointer<HighlighterSet> m_highlighters;
    FileTabs *m_tabs;
    QStackedWidget *m_area;
    TEditorEntry *m_current = nullptr;
    int m_previousIndex = -1;
    bool m_selecting = false;
    bool m_creatingEntry = false;
    bool m_currentChangePending = false;
    bool m_checkingDisk = false;

    // Closing state.
    bool m_closingAll = false;
    bool m_noToAll = false;
    bool m_discardChanges = false;

    DocumentWriter m_writer;
    RecoveryKeeper *m_recovery = nullptr;
    RecentFiles m_recent;
    FileDialogState m_openDialog;
    FileDialogState m_saveDialog;
};
