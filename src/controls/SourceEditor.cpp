#include "SourceEditor.h"

#include "Cp1251.h"
#include "EditorAccessibility.h"
#include "EditorMimeData.h"
#include "HighlighterSet.h"
#include "LargeBuffer.h"
#include "NotesLexer.h"
#include "SafeWrite.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// The QScintilla widget itself, with the few event hooks the adapter needs: keys that map to
// the editor's numbered commands, the kind of the undo step a drop or a key produces, the
// word-character test on double click and the focus-lost notification.
class SciWidget : public QsciScintilla
{
public:
    explicit SciWidget(SourceEditor *owner) : QsciScintilla(owner), m_owner(owner) {}

protected:
    QMimeData *toMimeData(const QByteArray &text, bool rectangular) const override
    {
        return new EditorMimeData(text, rectangular);
    }

    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override
    {
        if (const auto *own = dynamic_cast<const EditorMimeData *>(source)) {
            rectangular = own->rectangular();
            return own->utf8();
        }
        return QsciScintilla::fromMimeData(source, rectangular);
    }

    bool event(QEvent *e) override
    {
        // The editor claims every key it has a binding for; a key the window's commands own is
        // left to them.
        if (e->type() == QEvent::ShortcutOverride) {
            const auto *ke = static_cast<QKeyEvent *>(e);
            if (SourceEditor::windowKeys().contains(ke->keyCombination())) {
                e->ignore();
                return false;
            }
        }
        return QsciScintilla::event(e);
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const int key = e->key();
        if (e->matches(QKeySequence::Undo) || (mods == Qt::AltModifier && key == Qt::Key_Backspace)) {
            m_owner->executeCommand(SourceEditor::CmdUndo);
        } else if (e->matches(QKeySequence::Redo) ||
                   (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)) {
            m_owner->executeCommand(SourceEditor::CmdRedo);
        } else if (mods == Qt::ControlModifier && key == Qt::Key_Y) {
            m_owner->executeCommand(SourceEditor::CmdDeleteLine);
        } else if (key == Qt::Key_Tab && mods == Qt::NoModifier && m_owner->selText().contains(u'\n')) {
            m_owner->executeCommand(SourceEditor::CmdIndent);
        } else if (key == Qt::Key_Backtab) {
            m_owner->executeCommand(SourceEditor::CmdUndent);
        } else if (e->matches(QKeySequence::Cut)) {
            m_owner->cut();
        } else if (e->matches(QKeySequence::Paste)) {
            m_owner->paste();
        } else if (mods == Qt::ControlModifier && key == Qt::Key_J) {
            m_owner->expandCodeTemplate();
        } else {
            const bool typing = (!e->text().isEmpty() && e->text().at(0).isPrint()) || key == Qt::Key_Tab;
            const bool deleting = key == Qt::Key_Backspace || key == Qt::Key_Delete;
            const bool newline = key == Qt::Key_Return || key == Qt::Key_Enter;
            const int saved = m_owner->m_pendingKind;
            if (m_owner->m_explicitKindDepth == 0 && (typing || deleting || newline))
                m_owner->m_pendingKind = deleting ? SourceEditor::UndoDeleting : SourceEditor::UndoTyping;
            const bool overwrite = m_owner->overwriteMode();
            if (newline || (typing && m_owner->indentsAgain(e->text())))
                m_owner->styleUpToCaretLine();
            m_owner->beginKey(e);
            m_owner->m_inKey = true;
            QsciScintilla::keyPressEvent(e);
            m_owner->m_inKey = false;
            m_owner->endKey();
            m_owner->m_pendingKind = saved;
            if (overwrite != m_owner->overwriteMode())
                emit m_owner->overwriteModeChanged(m_owner->overwriteMode());
        }
    }

    void dropEvent(QDropEvent *e) override
    {
        const int saved = m_owner->m_pendingKind;
        m_owner->m_pendingKind = SourceEditor::UndoDragDrop;
        QsciScintilla::dropEvent(e);
        m_owner->m_pendingKind = saved;
    }

    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        QsciScintilla::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && m_owner->m_wordCharTest) {
            const int offset = m_owner->offsetAt(mapTo(m_owner, e->position().toPoint()));
            if (offset >= 0)
                m_owner->selectWordAt(offset);
        }
    }

    void focusOutEvent(QFocusEvent *e) override
    {
        QsciScintilla::focusOutEvent(e);
        emit m_owner->focusLost();
    }

private:
    SourceEditor *m_owner;
};

namespace {

// The one user list the editor shows: the completion list.
constexpr int kCompletionListId = 1;
constexpr int kBookmarkMargin = 1;
constexpr int kFirstLineMarker = 10; // markers 0-9 are the bookmarks
constexpr int kLastLineMarker = 24;  // 25-31 belong to folding
constexpr int kMaxTokenLength = 4096;
// Each line-mark colour has its own indicator for the text colour that goes with it.
constexpr int kFirstMarkIndicator = 20;

// Scintilla's colour layout: red in the lowest byte.
long sciColor(const QColor &color)
{
    return long(color.red()) | (long(color.green()) << 8) | (long(color.blue()) << 16);
}
} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : QWidget(parent), m_sci(new SciWidget(this)), m_units([this](long from, long length) {
          return reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, length));
      })
{
    LargeBuffer::reuseFreedBuffers();
    EditorAccessibility::install();
    std::fill(std::begin(m_bookmarkHandles), std::end(m_bookmarkHandles), -1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sci);
    setFocusProxy(m_sci);

    m_sci->setFrameStyle(QFrame::NoFrame);
    m_sci->setUtf8(true);
    m_sci->setEolMode(QsciScintilla::EolUnix);
    send(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
    // A jump far into a large page (Ctrl+End, the scroll bar, the place restored at start-up) would
    // otherwise highlight everything above it before the first paint: most of a second in 20 MB.
    // The control shows the place at once and highlights up to it in short steps while idle.
    send(QsciScintillaBase::SCI_SETIDLESTYLING, QsciScintillaBase::SC_IDLESTYLING_TOVISIBLE);
    m_sci->setAutoIndent(true);
    m_sci->setIndentationWidth(2);
    m_sci->setTabWidth(8);
    m_sci->setIndentationsUseTabs(false);
    m_sci->setCaretLineVisible(false);

    // Line numbers, then the bookmark digits.
    m_sci->setMarginType(0, QsciScintilla::NumberMargin);
    fitLineNumbers();
    m_sci->setMarginType(kBookmarkMargin, QsciScintilla::SymbolMargin);
    m_sci->setMarginWidth(kBookmarkMargin, 14);
    m_sci->setMarginMarkerMask(kBookmarkMargin, 0x3FF);
    for (int n = 0; n < 10; ++n) {
        send(QsciScintillaBase::SCI_MARKERDEFINE, n, QsciScintillaBase::SC_MARK_CHARACTER + '0' + n);
        send(QsciScintillaBase::SCI_MARKERSETFORE, n, sciColor(QColor(0xFF, 0xFF, 0xFF)));
        send(QsciScintillaBase::SCI_MARKERSETBACK, n, sciColor(QColor(0x20, 0x50, 0xA0)));
    }

    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this, &SourceEditor::onModified);
    // The control's own handler of this report works out the caret's column, counting from the
    // start of its line at every caret move and repaint: a whole line of a minified script per
    // key. Its only other work is brace matching, which is not used; caret moves are taken from
    // the report directly (onUpdateUi), and the column from the offset index.
    QObject::disconnect(m_sci, SIGNAL(SCN_UPDATEUI(int)), m_sci, SLOT(handleUpdateUI(int)));
    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, &SourceEditor::onUpdateUi);
    connect(m_sci, &QsciScintilla::userListActivated, this, [this](int id, const QString &word) {
        if (id == kCompletionListId)
            emit completionChosen(word);
    });
}

