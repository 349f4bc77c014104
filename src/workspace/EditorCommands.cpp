/*
 * Carries out the text commands on whichever editor the workspace reports as current, so each
 * command fetches that editor first and does nothing when there is none. Undo and redo take one of
 * two paths, chosen by the grouped-undo setting each time they run: the editor's own single-step
 * command, or an undo or redo of the run length the editor reports. A hook on every editor routes
 * the editor's own undo and redo keys through the same choice; editors that already exist get it
 * at construction and later ones get it through editorCreated. Tag moves and name lookups are
 * static functions on plain text; the editor-facing methods convert the editor's offsets to and
 * from positions around them. A file named under the caret is resolved against the current
 * document's folder, then opened in the workspace or handed to the system.
 */
#include "EditorCommands.h"

#include "AppStrings.h"
#include "Prompter.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace {

// Result codes of a failed start and their texts, as the error box of a shell start reports them.
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// Any code other than the three constants gives an empty text, and the report then ends with empty
// parentheses.
QString startErrorText(int code)
{
    switch (code) {
    case kFileNotFound:
        return QStringLiteral("The specified file was not found.");
    case kAccessDenied:
        return QStringLiteral("The operating system denied access to the specified file. ");
    case kNoAssociation:
        return QStringLiteral("There is no application associated with the given filename extension.");
    default:
        return QString();
    }
}

// A file is run as a program only when it really is one: on file systems without permission
// bits every file is executable, and a page must open in its viewer rather than be run.
bool isProgram(const QFileInfo &file)
{
    // Both cheap checks come first, so the MIME lookup, which may read the file's content, is made
    // only for executable regular files.
    if (!file.isFile() || !file.isExecutable())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    // inherits() also accepts any MIME type derived from these three, so a more specific
    // executable or script type still counts as a program.
    return type.inherits(QStringLiteral("application/x-executable")) ||
           type.inherits(QStringLiteral("application/x-sharedlib")) ||
           type.inherits(QStringLiteral("application/x-shellscript"));
}

// Shifts each ASCII letter by the fixed distance between the cases, so 'q' (0x71) becomes 'Q'
// (0x51). Every other character, including Cyrillic and accented Latin letters, is copied
// unchanged, which QString::toUpper would not do.
QString changeLatinCase(const QString &text, bool upper)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (upper && u >= u'a' && u <= u'z')
            c = QChar(u - (u'a' - u'A'));
        else if (!upper && u >= u'A' && u <= u'Z')
            c = QChar(u + (u'a' - u'A'));
    }
    return out;
}

} // namespace

EditorCommands::EditorCommands(Workspace &workspace, Prompter &prompter, SettingsStore &settings, QObject *parent)
    : QObject(parent), m_workspace(workspace), m_prompter(prompter), m_settings(settings)
{
    // Editors that already exist get the hook here and later ones get it through editorCreated.
    // Without both, the undo keys of some editors would skip grouping.
    for (int i = 0; i < m_workspace.count(); ++i)
        installCommandHook(m_workspace.entry(i)->Editor);
    connect(&m_workspace, &Workspace::editorCreated, this, &EditorCommands::installCommandHook);
}

SourceEditor *EditorCommands::editor() const
{
    return m_workspace.currentEditor();
}

// ---- undo and redo ----------------------------------------------------------------------

bool EditorCommands::grouped() const
{
    // The setting is read on every call, so a change takes effect at the next key press without
    // reinstalling any hook.
    return m_settings.value(Keys::GroupedUndo);
}

// The undo and redo keys the editor recognises itself must follow "Групповая отмена" as the
// menu does. Without grouping the editor's own single step is exactly the command, so it is let
// through; that also keeps undo() from coming back here through executeCommand.
void EditorCommands::installCommandHook(SourceEditor *editor)
{
    // The guarded pointer becomes null once this object is destroyed; the hook then returns false
    // and the editor handles every key itself.
    QPointer<EditorCommands> self(this);
    editor->setCommandHook([self, editor](int code) {
        // Returning false hands the code back to the editor. That happens for every code except
        // undo and redo, and for those too while grouping is off.
        if (!self || !self->grouped() || (code != SourceEditor::CmdUndo && code != SourceEditor::CmdRedo))
            return false;
        if (code == SourceEditor::CmdUndo)
            self->undoOn(editor);
        else
            self->redoOn(editor);
        return true;
    });
}

