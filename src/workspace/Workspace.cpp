/*
 * Holds the open documents as tabs, each tab owning a TEditorEntry whose SourceEditor sits in the
 * stacked area. Opening goes through CanonicalPath, EnsureEntry (find or create the tab),
 * LoadEntry and renewBackup. SelectTab is where m_current and m_previousIndex change on selection,
 * and it tells the rest of the window through signals. Saving writes through DocumentWriter, and
 * the backup made when a file was read is what closing compares against and, after a "No",
 * restores. ConfirmClose sets m_discardChanges and the next FinishBackup acts on it, so the two
 * must run in that order on the same current document.
 */
#include "Workspace.h"

#include "AppStrings.h"
#include "BackupFiles.h"
#include "DocumentWriter.h"
#include "Cp1251.h"
#include "FileTabs.h"
#include "HighlighterSet.h"
#include "RecoveryKeeper.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStackedWidget>

#include <utility>

using BackupFiles::fileStamp;

namespace {

QString quoted(const QString &path)
{
    return u'"' + path + u'"';
}

QString notFound(const QString &path)
{
    return QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не найден.");
}

// The offer to re-read a file changed on disk says plainly when it would throw edits away.
QString reloadQuestion(const QString &path, bool modified)
{
    QString text = QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" был изменен. Перезагрузить его?");
    if (modified)
        text += QStringLiteral("\rНесохраненные изменения в редакторе будут потеряны.");
    return text;
}

// Each entry is a caption, then "|", then the patterns it stands for, separated by ";".
const QStringList kOpenFilters = {
    QStringLiteral("HTML документы (*.htm*)|*.htm*"),
    QStringLiteral("Таблицы стилей (*.css)|*.css"),
    QStringLiteral("Скрипты (*.js; *.vbs)|*.js;*.vbs"),
    QStringLiteral("Файлы Php (*.php)|*.php*"),
    QStringLiteral("Web документы (*.*htm*;*.asp;*.inc;*.css;*.js;*.vbs;*.php)|*.*htm*;*.asp;*.inc;*.css;*.js;*.vbs;*.php*"),
    QStringLiteral("Текстовые документы (*.txt)|*.txt"),
    QStringLiteral("Другие текстовые документы (*.ini;*.diz;*.me;*.log)|*.ini;*.diz;*.me;*log"),
    QStringLiteral("Специальные документы (*.tidy;*.dat;*.jsl;*.grd;*.tag)|*.tidy;*.dat;*.jsl;*.grd;*.tag"),
    QStringLiteral("Все документы (*.*)|*"),
};

} // namespace

// The tab bar and the editor area are parented to parentForWidgets, so that widget owns them; the
// workspace only keeps pointers.
Workspace::Workspace(SettingsStore &settings, Prompter &prompter, HighlighterSet *highlighters,
                     QWidget *parentForWidgets, QObject *parent)
    : QObject(parent), m_settings(settings), m_prompter(prompter), m_highlighters(highlighters),
      m_tabs(new FileTabs(parentForWidgets)), m_area(new QStackedWidget(parentForWidgets)),
      m_writer(DocumentWriter::defaultKeepFolder())
{
    m_openDialog.filters = kOpenFilters;
    m_openDialog.multiple = true;
    m_saveDialog.filters = {QStringLiteral("Все файлы (*.*)|*")};
    connect(m_tabs, &FileTabs::tabClicked, this, &Workspace::clickTab);
}

Workspace::~Workspace()
{
    // Entries are plain structs the tab bar only points to, so they are deleted here. Their
    // editors live in the stacked area.
    for (int i = 0; i < m_tabs->count(); ++i)
        delete m_tabs->entryAt(i);
}

void Workspace::enableRecovery(const QString &folder)
{
    // The old keeper's destructor waits for its queued disk work. The new keeper starts by
    // watching every open editor.
    delete m_recovery;
    m_recovery = new RecoveryKeeper(*this, RecoveryStore(folder), this);
}

SourceEditor *Workspace::currentEditor() const
{
    return m_current ? m_current->Editor : nullptr;
}

int Workspace::count() const
{
    return m_tabs->count();
}

TEditorEntry *Workspace::entry(int index) const
{
    // Out-of-range indexes, -1 included, give nullptr.
    return index >= 0 && index < m_tabs->count() ? m_tabs->entryAt(index) : nullptr;
}

int Workspace::indexOf(const TEditorEntry *e) const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->entryAt(i) == e)
            return i;
    return -1;
}