SourceEditor::~SourceEditor() = default;

QsciScintilla *SourceEditor::scintilla() const
{
    return m_sci;
}

void SourceEditor::showCompletionList(int prefixLength, const QStringList &words)
{
    const int caret = selStart() + selLength();
    QString typed;
    if (prefixLength > 0 && prefixLength <= caret) {
        const long from = offsetToPos(caret - prefixLength);
        typed = QString::fromUtf8(utf8().sliced(from, offsetToPos(caret) - from));
    }
    QStringList matching;
    for (const QString &word : words)
        if (word.startsWith(typed, Qt::CaseInsensitive))
            matching.append(word);
    if (matching.isEmpty()) {
        cancelCompletionList();
        return;
    }
    // Scintilla finds typed letters in the list by a binary search, so the list is sorted the way
    // it compares.
    send(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    std::sort(matching.begin(), matching.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_sci->showUserList(kCompletionListId, matching);
}

bool SourceEditor::completionListActive() const
{
    return m_sci->isListActive();
}

void SourceEditor::cancelCompletionList()
{
    if (m_sci->isListActive())
        m_sci->cancelList();
}

QWidget *SourceEditor::textWidget() const
{
    return m_sci;
}

QWidget *SourceEditor::viewport() const
{
    return m_sci->viewport();
}

long SourceEditor::send(unsigned int msg, unsigned long w, long l) const
{
    return m_sci->SendScintilla(msg, w, l);
}

int SourceEditor::posToOffset(long pos) const
{
    return int(m_units.unitsBefore(pos, send(QsciScintillaBase::SCI_GETLENGTH)));
}

long SourceEditor::offsetToPos(int offset) const
{
    return m_units.positionOf(std::max(0, offset), send(QsciScintillaBase::SCI_GETLENGTH));
}

// ---- text -------------------------------------------------------------------------------

QString SourceEditor::text() const
{
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, len);
}

void SourceEditor::setText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    beginUndoStep(UndoOther);
    send(QsciScintillaBase::SCI_CLEARALL);
    send(QsciScintillaBase::SCI_APPENDTEXT, utf8.size(), reinterpret_cast<long>(utf8.constData()));
    endUndoStep();
}

QString SourceEditor::lineText(int line) const
{
    // Read where the line lies: the whole text at once would move the control's gap to its end.
    const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const long to = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line - 1);
    if (from < 0 || to <= from)
        return {};
    const char *bytes = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(bytes, to - from);
}

int SourceEditor::lineCount() const
{
    return int(send(QsciScintillaBase::SCI_GETLINECOUNT));
}

int SourceEditor::length() const
{
    const long bytes = send(QsciScintillaBase::SCI_GETLENGTH);
    return int(m_units.unitsBefore(bytes, bytes));
}

bool SourceEditor::loadFromFile(const QString &path, QString *error)
{
    return loadFromFile(path, std::nullopt, error);
}

bool SourceEditor::loadFromFile(const QString &path, TextFormat::Encoding encoding, QString *error)
{
    return loadFromFile(path, std::optional<TextFormat::Encoding>(encoding), error);
}

bool SourceEditor::loadFromFile(const QString &path, std::optional<TextFormat::Encoding> encoding, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const TextFormat chosen = encoding ? TextFormat::detectAs(bytes, *encoding) : TextFormat::detect(bytes);
    const QByteArray utf8 = chosen.toEditor(bytes);
    m_loading = true;
    // Quiet while the text goes in: the change notifications would hand every megabyte to the
    // control's own listeners, converted to a QString, for a change nobody needs to hear of.
    const long mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, 0);
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    send(QsciScintillaBase::SCI_CLEARALL);
    send(QsciScintillaBase::SCI_APPENDTEXT, utf8.size(), reinterpret_cast<long>(utf8.constData()));
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, mask);
    m_units.invalidateFrom(0);
    m_loading = false;
    m_lastKeyChange.valid = false;
    clearUndo();
    // The caret to the start without asking the control to show it: that lays out the first line
    // before any of it is highlighted, and unhighlighted text is measured in long pieces the
    // control does not keep, which costs seconds for a minified script on one line.
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0);
    send(QsciScintillaBase::SCI_SETXOFFSET, 0);
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
    fitLineNumbers();
    setFormat(chosen);
    emit changed(true, true);
    return true;
}

void SourceEditor::setFormat(const TextFormat &format)
{
    if (m_format == format)
        return;
    m_format = format;
    emit formatChanged();
}

bool SourceEditor::saveToFile(const QString &path, QString *error)
{
    if (!SafeWrite::writeFile(path, diskBytes(), error))
        return false;
    markSaved();
    return true;
}

QByteArray SourceEditor::diskBytes() const
{
    return diskBytes(m_format);
}

QByteArray SourceEditor::diskBytes(const TextFormat &format) const
{
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const char *utf8 = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return format.toDisk(utf8, len);
}

void SourceEditor::markSaved()
{
    if (!m_keepUndoOnSave)
        clearUndo();
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
    // Scintilla starts a new step after a save point.
    markStepEnded();
    emit changed(false, false);
}

// ---- selection --------------------------------------------------------------------------

QString SourceEditor::selText() const
{
    return m_sci->selectedText();
}

void SourceEditor::replaceSelection(const QString &text, UndoKind kind)
{
    beginUndoStep(kind);
    m_sci->replaceSelectedText(text);
    endUndoStep();
}