void EditorCommands::undoOn(SourceEditor *editor)
{
    // With grouping the editor steps back as many steps as its current run holds, so five typing
    // steps in a row go back with one command.
    if (grouped())
        editor->undo(editor->undoRunLength());
    else
        editor->executeCommand(SourceEditor::CmdUndo);
}

void EditorCommands::redoOn(SourceEditor *editor)
{
    if (grouped())
        editor->redo(editor->redoRunLength());
    else
        editor->executeCommand(SourceEditor::CmdRedo);
}

void EditorCommands::undo()
{
    if (SourceEditor *e = editor())
        undoOn(e);
}

void EditorCommands::redo()
{
    if (SourceEditor *e = editor())
        redoOn(e);
}

bool EditorCommands::canUndo() const
{
    SourceEditor *e = editor();
    return e && e->canUndo();
}

bool EditorCommands::canRedo() const
{
    SourceEditor *e = editor();
    return e && e->canRedo();
}

// Kinds without a name, and codes not listed here, give an empty string, which the caption methods
// turn into the bare caption.
QString EditorCommands::undoKindName(int kind)
{
    switch (kind) {
    case SourceEditor::UndoDragDrop:
        return QStringLiteral("Drag/drop");
    case SourceEditor::UndoTyping:
        return QStringLiteral("ввода");
    case SourceEditor::UndoDeleting:
        return QStringLiteral("удаления");
    case SourceEditor::UndoPasting:
        return QStringLiteral("вставки");
    case SourceEditor::UndoCutting:
        return QStringLiteral("вырезать");
    case SourceEditor::UndoTemplate:
        return QStringLiteral("шаблона");
    default:
        return QString();
    }
}

QString EditorCommands::undoCaption() const
{
    SourceEditor *e = editor();
    const QString name = e ? undoKindName(e->nextUndoKind()) : QString();
    // With no editor or an unnamed kind only the bare word is shown; otherwise a space and the
    // kind's name follow it.
    return name.isEmpty() ? QStringLiteral("Отмена") : QStringLiteral("Отмена ") + name;
}

QString EditorCommands::redoCaption() const
{
    SourceEditor *e = editor();
    const QString name = e ? undoKindName(e->nextRedoKind()) : QString();
    return name.isEmpty() ? QStringLiteral("Повтор") : QStringLiteral("Повтор ") + name;
}

// ---- clipboard and editor commands ------------------------------------------------------

void EditorCommands::cut()
{
    if (SourceEditor *e = editor())
        e->cut();
}

void EditorCommands::copy()
{
    if (SourceEditor *e = editor())
        e->copy();
}

void EditorCommands::paste()
{
    if (SourceEditor *e = editor())
        e->paste();
}

void EditorCommands::selectAll()
{
    if (SourceEditor *e = editor())
        e->selectAll();
}

bool EditorCommands::hasSelection() const
{
    SourceEditor *e = editor();
    return e && e->hasSelection();
}

bool EditorCommands::canPaste() const
{
    SourceEditor *e = editor();
    return e && e->canPaste();
}

void EditorCommands::deleteLine()
{
    // executeCommand is used, as for undo, so these commands run the same way as the editor's own
    // keys.
    if (SourceEditor *e = editor())
        e->executeCommand(SourceEditor::CmdDeleteLine);
}

void EditorCommands::indent()
{
    if (SourceEditor *e = editor())
        e->executeCommand(SourceEditor::CmdIndent);
}

void EditorCommands::undent()
{
    if (SourceEditor *e = editor())
        e->executeCommand(SourceEditor::CmdUndent);
}

// ---- case change ------------------------------------------------------------------------

// The text stays selected so that the other case, or another command, can follow at once.
void EditorCommands::changeSelectionCase(bool upper)
{
    SourceEditor *e = editor();
    if (!e || !e->hasSelection())
        return;
    const QString before = e->selText();
    const QString after = changeLatinCase(before, upper);
    // When nothing would change, for example when upper-casing text that is already upper-case or
    // all Cyrillic, the document is not touched at all.
    if (after == before)
        return;
    // The start is saved before the replacement and the same range is selected again afterwards.
    // Its length equals the old one, since each changed letter stays one code unit.
    const int start = e->selStart();
    e->replaceSelection(after);
    e->setSelection(start, int(after.size()));
}