bool Workspace::isWordChar(QChar c)
{
    // ASCII letters, digits and "_" count. Beyond ASCII only U+0410 to U+044F count, so neither Ё
    // nor ё nor accented Latin letters do.
    if (c.unicode() < 0x80)
        return c.isDigit() || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z') ||
               (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z') || c == u'_';
    // The letters А..я occupy the bytes 192..255 of the code page.
    return c.unicode() >= 0x0410 && c.unicode() <= 0x044F;
}

QString Workspace::tabCaption(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    // A lone "&" would mark a shortcut in the tab: "R&D.html" is shown by way of "R&&D.html".
    name.replace(u'&', QLatin1String("&&"));
    return name;
}

// ---- paths --------------------------------------------------------------------------------

QString Workspace::CanonicalPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Example: "docs/../Page.html" from /home/u becomes "/home/u/Page.html" before the spelling
    // pass.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Rebuild from the left with the spelling the file system reports for each existing component,
    // so that two spellings of one file name the same tab.
    const QStringList parts = full.split(u'/', Qt::SkipEmptyParts);
    QString result;
    for (const QString &part : parts) {
        const QDir dir(result.isEmpty() ? QStringLiteral("/") : result);
        QString spelled = part;
        // Components that exist as written keep their spelling. Only a missing one is looked up,
        // and a directory entry equal to it but for letter case takes its place.
        if (!QFileInfo::exists(dir.filePath(part))) {
            const QStringList matches = dir.entryList({part}, QDir::AllEntries | QDir::Hidden | QDir::System);
            for (const QString &m : matches)
                if (m.compare(part, Qt::CaseInsensitive) == 0) {
                    spelled = m;
                    break;
                }
        }
        result += u'/' + spelled;
    }
    // The root itself has no components and stays "/".
    return result.isEmpty() ? QStringLiteral("/") : result;
}

QString Workspace::withDefaultExtension(const QString &path) const
{
    // Example: "index" with the setting "html" gives "index.html", while "notes.txt" and
    // "archive.tar" are kept as they are.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + m_settings.value(Keys::HTMLDefaultExt);
}

bool Workspace::stripUntitled(const QString &path) const
{
    // Any name beginning with "Untitled" counts, "Untitled3.html" and "UntitledNotes.txt" alike.
    return QFileInfo(path).fileName().startsWith(QLatin1String("Untitled"));
}

// ---- opening ------------------------------------------------------------------------------

bool Workspace::OpenDocument(const QString &rawPath)
{
    // Canonical paths let a second spelling of an open file find its tab instead of opening a
    // twin.
    const QString path = CanonicalPath(rawPath);
    if (path.isEmpty())
        return false;
    if (!QFileInfo(path).isFile()) {
        m_prompter.error(AppStrings::errorCaption(), notFound(path));
        return false;
    }
    // False means the file already had a tab. Either way, EnsureEntry has made it current.
    const bool created = EnsureEntry(path);
    if (!created) {
        // The stamp matches the one from the last read or write, so the document is only brought
        // forward, and false tells the caller nothing was read.
        if (fileStamp(path) == m_current->FileTime)
            return false;
        // Opening a file again after it changed on disk re-reads it; edits not yet saved are only
        // dropped when the user agrees.
        if (m_current->Editor->modified() &&
            m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(), reloadQuestion(path, true),
                               Prompter::Yes | Prompter::No) != Prompter::Yes)
            return false;
    }
    // A failed read removes the current tab, which is the one just selected or created.
    if (!LoadEntry(m_current, path)) {
        RemoveCurrentEntry();
        return false;
    }
    // The backup of the text read before takes the new one's place rather than staying beside it.
    if (!created && !m_current->BackupName.isEmpty() && m_settings.value(Keys::DelBakFiles))
        QFile::remove(m_current->BackupName);
    // The backup is made from the text just read, so closing later can tell whether the file has
    // moved on.
    renewBackup(m_current, path);
    AddRecent(path);
    emit statusBarUpdate(true, false);
    emit refreshTimerStop();
    emit captionUpdate();
    return true;
}

void Workspace::OpenAndPreview(const QString &path)
{
    // The preview follows only a successful read; re-opening an unchanged file does not refresh
    // it.
    if (OpenDocument(path))
        emit showInPreview(m_current->FileName, true);
}