void SourceEditor::replaceRanges(const QList<Edit> &edits, UndoKind kind)
{
    if (edits.isEmpty())
        return;
    const long total = send(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));

    // Character offsets to byte positions in one forward pass over the UTF-8 buffer.
    long byte = 0;
    qint64 unit = 0;
    auto advance = [&](qint64 target) { return byte = Utf16Index::advance(data, total, byte, &unit, target); };
    std::vector<ByteEdit> byteEdits;
    byteEdits.reserve(edits.size());
    qint64 previousEnd = 0;
    const QString *previousText = nullptr;
    for (const Edit &edit : edits) {
        // Edits out of order or overlapping would tear characters apart; they end the run.
        if (edit.start < previousEnd || edit.length < 0)
            break;
        const long from = advance(edit.start);
        const long to = advance(qint64(edit.start) + edit.length);
        // Replace-all puts the same text everywhere: convert it once and share it.
        QByteArray text = previousText && *previousText == edit.text ? byteEdits.back().text : edit.text.toUtf8();
        previousText = &edit.text;
        byteEdits.push_back({from, to - from, std::move(text)});
        previousEnd = qint64(edit.start) + edit.length;
    }
    replaceBytes(byteEdits, kind);
}

void SourceEditor::replaceBytes(const std::vector<ByteEdit> &edits, UndoKind kind)
{
    // A read-only text takes no edits, and no undo step may be recorded for them.
    if (edits.empty() || isReadOnly())
        return;
    const long total = send(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    long previousEnd = 0;
    size_t count = 0;
    for (const ByteEdit &edit : edits) {
        if (edit.start < previousEnd || edit.length < 0 || edit.start + edit.length > total)
            break;
        previousEnd = edit.start + edit.length;
        ++count;
    }
    if (count == 0)
        return;

    // The new bytes of the stretch from the first edit to the last, built once.
    const long first = edits.front().start;
    const long last = edits[count - 1].start + edits[count - 1].length;
    QByteArray bytes;
    if (count == 1) {
        bytes = edits.front().text;
    } else {
        bytes.reserve(last - first + qsizetype(count) * 4 + 16);
        long copied = first;
        for (size_t i = 0; i < count; ++i) {
            bytes.append(data + copied, edits[i].start - copied);
            bytes.append(edits[i].text);
            copied = edits[i].start + edits[i].length;
        }
    }

    // Bytes that stay the same at either end are left out of the edit (on character boundaries):
    // less for the undo list to copy. Nothing to change makes no undo step.
    const qsizetype oldLength = last - first;
    const qsizetype shorter = std::min<qsizetype>(oldLength, bytes.size());
    qsizetype head = 0;
    while (head < shorter && data[first + head] == bytes.at(head))
        ++head;
    while (head > 0 && head < shorter && (uchar(bytes.at(head)) & 0xC0) == 0x80)
        --head;
    if (head == oldLength && head == bytes.size())
        return;
    qsizetype tail = 0;
    while (tail < shorter - head && data[last - 1 - tail] == bytes.at(bytes.size() - 1 - tail))
        ++tail;
    while (tail > 0 && (uchar(data[last - tail]) & 0xC0) == 0x80)
        --tail;
    const long from = first + long(head);
    const long to = last - long(tail);
    const char *newBytes = bytes.constData() + head;
    const qsizetype newLength = bytes.size() - head - tail;

    // Alone, the step is recorded here and the editor's per-change notifications stay quiet, which
    // on a large page is most of the cost. Inside a step opened by the caller, that step's own
    // bookkeeping sees the change.
    const bool alone = m_explicitKindDepth == 0;
    const long mask = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    if (alone)
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, 0);
    beginUndoStep(kind);
    // Room for the new length at once rather than by the control's growth steps.
    if (newLength > to - from)
        send(QsciScintillaBase::SCI_ALLOCATE, total + newLength - (to - from) + 1);
    // The control frees its buffers when the whole text is deleted, and then fills fresh ones of
    // megabytes (page faults, zeroing) for the text coming in: a change of the whole text is made
    // as two, the last character apart, so that the buffers are reused.
    long split = to, newSplit = long(newLength);
    if (from == 0 && to == total && newLength > 0) {
        split = to - 1;
        while (split > 0 && (uchar(data[split]) & 0xC0) == 0x80)
            --split;
        newSplit = long(newLength) - 1;
        while (newSplit > 0 && (uchar(newBytes[newSplit]) & 0xC0) == 0x80)
            --newSplit;
        if (split == 0)
            split = to, newSplit = long(newLength);
    }
    send(QsciScintillaBase::SCI_SETTARGETRANGE, from, split);
    send(QsciScintillaBase::SCI_REPLACETARGET, newSplit, reinterpret_cast<long>(newBytes));
    if (split < to) {
        send(QsciScintillaBase::SCI_SETTARGETRANGE, from + newSplit, from + newSplit + (to - split));
        send(QsciScintillaBase::SCI_REPLACETARGET, long(newLength) - newSplit,
             reinterpret_cast<long>(newBytes + newSplit));
    }
    endUndoStep();
    m_units.invalidateFrom(from);
    m_lastKeyChange.valid = false;
    if (alone) {
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, mask);
        m_undoKinds.resize(m_undoPos);
        m_undoKinds.push_back(kind);
        m_undoPos = int(m_undoKinds.size());
        notifyChanged(false, true);
    }
}

QByteArrayView SourceEditor::utf8() const
{
    return {reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER)),
            qsizetype(send(QsciScintillaBase::SCI_GETLENGTH))};
}

QByteArray SourceEditor::utf8Copy() const
{
    // The two sides of the control's gap are read where they lie: asking for the whole text at once
    // would move the gap to the end, and the next key would move it back through the whole text.
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    const long gap = std::clamp<long>(send(QsciScintillaBase::SCI_GETGAPPOSITION), 0, length);
    QByteArray copy(length, Qt::Uninitialized);
    if (gap > 0)
        std::memcpy(copy.data(), reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, 0, gap)),
                    size_t(gap));
    if (length > gap)
        std::memcpy(copy.data() + gap,
                    reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, gap, length - gap)),
                    size_t(length - gap));
    return copy;
}

int SourceEditor::selStart() const
{
    return posToOffset(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

int SourceEditor::selLength() const
{
    return posToOffset(send(QsciScintillaBase::SCI_GETSELECTIONEND)) - selStart();
}

void SourceEditor::setSelStart(int offset)
{
    setSelection(offset, 0);
}

void SourceEditor::setSelLength(int length)
{
    setSelection(selStart(), length);
}

void SourceEditor::setSelection(int start, int length)
{
    const long anchor = offsetToPos(start);
    const long caret = offsetToPos(start + std::max(0, length));
    highlightLineOf(caret);
    send(QsciScintillaBase::SCI_SETSEL, anchor, caret);
}

bool SourceEditor::hasSelection() const
{
    return send(QsciScintillaBase::SCI_GETSELECTIONSTART) != send(QsciScintillaBase::SCI_GETSELECTIONEND);
}

// ---- caret ------------------------------------------------------------------------------

int SourceEditor::caretLine() const
{
    return int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, send(QsciScintillaBase::SCI_GETCURRENTPOS))) + 1;
}

int SourceEditor::caretColumn() const
{
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos));
    // Through the offset index, which counts only from its nearest checkpoint: the status bar asks
    // on every caret move, and a minified script is one line of megabytes.
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    return int(m_units.unitsBefore(pos, length) - m_units.unitsBefore(lineStart, length)) + 1;
}

