#pragma once

#include <QObject>
#include <QString>

#include <optional>

class Prompter;
class SettingsStore;
class SourceEditor;
class Workspace;

// The commands that work on the text of the current document, shared by the menus, the editor's
// context menu and the tool buttons. Each one does nothing while no document is open.
class EditorCommands : public QObject
{
    Q_OBJECT

public:
    // The six caret moves between tag boundaries.
    enum class TagMove { Left, SelLeft, MoveSelLeft, Right, SelRight, MoveSelRight };
    // Who receives a name found under the caret: the editor and the preview want a file, so an
    // anchor or a query ends the name; another application gets the name whole.
    enum class NameUse { File, Application };
    // The caret commands belong to typing in the editor and check its focus; callers that drive
    // the editor themselves (tests, scripts) skip the check.
    enum class Focus { Required, Ignored };

    struct Selection
    {
        int start = 0;
        int length = 0;
        bool operator==(const Selection &) const = default;
    };

    struct FileUnderCaret
    {
        QString path;
        // A picture the preview shows through the program's picture page rather than directly.
        bool throughPictureViewer = false;
    };

    EditorCommands(Workspace &workspace, Prompter &prompter, SettingsStore &settings, QObject *parent = nullptr);

    // "Отмена" and "Повтор": one step, or with "Групповая отмена" the whole run of one kind.
    void undo();
    void redo();
    // The menu enables the items from these when it opens.
    bool canUndo() const;
    bool canRedo() const;
    // Menu captions naming the kind of the step the command would take back or do again.
    QString undoCaption() const;
    QString redoCaption() const;
    // The name the menus show for an undo step kind; empty for kinds without one.
    static QString undoKindName(int kind);

    // Clipboard commands of the menu, the context menu and the tool buttons.
    void cut();
    void copy();
    void paste();
    void selectAll();
    // Availability of the commands that need a selection or text on the clipboard.
    bool hasSelection() const;
    bool canPaste() const;

    // "Удалить строку", "Отступ вправо", "Отступ влево": the editor's own commands, so that the
    // keys and the menu do the same.
    void deleteLine();
    void indent();
    void undent();

    // Case change of the selection; only a-z and A-Z change, so Cyrillic text is left alone.
    void upperCase();
    void lowerCase();

    // "Перейти...": asks for a line number until one in range is given or the user cancels.
    void goToLine();

    // Bookmarks 0-9 of the two submenus.
    void setBookmark(int n);
    void gotoBookmark(int n);

    // Display toggles; they return the new state for the menu check and the tool button.
    bool toggleWordWrap();
    bool toggleShowAllChars();
    // "Подсветка": makes highlighter 1-3 active; the submenu checks the active one.
    void setHighlighter(int slot);
    int activeHighlighter() const;
    // "Настройка редактора...".
    void editorOptions();
    // "Печатать все" / "Печатать выделенный блок".
    void print(bool selectionOnly);

    // "Двигать курсор по тегам".
    void moveByTag(TagMove move, Focus focus = Focus::Required);
    // The selection a tag move leads to from the selection (start, length); none when the move
    // has nowhere to go. Kept free of the editor so the boundary rules can be checked on text.
    // Works on the editor's UTF-8 in bytes: the brackets are single bytes that never occur inside
    // a character, so every place it stops is a character boundary.
    static std::optional<Selection> tagMoveTarget(QByteArrayView utf8, int start, int length, TagMove move);

    // The file name the caret stands in, or the selected text; empty when there is none. Shared
    // by the three "Открыть файл под курсором" commands.
    static QString nameAt(const QString &text, int selStart, int selLength, NameUse use);
    // The existing file named under the caret, relative to the document's folder, for the
    // editor and the preview; none after the user was told why not.
    std::optional<FileUnderCaret> fileUnderCaret(Focus focus = Focus::Required);
    // True for the picture extensions the preview shows through its picture page.
    static bool isPictureFile(const QString &path);
    // "Открыть файл под курсором" › "В редакторе".
    void openFileUnderCaretInEditor(Focus focus = Focus::Required);
    // "Открыть файл под курсором" › "В другом приложении".
    void openFileUnderCaretInApplication(Focus focus = Focus::Required);

private:
    SourceEditor *editor() const;
    void installCommandHook(SourceEditor *editor);
    bool grouped() const;
    void undoOn(SourceEditor *editor);
    void redoOn(SourceEditor *editor);
    void changeSelectionCase(bool upper);
    std::optional<QString> nameUnderCaret(NameUse use, Focus focus);
    QString documentFolder() const;
    bool startExternally(const QString &name, const QString &folder);
    void reportStartFailure(const QString &name, const QString &folder, int code);

    Workspace &m_workspace;
    Prompter &m_prompter;
    SettingsStore &m_settings;
};