bool Workspace::EnsureEntry(const QString &path)
{
    // Remembered before any change, so that SelectTab sees the switch as one.
    m_previousIndex = m_tabs->currentIndex();
    if (m_current && m_current->FileName == path) {
        SelectTab();
        return false;
    }
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->entryAt(i)->FileName == path) {
            m_tabs->setCurrentIndex(i);
            SelectTab();
            return false;
        }
    }
    auto *entry = new TEditorEntry;
    auto *editor = new SourceEditor(m_area);
    entry->Editor = editor;
    entry->FileName = path;
    editor->setHighlighters(m_highlighters);
    editor->setActiveHighlighter(m_settings.value(Keys::DefParser));
    editor->setWordCharTest(&Workspace::isWordChar);
    // Every editor reports its changes, but only the current one drives the status bar.
    connect(editor, &SourceEditor::changed, this, [this, editor](bool caretMoved, bool textChanged) {
        if (m_current && m_current->Editor == editor)
            emit statusBarUpdate(caretMoved, textChanged);
    });
    m_area->addWidget(editor);
    // Emitted before the tab exists, so listeners such as RecoveryKeeper watch the editor from its
    // first change.
    emit editorCreated(editor);

    // The new tab goes right after the current one, or first when there is none.
    const int at = m_tabs->currentIndex() < 0 ? 0 : m_tabs->currentIndex() + 1;
    m_selecting = true;
    const int index = m_tabs->insertTab(at, tabCaption(path));
    m_tabs->setEntryAt(index, entry);
    m_tabs->setCurrentIndex(index);
    m_selecting = false;
    // A tab inserted before the remembered one shifts it right.
    if (m_previousIndex >= index)
        ++m_previousIndex;
    // A brand-new document is not announced as a change of the current document.
    m_creatingEntry = true;
    SelectTab();
    m_creatingEntry = false;
    // The first tab turns on the commands that need a document.
    if (m_tabs->count() == 1)
        emit documentCommandsUpdate();
    return true;
}

void Workspace::SelectTab()
{
    const int index = m_tabs->currentIndex();
    // Nothing to do when neither the index nor the entry under it has changed. RemoveCurrentEntry
    // clears both to force a run.
    if (index == m_previousIndex && m_current == entry(index))
        return;
    const bool hadFocus = m_current && m_current->Editor->editorHasFocus();
    const TEditorEntry *before = m_current;
    m_current = entry(index);
    if (m_current)
        m_area->setCurrentWidget(m_current->Editor);
    m_previousIndex = index;
    emit statusBarUpdate(true, false);
    // Focus stays among the editors if it was there; otherwise the preview is asked to take it.
    if (hadFocus && m_current)
        m_current->Editor->setFocus();
    else
        emit focusPreviewRequested();
    emit captionUpdate();
    if (m_current != before && !m_creatingEntry) {
        // While all documents are closing, only the final change is announced, and
        // CloseAllDocuments does it.
        if (m_closingAll)
            m_currentChangePending = true;
        else
            emit currentDocumentChanged();
    }
}

void Workspace::clickTab(int index, bool shift)
{
    if (index < 0 || index >= m_tabs->count())
        return;
    // Shift-click moves the current tab to the clicked place instead of switching, and the moved
    // tab stays current.
    if (shift) {
        const int from = m_tabs->currentIndex();
        if (from >= 0 && from != index) {
            m_tabs->moveTab(from, index);
            m_tabs->setCurrentIndex(index);
            m_previousIndex = index;
        }
        return;
    }
    m_previousIndex = m_tabs->currentIndex();
    m_tabs->setCurrentIndex(index);
    SelectTab();
}

void Workspace::RemoveCurrentEntry()
{
    const int index = m_tabs->currentIndex();
    TEditorEntry *gone = entry(index);
    if (!gone)
        return;
    const bool hadFocus = gone->Editor->editorHasFocus();
    // Emitted while the editor still exists, so RecoveryKeeper can drop its records first.
    emit editorRemoving(gone->Editor);
    m_tabs->removeTab(index);
    m_area->removeWidget(gone->Editor);
    if (m_tabs->count() > 0) {
        // The tab to the left takes over, or the new first tab when the first was closed: closing
        // tab 2 of 4 selects tab 1.
        m_tabs->setCurrentIndex(index > 0 ? index - 1 : 0);
        // Cleared so that SelectTab cannot mistake the new current tab for the old one.
        m_previousIndex = -1;
        m_current = nullptr;
        SelectTab();
        if (hadFocus && m_current)
            m_current->Editor->setFocus();
    } else {
        m_current = nullptr;
        m_previousIndex = -1;
        emit focusPreviewRequested();
        emit documentCommandsUpdate();
        emit statusBarUpdate(true, false);
        emit captionUpdate();
    }
    // Deleted last, after every signal about it has gone out.
    delete gone->Editor;
    delete gone;
}

void Workspace::ActivateDocument(int n)
{
    // n counts from 1, so n = 1 is the first tab; anything past the last tab is ignored.
    if (n < 1 || n > m_tabs->count())
        return;
    m_previousIndex = m_tabs->currentIndex();
    m_tabs->setCurrentIndex(n - 1);
    SelectTab();
}