int SourceEditor::topLine() const
{
    const long visible = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    return int(send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, visible)) + 1;
}

void SourceEditor::setCaretLine(int line)
{
    setCaretPosition(line, caretColumn());
}

void SourceEditor::setCaretColumn(int column)
{
    setCaretPosition(caretLine(), column);
}

void SourceEditor::setCaretPosition(int line, int column)
{
    line = std::clamp(line, 1, lineCount());
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line - 1);
    const long lineLength = send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, lineEnd);
    const long units = std::clamp<long>(column - 1, 0, lineLength);
    highlightLineOf(lineStart);
    send(QsciScintillaBase::SCI_GOTOPOS, send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart, units));
}

void SourceEditor::setTopLine(int line)
{
    line = std::clamp(line, 1, lineCount());
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, line - 1));
}

void SourceEditor::ensureCaretVisible()
{
    highlightLineOf(send(QsciScintillaBase::SCI_GETCURRENTPOS));
    send(QsciScintillaBase::SCI_SCROLLCARET);
}

void SourceEditor::highlightLineOf(long pos)
{
    // Showing a place lays out its whole line. Text not yet highlighted is one run of one style,
    // which the control measures in long pieces it does not keep; highlighted, it is short tokens
    // whose widths it keeps. For a minified script on one line that is seconds against a tenth of
    // one. Lines this short cost little either way, and are left to the control.
    constexpr long kLongLine = 16 * 1024;
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    const long styled = send(QsciScintillaBase::SCI_GETENDSTYLED);
    if (lineEnd - lineStart < kLongLine || styled >= lineEnd)
        return;
    // Highlighting goes on from the start of the line where it stopped, as the control's would.
    const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, send(QsciScintillaBase::SCI_LINEFROMPOSITION, styled));
    send(QsciScintillaBase::SCI_COLOURISE, from, lineEnd);
}

int SourceEditor::offsetToLine(int offset) const
{
    return int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, offsetToPos(offset))) + 1;
}

int SourceEditor::lineStartOffset(int line) const
{
    line = std::clamp(line, 1, lineCount());
    return posToOffset(send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1));
}

// ---- state ------------------------------------------------------------------------------

bool SourceEditor::modified() const
{
    return send(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void SourceEditor::setModified(bool modified)
{
    // Scintilla can only be told that the text is saved; a document becomes modified by a change.
    if (!modified) {
        send(QsciScintillaBase::SCI_SETSAVEPOINT);
        markStepEnded();
    }
    else if (!this->modified())
        m_sci->setModified(true);
    emit changed(false, false);
}

bool SourceEditor::overwriteMode() const
{
    return send(QsciScintillaBase::SCI_GETOVERTYPE) != 0;
}

void SourceEditor::setOverwriteMode(bool on)
{
    if (on == overwriteMode())
        return;
    send(QsciScintillaBase::SCI_SETOVERTYPE, on);
    emit overwriteModeChanged(on);
}

bool SourceEditor::isReadOnly() const
{
    return m_sci->isReadOnly();
}

void SourceEditor::setReadOnly(bool on)
{
    m_sci->setReadOnly(on);
}

bool SourceEditor::wordWrap() const
{
    return m_sci->wrapMode() != QsciScintilla::WrapNone;
}

void SourceEditor::setWordWrap(bool on)
{
    m_sci->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

int SourceEditor::indentStep() const
{
    return m_sci->indentationWidth();
}

void SourceEditor::setIndentStep(int columns)
{
    m_sci->setIndentationWidth(std::max(1, columns));
}

bool SourceEditor::showAllChars() const
{
    return m_sci->whitespaceVisibility() != QsciScintilla::WsInvisible;
}

void SourceEditor::setShowAllChars(bool on)
{
    m_sci->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    m_sci->setEolVisibility(on);
}

bool SourceEditor::keepUndoOnSave() const
{
    return m_keepUndoOnSave;
}

void SourceEditor::setKeepUndoOnSave(bool on)
{
    m_keepUndoOnSave = on;
}

// ---- clipboard --------------------------------------------------------------------------

void SourceEditor::cut()
{
    if (!hasSelection())
        return;
    beginUndoStep(UndoCutting);
    m_sci->cut();
    endUndoStep();
}

void SourceEditor::copy()
{
    m_sci->copy();
}

void SourceEditor::paste()
{
    beginUndoStep(UndoPasting);
    m_sci->paste();
    endUndoStep();
}

void SourceEditor::selectAll()
{
    m_sci->selectAll(true);
}

bool SourceEditor::canPaste() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// ---- commands ---------------------------------------------------------------------------

bool SourceEditor::executeCommand(int code)
{
    if (m_commandHook && m_commandHook(code))
        return false;
    runCommand(code);
    return true;
}

void SourceEditor::setCommandHook(std::function<bool(int)> hook)
{
    m_commandHook = std::move(hook);
}

void SourceEditor::runCommand(int code)
{
    switch (code) {
    case CmdIndent:
    case CmdUndent: {
        int lineFrom, indexFrom, lineTo, indexTo;
        m_sci->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        if (lineFrom < 0) {
            lineFrom = lineTo = m_sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                      send(QsciScintillaBase::SCI_GETCURRENTPOS));
            indexTo = 1;
        }
        if (lineTo > lineFrom && indexTo == 0)
            --lineTo;
        beginUndoStep(UndoOther);
        for (int line = lineFrom; line <= lineTo; ++line)
            code == CmdIndent ? m_sci->indent(line) : m_sci->unindent(line);
        endUndoStep();
        break;
    }
    case CmdDeleteLine:
        beginUndoStep(UndoDeleting);
        send(QsciScintillaBase::SCI_LINEDELETE);
        endUndoStep();
        break;
    case CmdUndo:
        undo(1);
        break;
    case CmdRedo:
        redo(1);
        break;
    default:
        break;
    }
}

// ---- undo -------------------------------------------------------------------------------

void SourceEditor::onModified(int position, int type, const char *, int length, int, int, int, int, int, int)
{
    using Base = QsciScintillaBase;
    const bool before = type & (Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE);
    const bool after = type & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT);
    // Unless held, the report after the change follows and carries more.
    if (before ? !m_held : !after)
        return;
    if (m_held && after) {
        // Held this way, a change reports after it is made only when it starts a step; its report
        // before did the rest.
        if (m_heldReportsStarts && m_explicitKindDepth == 0 && !m_loading && (type & Base::SC_PERFORMED_USER) &&
            (type & Base::SC_STARTACTION))
            startStep(type & Base::SC_MOD_INSERTTEXT);
        return;
    }
    m_units.invalidateFrom(position);
    if (!m_loading) {
        if (type & Base::SC_PERFORMED_USER) {
            const bool insert = type & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_BEFOREINSERT);
            bool starts = type & Base::SC_STARTACTION;
            if (before && m_keyTypesFirst && m_keyChanges == 1) {
                // Whatever Enter changes after its line break, or a block character after itself,
                // is that line's new indent, one undo group of the control's: its first change
                // starts a step and the others join it.
                m_heldReportsStarts = false;
                m_keyStepPredicted = m_stepStartPending = true;
                send(Base::SCI_SETMODEVENTMASK, send(Base::SCI_GETMODEVENTMASK) & ~Base::SC_STARTACTION);
            }
            if (before)
                starts = m_explicitKindDepth > 0 || m_keyStepPredicted
                             ? std::exchange(m_stepStartPending, false)
                             : !m_heldReportsStarts && !joinsKeyStep(insert, position, length);
            if (starts)
                startStep(insert);
            if (m_inPlainKey || m_heldReportsStarts || m_keyTypesFirst) {
                ++m_keyChanges;
                m_keyChange = {true, false, insert, position, length};
            }
            if (m_inPlainKey)
                m_lastKeyChange = m_keyChange;
            else
                m_lastKeyChange.valid = false;
        } else {
            m_lastKeyChange.valid = false;
            // Held undo and redo keep their own count (undo(), redo()).
            if (type & Base::SC_LASTSTEPINUNDOREDO) {
                if (type & Base::SC_PERFORMED_UNDO)
                    m_undoPos = std::max(0, m_undoPos - 1);
                else if (type & Base::SC_PERFORMED_REDO)
                    m_undoPos = std::min(int(m_undoKinds.size()), m_undoPos + 1);
            }
        }
    }
    notifyChanged(false, true);
}

