#pragma once

#include "TextFormat.h"
#include "Utf16Index.h"

#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QsciCommand;
class QsciScintilla;
class QsciLexer;
class SciWidget;
class HighlighterSet;

// The source editor control: the only code that touches QScintilla. Callers speak in characters,
// lines and selections: offsets count a line break as one character (the editor holds LF only),
// caret line, caret column and top line are 1-based.
class SourceEditor : public QWidget
{
    Q_OBJECT

public:
    // Kinds of undo steps, as the undo list reports them. Other kinds have no name in the menus.
    enum UndoKind {
        UndoNone = 0,
        UndoOther = 1,
        UndoDragDrop = 13,
        UndoTyping = 14,
        UndoDeleting = 15,
        UndoPasting = 16,
        UndoCutting = 17,
        UndoTemplate = 18,
    };

    // Keys that belong to the window's commands even where the editor's own key table binds
    // them (Ctrl+Space asks for completion); shared by every editor.
    static QSet<QKeyCombination> &windowKeys();

    // Codes accepted by executeCommand.
    enum Command { CmdIndent = 17, CmdUndent = 18, CmdDeleteLine = 40, CmdUndo = 41, CmdRedo = 42 };

    enum Slot { SlotHtml = 1, SlotCss = 2, SlotJavaScript = 3 };

    struct Token
    {
        QString text;
        int start = -1;
    };

    explicit SourceEditor(QWidget *parent = nullptr);
    ~SourceEditor() override;

    // Whole text.
    QString text() const;
    void setText(const QString &text);
    // Line line (from 1), without its line break.
    QString lineText(int line) const;
    int lineCount() const;
    int length() const;

    // Reads a file in the format its bytes show (TextFormat::detect), or in the given one; false
    // with a reason when it cannot be read. Clears undo and Modified.
    [[nodiscard]] bool loadFromFile(const QString &path, QString *error = nullptr);
    [[nodiscard]] bool loadFromFile(const QString &path, TextFormat::Encoding encoding, QString *error = nullptr);
    // The encoding and line breaks the text is written with.
    const TextFormat &format() const { return m_format; }
    void setFormat(const TextFormat &format);
    // Writes the text with CR LF line breaks; clears Modified, and the undo history unless
    // keepUndoOnSave() is set.
    [[nodiscard]] bool saveToFile(const QString &path, QString *error = nullptr);
    // The bytes saveToFile() would write, for callers that write the file themselves...
    QByteArray diskBytes() const;
    QByteArray diskBytes(const TextFormat &format) const;
    // ...and then tell the editor the text is on disk: Modified cleared, undo as saveToFile().
    void markSaved();

    QString selText() const;
    // Replaces the selection, or inserts at the caret when nothing is selected; one undo step.
    void replaceSelection(const QString &text, UndoKind kind = UndoOther);
    // One edit of replaceRanges: length characters at start give way to text.
    struct Edit
    {
        int start = 0;
        int length = 0;
        QString text;
    };
    // Replace-all on a page of megabytes: many edits (ascending, not overlapping) applied in one pass
    // and as one undo step, without a round trip of the whole text through QString.
    void replaceRanges(const QList<Edit> &edits, UndoKind kind = UndoOther);

    // The same in the editor's own terms, for callers that work on utf8() directly: byte ranges
    // (ascending, not overlapping, on character boundaries) and UTF-8 texts.
    struct ByteEdit
    {
        long start = 0;
        long length = 0;
        QByteArray text;
    };
    void replaceBytes(const std::vector<ByteEdit> &edits, UndoKind kind = UndoOther);
    // The whole text as UTF-8, without a copy: valid until the next change of the text. It is always
    // well formed: the editor only receives text converted from QString or decoded by the codec.
    QByteArrayView utf8() const;
    // A copy of the whole text as UTF-8, taken without disturbing the control's buffer layout (for
    // snapshots made while the user types).
    QByteArray utf8Copy() const;
    // Between character offsets and byte positions of utf8(). An offset inside a character goes
    // to the next character.
    int posToOffset(long pos) const;
    long offsetToPos(int offset) const;

    int selStart() const;
    int selLength() const;
    void setSelStart(int offset);
    void setSelLength(int length);
    void setSelection(int start, int length);
    bool hasSelection() const;

    int caretLine() const;
    int caretColumn() const;
    int topLine() const;
    void setCaretLine(int line);
    void setCaretColumn(int column);
    void setCaretPosition(int line, int column);
    void setTopLine(int line);
    void ensureCaretVisible();

    // Conversions between offsets and 1-based line/column.
    int offsetToLine(int offset) const;
    int lineStartOffset(int line) const;

    bool modified() const;
    void setModified(bool modified);
    bool overwriteMode() const;
    void setOverwriteMode(bool on);
    bool isReadOnly() const;
    void setReadOnly(bool on);

