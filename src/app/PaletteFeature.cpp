/*
 * Adds the "Палитры" side page and the commands that move colours between the palette tree, its
 * colour slots and the current editor. Every editor viewport, whether it already exists or is
 * created later, goes into m_viewports and gets this object as its event filter. With Ctrl held,
 * moving the mouse over a selection shows its colour as a sample, and palette nodes dragged onto
 * the current editor are accepted only while the palette page is the visible side page. The slot
 * bar's signals save and load colour sets as .cnh files. The mark commands toggle a coloured mark
 * on the caret line.
 */
#include "PaletteFeature.h"

#include "AppStrings.h"
#include "ColorHex.h"
#include "ColorSet.h"
#include "ColorSlotBar.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "PalettePage.h"
#include "PaletteTree.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "SafeWrite.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kColorSetFilter = QStringLiteral("Наборы цветовых схем (*.cnh)|*.cnh");
const QString kColorSetSuffix = QStringLiteral("cnh");

// The line marks show the line on the mark's colour; the editor keeps the text's own colours.
const QColor kRedMark(0xFF, 0x00, 0x00);
const QColor kBlueMark(0x9F, 0xC0, 0xEF);

QString quoted(const QString &path)
{
    return u'"' + path + u'"';
}

} // namespace

PaletteFeature::PaletteFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("PaletteFeature"));
    m_saveDialog.filters = {kColorSetFilter};
    m_saveDialog.defaultSuffix = kColorSetSuffix;
    m_openDialog.filters = {kColorSetFilter};
    buildPage();
    buildCommands();

    Workspace *workspace = m_host.workspace();
    // Editors opened before this feature are watched here, and later ones arrive via
    // editorCreated; editorRemoving drops the viewport key so the filter never looks up a removed
    // editor.
    for (int i = 0; i < workspace->count(); ++i)
        watchEditor(workspace->entry(i)->Editor);
    connect(workspace, &Workspace::editorCreated, this, &PaletteFeature::watchEditor);
    connect(workspace, &Workspace::editorRemoving, this,
            [this](SourceEditor *editor) { m_viewports.remove(editor->viewport()); });
}

void PaletteFeature::buildPage()
{
    m_page = new PalettePage(PaletteTree::load(ProgramFolder::file(QStringLiteral("Colors/Palettes.txt"))));
    PanelPages::insertPage(
        m_host.sidePages(), m_page, QStringLiteral("Палитры"),
        {QStringLiteral("Символы"), QStringLiteral("Скрипты"), QStringLiteral("Статистика")});
    connect(m_page, &PalettePage::insertRequested, this,
            [this](PaletteTree::Insert kind, const QString &node) {
                SourceEditor *editor = m_host.workspace()->currentEditor();
                // The insertion is built from the node together with the selected text, so a
                // palette item can wrap the selection; without an editor nothing happens.
                if (editor)
                    replaceSelection(PaletteTree::insertion(kind, node, editor->selText()));
            });

    ColorSlotBar *slotBar = m_page->colorSlots();
    // The slot bar calls this test to learn whether there is a selection to take a colour from.
    slotBar->setSelectionTest([this] {
        const SourceEditor *editor = m_host.workspace()->currentEditor();
        return editor && editor->hasSelection();
    });
    connect(slotBar, &ColorSlotBar::insertRequested, this, &PaletteFeature::replaceSelection);
    connect(slotBar, &ColorSlotBar::takeSelectionRequested, this, &PaletteFeature::takeSelectedColor);
    connect(slotBar, &ColorSlotBar::dialogColorRequested, this, [this, slotBar](int slot) {
        // The colour dialog opens at the slot's effective colour; a cancelled dialog leaves the
        // slot unchanged.
        if (const std::optional<QColor> color = m_host.prompter().color(slotBar->effectiveColor(slot)))
            slotBar->setSlotColor(slot, *color);
    });
    connect(slotBar, &ColorSlotBar::saveRequested, this, &PaletteFeature::saveColorSet);
    connect(slotBar, &ColorSlotBar::loadRequested, this, &PaletteFeature::loadColorSet);
}

void PaletteFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    commands->add("IColor", "Вставка цвета...", QKeySequence(Qt::ALT | Qt::Key_C), QStringLiteral("Вставка"),
                  [this] { insertColor(); });
    // These three live in the editor's context menu, which finds them by caption.
    commands->add("EColorFind", "Определить цвет", {}, {}, [this] { findSelectedColor(); });
    // The red mark draws the line's text in white and the blue mark draws it in black.
    commands->add("EMarkRed", "\"Красная\" отметка", {}, {}, [this] { toggleMark(kRedMark, Qt::white); });
    commands->add("EMarkBlue", "\"Голубая\" отметка", {}, {}, [this] { toggleMark(kBlueMark, Qt::black); });
}

void PaletteFeature::replaceSelection(const QString &text)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    editor->replaceSelection(text);
    m_host.FocusEditor();
}

void PaletteFeature::formatError()
{
    m_host.prompter().error(AppStrings::errorCaption(),
                              QStringLiteral("Данный элемент не задан в формате \"#xxxxxx\" и не может быть "
                                             "определен как Hex-код цвета."));
}

void PaletteFeature::insertColor()
{
    if (!m_host.workspace()->currentEditor())
        return;
    const std::optional<QColor> color = m_host.prompter().color(m_lastColor);
    if (!color)
        return;
    // Remembered so the next dialog starts at the last chosen colour; a cancel keeps the previous
    // value.
    m_lastColor = *color;
    replaceSelection(ColorHex::insertText(*color));
}