void SourceEditor::startStep(bool insert)
{
    int kind = m_pendingKind;
    if (kind == UndoNone)
        kind = insert ? UndoTyping : UndoDeleting;
    m_undoKinds.resize(m_undoPos);
    m_undoKinds.push_back(kind);
    m_undoPos = int(m_undoKinds.size());
}

void SourceEditor::markStepEnded()
{
    m_lastKeyChange = {.valid = true, .stepEnded = true};
}

bool SourceEditor::joinsKeyStep(bool insert, long position, long length) const
{
    const KeyChange &last = m_lastKeyChange;
    if (!last.valid || last.stepEnded || last.insert != insert)
        return false;
    if (insert)
        return position == last.position + last.length;
    // Deletions join one character at a time, by Backspace or by Delete.
    return (length == 1 || length == 2) && (position + length == last.position || position == last.position);
}

bool SourceEditor::isPlainKey(const QKeyEvent *e) const
{
    using Base = QsciScintillaBase;
    if (m_explicitKindDepth > 0 || overwriteMode() || isReadOnly() || m_sci->isListActive())
        return false;
    if (send(Base::SCI_GETSELECTIONS) != 1 || hasSelection() ||
        send(Base::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0) != 0)
        return false;
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const QsciCommand *bound = boundCommand(e);
    if (bound)
        return editOf(bound->command()) == CommandEdit::JoiningDeletion;
    if (mods & ~Qt::ShiftModifier)
        return false;
    const QString text = e->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) &&
           !indentsAgain(text);
}

SourceEditor::CommandEdit SourceEditor::editOf(int command)
{
    switch (command) {
    // One deletion next to the caret, which joins the step before it by the rule for Backspace.
    case QsciCommand::DeleteBack:
    case QsciCommand::DeleteBackNotLine:
    case QsciCommand::Delete:
    case QsciCommand::DeleteWordLeft:
    case QsciCommand::DeleteLineLeft:
        return CommandEdit::JoiningDeletion;
    // The control makes an undo group of each of these.
    case QsciCommand::DeleteWordRight:
    case QsciCommand::DeleteWordRightEnd:
    case QsciCommand::DeleteLineRight:
    case QsciCommand::LineDuplicate:
    case QsciCommand::SelectionDuplicate:
    case QsciCommand::LineCut:
    case QsciCommand::LineTranspose:
    case QsciCommand::MoveSelectedLinesUp:
    case QsciCommand::MoveSelectedLinesDown:
    case QsciCommand::SelectionLowerCase:
    case QsciCommand::SelectionUpperCase:
        return CommandEdit::Group;
    default:
        return CommandEdit::None;
    }
}

bool SourceEditor::indentsAgain(const QString &typed) const
{
    // Characters that open or close a block make the editor indent the line again, in a step of
    // its own.
    const QByteArray blocks = m_lexer ? QByteArray(m_lexer->blockStart()) + m_lexer->blockEnd() : QByteArray("{}");
    return std::any_of(typed.begin(), typed.end(),
                       [&blocks](QChar c) { return c.unicode() < 0x80 && blocks.contains(char(c.unicode())); });
}

const QsciCommand *SourceEditor::boundCommand(const QKeyEvent *e) const
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return m_sci->standardCommands()->boundTo(e->key() | int(mods));
}

bool SourceEditor::isEditingKey(const QKeyEvent *e) const
{
    if (m_explicitKindDepth > 0 || isReadOnly() || m_sci->isListActive())
        return false;
    if (const QsciCommand *bound = boundCommand(e)) {
        return bound->command() == QsciCommand::Newline || bound->command() == QsciCommand::Tab ||
               editOf(bound->command()) != CommandEdit::None;
    }
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !mods && !e->text().isEmpty() && e->text().at(0).isPrint();
}

void SourceEditor::beginKey(const QKeyEvent *e)
{
    m_inPlainKey = isPlainKey(e);
    m_keyChanges = 0;
    m_keyTypesFirst = false;
    // Never held while an assistive tool listens: the control tells it of changes from the
    // reports after them.
    if (EditorAccessibility::toolListening())
        return;
    // With the change or step end before to go by, the rule says whether a plain key, Enter's line
    // break or a block character starts a step. Other keys that edit are held too: one the control
    // makes an undo group of starts a step with its first change; for the rest (those keys after a
    // change made otherwise, as by deleting a word at several carets) a change that starts a step
    // still reports after it, the one count such a key pays. What the key did becomes what the
    // next one goes by (endKey).
    if (m_inPlainKey && m_lastKeyChange.valid) {
        holdTextNotifications(true);
    } else if (isEditingKey(e)) {
        m_keyGroup = keyUndoGroup(e);
        // A key the control makes one undo group of, with nothing after it, starts a step with its
        // first change, and the others join it; a typed block character is indented again after it.
        m_keyStepPredicted = m_keyGroup == KeyGroup::Yes && !indentsAgain(e->text());
        m_stepStartPending = m_keyStepPredicted;
        const QsciCommand *bound = boundCommand(e);
        // (In virtual space the spaces up to the caret come before a typed character.) A character
        // typed with several carets goes to the main one alone.
        m_keyTypesFirst = m_keyGroup == KeyGroup::No &&
                          (bound ? bound->command() == QsciCommand::Newline
                                 : e->text().size() == 1 &&
                                       (indentsAgain(e->text()) || send(QsciScintillaBase::SCI_GETSELECTIONS) > 1) &&
                                       mainCaretVirtualSpace() == 0);
        // Enter's line break and a block character join the step before them by the rule for a
        // typed character, which the change or step end before it tells.
        holdTextNotifications(true, !m_keyStepPredicted && !(m_keyTypesFirst && m_lastKeyChange.valid));
    }
}