    bool wordWrap() const;
    void setWordWrap(bool on);
    int indentStep() const;
    void setIndentStep(int columns);
    bool showAllChars() const;
    void setShowAllChars(bool on);
    bool keepUndoOnSave() const;
    void setKeepUndoOnSave(bool on);

    // Clipboard.
    void cut();
    void copy();
    void paste();
    void selectAll();
    bool canPaste() const;

    // Runs one of the codes of Command. The command hook may cancel it first; returns false then.
    bool executeCommand(int code);
    // Called with the code of every command the editor is about to run, from a key or from
    // executeCommand; returning true cancels it.
    void setCommandHook(std::function<bool(int code)> hook);

    // Undo list.
    bool canUndo() const;
    bool canRedo() const;
    int nextUndoKind() const;
    int nextRedoKind() const;
    // Number of consecutive steps, from the next one, that share its kind.
    int undoRunLength() const;
    int redoRunLength() const;
    void undo(int steps = 1);
    void redo(int steps = 1);
    void clearUndo();
    // Everything between begin and end becomes one undo step of the given kind.
    void beginUndoStep(UndoKind kind = UndoOther);
    void endUndoStep();

    // Bookmarks 0-9.
    void setBookmark(int n);
    bool bookmarkSet(int n) const;
    void gotoBookmark(int n);
    // Coloured marks of whole lines (1-based), toggled on and off per colour; the line's text takes
    // textColor while the mark is on, when one is given.
    void toggleLineMark(int line, const QColor &color, const QColor &textColor = QColor());
    bool hasLineMark(int line, const QColor &color) const;

    // Offset of the character under a point in this widget's coordinates, -1 when none.
    int offsetAt(const QPoint &point) const;

    // The word-character test used by double-click selection and by wordAt().
    void setWordCharTest(std::function<bool(QChar)> test);
    bool isWordChar(QChar c) const;

    // The run of adjacent characters on the line of offset painted in the style of the character
    // at offset (at most 4096), and where it starts.
    Token tokenAt(int offset);

    // Highlighters: the shared set of three; slot 1 HTML, 2 CSS, 3 JavaScript.
    void setHighlighters(HighlighterSet *set);
    // Plain notes instead of code: links and e-mail addresses marked (NotesLexer), until a slot is
    // chosen again.
    void setNotesHighlighter();
    HighlighterSet *highlighters() const;
    int activeHighlighter() const;
    void setActiveHighlighter(int slot);
    // Gives the editor's commands these keys: command number -> (key, alternate key).
    void applyKeyAssignments(const QMap<int, std::pair<int, int>> &keys);
    // Expands the code template named by the word before the caret; false when none matches.
    bool expandCodeTemplate();

    // Export and printing.
    QByteArray exportRtf();
    QString exportHtml(const QString &title = QString());
    [[nodiscard]] bool exportRtfToFile(const QString &path);
    [[nodiscard]] bool exportHtmlToFile(const QString &path);
    // Prints through the print dialog; returns false when cancelled.
    bool print(bool selectionOnly);
    // Prints without a dialog to a PDF file (used by tests and by "print to file").
    [[nodiscard]] bool printToPdf(const QString &path, bool selectionOnly);

    // The options dialog, with key assignments; true when accepted.
    bool showOptionsDialog();

    // Focus goes to the inner editor widget.
    bool editorHasFocus() const;

    // The widget that takes the keys, the focus and the context menu, and the area the text is
    // painted in (mouse moves and drops arrive there): what the window needs of the editor widget.
    QWidget *textWidget() const;
    QWidget *viewport() const;

    // For the few controls-level helpers (export, print, options) that must reach the widget.
    QsciScintilla *scintilla() const;