void PaletteFeature::findSelectedColor()
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || !editor->hasSelection())
        return;
    const QString selection = editor->selText();
    const std::optional<QColor> color = ColorHex::fromSelection(selection);
    if (!color) {
        formatError();
        return;
    }
    // The sample caption gets a leading # when the selection lacks one, so "FF0000" is shown as
    // "#FF0000"; selectColor still receives the selection unchanged.
    m_page->showSample(*color, selection.startsWith(u'#') ? selection : u'#' + selection);
    m_host.showSidePage(m_page);
    // The sample and the page are shown even when no palette holds the colour, and the error box
    // follows.
    if (!m_page->selectColor(selection))
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Выбранный цвет ") + selection +
                                      QStringLiteral(" не найден в наборах палитр цветов!"));
}

void PaletteFeature::toggleMark(const QColor &background, const QColor &text)
{
    if (SourceEditor *editor = m_host.workspace()->currentEditor())
        editor->toggleLineMark(editor->caretLine(), background, text);
}

void PaletteFeature::takeSelectedColor(int slot)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || !editor->hasSelection())
        return;
    if (const std::optional<QColor> color = ColorHex::fromSelection(editor->selText()))
        m_page->colorSlots()->setSlotColor(slot, *color);
    else
        formatError();
}

void PaletteFeature::saveColorSet()
{
    Prompter &prompter = m_host.prompter();
    QString path;
    // Loops until the user picks a path that does not exist or agrees to replace it; a cancel
    // returns without writing anything.
    for (;;) {
        path = prompter.saveFile(m_saveDialog);
        if (path.isEmpty())
            return;
        // A name without a suffix gets .cnh, so "dark" becomes "dark.cnh", and the existence check
        // is made on that name.
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + kColorSetSuffix;
        if (!QFileInfo::exists(path) ||
            prompter.message(Prompter::Icon::Warning, AppStrings::warningCaption(),
                             path + QStringLiteral("\rуже существует.\r\rВы хотите заменить его?"),
                             Prompter::Yes | Prompter::No) == Prompter::Yes)
            break;
        // After a refused replace, the dialog reopens with the refused name filled in.
        m_saveDialog.fileName = path;
    }
    QString reason;
    if (!SafeWrite::writeFile(path, ColorSet::write(m_page->colorSlots()->colors()), &reason))
        prompter.error(AppStrings::errorCaption(),
                       QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть записан.\r") + reason);
}

void PaletteFeature::loadColorSet()
{
    // Only the first chosen file is used; value(0) gives an empty path when nothing was chosen.
    const QString path = m_host.prompter().openFiles(m_openDialog).value(0);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Файл ") + quoted(path) +
                                                                  QStringLiteral(" не может быть открыт."));
        return;
    }
    // The whole file is read at once and handed to ColorSet::read, which sets all slots in one
    // call.
    m_page->colorSlots()->setColors(ColorSet::read(file.readAll()));
}

void PaletteFeature::watchEditor(SourceEditor *editor)
{
    QWidget *viewport = editor->viewport();
    m_viewports.insert(viewport, editor);
    viewport->installEventFilter(this);
}

void PaletteFeature::showSelectionSample(SourceEditor *editor)
{
    if (const std::optional<QColor> color = ColorHex::fromSelection(editor->selText())) {
        // The caption is rebuilt from the parsed colour with ColorToHex, not copied from the raw
        // selection.
        m_page->showSample(*color, u'#' + ColorToHex(*color));
        m_host.showSidePage(m_page);
    } else {
        // A selection that is not a colour clears any earlier sample.
        m_page->clearSample();
    }
}

bool PaletteFeature::acceptsDrag(SourceEditor *editor, const QDropEvent *event) const
{
    const QTabWidget *pages = m_host.sidePages();
    // The drag is taken only when it targets the current editor, carries the palette drag format,
    // and the palette page is both the current and the visible side page.
    return editor == m_host.workspace()->currentEditor() && event->mimeData() &&
           event->mimeData()->hasFormat(PalettePage::dragFormat()) && pages->currentWidget() == m_page &&
           pages->isVisible();
}

bool PaletteFeature::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only mouse moves and the three drag events are handled here; every other event passes
    // straight through.
    if (type != QEvent::MouseMove && type != QEvent::DragEnter && type != QEvent::DragMove &&
        type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    SourceEditor *editor = m_viewports.value(watched);
    if (!editor)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseMove) {
        // The move is never consumed, so the editor still handles its own mouse moves.
        if ((static_cast<QMouseEvent *>(event)->modifiers() & Qt::ControlModifier) && editor->hasSelection())
            showSelectionSample(editor);
        return QObject::eventFilter(watched, event);
    }
    auto *drop = static_cast<QDropEvent *>(event);
    if (!acceptsDrag(editor, drop))
        return QObject::eventFilter(watched, event);

    // The producer gives a colour node's Code insertion and an empty string for any other node;
    // returning true keeps the event from reaching the viewport's own drag handling.
    PanelPages::takeTreeDrop(static_cast<QWidget *>(watched), editor, drop, [drop] {
        const QString node = QString::fromUtf8(drop->mimeData()->data(PalettePage::dragFormat()));
        return PaletteTree::isColor(node) ? PaletteTree::insertion(PaletteTree::Insert::Code, node)
                                          : QString();
    });
    return true;
}