void EditorCommands::upperCase()
{
    changeSelectionCase(true);
}

void EditorCommands::lowerCase()
{
    changeSelectionCase(false);
}

// ---- go to line, bookmarks, display ------------------------------------------------------

void EditorCommands::goToLine()
{
    SourceEditor *e = editor();
    if (!e)
        return;
    // The upper bound in the prompt is taken once. The first answer offered is the caret's current
    // line.
    const QString count = QString::number(e->lineCount());
    QString shown = QString::number(e->caretLine());
    for (;;) {
        const std::optional<QString> answer = m_prompter.input(
            QStringLiteral("Перейти на строку"), QStringLiteral("Введите номер строки (1-") + count + u')', shown);
        if (!answer)
            return;
        bool ok = false;
        // trimmed() lets spaces around the number pass. toInt fails on empty or mixed text such as
        // "12a", which then leads to the error.
        const int line = answer->trimmed().toInt(&ok);
        // Both bounds are inclusive: in a 40-line document, 1 and 40 are accepted and 0 and 41 are
        // refused.
        if (ok && line >= 1 && line <= e->lineCount()) {
            e->setCaretLine(line);
            e->ensureCaretVisible();
            return;
        }
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Значение должно находиться между 1 и ") + count);
        // The wrong answer is offered again so that a slip of one digit is corrected, not retyped.
        shown = *answer;
    }
}

void EditorCommands::setBookmark(int n)
{
    if (SourceEditor *e = editor())
        e->setBookmark(n);
}

void EditorCommands::gotoBookmark(int n)
{
    if (SourceEditor *e = editor())
        e->gotoBookmark(n);
}

bool EditorCommands::toggleWordWrap()
{
    SourceEditor *e = editor();
    if (!e)
        return false;
    e->setWordWrap(!e->wordWrap());
    emit m_workspace.statusBarUpdate(true, false);
    // This returns the state the editor reports after the change rather than the negated old
    // value.
    return e->wordWrap();
}

bool EditorCommands::toggleShowAllChars()
{
    SourceEditor *e = editor();
    if (!e)
        return false;
    e->setShowAllChars(!e->showAllChars());
    return e->showAllChars();
}

void EditorCommands::setHighlighter(int slot)
{
    SourceEditor *e = editor();
    // Slots outside SlotHtml..SlotJavaScript are ignored and leave the active highlighter as it
    // was.
    if (!e || slot < SourceEditor::SlotHtml || slot > SourceEditor::SlotJavaScript)
        return;
    e->setActiveHighlighter(slot);
    emit m_workspace.statusBarUpdate(true, false);
}

int EditorCommands::activeHighlighter() const
{
    SourceEditor *e = editor();
    return e ? e->activeHighlighter() : 0;
}

void EditorCommands::editorOptions()
{
    SourceEditor *e = editor();
    if (!e)
        return;
    e->showOptionsDialog();
    emit m_workspace.statusBarUpdate(true, false);
}

void EditorCommands::print(bool selectionOnly)
{
    SourceEditor *e = editor();
    // Printing only the selection while nothing is selected does nothing.
    if (!e || (selectionOnly && !e->hasSelection()))
        return;
    e->print(selectionOnly);
}

// ---- caret moves by tags ----------------------------------------------------------------

