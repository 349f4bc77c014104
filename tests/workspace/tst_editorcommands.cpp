/*
 * Tests EditorCommands against a real Workspace whose documents live in a temporary folder, with a
 * recording prompter answering input boxes and messages from a script. Each test gets fresh
 * settings, a fresh prompter, host widget, highlighters, workspace and commands from init(), and
 * cleanup() destroys the commands before the widget they act on. Test texts mark the caret with
 * "|" and a selection with "[...]". unmark() turns these marks into plain text plus a character
 * offset and length, and document() opens a file and applies them. The static helpers
 * tagMoveTarget and nameAt are tested on text directly; the rest go through the workspace's
 * current editor and the prompter's record of questions.
 */
#include "AppStrings.h"
#include "EditorCommands.h"
#include "HighlighterSet.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <Qsci/qsciscintilla.h>

#include <memory>

using Move = EditorCommands::TagMove;
using Use = EditorCommands::NameUse;
using Focus = EditorCommands::Focus;

// Declared as metatypes so the two enums can serve as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(EditorCommands::TagMove)
Q_DECLARE_METATYPE(EditorCommands::NameUse)

namespace {

// Text with "|" for the caret or "[...]" for the selection, as the tables write it.
struct Marked
{
    QString text;
    // Character offset of the caret, or of the selection start, in text.
    int start = 0;
    // Selection length in characters; zero for a plain caret.
    int length = 0;
};

Marked unmark(QString marked)
{
    Marked m;
    // A "[" takes precedence over "|". For "<b>b[ol]d</b>", open is 4 and close is 7, so start is
    // 4 and length is 7-4-1 = 2; the closing mark is removed first so the opening index stays
    // valid.
    if (const int open = int(marked.indexOf(u'[')); open >= 0) {
        const int close = int(marked.indexOf(u']'));
        m.start = open;
        m.length = close - open - 1;
        marked.remove(close, 1);
        marked.remove(open, 1);
    } else {
        // Without brackets, the index of "|" is the caret, and the length stays 0.
        m.start = int(marked.indexOf(u'|'));
        marked.remove(m.start, 1);
    }
    m.text = marked;
    return m;
}

// Also keeps what each input box was pre-filled with.
class RecordingPrompter : public ScriptedPrompter
{
public:
    QStringList initials;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial) override
    {
        // Records the pre-filled value before delegating, so tests can check what the box offered,
        // such as the current line number.
        initials << initial;
        return ScriptedPrompter::input(caption, prompt, initial);
    }
};