bool Workspace::LoadEntry(TEditorEntry *e, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        m_prompter.error(AppStrings::errorCaption(), notFound(path));
        return false;
    }
    if (!e->Editor->loadFromFile(path)) {
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть открыт."));
        return false;
    }
    // The stamp is taken after reading, so this read is not later seen as a change on disk.
    e->FileTime = fileStamp(path);
    e->FileName = path;
    e->AgreedUnencodable.clear();
    return true;
}

// ---- writing ------------------------------------------------------------------------------

bool Workspace::writeTo(TEditorEntry *e, const QString &path, QString *error)
{
    // Writes the entry's text in its format to path. Only when path is the entry's own file does
    // the writer get the backup name, so Save As to a new path starts with none.
    e->Editor->setKeepUndoOnSave(m_settings.value(Keys::UndoAfterSave));
    TextFormat format = e->Editor->format();
    // With SaveAlwaysCRLF the forced line ends are written and then kept as the document's format.
    if (m_settings.value(Keys::SaveAlwaysCRLF))
        format.crlf = true;
    const DocumentWriter::Result result =
        m_writer.write(path, e->Editor->diskBytes(format), path == e->FileName ? e->BackupName : QString());
    if (!result.ok) {
        if (error) {
            *error = result.reason;
            // The writer may have kept the old text elsewhere even when it failed, and the message
            // names that copy.
            if (!result.keptCopy.isEmpty())
                *error += QStringLiteral(")\r(Прежний текст файла сохранен в ") + quoted(result.keptCopy);
        }
        return false;
    }
    e->Editor->setFormat(format);
    e->Editor->markSaved();
    // The file no longer holds its backup's text, so ConfirmClose will ask even when there are no
    // edits.
    if (path == e->FileName)
        e->WrittenSinceBackup = true;
    if (m_recovery)
        m_recovery->documentSaved(e->Editor);
    // Taken after writing, so CheckFilesOnDisk does not mistake this write for another program's.
    e->FileTime = fileStamp(path);
    // Told once per document; later writes in place say nothing.
    if (!result.keptCopy.isEmpty() && !e->KeptCopyShown) {
        e->KeptCopyShown = true;
        m_prompter.info(AppStrings::warningCaption(),
                        QStringLiteral("Файл ") + quoted(path) +
                            QStringLiteral(" записан на месте: резервную копию рядом с ним сделать нельзя.\r"
                                           "Прежний текст файла сохранен в ") +
                            quoted(result.keptCopy) + u'.');
    }
    return true;
}

bool Workspace::WriteEntry(TEditorEntry *e, QString *error)
{
    if (!e)
        return false;
    if (!writeTo(e, e->FileName, error))
        return false;
    // The current document is announced through statusBarUpdate. Any other tab gets its caption
    // redrawn here.
    const int index = indexOf(e);
    if (index >= 0 && e == m_current)
        emit statusBarUpdate(false, false);
    else if (index >= 0)
        resetTabCaption(index);
    return true;
}

// Writes text that is not in an editor. A backup must exist first, and without one nothing is
// written.
bool Workspace::writeFileText(const QString &path, const QByteArray &utf8, const TextFormat &format, QString *reason)
{
    TextFormat written = format;
    if (m_settings.value(Keys::SaveAlwaysCRLF))
        written.crlf = true;
    const QString backup = BackupFiles::makeBackup(path);
    if (backup.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("не удалось сделать резервную копию файла");
        return false;
    }
    const DocumentWriter::Result result = m_writer.write(path, written.toDisk(utf8.constData(), utf8.size()), backup);
    if (!result.ok && reason)
        *reason = result.reason;
    return result.ok;
}

bool Workspace::confirmUnencodable(TEditorEntry *e)
{
    // UTF-8 can hold every character, so there is nothing to ask.
    if (e->Editor->format().isUtf8())
        return true;
    const QString missing = Cp1251::unencodable(e->Editor->utf8());
    // Only characters not agreed to before are asked about (a pair of surrogates is one character).
    QString fresh;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        // Example: with "★" agreed and "★✓" missing, only "✓" is asked about. A high surrogate at
        // the very end is taken alone.
        const qsizetype length = missing.at(i).isHighSurrogate() && i + 1 < missing.size() ? 2 : 1;
        const QString one = missing.mid(i, length);
        i += length - 1;
        if (!e->AgreedUnencodable.contains(one))
            fresh += one;
    }
    if (fresh.isEmpty())
        return true;
    if (m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                           QStringLiteral("В файле ") + quoted(e->FileName) +
                               QStringLiteral(" есть символы, которых нет в кодировке Windows-1251: ") + fresh +
                               QStringLiteral("\rОни будут записаны как ссылки &#N;. Продолжить запись?"),
                           Prompter::Ok | Prompter::Cancel) != Prompter::Ok)
        return false;
    // Agreed characters stay remembered for this entry until LoadEntry or reopenAs clears them.
    e->AgreedUnencodable += fresh;
    return true;
}