std::optional<EditorCommands::Selection> EditorCommands::tagMoveTarget(QByteArrayView text, int start, int length,
                                                                      TagMove move)
{
    // A step from a boundary may land inside a character; the scan goes on past it, since neither
    // bracket is part of one.
    const int n = int(text.size());
    // Start is pulled into 0..n and length into what remains after it. With n=10, start=8 and
    // length=5 this gives a=8 and b=2.
    const int a = std::clamp(start, 0, n);
    const int b = std::clamp(length, 0, n - a);
    // Positions lie between bytes. A stop is a place right after a '>' or right before a '<'.
    const auto tagEndBefore = [&](int p) { return p > 0 && text[p - 1] == '>'; };
    const auto tagStartAfter = [&](int p) { return p < n && text[p] == '<'; };

    switch (move) {
    case TagMove::Left:
    case TagMove::SelLeft:
    case TagMove::MoveSelLeft: {
        if (a == 0)
            return std::nullopt;
        // The scan starts one byte to the left, so the caret always moves, and position 0 always
        // stops it. In "<b>xy</b>" from a=5 it passes 4 and stops at 3, right after '>'.
        int p = a - 1;
        while (p > 0 && !tagEndBefore(p) && !tagStartAfter(p))
            --p;
        if (move == TagMove::Left)
            return Selection{p, 0};
        // SelLeft keeps the old end and selects back to p. MoveSelLeft selects only from p to the
        // old start and drops the old selection's length.
        return move == TagMove::SelLeft ? Selection{p, a + b - p} : Selection{p, a - p};
    }
    case TagMove::Right:
    case TagMove::SelRight:
    case TagMove::MoveSelRight: {
        // The scan starts one byte past the selection's end. The end of the text counts as a stop
        // only when its last byte is '>'; otherwise the move gives nothing. In "<b>xy</b>" from
        // a=3, b=0 it stops at 5, before '<'.
        int p = a + b + 1;
        while (p <= n && !tagEndBefore(p) && !tagStartAfter(p))
            ++p;
        if (p > n)
            return std::nullopt;
        if (move == TagMove::Right)
            return Selection{p, 0};
        // SelRight extends from the old start to p. MoveSelRight selects only the stretch from the
        // old end to p.
        return move == TagMove::SelRight ? Selection{a, p - a} : Selection{a + b, p - a - b};
    }
    }
    // Reached only for a value outside the six listed moves.
    return std::nullopt;
}

void EditorCommands::moveByTag(TagMove move, Focus focus)
{
    SourceEditor *e = editor();
    if (!e || (focus == Focus::Required && !e->editorHasFocus()))
        return;
    // Each step through a large page would otherwise convert all of it.
    const int start = e->selStart();
    // Each end of the selection is converted on its own, since a multi-byte character makes the
    // byte length differ from the character count.
    const long from = e->offsetToPos(start);
    const long to = e->offsetToPos(start + e->selLength());
    if (const auto target = tagMoveTarget(e->utf8(), int(from), int(to - from), move)) {
        // The target's positions are turned back into editor offsets before selecting, and the
        // length is the difference of the two converted ends.
        const int targetStart = e->posToOffset(target->start);
        e->setSelection(targetStart, e->posToOffset(target->start + target->length) - targetStart);
        e->ensureCaretVisible();
    }
}

// ---- file under the caret ---------------------------------------------------------------

QString EditorCommands::nameAt(const QString &text, int selStart, int selLength, NameUse use)
{
    const int n = int(text.size());
    const int caret = std::clamp(selStart, 0, n);
    // A selection wins over any scan and is returned exactly as selected, spaces included.
    if (selLength > 0)
        return text.mid(caret, selLength);
    // The editor holds LF line breaks, so a line break ends a name as CR does.
    const auto ends = [use](QChar c, bool leftward) {
        switch (c.unicode()) {
        case u'\t':
        case u'\r':
        case u'\n':
        case u' ':
        case u'"':
        case u'\'':
        case u'(':
        case u')':
        case u'<':
        case u'>':
            return true;
        case u'#':
        case u'?':
            // For a file, an anchor or query ends the name: "page.html#top" gives "page.html". An
            // application gets the whole text.
            return use == NameUse::File;
        case u'=':
            // '=' ends the name only on the left. In "href=a.php?id=1" the name starts after
            // "href=", and for an application the "=1" to the right stays in it.
            return leftward;
        default:
            return false;
        }
    };
    int from = caret;
    while (from > 0 && !ends(text.at(from - 1), true))
        --from;
    int to = caret;
    while (to < n && !ends(text.at(to), false))
        ++to;
    return text.mid(from, to - from);
}

QString EditorCommands::documentFolder() const
{
    // Names found under the caret are relative to this absolute folder of the current entry's
    // file.
    return QFileInfo(m_workspace.CurrentEntry()->FileName).absolutePath();
}