// Stands in for the desktop's file handler, so that no real application is started.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Installed as the handler of a URL scheme; each URL that would go to the desktop is collected
    // in order.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestEditorCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordingPrompter> m_prompter;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<HighlighterSet> m_highlighters;
    // Raw pointer; cleanup() only clears it and deletes nothing through it.
    Workspace *m_ws = nullptr;
    std::unique_ptr<EditorCommands> m_cmd;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes = "x")
    {
        // Creates any missing parent folders, so names like "doc/sub/other.html" can be written in
        // one call.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A document in the temporary folder holding text (with its caret or selection marks) and
    // no undo history.
    SourceEditor *document(const QString &marked, const QString &name = QStringLiteral("page.html"))
    {
        // The file on disk only needs to exist; its placeholder contents are replaced in the
        // editor below.
        write(name);
        if (!m_ws->OpenDocument(path(name)))
            return nullptr;
        const Marked m = unmark(marked);
        SourceEditor *e = m_ws->currentEditor();
        e->setText(m.text);
        // Clearing undo keeps the setup text out of the undo history, so captions start as the
        // plain ones and canUndo() starts false.
        e->clearUndo();
        e->setSelection(m.start, m.length);
        return e;
    }

private slots:
    void init()
    {
        // A fresh temporary folder per test keeps settings.ini and written files from carrying
        // over between tests.
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsStore>(path(QStringLiteral("settings.ini")));
        m_prompter = std::make_unique<RecordingPrompter>();
        m_host = std::make_unique<QWidget>();
        m_highlighters = std::make_unique<HighlighterSet>();
        // The host widget is passed to Workspace twice. The commands are built last because they
        // take the workspace, prompter and settings by reference.
        m_ws = new Workspace(*m_settings, *m_prompter, m_highlighters.get(), m_host.get(), m_host.get());
        m_cmd = std::make_unique<EditorCommands>(*m_ws, *m_prompter, *m_settings);
    }

    void cleanup()
    {
        // The commands go first because they refer to the workspace; then the host widget, then
        // the folder. Settings, prompter and highlighters stay until the next init() replaces
        // them.
        m_cmd.reset();
        m_host.reset();
        m_ws = nullptr;
        m_dir.reset();
    }

    void commandsWithoutDocumentDoNothing()
    {
        // With no document open, every command returns quietly: no question is asked, the captions
        // are the plain ones, and the highlighter reads 0.
        m_cmd->undo();
        m_cmd->redo();
        m_cmd->paste();
        m_cmd->upperCase();
        m_cmd->goToLine();
        m_cmd->moveByTag(Move::Right, Focus::Ignored);
        m_cmd->openFileUnderCaretInEditor(Focus::Ignored);
        m_cmd->openFileUnderCaretInApplication(Focus::Ignored);
        QVERIFY(!m_cmd->fileUnderCaret(Focus::Ignored));
        QVERIFY(!m_cmd->toggleWordWrap());
        QVERIFY(!m_cmd->canUndo());
        QVERIFY(!m_cmd->hasSelection());
        QCOMPARE(m_cmd->undoCaption(), QStringLiteral("Отмена"));
        QCOMPARE(m_cmd->redoCaption(), QStringLiteral("Повтор"));
        QCOMPARE(m_cmd->activeHighlighter(), 0);
        QVERIFY(m_prompter->questions.isEmpty());
    }

    // ---- undo and redo --------------------------------------------------------------------

    void captionsNameTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("redo");
        // Each row is an undo kind number with the captions expected after one edit of that kind;
        // kind 1 has no name of its own, so the plain captions remain.
        QTest::addRow("drag/drop") << 13 << "Отмена Drag/drop" << "Повтор Drag/drop";
        QTest::addRow("typing") << 14 << "Отмена ввода" << "Повтор ввода";
        QTest::addRow("deleting") << 15 << "Отмена удаления" << "Повтор удаления";
        QTest::addRow("pasting") << 16 << "Отмена вставки" << "Повтор вставки";
        QTest::addRow("cutting") << 17 << "Отмена вырезать" << "Повтор вырезать";
        QTest::addRow("template") << 18 << "Отмена шаблона" << "Повтор шаблона";
        QTest::addRow("kind without a name") << 1 << "Отмена" << "Повтор";
    }

    void captionsNameTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, undo);
        QFETCH(QString, redo);
        SourceEditor *e = document(QStringLiteral("a|"));
        QCOMPARE(m_cmd->undoCaption(), QStringLiteral("Отмена"));
        // The edit is made with the given kind directly, so only the mapping from kind to caption
        // is under test; after one undo, the redo caption names the same kind.
        e->replaceSelection(QStringLiteral("b"), SourceEditor::UndoKind(kind));
        QCOMPARE(m_cmd->undoCaption(), undo);
        QCOMPARE(m_cmd->redoCaption(), QStringLiteral("Повтор"));
        m_cmd->undo();
        QCOMPARE(m_cmd->redoCaption(), redo);
        QVERIFY(m_cmd->canRedo());
        QVERIFY(!m_cmd->canUndo());
    }

    void groupedUndoTakesBackTheRunOfOneKind_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QStringList>("afterUndos");
        // With grouping, the run "ab" goes in one step, so there are three undos; step by step,
        // each edit is one undo, so there are four.
        QTest::addRow("grouped") << true << QStringList{"xP", "x", ""};
        QTest::addRow("step by step") << false << QStringList{"xPa", "xP", "x", ""};
    }

    // Typing, a paste, then more typing: the last run of typing goes first and the paste stops it.
    void groupedUndoTakesBackTheRunOfOneKind()
    {
        QFETCH(bool, grouped);
        QFETCH(QStringList, afterUndos);
        // Set before the document opens; undoKeysFollowGrouping shows that a later change also
        // takes effect.
        m_settings->setValue(QStringLiteral("GroupedUndo"), grouped);
        SourceEditor *e = document(QStringLiteral("|"));
        e->replaceSelection(QStringLiteral("x"), SourceEditor::UndoTyping);
        QGuiApplication::clipboard()->setText(QStringLiteral("P"));
        QVERIFY(m_cmd->canPaste());
        // The paste goes through the commands and the system clipboard, and it splits the typing
        // into two runs.
        m_cmd->paste();
        e->replaceSelection(QStringLiteral("a"), SourceEditor::UndoTyping);
        e->replaceSelection(QStringLiteral("b"), SourceEditor::UndoTyping);
        QCOMPARE(e->text(), QStringLiteral("xPab"));

        QStringList seen;
        while (m_cmd->canUndo()) {
            m_cmd->undo();
            seen << e->text();
        }
        QCOMPARE(seen, afterUndos);

        QStringList redone;
        while (m_cmd->canRedo()) {
            m_cmd->redo();
            redone << e->text();
        }
        // Redo should replay the undo states backwards and end at the full text. For the grouped
        // row, "", "x", "xP" reversed, with the leading "" dropped and "xPab" added, gives "x",
        // "xP", "xPab".
        std::reverse(afterUndos.begin(), afterUndos.end());
        afterUndos.removeFirst();
        afterUndos << QStringLiteral("xPab");
        QCOMPARE(redone, afterUndos);
    }

    // The editor's own undo and redo keys follow the grouped setting as the menu does.
    void undoKeysFollowGrouping()
    {
        m_settings->setValue(QStringLiteral("GroupedUndo"), true);
        SourceEditor *e = document(QStringLiteral("|"));
        e->replaceSelection(QStringLiteral("P"), SourceEditor::UndoPasting);
        e->replaceSelection(QStringLiteral("a"), SourceEditor::UndoTyping);
        e->replaceSelection(QStringLiteral("b"), SourceEditor::UndoTyping);

        // Ctrl+Z in the Scintilla widget follows grouping: the typed "ab" goes at once, leaving
        // the paste.
        QTest::keyClick(e->scintilla(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("P"));
        // Redo sent as an editor command also restores "ab" in one step. It returns false here,
        // while the delete-line command below, which acts as usual, returns true.
        QVERIFY(!e->executeCommand(SourceEditor::CmdRedo));
        QCOMPARE(e->text(), QStringLiteral("Pab"));

        m_settings->setValue(QStringLiteral("GroupedUndo"), false);
        // With the setting turned off on an already open editor, the next Ctrl+Z takes back only
        // "b".
        QTest::keyClick(e->scintilla(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("Pa"));
        // Other commands pass through untouched.
        QVERIFY(e->executeCommand(SourceEditor::CmdDeleteLine));
        QCOMPARE(e->text(), QString());
    }

    void editorsOpenBeforeTheCommandsAlsoGroupTheirKeys()
    {
        m_settings->setValue(QStringLiteral("GroupedUndo"), true);
        SourceEditor *e = document(QStringLiteral("|"));
        // The commands are rebuilt after the editor exists, so grouping must also reach editors
        // opened before the commands.
        m_cmd.reset();
        m_cmd = std::make_unique<EditorCommands>(*m_ws, *m_prompter, *m_settings);
        e->replaceSelection(QStringLiteral("a"), SourceEditor::UndoTyping);
        e->replaceSelection(QStringLiteral("b"), SourceEditor::UndoTyping);
        // A single CmdUndo removes both typed letters, leaving the empty starting text.
        QVERIFY(!e->executeCommand(SourceEditor::CmdUndo));
        QCOMPARE(e->text(), QString());
    }

    // ---- case change ----------------------------------------------------------------------

    void caseChangesLatinLettersOnly_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        // Only Latin letters change case. Cyrillic and accented letters are left as they are in
        // either direction, and with no selection nothing changes.
        QTest::addRow("cyrillic stays") << "<p>[Привет, world]</p>" << true << "<p>Привет, WORLD</p>";
        QTest::addRow("lower") << "[ПРИВЕТ, WORLD] X" << false << "ПРИВЕТ, world X";
        QTest::addRow("accented letters stay") << "[café ü]" << true << "CAFé ü";
        QTest::addRow("nothing selected") << "ab|c" << true << "abc";
    }

    void caseChangesLatinLettersOnly()
    {
        QFETCH(QString, marked);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        SourceEditor *e = document(marked);
        // The expected selection is the one given by the marks, since a case change keeps the
        // length in characters.
        const Marked m = unmark(marked);
        upper ? m_cmd->upperCase() : m_cmd->lowerCase();
        QCOMPARE(e->text(), expected);
        // The changed text stays selected, so the other case can follow at once.
        QCOMPARE(e->selStart(), m.start);
        QCOMPARE(e->selLength(), m.length);
    }

    // ---- go to line -----------------------------------------------------------------------

    void goToLineRejectsOutOfRangeAndKeepsTheColumn()
    {
        QStringList lines(120, QStringLiteral("0123456789"));
        lines[59] = QStringLiteral("ab");
        SourceEditor *e = document(QStringLiteral("|") + lines.join(u'\n'));
        e->setCaretPosition(7, 8);
        // 0 and 121 are out of range and "x" is not a number; each gets the range message and a
        // new prompt. "60" is then accepted, giving four prompts and three errors.
        m_prompter->inputs << QStringLiteral("0") << QStringLiteral("121") << QStringLiteral("x") << QStringLiteral("60");
        m_cmd->goToLine();

        const QString range = QStringLiteral("Значение должно находиться между 1 и 120");
        QCOMPARE(m_prompter->texts(), (QStringList{QStringLiteral("Введите номер строки (1-120)"), range,
                                                  QStringLiteral("Введите номер строки (1-120)"), range,
                                                  QStringLiteral("Введите номер строки (1-120)"), range,
                                                  QStringLiteral("Введите номер строки (1-120)")}));
        QCOMPARE(m_prompter->questions.first().caption, QStringLiteral("Перейти на строку"));
        QCOMPARE(m_prompter->questions.at(1).caption, AppStrings::errorCaption());
        QCOMPARE(m_prompter->questions.at(1).buttons, int(Prompter::Ok));
        QCOMPARE(m_prompter->initials.first(), QStringLiteral("7"));
        QCOMPARE(e->caretLine(), 60);
        QCOMPARE(e->caretColumn(), 3);

        m_prompter->inputs << QStringLiteral("120");
        m_cmd->goToLine();
        QCOMPARE(m_prompter->initials.last(), QStringLiteral("60"));
        QCOMPARE(e->caretLine(), 120);
        QCOMPARE(e->caretColumn(), 3);
    }

    void goToLineCancelLeavesTheCaret()
    {
        SourceEditor *e = document(QStringLiteral("a\nb|\nc"));
        m_prompter->inputs << QStringLiteral("9");
        m_cmd->goToLine();
        // The questions are the prompt, the range error for 9 in a three-line text, and a second
        // prompt with no scripted answer left; the command stops there and the caret stays put.
        QCOMPARE(m_prompter->questions.size(), 3);
        QCOMPARE(e->caretLine(), 2);
        QCOMPARE(e->caretColumn(), 2);
    }

    // ---- caret moves by tags --------------------------------------------------------------

    void tagMoves_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<Move>("move");
        QTest::addColumn<QString>("expected"); // empty: nothing happens

        // Left and Right stop at the nearest tag boundary, and from a boundary they go on to the
        // next one. With no boundary in that direction there is no target, except that Left
        // without tags reaches the text start.
        QTest::addRow("left inside bold") << "<b>bo|ld</b>" << Move::Left << "<b>|bold</b>";
        QTest::addRow("right inside bold") << "<b>bo|ld</b>" << Move::Right << "<b>bold|</b>";
        QTest::addRow("left from a boundary goes on") << "<b>|bold</b>" << Move::Left << "|<b>bold</b>";
        QTest::addRow("right from a boundary goes on") << "<b>bold|</b>" << Move::Right << "<b>bold</b>|";
        QTest::addRow("left at the text start") << "|<b>x</b>" << Move::Left << "";
        QTest::addRow("left without tags reaches the start") << "plain te|xt" << Move::Left << "|plain text";
        QTest::addRow("right without tags") << "pl|ain text" << Move::Right << "";
        QTest::addRow("right at the text end") << "<b>x</b>|" << Move::Right << "";
        QTest::addRow("before a tag start") << "one |two<i>" << Move::Right << "one two|<i>";
        // The Sel moves extend the selection to a boundary; the MoveSel moves select the span
        // between the old selection and that boundary, as in "<b>[b]old</b>" for MoveSelLeft.
        QTest::addRow("sel left grows leftwards") << "<b>b[ol]d</b>" << Move::SelLeft << "<b>[bol]d</b>";
        QTest::addRow("move sel left") << "<b>b[ol]d</b>" << Move::MoveSelLeft << "<b>[b]old</b>";
        QTest::addRow("sel right") << "<b>b[ol]d</b>" << Move::SelRight << "<b>b[old]</b>";
        QTest::addRow("move sel right") << "<b>b[ol]d</b>" << Move::MoveSelRight << "<b>bol[d]</b>";
        // Right from a selection starts at its end and yields a plain caret past the closing tag.
        QTest::addRow("right past the selection only") << "<b>[bold]</b>x" << Move::Right << "<b>bold</b>|x";
        // The non-ASCII rows check that byte offsets land on whole characters of two or three
        // UTF-8 bytes.
        QTest::addRow("letters of two bytes, left") << "<b>жи|рный</b>" << Move::Left << "<b>|жирный</b>";
        QTest::addRow("letters of two bytes, right") << "<b>жи|рный</b>" << Move::Right << "<b>жирный|</b>";
        QTest::addRow("letters of two bytes to the start") << "при|вет" << Move::Left << "|привет";
        QTest::addRow("letters of two bytes, no tag") << "при|вет" << Move::Right << "";
        QTest::addRow("move sel right over a letter") << "<i>[ж]ё€</i>" << Move::MoveSelRight << "<i>ж[ё€]</i>";
        QTest::addRow("sel left over letters") << "я<i>ё[€]</i>" << Move::SelLeft << "я<i>[ё€]</i>";
    }

    void tagMoves()
    {
        QFETCH(QString, marked);
        QFETCH(Move, move);
        QFETCH(QString, expected);
        // The moves go by the editor's bytes; the marks are in characters.
        const auto bytes = [](const Marked &m) {
            const int start = int(m.text.left(m.start).toUtf8().size());
            return EditorCommands::Selection{start, int(m.text.left(m.start + m.length).toUtf8().size()) - start};
        };
        const Marked from = unmark(marked);
        const EditorCommands::Selection fromBytes = bytes(from);
        // tagMoveTarget works on raw bytes and returns an optional selection; an empty result
        // means the move does nothing.
        const auto target =
            EditorCommands::tagMoveTarget(from.text.toUtf8(), fromBytes.start, fromBytes.length, move);
        if (expected.isEmpty()) {
            QVERIFY(!target);
            return;
        }
        QVERIFY(target);
        QCOMPARE(*target, bytes(unmark(expected)));
    }

    void tagMovesActOnlyWithFocusUnlessTold()
    {
        // The caret sits at character 5, and the editor has no focus in this test.
        SourceEditor *e = document(QStringLiteral("<b>жи|р</b>"));
        QVERIFY(!e->editorHasFocus());
        // Without Focus::Ignored the move needs focus, so the caret stays at 5.
        m_cmd->moveByTag(Move::Right);
        QCOMPARE(e->selStart(), 5);
        // Ignoring focus, Right goes to character 6, just before "</b>"; SelLeft then selects the
        // three letters back to character 3.
        m_cmd->moveByTag(Move::Right, Focus::Ignored);
        QCOMPARE(e->selStart(), 6);
        m_cmd->moveByTag(Move::SelLeft, Focus::Ignored);
        QCOMPARE(e->selStart(), 3);
        QCOMPARE(e->selLength(), 3);
    }

    // ---- file under the caret -------------------------------------------------------------

    void nameUnderCaret_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<Use>("use");
        QTest::addColumn<QString>("expected");
        // File use cuts a name at an anchor or query and also treats "?" as a left delimiter,
        // while Application use keeps "#top" and "?id=1". Quotes, brackets, spaces and line breaks
        // end a name.
        QTest::addRow("unquoted attribute") << "<img src=img/lo|go.gif>" << Use::File << "img/logo.gif";
        QTest::addRow("quoted attribute") << "<img src=\"img/lo|go.gif\">" << Use::File << "img/logo.gif";
        QTest::addRow("anchor ends a file") << "<a href=\"pa|ge.html#top\">" << Use::File << "page.html";
        QTest::addRow("anchor kept for another application")
            << "<a href=\"pa|ge.html#top\">" << Use::Application << "page.html#top";
        QTest::addRow("query ends a file") << "(x.php?i|d=1)" << Use::File << "id=1";
        QTest::addRow("query kept for another application") << "(x.p|hp?id=1)" << Use::Application << "x.php?id=1";
        // An "=" ends the name going left from the caret but not going right, so "a=b" stays
        // inside it.
        QTest::addRow("equals sign stops leftwards only") << "x=di|r/a=b.txt" << Use::File << "dir/a=b.txt";
        QTest::addRow("line break ends a name") << "one.html\ntw|o.html\nthree" << Use::File << "two.html";
        QTest::addRow("caret at the end of a name") << "'a.css|'" << Use::File << "a.css";
        // A selection is taken as it is, spaces and "#" included.
        QTest::addRow("selection taken whole") << "x [my page#1.html] y" << Use::File << "my page#1.html";
        QTest::addRow("nothing between delimiters") << "a  | b" << Use::File << "";
        QTest::addRow("empty text") << "|" << Use::Application << "";
    }

    void nameUnderCaret()
    {
        QFETCH(QString, marked);
        QFETCH(Use, use);
        QFETCH(QString, expected);
        const Marked m = unmark(marked);
        // nameAt works on character offsets, unlike tagMoveTarget.
        QCOMPARE(EditorCommands::nameAt(m.text, m.start, m.length, use), expected);
    }

    void openUnderCaretInEditor_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("opened"); // relative to the temporary folder; empty: none
        QTest::addColumn<QString>("message");
        QTest::addRow("relative with anchor")
            << "<a href=\"sub/ot|her.html#x\">" << "doc/sub/other.html" << "";
        QTest::addRow("escaped space") << "<a href=sub/my%20p|age.html>" << "doc/sub/my page.html" << "";
        QTest::addRow("backslashes") << "<a href=\"sub\\oth|er.html\">" << "doc/sub/other.html" << "";
        QTest::addRow("parent folder") << "<a href=\"../to|p.html\">" << "top.html" << "";
        // A missing file and a folder both give the not-found message with the full path; %1 is
        // replaced by the temporary folder in the check below.
        QTest::addRow("missing") << "<a href=\"no|ne.html\">" << ""
                                 << QStringLiteral("Файл \"%1/doc/none.html\" не найден.");
        QTest::addRow("folder is no file") << "<a href=\"s|ub\">" << ""
                                           << QStringLiteral("Файл \"%1/doc/sub\" не найден.");
        QTest::addRow("no name") << "<a> | </a>" << "" << "Где Вы видете здесь файл?";
    }

    void openUnderCaretInEditor()
    {
        QFETCH(QString, marked);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        write(QStringLiteral("doc/sub/other.html"));
        write(QStringLiteral("doc/sub/my page.html"));
        write(QStringLiteral("top.html"));
        // The document is doc/page.html, so relative names start from doc.
        document(marked, QStringLiteral("doc/page.html"));
        m_cmd->openFileUnderCaretInEditor(Focus::Ignored);
        if (message.isEmpty()) {
            QVERIFY2(m_prompter->questions.isEmpty(), qPrintable(m_prompter->texts().join(u'\n')));
            // On success, the opened file becomes the current entry and no question is asked.
            QCOMPARE(m_ws->CurrentEntry()->FileName, path(opened));
        } else {
            QCOMPARE(m_prompter->texts(), QStringList{QString(message).replace(QStringLiteral("%1"), m_dir->path())});
            QCOMPARE(m_prompter->questions.first().buttons, int(Prompter::Ok));
            // On failure, one OK-only message is shown and only the original document stays open.
            QCOMPARE(m_ws->count(), 1);
        }
    }

    void fileUnderCaretKnowsPictures()
    {
        // An upper-case extension still counts as a picture; the .svg name does not.
        write(QStringLiteral("img/logo.PNG"));
        write(QStringLiteral("img/logo.svg"));
        SourceEditor *e = document(QStringLiteral("<img src=img/lo|go.PNG> <img src=img/logo.svg>"));
        auto file = m_cmd->fileUnderCaret(Focus::Ignored);
        QVERIFY(file);
        QCOMPARE(file->path, path(QStringLiteral("img/logo.PNG")));
        // A picture name is flagged to be opened through the picture viewer.
        QVERIFY(file->throughPictureViewer);

        // With SimpleImgToBr set, the same picture is no longer routed through the viewer.
        m_settings->setValue(QStringLiteral("SimpleImgToBr"), true);
        QVERIFY(!m_cmd->fileUnderCaret(Focus::Ignored)->throughPictureViewer);

        m_settings->setValue(QStringLiteral("SimpleImgToBr"), false);
        // Moves the caret into the second name, the .svg file.
        e->setSelStart(int(e->text().lastIndexOf(QStringLiteral("logo"))));
        QVERIFY(!m_cmd->fileUnderCaret(Focus::Ignored)->throughPictureViewer);

        // Focus::Required with an unfocused editor gives no file and asks nothing.
        QVERIFY(!m_cmd->fileUnderCaret(Focus::Required));
        QVERIFY(m_prompter->questions.isEmpty());
    }

    void openUnderCaretInApplication()
    {
        UrlCatcher catcher;
        // Both schemes go to the catcher's open slot until they are unset below, so no external
        // program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        write(QStringLiteral("doc/notes.txt"));
        SourceEditor *e = document(QStringLiteral("<a href=\"pa|ge.html#top\"> notes.txt https://example.org/a?b=1 gone.txt"),
                                   QStringLiteral("doc/page.html"));
        const QString folder = path(QStringLiteral("doc"));
        // Puts the caret one character into the first occurrence of the given word.
        const auto caretIn = [&](const QString &word) { e->setSelStart(int(e->text().indexOf(word)) + 1); };

        // The first call uses the initial caret inside "page.html#top": the relative name is
        // resolved from doc, and the anchor becomes the URL fragment.
        m_cmd->openFileUnderCaretInApplication(Focus::Ignored);
        caretIn(QStringLiteral("notes"));
        m_cmd->openFileUnderCaretInApplication(Focus::Ignored);
        caretIn(QStringLiteral("https"));
        m_cmd->openFileUnderCaretInApplication(Focus::Ignored);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QUrl page = QUrl::fromLocalFile(folder + QStringLiteral("/page.html"));
        page.setFragment(QStringLiteral("top"));
        // Local names become file URLs, while the https link is passed unchanged along with its
        // query.
        QCOMPARE(catcher.urls, (QList<QUrl>{page, QUrl::fromLocalFile(folder + QStringLiteral("/notes.txt")),
                                            QUrl(QStringLiteral("https://example.org/a?b=1"))}));
        QVERIFY(m_prompter->questions.isEmpty());

        caretIn(QStringLiteral("gone"));
        m_cmd->openFileUnderCaretInApplication(Focus::Ignored);
        // For a name with no file behind it, one message gives the name, the folder and the error
        // code with its text.
        QCOMPARE(m_prompter->texts(),
                 QStringList{QStringLiteral("FileName: 'gone.txt'\rPath: '") + folder +
                             QStringLiteral("'\r\rError code: 2 (The specified file was not found.)")});
    }

    // ---- display --------------------------------------------------------------------------

    void displayCommandsRedisplayTheCaret()
    {
        SourceEditor *e = document(QStringLiteral("|x"));
        // Counts statusBarUpdate signals to see which display commands refresh the status bar.
        QSignalSpy status(m_ws, &Workspace::statusBarUpdate);
        const bool wrap = e->wordWrap();
        // toggleWordWrap returns the new state and emits one status update.
        QCOMPARE(m_cmd->toggleWordWrap(), !wrap);
        QCOMPARE(e->wordWrap(), !wrap);
        QCOMPARE(status.size(), 1);
        const bool all = e->showAllChars();
        QCOMPARE(m_cmd->toggleShowAllChars(), !all);
        QCOMPARE(e->showAllChars(), !all);

        m_cmd->setHighlighter(3);
        QCOMPARE(m_cmd->activeHighlighter(), 3);
        // Highlighter 4 is not taken, so the active one stays 3.
        m_cmd->setHighlighter(4);
        QCOMPARE(m_cmd->activeHighlighter(), 3);
        // Across the show-all toggle and the two highlighter calls, one more status update is
        // counted in all.
        QCOMPARE(status.size(), 2);
    }
};

QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