void Workspace::reportWriteFailure(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть сохранен.");
    if (!reason.isEmpty())
        text += QStringLiteral("\r(") + reason + u')';
    m_prompter.error(AppStrings::errorCaption(), text);
}

bool Workspace::SaveTemporary()
{
    return saveTemporary(false);
}

// A temporary save writes the file in place but keeps the backup, so closing can still restore the
// text the file held when it was read.
bool Workspace::saveTemporary(bool closing)
{
    // With no current document or no edits there is nothing to write, and that counts as success.
    if (!m_current || !m_current->Editor->modified())
        return true;
    // Declining the question about characters means nothing was written: a document being closed
    // stays open with its edits.
    if (!confirmUnencodable(m_current))
        return false;
    QString reason;
    while (!WriteEntry(m_current, &reason)) {
        // While closing, "Нет" would close the tab and drop the text: Cancel keeps it open.
        const int buttons = Prompter::Yes | Prompter::No | (closing ? Prompter::Cancel : 0);
        QString text = QStringLiteral("Файл ") + quoted(m_current->FileName) + QStringLiteral(" не может быть сохранен сейчас.");
        if (!reason.isEmpty())
            text += QStringLiteral("\r(") + reason + u')';
        const auto answer = m_prompter.message(Prompter::Icon::Error, AppStrings::errorCaption(),
                                               text + QStringLiteral("\rХотите повторить?"), buttons);
        // No gives up the write but still returns true, so a caller goes on as if the text were
        // saved. Cancel returns false.
        if (answer == Prompter::No)
            return true;
        if (answer != Prompter::Yes)
            return false;
    }
    emit filesChanged();
    return true;
}

void Workspace::SaveDocument()
{
    if (!m_current)
        return;
    TEditorEntry *e = m_current;
    // An untitled file that is still empty on disk, with edits in the editor, gets a real name
    // first.
    if (stripUntitled(e->FileName) && e->Editor->modified() && QFileInfo(e->FileName).size() == 0) {
        SaveDocumentAs();
        return;
    }
    if (!confirmUnencodable(e))
        return;
    // A file without an extension (README, Makefile) is saved under its own name: on this
    // platform a default extension would write a different file and leave the opened one as it was.
    // The new text must be safely on disk before the old backup goes: a failed write keeps both the
    // backup and the "*" of the tab.
    QString reason;
    if (!writeTo(e, e->FileName, &reason)) {
        reportWriteFailure(e->FileName, reason);
        return;
    }
    FinishBackup();
    // A new backup is made from the text just saved, and it is what later closes compare with.
    renewBackup(e, e->FileName);
    resetTabCaption(indexOf(e));
    emit statusBarUpdate(false, false);
    emit captionUpdate();
    emit filesChanged();
    emit documentSaved(e);
    if (m_settings.value(Keys::OSaveRefresh))
        emit showInPreview(e->FileName, false);
}

void Workspace::SaveDocumentAs()
{
    if (!m_current)
        return;
    TEditorEntry *e = m_current;
    const QString oldName = e->FileName;
    // The save dialog opens at the current document's folder and name.
    PrepareFileDialog(m_saveDialog, QString(), QString(), false, QStringLiteral("Сохранить как"));
    const QString chosen = askSaveName(m_saveDialog);
    if (chosen.isEmpty())
        return;
    // "Нет" to the close question marks the old file for restoring from its backup; every way out
    // that does not reach FinishBackup must take that mark back, or the next save would restore
    // the backup over the text it just wrote.
    const bool discardBefore = m_discardChanges;
    const bool wasUntitled = stripUntitled(oldName);
    // A named file being left behind is closed first: Yes writes it in place, No marks it for
    // restoring from its backup, and Cancel stops here.
    if (!wasUntitled && !ConfirmClose())
        return;
    const QString target = withDefaultExtension(chosen);
    QString reason;
    if (!confirmUnencodable(e) || !writeTo(e, target, &reason)) {
        m_discardChanges = discardBefore;
        if (!reason.isEmpty())
            reportWriteFailure(target, reason);
        return;
    }
    // Runs while e->FileName is still the old name, so the old file's backup is dropped or
    // restored, not the new file's.
    FinishBackup();
    e->FileName = target;
    renewBackup(e, target);
    // An untitled file left empty on disk is not kept beside the new one.
    if (wasUntitled && QFileInfo(oldName).exists() && QFileInfo(oldName).size() == 0)
        QFile::remove(oldName);
    resetTabCaption(indexOf(e));
    emit statusBarUpdate(false, false);
    emit captionUpdate();
    emit filesChanged();
    if (m_settings.value(Keys::OSaveRefresh))
        emit showInPreview(e->FileName, false);
}