    // A list of words at the caret for the author to pick from; prefixLength characters before the
    // caret are what has been typed of them, so only words starting with those are listed. Picking
    // one emits completionChosen and inserts nothing: the caller decides what the word becomes.
    void showCompletionList(int prefixLength, const QStringList &words);
    bool completionListActive() const;
    void cancelCompletionList();
    // While changed() is emitted: whether a key pressed in the editor changed the text (not an
    // undo, a command or a paste).
    bool textChangedByKey() const { return m_changedByKey; }

signals:
    // Emitted for every caret move and text change.
    void changed(bool caretMoved, bool textChanged);
    void focusLost();
    void overwriteModeChanged(bool overwrite);
    void formatChanged();
    // A word of showCompletionList was picked.
    void completionChosen(const QString &word);

private:
    friend class SciWidget;
    long send(unsigned int msg, unsigned long w = 0, long l = 0) const;
    bool loadFromFile(const QString &path, std::optional<TextFormat::Encoding> encoding, QString *error);
    void onModified(int position, int type, const char *text, int length, int linesAdded, int line,
                    int, int, int, int);
    void onUpdateUi(int updated);
    // A key that inserts one character or deletes one next to the caret, with nothing selected:
    // Scintilla makes one change of it, joined to the previous step by its own fixed rule.
    bool isPlainKey(const QKeyEvent *e) const;
    // A key the control edits the text by: typed text, Enter, Tab, Backspace or Delete.
    bool isEditingKey(const QKeyEvent *e) const;
    // The control's command for the key with its modifiers; null when it has none.
    const QsciCommand *boundCommand(const QKeyEvent *e) const;
    // Whether the control makes an undo group of the key's changes, as far as known before it.
    enum class KeyGroup { No, Yes, Unknown };
    KeyGroup keyUndoGroup(const QKeyEvent *e) const;
    long mainCaretVirtualSpace() const;
    void styleUpToCaretLine();
    bool indentsAgain(const QString &typed) const;
    void beginKey(const QKeyEvent *e);
    void endKey();
    // Whether Scintilla joins a change by a plain key to the step of the previous one.
    bool joinsKeyStep(bool insert, long position, long length) const;
    // A new step in the undo list, of the kind pending or of what the change did.
    void startStep(bool insert);
    void markStepEnded();
    enum class CommandEdit { None, JoiningDeletion, Group };
    // What a command of the control's bound to a key does to the undo list.
    static CommandEdit editOf(int command);
    // Undoes or redoes up to steps steps, then closes the step where it stopped.
    void walkHistory(int steps, bool back);
    // QScintilla counts the characters from the start of the text up to every change it reports
    // as made: on a page of megabytes that is most of the cost of a key or an undo. While held,
    // changes are heard of just before they are made; with reportStarts, a change that starts an
    // undo step is also reported after it, since only then is that known.
    void holdTextNotifications(bool hold, bool reportStarts = false);
    // Change notifications are gathered and sent once the event loop runs, when the caret has
    // settled: Scintilla reports a text change before it moves the caret.
    void notifyChanged(bool caretMoved, bool textChanged);
    void flushChanged();
    void fitLineNumbers();
    void runCommand(int code);
    int runLength(int from, int step) const;
    void applyHighlighter();
    // Runs a change of styles or highlighter without making the control wrap the whole text at once.
    void restyle(const std::function<void()> &change);
    // Highlights the line holding pos, and what comes before it, when it is long and not yet
    // highlighted: called before the control is asked to show a place.
    void highlightLineOf(long pos);
    int markerForColor(const QColor &color) const;
    void selectWordAt(int offset);

    SciWidget *m_sci = nullptr;
    mutable Utf16Index m_units;
    int m_lineNumberDigits = 0;
    QPointer<HighlighterSet> m_highlighters;
    int m_activeSlot = SlotHtml;
    QsciLexer *m_lexer = nullptr;
    std::function<bool(int)> m_commandHook;
    std::function<bool(QChar)> m_wordCharTest;
    bool m_keepUndoOnSave = false;
    TextFormat m_format;
    bool m_loading = false;
    bool m_pendingCaret = false;
    bool m_pendingText = false;
    bool m_flushQueued = false;
    bool m_inKey = false;
    bool m_pendingByKey = false;
    bool m_changedByKey = false;
    long m_lastCaretPos = 0;

    // The last change in the undo list when a key made it alone and nothing else touched the list
    // since, or the end of a step after which the control starts a new one (a save point, an
    // emptied list, an explicit step, a key's undo group): with it, whether the next plain key
    // starts a step is known without being told.
    struct KeyChange
    {
        bool valid = false;
        bool stepEnded = false;
        bool insert = false;
        long position = 0;
        long length = 0;
    };
    KeyChange m_lastKeyChange;
    bool m_inPlainKey = false;
    // A plain key or a held key that reports step starts: its changes, the last of them, and its
    // undo group.
    int m_keyChanges = 0;
    KeyChange m_keyChange;
    KeyGroup m_keyGroup = KeyGroup::No;
    // The key is one undo group the control starts a step with: its first change starts it.
    bool m_keyStepPredicted = false;
    // Enter or a block character with nothing selected, or a character typed with several carets:
    // a change as a typed character makes, then perhaps its line's new indent.
    bool m_keyTypesFirst = false;
    bool m_held = false;
    bool m_heldReportsStarts = false;
    long m_heldMask = 0;

    // Kinds of the steps in the undo list; m_undoPos steps are done, the rest can be redone.
    std::vector<int> m_undoKinds;
    int m_undoPos = 0;
    int m_pendingKind = UndoNone;
    int m_explicitKindDepth = 0;
    // An explicit step runs with the reports before its changes only: its first change starts it.
    bool m_stepStartPending = false;
    bool m_heldByStep = false;

    int m_bookmarkHandles[10];
    mutable QHash<QRgb, int> m_lineMarkers;
};