void SourceEditor::endKey()
{
    const bool reported = m_heldReportsStarts || m_keyTypesFirst;
    holdTextNotifications(false);
    if (std::exchange(m_keyStepPredicted, false)) {
        m_stepStartPending = false;
        markStepEnded();
    } else if (reported) {
        // After an undo group the control starts a new step; a key that made two changes ran one
        // (a block character and its line's new indent).
        if (m_keyGroup == KeyGroup::Unknown)
            m_lastKeyChange.valid = false;
        else if (m_keyGroup == KeyGroup::Yes || m_keyChanges > 1)
            markStepEnded();
        else if (m_keyChanges == 1)
            m_lastKeyChange = m_keyChange;
    } else if (m_inPlainKey && m_keyChanges != 1) {
        m_lastKeyChange.valid = false;
    }
    m_inPlainKey = false;
    m_keyTypesFirst = false;
}

SourceEditor::KeyGroup SourceEditor::keyUndoGroup(const QKeyEvent *e) const
{
    using Base = QsciScintillaBase;
    const QsciCommand *bound = boundCommand(e);
    if (send(Base::SCI_GETSELECTIONS) != 1) {
        // Deleting a character at every selection is one undo group of the control's, as are the
        // commands it always groups (deleting a word to the left is not). Unless told to type at
        // every caret, it types a character or a line break at the main one alone, dropping the
        // others first, and groups it as with one selection. What other keys do with several
        // selections only the control knows, and how the spaces up to a caret in virtual space
        // join what came before.
        const int command = bound ? bound->command() : 0;
        if (command == QsciCommand::DeleteBack || command == QsciCommand::DeleteBackNotLine ||
            command == QsciCommand::Delete || (bound && editOf(command) == CommandEdit::Group))
            return KeyGroup::Yes;
        if ((bound && command != QsciCommand::Newline) || send(Base::SCI_GETADDITIONALSELECTIONTYPING))
            return KeyGroup::Unknown;
        const long main = send(Base::SCI_GETMAINSELECTION);
        const bool empty = send(Base::SCI_GETSELECTIONNANCHOR, main) == send(Base::SCI_GETSELECTIONNCARET, main) &&
                           send(Base::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main) == mainCaretVirtualSpace();
        if ((!bound && overwriteMode()) || !empty)
            return KeyGroup::Yes;
        return mainCaretVirtualSpace() == 0 ? KeyGroup::No : KeyGroup::Unknown;
    }
    // The control groups Tab and some commands always, a key over a selection, and a character
    // typed over text.
    if (bound ? bound->command() == QsciCommand::Tab || editOf(bound->command()) == CommandEdit::Group
              : overwriteMode())
        return KeyGroup::Yes;
    return hasSelection() ? KeyGroup::Yes : KeyGroup::No;
}

void SourceEditor::styleUpToCaretLine()
{
    // The control indents a line by blocks from the highlighting of the lines before it, which it
    // does for shown text; after a far jump its idle steps may not have reached the place yet, and
    // such a key waits for them, once. A highlighter that keeps the indent as it is needs nothing.
    using Base = QsciScintillaBase;
    if (!m_lexer || (m_lexer->autoIndentStyle() & QsciScintilla::AiMaintain) || !m_sci->autoIndent() ||
        !m_sci->isVisible())
        return;
    const long end = send(Base::SCI_GETLINEENDPOSITION, send(Base::SCI_LINEFROMPOSITION, send(Base::SCI_GETCURRENTPOS)));
    const long styled = send(Base::SCI_GETENDSTYLED);
    if (styled < end)
        send(Base::SCI_COLOURISE, styled, end);
}

long SourceEditor::mainCaretVirtualSpace() const
{
    using Base = QsciScintillaBase;
    return send(Base::SCI_GETSELECTIONNCARETVIRTUALSPACE, send(Base::SCI_GETMAINSELECTION));
}

void SourceEditor::holdTextNotifications(bool hold, bool reportStarts)
{
    using Base = QsciScintillaBase;
    if (hold == m_held)
        return;
    m_held = hold;
    m_heldReportsStarts = hold && reportStarts;
    if (hold) {
        constexpr long kAfterChange = Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT | Base::SC_PERFORMED_USER |
                                      Base::SC_PERFORMED_UNDO | Base::SC_PERFORMED_REDO | Base::SC_MULTISTEPUNDOREDO |
                                      Base::SC_LASTSTEPINUNDOREDO | Base::SC_MULTILINEUNDOREDO | Base::SC_STARTACTION;
        m_heldMask = send(Base::SCI_GETMODEVENTMASK);
        // The control reports a change when any of its flags is in the mask.
        send(Base::SCI_SETMODEVENTMASK, (m_heldMask & ~kAfterChange) | Base::SC_MOD_BEFOREINSERT |
                                            Base::SC_MOD_BEFOREDELETE | (reportStarts ? Base::SC_STARTACTION : 0));
    } else {
        send(Base::SCI_SETMODEVENTMASK, m_heldMask);
    }
}

void SourceEditor::onUpdateUi(int updated)
{
    notifyChanged(updated & QsciScintillaBase::SC_UPDATE_SELECTION, false);
}

void SourceEditor::notifyChanged(bool caretMoved, bool textChanged)
{
    m_pendingCaret |= caretMoved;
    m_pendingText |= textChanged;
    m_pendingByKey |= textChanged && m_inKey;
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, &SourceEditor::flushChanged, Qt::QueuedConnection);
}

void SourceEditor::flushChanged()
{
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const bool caret = m_pendingCaret || pos != m_lastCaretPos;
    const bool text = m_pendingText;
    m_lastCaretPos = pos;
    m_changedByKey = std::exchange(m_pendingByKey, false);
    m_pendingCaret = m_pendingText = m_flushQueued = false;
    if (text)
        fitLineNumbers();
    if (caret || text)
        emit changed(caret, text);
}

void SourceEditor::fitLineNumbers()
{
    // Room for every digit of the last line number and one more: the width is measured in the
    // default style, which may be narrower than the one the numbers are drawn in.
    const int digits = std::max(5, int(QString::number(lineCount()).size()) + 1);
    if (digits == m_lineNumberDigits)
        return;
    m_lineNumberDigits = digits;
    m_sci->setMarginWidth(0, QString(digits, u'0'));
}

bool SourceEditor::canUndo() const
{
    return send(QsciScintillaBase::SCI_CANUNDO) != 0;
}