void Workspace::SaveAllModified()
{
    QStringList failed;
    // Each modified document is written in place without a new backup, and one failure does not
    // stop the rest.
    for (int i = 0; i < m_tabs->count(); ++i) {
        TEditorEntry *e = m_tabs->entryAt(i);
        QString reason;
        if (e->Editor->modified() && !WriteEntry(e, &reason))
            failed << e->FileName + QStringLiteral(" (") + reason + u')';
    }
    if (!failed.isEmpty()) {
        m_prompter.error(AppStrings::errorCaption(),
                         QStringLiteral("Не удалось сохранить:\r") + failed.join(u'\r'));
    }
    emit filesChanged();
}

void Workspace::ReloadDocument()
{
    if (!m_current)
        return;
    // "Перегрузить" reverts to the file; edits not yet written are only dropped on the user's word.
    if (m_current->Editor->modified() &&
        m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                           QStringLiteral("Файл ") + quoted(m_current->FileName) +
                               QStringLiteral(" изменен в памяти.\rОтменить изменения и перегрузить его?"),
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    // A failed read is reported by LoadEntry.
    LoadEntry(m_current, m_current->FileName);
    emit statusBarUpdate(true, false);
}

void Workspace::reopenAs(TextFormat::Encoding encoding)
{
    if (!m_current)
        return;
    TEditorEntry *e = m_current;
    const QString name = TextFormat{encoding}.encodingName();
    // Only a file still on disk can be read again in another encoding.
    if (!QFileInfo(e->FileName).isFile()) {
        m_prompter.error(AppStrings::errorCaption(), notFound(e->FileName));
        return;
    }
    if (e->Editor->modified() &&
        m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                           QStringLiteral("Файл ") + quoted(e->FileName) +
                               QStringLiteral(" изменен в памяти.\rОтменить изменения и открыть его заново в кодировке ") +
                               name + u'?',
                           Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    QString reason;
    if (!e->Editor->loadFromFile(e->FileName, encoding, &reason)) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Файл ") + quoted(e->FileName) +
                                                         QStringLiteral(" не может быть открыт.\r(") + reason + u')');
        return;
    }
    // The new reading is the one CheckFilesOnDisk compares with, and earlier agreements about
    // characters no longer apply.
    e->FileTime = fileStamp(e->FileName);
    e->AgreedUnencodable.clear();
    emit statusBarUpdate(true, true);
}

void Workspace::saveIn(TextFormat::Encoding encoding)
{
    if (!m_current)
        return;
    SourceEditor *editor = m_current->Editor;
    TextFormat format = editor->format();
    // A BOM belongs to the old encoding, so switching drops it; staying in the same encoding keeps
    // it.
    if (format.encoding != encoding) {
        format.encoding = encoding;
        format.bom = false;
    }
    // A page that names another character set would be shown wrongly once written in this one.
    const QString wanted = TextFormat::charsetName(encoding);
    // The declaration stands near the top; the head of the text is enough to find it.
    const QByteArrayView utf8 = editor->utf8();
    const QString head = QString::fromUtf8(utf8.first(qMin<qsizetype>(utf8.size(), 16384)));
    const auto [start, length] = TextFormat::declaredCharsetSpan(head);
    if (start >= 0) {
        const QString declared = head.mid(start, length);
        // Any declaration other than UTF-8 counts as agreeing with Windows-1251, so saving in
        // Windows-1251 a page that declares koi8-r is not asked about.
        const bool same = encoding == TextFormat::Encoding::Utf8
                              ? TextFormat::namesUtf8(declared.toLower().toLatin1())
                              : !TextFormat::namesUtf8(declared.toLower().toLatin1());
        if (!same) {
            const auto answer = m_prompter.message(
                Prompter::Icon::Question, AppStrings::confirmCaption(),
                QStringLiteral("Страница объявляет кодировку ") + quoted(declared) +
                    QStringLiteral(".\rЗаменить объявление на ") + quoted(wanted) + u'?',
                Prompter::Yes | Prompter::No | Prompter::Cancel);
            // Cancel leaves both text and format untouched. No saves with the old declaration, and
            // Yes rewrites it first.
            if (answer == Prompter::Cancel)
                return;
            if (answer == Prompter::Yes)
                editor->replaceRanges({{int(start), int(length), wanted}}, SourceEditor::UndoOther);
        }
    }
    // The format is set before SaveDocument, so the write uses the new encoding.
    editor->setFormat(format);
    SaveDocument();
}

// ---- backups and closing ------------------------------------------------------------------

void Workspace::renewBackup(TEditorEntry *e, const QString &path)
{
    // An empty BackupName means no backup could be made.
    e->BackupName = BackupFiles::makeBackup(path);
    e->WrittenSinceBackup = false;
}

