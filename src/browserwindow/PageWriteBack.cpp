/*
 * Puts a page's HTML into the document of a file and saves it. It asks before replacing unsaved
 * edits, swaps the text in one undo step and writes the file, then reloads it with the caret line
 * kept. entryFor finds the entry for a path.
 */
#include "PageWriteBack.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QFileInfo>

namespace {

QString quoted(const QString &path)
{
    return u'"' + path + u'"';
}

bool samePath(const QString &a, const QString &b)
{
    // An empty path never matches, not even another empty one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; then the absolute paths are
    // compared instead.
    return !ca.isEmpty() ? ca == cb : QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

namespace PageWriteBack {

TEditorEntry *entryFor(Workspace &workspace, const QString &path)
{
    // The current entry is tried first, then every entry in order; the first match wins.
    if (TEditorEntry *current = workspace.CurrentEntry(); current && samePath(current->FileName, path))
        return current;
    for (int i = 0; i < workspace.count(); ++i)
        if (samePath(workspace.entry(i)->FileName, path))
            return workspace.entry(i);
    return nullptr;
}

Outcome write(Workspace &workspace, Prompter &prompter, TEditorEntry *entry, const QString &html)
{
    SourceEditor *editor = entry->Editor;
    if (editor->modified() &&
        prompter.message(Prompter::Icon::Question, AppStrings::confirmCaption(),
                         QStringLiteral("Документ ") + quoted(entry->FileName) +
                             QStringLiteral(" изменен, и изменения не сохранены.\r"
                                            "Страница конструктора заменит текст документа и будет записана в файл.\r"
                                            "Продолжить?"),
                         Prompter::Yes | Prompter::No) != Prompter::Yes)
        return Outcome::Declined;

    QString text = html;
    // CRLF pairs must go before lone CRs: the other order would turn each CRLF into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    // One undo step, so a single undo brings back the whole previous text.
    editor->beginUndoStep();
    editor->selectAll();
    editor->replaceSelection(text);
    editor->endUndoStep();
    QString reason;
    // On failure the editor keeps the new text; only the error is shown.
    if (!workspace.WriteEntry(entry, &reason)) {
        QString message = QStringLiteral("Файл ") + quoted(entry->FileName) + QStringLiteral(" не может быть сохранен.");
        if (!reason.isEmpty())
            message += QStringLiteral("\r(") + reason + u')';
        prompter.error(AppStrings::errorCaption(), message);
        return Outcome::Failed;
    }
    emit workspace.filesChanged();
    // The editor shows the file as it now is on disk (characters the encoding lacks as references).
    const int line = editor->caretLine();
    workspace.LoadEntry(entry, entry->FileName);
    // The reloaded text may be shorter, so the old caret line is clamped to the line count.
    editor->setCaretLine(std::min(line, editor->lineCount()));
    if (entry == workspace.CurrentEntry()) {
        workspace.updateModifiedMark();
        emit workspace.statusBarUpdate(true, true);
    }
    return Outcome::Written;
}

} // namespace PageWriteBack