bool SourceEditor::canRedo() const
{
    return send(QsciScintillaBase::SCI_CANREDO) != 0;
}

int SourceEditor::nextUndoKind() const
{
    return canUndo() && m_undoPos > 0 ? m_undoKinds[m_undoPos - 1] : UndoNone;
}

int SourceEditor::nextRedoKind() const
{
    return canRedo() && m_undoPos < int(m_undoKinds.size()) ? m_undoKinds[m_undoPos] : UndoNone;
}

int SourceEditor::runLength(int from, int step) const
{
    if (from < 0 || from >= int(m_undoKinds.size()))
        return 0;
    int n = 0;
    for (int i = from; i >= 0 && i < int(m_undoKinds.size()) && m_undoKinds[i] == m_undoKinds[from]; i += step)
        ++n;
    return n;
}

int SourceEditor::undoRunLength() const
{
    return canUndo() ? runLength(m_undoPos - 1, -1) : 0;
}

int SourceEditor::redoRunLength() const
{
    return canRedo() ? runLength(m_undoPos, +1) : 0;
}

void SourceEditor::undo(int steps)
{
    walkHistory(steps, true);
}

void SourceEditor::redo(int steps)
{
    walkHistory(steps, false);
}

void SourceEditor::walkHistory(int steps, bool back)
{
    m_lastKeyChange.valid = false;
    int done = 0;
    for (; done < steps && (back ? canUndo() : canRedo()); ++done) {
        holdTextNotifications(true);
        send(back ? QsciScintillaBase::SCI_UNDO : QsciScintillaBase::SCI_REDO);
        holdTextNotifications(false);
        m_undoPos = std::clamp(m_undoPos + (back ? -1 : 1), 0, int(m_undoKinds.size()));
    }
    if (!done)
        return;
    // Left to itself, the control may join the next key to the step before the one undone, by a
    // rule that depends on that step's last change; only its report after the change would tell,
    // and that report counts the characters from the start of the text (a fifth of a second at the
    // end of a 30 MB page). An empty group closes the step where the undo or redo stopped, adding
    // nothing to the history: what is typed next is a step of its own, as the editor then knows.
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
    markStepEnded();
}

void SourceEditor::clearUndo()
{
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    markStepEnded();
    m_undoKinds.clear();
    m_undoPos = 0;
}

void SourceEditor::beginUndoStep(UndoKind kind)
{
    if (m_explicitKindDepth++ == 0) {
        m_pendingKind = kind;
        send(QsciScintillaBase::SCI_BEGINUNDOACTION);
        // The control's reports after each change count the characters from the start of the text
        // to the change (for assistive tools, listening or not): a paste or an insert in the middle
        // of a 20 MB page paid that per change. The step's changes are taken from the reports
        // before them instead, unless a tool listens or the caller keeps the reports off itself.
        m_stepStartPending = true;
        constexpr long kAfterChange = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
        m_heldByStep = !m_held && (send(QsciScintillaBase::SCI_GETMODEVENTMASK) & kAfterChange) &&
                       !EditorAccessibility::toolListening();
        if (m_heldByStep)
            holdTextNotifications(true);
    }
}

void SourceEditor::endUndoStep()
{
    if (m_explicitKindDepth > 0 && --m_explicitKindDepth == 0) {
        send(QsciScintillaBase::SCI_ENDUNDOACTION);
        // The control begins a new step with the next change, whatever it is.
        markStepEnded();
        if (std::exchange(m_heldByStep, false))
            holdTextNotifications(false);
        m_stepStartPending = false;
        m_pendingKind = UndoNone;
    }
}

// ---- bookmarks and line marks -----------------------------------------------------------

void SourceEditor::setBookmark(int n)
{
    if (n < 0 || n > 9)
        return;
    if (m_bookmarkHandles[n] >= 0)
        send(QsciScintillaBase::SCI_MARKERDELETEHANDLE, m_bookmarkHandles[n]);
    m_bookmarkHandles[n] = int(send(QsciScintillaBase::SCI_MARKERADD, caretLine() - 1, n));
}

bool SourceEditor::bookmarkSet(int n) const
{
    return n >= 0 && n <= 9 && m_bookmarkHandles[n] >= 0 &&
           send(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, m_bookmarkHandles[n]) >= 0;
}

void SourceEditor::gotoBookmark(int n)
{
    if (!bookmarkSet(n))
        return;
    const long line = send(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, m_bookmarkHandles[n]);
    highlightLineOf(send(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    send(QsciScintillaBase::SCI_GOTOLINE, line);
}

int SourceEditor::markerForColor(const QColor &color) const
{
    const QRgb key = color.rgb();
    auto it = m_lineMarkers.constFind(key);
    if (it != m_lineMarkers.constEnd())
        return *it;
    const int marker = kFirstLineMarker + int(m_lineMarkers.size());
    if (marker > kLastLineMarker)
        return -1;
    // Set directly: QScintilla's own colour setters ignore markers it did not define itself.
    send(QsciScintillaBase::SCI_MARKERDEFINE, marker, QsciScintillaBase::SC_MARK_BACKGROUND);
    send(QsciScintillaBase::SCI_MARKERSETBACK, marker, sciColor(color));
    m_lineMarkers.insert(key, marker);
    return marker;
}

void SourceEditor::toggleLineMark(int line, const QColor &color, const QColor &textColor)
{
    const int marker = markerForColor(color);
    if (marker < 0 || line < 1 || line > lineCount())
        return;
    const bool on = !hasLineMark(line, color);
    send(on ? QsciScintillaBase::SCI_MARKERADD : QsciScintillaBase::SCI_MARKERDELETE, line - 1, marker);
    // The text colour is an indicator over the line's text, so it travels with the text as the
    // marker travels with the line.
    const int indicator = kFirstMarkIndicator + marker - kFirstLineMarker;
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line - 1);
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
    if (on && textColor.isValid()) {
        send(QsciScintillaBase::SCI_INDICSETSTYLE, indicator, QsciScintillaBase::INDIC_TEXTFORE);
        send(QsciScintillaBase::SCI_INDICSETFORE, indicator, sciColor(textColor));
        send(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, end - start);
    } else if (!on) {
        send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, end - start);
    }
}

bool SourceEditor::hasLineMark(int line, const QColor &color) const
{
    auto it = m_lineMarkers.constFind(color.rgb());
    if (it == m_lineMarkers.constEnd() || line < 1 || line > lineCount())
        return false;
    return (send(QsciScintillaBase::SCI_MARKERGET, line - 1) & (1L << *it)) != 0;
}

// ---- positions, words, tokens -----------------------------------------------------------

int SourceEditor::offsetAt(const QPoint &point) const
{
    const QPoint p = m_sci->viewport()->mapFrom(this, point);
    const long pos = send(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINTCLOSE, p.x(), p.y());
    return pos < 0 ? -1 : posToOffset(pos);
}