// Ends a document's backup. After a "No" it restores the file from the backup; otherwise it
// deletes the backup when DelBakFiles is set. m_discardChanges is false afterwards in every case.
void Workspace::FinishBackup()
{
    if (!m_current)
        return;
    TEditorEntry *e = m_current;
    const bool delBak = m_settings.value(Keys::DelBakFiles);
    if (m_discardChanges) {
        m_discardChanges = false;
        // The flag is already cleared, so a missing backup is reported once and is never restored
        // later.
        if (e->BackupName.isEmpty() || !QFileInfo::exists(e->BackupName)) {
            m_prompter.error(AppStrings::errorCaption(),
                             QStringLiteral("Файл не может быть восстановлен.\r\n(Файл ") + quoted(e->BackupName) +
                                 QStringLiteral(" не найден.)"));
            return;
        }
        // The backup goes back through the same writer as any save: hard links, owner and mode of
        // the file stay as they are, and a failed write leaves the file whole.
        QFile backup(e->BackupName);
        const QByteArray text = backup.open(QIODevice::ReadOnly) ? backup.readAll() : QByteArray();
        const DocumentWriter::Result restored = backup.error() == QFileDevice::NoError
                                                    ? m_writer.write(e->FileName, text, QString())
                                                    : DocumentWriter::Result{false, backup.errorString(), {}};
        backup.close();
        if (!restored.ok) {
            m_prompter.error(AppStrings::errorCaption(),
                             QStringLiteral("Файл не может быть восстановлен.\r\n(") + restored.reason + u')');
            return;
        }
        // The restored file takes the backup's stamp, so ConfirmClose again finds the two equal.
        BackupFiles::copyStamp(e->BackupName, e->FileName);
        e->WrittenSinceBackup = false;
        if (delBak) {
            QFile::remove(e->BackupName);
            e->BackupName.clear();
        }
        e->FileTime = fileStamp(e->FileName);
        return;
    }
    if (delBak && !e->BackupName.isEmpty()) {
        QFile::remove(e->BackupName);
        e->BackupName.clear();
    }
}

// Asks whether to keep changes before the current document goes. With no edits, the question is
// skipped only when the file still carries its backup's stamp and no temporary save happened. A
// file deleted from disk (stamp -1) or changed by another program is asked about.
bool Workspace::ConfirmClose()
{
    if (!m_current)
        return true;
    TEditorEntry *e = m_current;
    QString text = QStringLiteral("Файл ") + quoted(e->FileName) + QStringLiteral(" изменен в памяти.");
    if (!e->Editor->modified()) {
        const qint64 fileTime = fileStamp(e->FileName);
        if (fileTime >= 0 && !e->WrittenSinceBackup && fileTime == fileStamp(e->BackupName))
            return true;
        text = QStringLiteral("Файл ") + quoted(e->FileName) +
               (fileTime < 0 ? QStringLiteral(" удален с диска.") : QStringLiteral(" изменен."));
    }
    // After "No to all", every further document is discarded without asking.
    if (m_noToAll) {
        m_discardChanges = true;
        return true;
    }
    int buttons = Prompter::Yes | Prompter::No | Prompter::Cancel;
    // No to all is offered only while closing everything with at least two tabs left.
    if (m_closingAll && m_tabs->count() >= 2)
        buttons |= Prompter::NoToAll;
    switch (m_prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                               text + QStringLiteral("\rСохранить изменения?"), buttons)) {
    case Prompter::Yes:
        return saveTemporary(true);
    case Prompter::No:
        m_discardChanges = true;
        return true;
    case Prompter::NoToAll:
        m_discardChanges = true;
        m_noToAll = true;
        return true;
    default:
        // Cancel, or any other way of leaving the box, keeps the document open.
        return false;
    }
}

bool Workspace::CloseDocument()
{
    if (!ConfirmClose())
        return false;
    // FinishBackup must follow ConfirmClose, because it acts on the m_discardChanges that
    // ConfirmClose may have set.
    FinishBackup();
    const QString name = m_current->FileName;
    // An untitled file that is still empty on disk is removed with its tab.
    if (stripUntitled(name) && QFileInfo(name).isFile() && QFileInfo(name).size() == 0)
        QFile::remove(name);
    RemoveCurrentEntry();
    emit filesChanged();
    return true;
}

bool Workspace::CloseAllDocuments()
{
    m_closingAll = true;
    m_currentChangePending = false;
    bool closed = true;
    // Each close removes the current tab and selects a neighbour, so the loop runs until no tab is
    // left or one close is cancelled.
    while (m_current && closed)
        closed = CloseDocument();
    m_closingAll = false;
    // Reset here so that the next close-all asks again.
    m_noToAll = false;
    // Cancelled on a later document: that one is current now.
    if (std::exchange(m_currentChangePending, false) && m_current)
        emit currentDocumentChanged();
    return closed;
}