std::optional<QString> EditorCommands::nameUnderCaret(NameUse use, Focus focus)
{
    SourceEditor *e = editor();
    if (!e || (focus == Focus::Required && !e->editorHasFocus()))
        return std::nullopt;
    const QString name = nameAt(e->text(), e->selStart(), e->selLength(), use);
    // An empty name is reported to the user here, so callers only need to stop on nullopt.
    if (name.isEmpty()) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Где Вы видете здесь файл?"));
        return std::nullopt;
    }
    return name;
}

bool EditorCommands::isPictureFile(const QString &path)
{
    static const QStringList pictures{QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
                                      QStringLiteral("PNG")};
    // Only the last suffix counts, in any case: "photo.PNG" matches and "photo.png.bak" does not.
    return pictures.contains(QFileInfo(path).suffix().toUpper());
}

std::optional<EditorCommands::FileUnderCaret> EditorCommands::fileUnderCaret(Focus focus)
{
    const std::optional<QString> name = nameUnderCaret(NameUse::File, focus);
    if (!name)
        return std::nullopt;
    // Pages written elsewhere name files with either slash; both separate folders here.
    QString relative = *name;
    relative.replace(u'\\', u'/');
    // Only the "%20" escape is undone; other percent escapes stay as typed.
    relative.replace(QLatin1String("%20"), QLatin1String(" "));
    // cleanPath folds ".." segments, so "../img/a.png" names a file in the sibling folder.
    const QString path = QDir::cleanPath(documentFolder() + u'/' + relative);
    // A folder, or any other path that is not a regular file, is refused with the same message.
    if (!QFileInfo(path).isFile()) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Файл \"") + path + QStringLiteral("\" не найден."));
        return std::nullopt;
    }
    // The picture page is not used when the SimpleImgToBr setting is on.
    return FileUnderCaret{path, isPictureFile(path) && !m_settings.value(Keys::SimpleImgToBr)};
}

void EditorCommands::openFileUnderCaretInEditor(Focus focus)
{
    if (const auto file = fileUnderCaret(focus))
        m_workspace.OpenDocument(file->path);
}

void EditorCommands::openFileUnderCaretInApplication(Focus focus)
{
    // The name goes on unchecked; startExternally decides whether it is a URL, a file or nothing.
    if (const auto name = nameUnderCaret(NameUse::Application, focus))
        startExternally(*name, documentFolder());
}

void EditorCommands::reportStartFailure(const QString &name, const QString &folder, int code)
{
    // The parts of the message are separated by CR.
    m_prompter.error(AppStrings::errorCaption(), QStringLiteral("FileName: '") + name + QStringLiteral("'\rPath: '") +
                                                     folder + QStringLiteral("'\r\rError code: ") +
                                                     QString::number(code) + QStringLiteral(" (") +
                                                     startErrorText(code) + u')');
}

// Programs are run in the document's folder; documents and addresses go to the application the
// desktop associates with them.
bool EditorCommands::startExternally(const QString &name, const QString &folder)
{
    const QUrl asUrl(name);
    QUrl target;
    // One letter before a colon is a drive, not a scheme.
    if (asUrl.scheme().size() > 1) {
        target = asUrl;
    } else if (const QFileInfo file(QDir(folder), name); file.exists()) {
        if (isProgram(file)) {
            // The program starts with no arguments and the folder as its working directory. Any
            // failure is reported with the access-denied code.
            if (QProcess::startDetached(file.absoluteFilePath(), {}, folder))
                return true;
            reportStartFailure(name, folder, kAccessDenied);
            return false;
        }
        target = QUrl::fromLocalFile(file.absoluteFilePath());
    } else {
        // "page.html#top" or "page.php?id=1": a file plus what the page makes of the rest.
        target = QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/').resolved(asUrl);
        if (!QFileInfo(target.toLocalFile()).isFile()) {
            reportStartFailure(name, folder, kFileNotFound);
            return false;
        }
    }
    // A false result from the desktop is always reported as no associated application.
    if (QDesktopServices::openUrl(target))
        return true;
    reportStartFailure(name, folder, kNoAssociation);
    return false;
}
