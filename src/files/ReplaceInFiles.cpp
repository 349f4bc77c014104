/*
 * Applies the previewed replacements of a search to open editors and to files on disk, and builds
 * the texts of the confirmation and report boxes. apply() skips results without a new text. For
 * each other result it picks one route: an open document edited in place, a document closed since
 * the search skipped, or a file on disk rewritten. Before changing an open document or a file, it
 * compares the current text with the one searched and skips the file when they differ.
 */
#include "ReplaceInFiles.h"

#include "Cp1251.h"
#include "FileTabs.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QDir>
#include <QFile>

namespace ReplaceInFiles {

namespace {

QString quoted(const QString &path)
{
    // Native separators and double quotes, so a path with blanks still reads as one item in the
    // report lists.
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

TEditorEntry *openEntry(Workspace &workspace, const QString &path)
{
    for (int i = 0; i < workspace.count(); ++i) {
        if (workspace.entry(i)->FileName == path)
            return workspace.entry(i);
    }
    return nullptr;
}

// The one byte range in which old and new differ, so the editor keeps everything around it.
SourceEditor::ByteEdit difference(const QByteArray &before, const QByteArray &after)
{
    // Example: before "abc", after "abXc": head stops at 2, tail counts the shared "c" as 1, so
    // the edit replaces 0 bytes at offset 2 with "X".
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    // Never split a character.
    while (head > 0 && (static_cast<unsigned char>(before.at(head)) & 0xC0) == 0x80)
        --head;
    qsizetype tail = 0;
    // Bounding tail by shorter - head keeps the shared suffix from overlapping the shared prefix
    // in either array, so the replaced length and the inserted slice never go negative.
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    while (tail > 0 && (static_cast<unsigned char>(before.at(before.size() - tail)) & 0xC0) == 0x80)
        --tail;
    return {long(head), long(before.size() - head - tail), after.mid(head, after.size() - head - tail)};
}

} // namespace

QString confirmationText(const QList<FileResult> &results, const QString &replacement)
{
    int files = 0;
    int matches = 0;
    bool anyClosed = false;
    bool anyOpen = false;
    for (const FileResult &r : results) {
        // Results without a new text are neither counted nor applied; apply() passes over the same
        // ones.
        if (r.newUtf8.isNull())
            continue;
        ++files;
        matches += int(r.hits.size());
        (r.open ? anyOpen : anyClosed) = true;
    }
    QString text = QStringLiteral("Заменить %1 совпадений в %2 файлах?").arg(matches).arg(files);
    if (anyClosed)
        text += QStringLiteral("\rПрежний текст каждого файла будет сохранен рядом с ним в резервной копии.");
    if (anyOpen)
        text += QStringLiteral("\rОткрытые документы изменятся в редакторе (одним шагом отмены).");
    if (!Cp1251::unencodable(replacement).isEmpty())
        text += QStringLiteral("\rСимволы замены, которых нет в Windows-1251, в таких файлах будут записаны как &#N;.");
    return text;
}

Report apply(const QList<FileResult> &results, Workspace &workspace)
{
    Report report;
    for (const FileResult &r : results) {
        if (r.newUtf8.isNull())
            continue;
        if (TEditorEntry *entry = openEntry(workspace, r.path)) {
            SourceEditor *editor = entry->Editor;
            // The editor must still hold exactly the searched bytes, or the computed byte range
            // would land on a different text.
            if (editor->utf8() != QByteArrayView(r.oldUtf8)) {
                report.skipped << quoted(r.path) + QStringLiteral(" (текст изменен после поиска)");
                continue;
            }
            // Read before the replacement, so it tells whether the author had edits of their own
            // pending; such a document is not saved, as saving would write those edits too.
            const bool hadEdits = editor->modified();
            editor->replaceBytes({difference(r.oldUtf8, r.newUtf8)}, SourceEditor::UndoOther);
            if (hadEdits) {
                report.changedUnsaved << quoted(r.path);
                continue;
            }
            QString reason;
            if (workspace.WriteEntry(entry, &reason))
                report.written << quoted(r.path);
            else
                report.skipped << quoted(r.path) + QStringLiteral(" (изменен в редакторе, но не записан: ") + reason + u')';
            continue;
        }
        if (r.open) {
            // The document was closed since the search: its file may hold other text.
            report.skipped << quoted(r.path) + QStringLiteral(" (документ закрыт после поиска)");
            continue;
        }
        QFile file(r.path);
        const FileSearch::Text now =
            file.open(QIODevice::ReadOnly) ? FileSearch::fromDisk(file.readAll()) : FileSearch::Text();
        // A file that cannot be opened or read, or whose text or format differs from the searched
        // one, is skipped rather than overwritten.
        if (!now.ok || now.utf8 != r.oldUtf8 || now.format != r.format) {
            report.skipped << quoted(r.path) + QStringLiteral(" (файл изменен после поиска)");
            continue;
        }
        QString reason;
        if (workspace.writeFileText(r.path, r.newUtf8, r.format, &reason))
            report.written << quoted(r.path);
        else
            report.skipped << quoted(r.path) + QStringLiteral(" (") + reason + u')';
    }
    // One notification covers the whole run, and only when some text really changed.
    if (!report.written.isEmpty() || !report.changedUnsaved.isEmpty())
        emit workspace.filesChanged();
    return report;
}

QString reportText(const Report &report)
{
    QString text = QStringLiteral("Записано файлов: %1.").arg(report.written.size());
    if (!report.changedUnsaved.isEmpty())
        text += QStringLiteral("\rИзменены в редакторе, но не сохранены (в них были несохраненные правки):\r") +
                report.changedUnsaved.join(u'\r');
    if (!report.skipped.isEmpty())
        text += QStringLiteral("\rНе изменены:\r") + report.skipped.join(u'\r');
    return text;
}

} // namespace ReplaceInFiles