bool Workspace::AnyDocumentModified() const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->entryAt(i)->Editor->modified())
            return true;
    return false;
}

void Workspace::CheckFilesOnDisk()
{
    // A question box takes the activation away and gives it back: do not ask again meanwhile.
    if (m_checkingDisk || !m_current)
        return;
    m_checkingDisk = true;
    for (int i = 0; i < m_tabs->count(); ++i) {
        TEditorEntry *e = m_tabs->entryAt(i);
        const qint64 stamp = fileStamp(e->FileName);
        // A file missing from disk (stamp -1) is not asked about here.
        if (stamp >= 0 && stamp != e->FileTime &&
            m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                               reloadQuestion(e->FileName, e->Editor->modified()),
                               Prompter::Yes | Prompter::No) == Prompter::Yes) {
            if (LoadEntry(e, e->FileName) && e == m_current)
                emit statusBarUpdate(true, false);
            continue;
        }
        // Declining, or a file already in step, takes the current stamp, so the same change is not
        // offered again.
        e->FileTime = fileStamp(e->FileName);
    }
    m_checkingDisk = false;
}

// ---- dialogs ------------------------------------------------------------------------------

void Workspace::PrepareFileDialog(FileDialogState &dialog, const QString &folder, const QString &name,
                                  bool multiple, const QString &title)
{
    dialog.title = title;
    dialog.multiple = multiple;
    // A folder and a name are used only when both are given. Otherwise the current document's
    // place is offered, or nothing.
    if (!folder.isEmpty() && !name.isEmpty()) {
        dialog.folder = folder;
        dialog.fileName = name;
    } else if (m_current) {
        dialog.folder = QFileInfo(m_current->FileName).absolutePath();
        dialog.fileName = m_current->FileName;
    } else {
        dialog.folder.clear();
        dialog.fileName.clear();
    }
}

QString Workspace::askSaveName(FileDialogState &dialog)
{
    for (;;) {
        const QString chosen = m_prompter.saveFile(dialog);
        if (chosen.isEmpty())
            return {};
        // The default extension is added before the check, so "index" is tested as "index.html".
        const QString name = withDefaultExtension(chosen);
        if (!QFileInfo::exists(name))
            return name;
        if (m_prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                               name + QStringLiteral("\rуже существует.\r\rВы хотите заменить его?"),
                               Prompter::Yes | Prompter::No) == Prompter::Yes)
            return name;
        // After No, the dialog opens again at the name just refused.
        dialog.fileName = name;
        dialog.folder = QFileInfo(name).absolutePath();
    }
}

void Workspace::openWithDialog()
{
    PrepareFileDialog(m_openDialog, QString(), QString(), true, QStringLiteral("Открыть"));
    const QStringList files = m_prompter.openFiles(m_openDialog);
    // From the last to the first, so that the first chosen file ends up current.
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        OpenAndPreview(QFileInfo(*it).absoluteFilePath());
}

// ---- tabs ---------------------------------------------------------------------------------

void Workspace::selectNextTab(bool next)
{
    // Wraps around both ends. With 4 tabs and tab 0 current, one direction gives (0 + 3) % 4 = 3
    // and the other (0 + 1) % 4 = 1.
    const int n = m_tabs->count();
    if (n < 2 || !m_current)
        return;
    const int cur = m_tabs->currentIndex();
    m_previousIndex = cur;
    m_tabs->setCurrentIndex(next ? (cur + n - 1) % n : (cur + 1) % n);
    SelectTab();
}

void Workspace::moveCurrentTab(bool next)
{
    const int n = m_tabs->count();
    if (n < 2 || !m_current)
        return;
    const int cur = m_tabs->currentIndex();
    // Moving past either end wraps to the other end. m_previousIndex follows the tab, so the next
    // SelectTab sees no change.
    const int to = next ? (cur == 0 ? n - 1 : cur - 1) : (cur == n - 1 ? 0 : cur + 1);
    m_tabs->moveTab(cur, to);
    m_tabs->setCurrentIndex(to);
    m_previousIndex = to;
}

void Workspace::resetTabCaption(int index)
{
    // The "*" comes from the editor's modified state, not from the old caption.
    if (TEditorEntry *e = entry(index))
        m_tabs->setTabText(index, tabCaption(e->FileName) + (e->Editor->modified() ? QStringLiteral("*") : QString()));
}

void Workspace::updateModifiedMark()
{
    // The mark is derived from the name and the state rather than edited into the text, so a
    // file name that itself contains "*" keeps its spelling.
    resetTabCaption(m_tabs->currentIndex());
}