void SourceEditor::setWordCharTest(std::function<bool(QChar)> test)
{
    m_wordCharTest = std::move(test);
    // Scintilla's own word moves know only single bytes; give it the ASCII part of the rule.
    QByteArray ascii;
    for (int c = 1; c < 0x80; ++c)
        if (isWordChar(QChar(c)))
            ascii.append(char(c));
    send(QsciScintillaBase::SCI_SETWORDCHARS, 0, reinterpret_cast<long>(ascii.constData()));
}

bool SourceEditor::isWordChar(QChar c) const
{
    if (m_wordCharTest)
        return m_wordCharTest(c);
    return c.isLetterOrNumber() || c == u'_';
}

void SourceEditor::selectWordAt(int offset)
{
    const int line = offsetToLine(offset);
    const int start = lineStartOffset(line);
    const QString chars = lineText(line);
    int from = offset - start, to = offset - start;
    if (from >= chars.size() || !isWordChar(chars.at(from)))
        return;
    while (from > 0 && isWordChar(chars.at(from - 1)))
        --from;
    while (to < chars.size() && isWordChar(chars.at(to)))
        ++to;
    setSelection(start + from, to - from);
}

SourceEditor::Token SourceEditor::tokenAt(int offset)
{
    if (offset < 0 || offset >= length())
        return {};
    const long pos = offsetToPos(offset);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineEnd = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    if (send(QsciScintillaBase::SCI_GETENDSTYLED) < lineEnd)
        send(QsciScintillaBase::SCI_COLOURISE, send(QsciScintillaBase::SCI_GETENDSTYLED), lineEnd);
    const long style = send(QsciScintillaBase::SCI_GETSTYLEAT, pos);
    long from = pos, to = pos;
    auto units = [&] { return send(QsciScintillaBase::SCI_COUNTCODEUNITS, from, to); };
    while (from > lineStart && units() < kMaxTokenLength) {
        const long before = send(QsciScintillaBase::SCI_POSITIONBEFORE, from);
        if (send(QsciScintillaBase::SCI_GETSTYLEAT, before) != style)
            break;
        from = before;
    }
    while (to < lineEnd && units() < kMaxTokenLength) {
        if (send(QsciScintillaBase::SCI_GETSTYLEAT, to) != style)
            break;
        to = send(QsciScintillaBase::SCI_POSITIONAFTER, to);
    }
    const char *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return {QString::fromUtf8(bytes, to - from), posToOffset(from)};
}

// ---- highlighters -----------------------------------------------------------------------

void SourceEditor::setHighlighters(HighlighterSet *set)
{
    if (m_highlighters)
        disconnect(m_highlighters, nullptr, this, nullptr);
    m_highlighters = set;
    if (set) {
        connect(set, &HighlighterSet::changed, this, [this] {
            if (m_lexer && m_highlighters)
                restyle([this] { m_highlighters->applyTo(m_activeSlot, m_lexer); });
            if (m_highlighters)
                applyKeyAssignments(m_highlighters->keyAssignments);
        });
        applyKeyAssignments(set->keyAssignments);
    }
    applyHighlighter();
}

void SourceEditor::applyKeyAssignments(const QMap<int, std::pair<int, int>> &keys)
{
    // Keys move between commands in two passes: releasing a command's old key would otherwise
    // take away a key another command has just been given.
    QsciCommandSet *commands = m_sci->standardCommands();
    QList<std::pair<QsciCommand *, std::pair<int, int>>> changed;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        QsciCommand *c = commands->find(QsciCommand::Command(it.key()));
        if (!c || (c->key() == it->first && c->alternateKey() == it->second))
            continue;
        c->setKey(0);
        c->setAlternateKey(0);
        changed.append({c, *it});
    }
    for (const auto &[c, k] : std::as_const(changed)) {
        c->setKey(k.first);
        c->setAlternateKey(k.second);
    }
}

QSet<QKeyCombination> &SourceEditor::windowKeys()
{
    static QSet<QKeyCombination> keys;
    return keys;
}

HighlighterSet *SourceEditor::highlighters() const
{
    return m_highlighters;
}

int SourceEditor::activeHighlighter() const
{
    return m_activeSlot;
}

void SourceEditor::setActiveHighlighter(int slot)
{
    if (slot < SlotHtml || slot > SlotJavaScript)
        return;
    // A new highlighter styles the whole text again (seconds on a file of a hundred megabytes);
    // the preview asks for the document's highlighter each time it shows it, on every save too.
    if (slot == m_activeSlot && m_lexer && !dynamic_cast<NotesLexer *>(m_lexer))
        return;
    m_activeSlot = slot;
    applyHighlighter();
}

void SourceEditor::setNotesHighlighter()
{
    QsciLexer *old = m_lexer;
    m_lexer = new NotesLexer(this);
    restyle([this] { m_sci->setLexer(m_lexer); });
    delete old;
    m_lineNumberDigits = 0;
    fitLineNumbers();
}

void SourceEditor::applyHighlighter()
{
    QsciLexer *old = m_lexer;
    m_lexer = m_highlighters ? m_highlighters->createLexer(m_activeSlot, this) : nullptr;
    restyle([this] { m_sci->setLexer(m_lexer); });
    delete old;
    // The highlighter brings its own margin font: measure the numbers again.
    m_lineNumberDigits = 0;
    fitLineNumbers();
}

void SourceEditor::restyle(const std::function<void()> &change)
{
    // Every style a highlighter sets makes the control measure the lines again, and with word wrap
    // on it wraps the whole text at once for each: minutes on a file of tens of megabytes. Unwrapped
    // meanwhile, it wraps what is on screen and leaves the rest for when it is idle.
    if (!wordWrap()) {
        change();
        return;
    }
    const int top = topLine();
    setWordWrap(false);
    change();
    setWordWrap(true);
    setTopLine(top);
}

bool SourceEditor::expandCodeTemplate()
{
    if (!m_highlighters || isReadOnly())
        return false;
    const int caret = selStart() + selLength();
    const int line = offsetToLine(caret);
    const int lineStart = lineStartOffset(line);
    const QString before = lineText(line).left(caret - lineStart);
    int from = before.size();
    while (from > 0 && isWordChar(before.at(from - 1)))
        --from;
    const QString name = before.mid(from);
    if (name.isEmpty())
        return false;
    for (const CodeTemplate &t : m_highlighters->data(m_activeSlot).templates) {
        if (t.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QString body = t.body;
        const int bar = body.indexOf(u'|');
        if (bar >= 0)
            body.remove(bar, 1);
        setSelection(lineStart + from, caret - lineStart - from);
        replaceSelection(body, UndoTemplate);
        if (bar >= 0)
            setSelStart(lineStart + from + bar);
        return true;
    }
    return false;
}

bool SourceEditor::editorHasFocus() const
{
    return m_sci->hasFocus();
}
