/*
 * Adds the "Кодировка" menu, the text-transform submenu of "Правка" and the "Символы" side page.
 * The encoding menu holds the recodings grouped by source code page, the anti-spam transforms, and
 * reopening and saving in UTF-8 or Windows-1251. The menu commands act on the workspace's current
 * editor and do nothing without one. Symbols reach the editor in two ways: the page's
 * insertRequested replaces the selection, and a drag from the page's tree onto an editor is caught
 * by this object's event filter. That filter is installed on each editor's viewport and its editor
 * is forgotten when the workspace removes the editor.
 */
#include "EncodingFeature.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "EditorConversions.h"
#include "FeatureHost.h"
#include "PanelPages.h"
#include "RusCod.h"
#include "Shifr.h"
#include "SourceEditor.h"
#include "SymbolsPage.h"
#include "TextTransform.h"
#include "Workspace.h"

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kEncodingMenu = QStringLiteral("Кодировка");
const QString kEditMenu = QStringLiteral("Правка");
const QString kTransformMenu = QString::fromUtf8(Ids::Menu::EditTransforms);

// Submenu names of the source code pages and item captions of the targets, by RusCod::CodePage.
const char *const kSourceMenus[RusCod::CodePageCount] = {"Windows 1251", "KOI8", "DOS 866", "ISO"};
const char *const kTargetCaptions[RusCod::CodePageCount] = {"Windows 1251", "KOI8", "DOS", "ISO"};

struct Transform
{
    const char *name;
    const char *caption;
    QString (*apply)(const QString &);
};
// Each entry is a command name, its caption, and the function applied to the current editor's
// selection.
constexpr Transform kTransforms[] = {
    {"EConvSelText1", "Слово с большой буквы", TextTransform::firstUpper},
    {"EConvSelText2", "Все слова с большой буквы", TextTransform::everyWordUpper},
    {"EConvSelText3", "Заменить слова на аббревиатуру", TextTransform::abbreviation},
    {"EConvSelText4", "Перевернуть слово наоборот", TextTransform::reversed},
    {"EConvSelText5", "Перевести из русской раскладки в английскую", TextTransform::russianToLatinLayout},
    {"EConvSelText6", "Перевести из английской раскладки в русскую", TextTransform::latinToRussianLayout},
};

// Every command here is a plain, configurable menu item without a tool button.
void addCommand(CommandTable *commands, const QString &name, const QString &caption, const QString &menu,
                std::function<void()> handler)
{
    // Fields in CommandEntry order: no default shortcut, configurable, no icon.
    commands->add({name, caption, {}, true, menu, std::move(handler), {}});
}

} // namespace

EncodingFeature::EncodingFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    buildEncodingMenu();
    buildTransformMenu();
    buildSymbolsPage();
    Workspace *workspace = host.workspace();
    // Editors that exist before this feature are watched here; later ones arrive through
    // editorCreated.
    for (int i = 0; i < workspace->count(); ++i)
        watchEditor(workspace->entry(i)->Editor);
    connect(workspace, &Workspace::editorCreated, this, &EncodingFeature::watchEditor);
    connect(workspace, &Workspace::editorRemoving, this, [this](SourceEditor *editor) {
        // Only the map entry is dropped; a later event from that viewport finds no editor and is
        // passed on.
        m_viewports.remove(editor->viewport());
    });
}

void EncodingFeature::buildEncodingMenu()
{
    CommandTable *commands = m_host.commands();
    Workspace *workspace = m_host.workspace();
    // One command per recoding, placed in the submenu of its source code page, which add() creates
    // through ensureMenu. The handler keeps a reference to the recoding, so the list returned by
    // RusCod::recodings() must outlive the menu.
    for (const RusCod::Recoding &recoding : RusCod::recodings()) {
        const QString menu = kEncodingMenu + u'/' + QString::fromLatin1(kSourceMenus[recoding.from]);
        // A transliterating recoding is captioned "Translite" whatever its target.
        const QString caption = recoding.toTranslit ? QStringLiteral("Translite")
                                                    : QString::fromLatin1(kTargetCaptions[recoding.to]);
        addCommand(commands, QString::fromLatin1(recoding.command), caption, menu, [workspace, &recoding] {
            if (SourceEditor *editor = workspace->currentEditor())
                EditorConversions::recodeDocument(*editor, recoding);
        });
    }
    // "Кодировка" exists here because ensureMenu created it as the parent of the submenus the loop
    // added.
    commands->menu(kEncodingMenu)->addSeparator();
    addCommand(commands, QStringLiteral("CAntiEng"), QStringLiteral("АнтиСпам (английский текст)"), kEncodingMenu,
               [workspace] {
                   if (SourceEditor *editor = workspace->currentEditor())
                       EditorConversions::transformSelection(*editor, Shifr::antiSpamEnglish);
               });
    addCommand(commands, QStringLiteral("CAntiRus"), QStringLiteral("АнтиСпам (русский текст)"), kEncodingMenu,
               [workspace] {
                   if (SourceEditor *editor = workspace->currentEditor())
                       EditorConversions::transformSelection(*editor, Shifr::antiSpamRussian);
               });
    // The document's own encoding: read again in another one, or written in another one from now on.
    commands->menu(kEncodingMenu)->addSeparator();
    using E = TextFormat::Encoding;
    addCommand(commands, QStringLiteral("CReopenUtf8"), QStringLiteral("Открыть заново как UTF-8"), kEncodingMenu,
               [workspace] { workspace->reopenAs(E::Utf8); });
    addCommand(commands, QStringLiteral("CReopenCp1251"), QStringLiteral("Открыть заново как Windows-1251"),
               kEncodingMenu, [workspace] { workspace->reopenAs(E::Windows1251); });
    // The trailing true is the checkable field; these two items are check marks, not one-shot
    // commands.
    QAction *saveUtf8 = commands->add({QStringLiteral("CSaveUtf8"), QStringLiteral("Сохранять в UTF-8"), {}, true,
                                       kEncodingMenu, [workspace] { workspace->saveIn(E::Utf8); }, {}, true});
    QAction *saveCp1251 =
        commands->add({QStringLiteral("CSaveCp1251"), QStringLiteral("Сохранять в Windows-1251"), {}, true,
                       kEncodingMenu, [workspace] { workspace->saveIn(E::Windows1251); }, {}, true});
    // The two save items show the encoding the document is written in.
    connect(commands->menu(kEncodingMenu), &QMenu::aboutToShow, this, [workspace, saveUtf8, saveCp1251] {
        const SourceEditor *editor = workspace->currentEditor();
        saveUtf8->setChecked(editor && editor->format().isUtf8());
        saveCp1251->setChecked(editor && !editor->format().isUtf8());
    });
    // The whole menu follows the current document with the window's other document menus.
}

void EncodingFeature::buildTransformMenu()
{
    CommandTable *commands = m_host.commands();
    Workspace *workspace = m_host.workspace();
    // The submenu stands just before "Сменить регистр".
    QMenu *edit = commands->menu(kEditMenu);
    // ensureMenu appends the new submenu at the end of "Правка"; removing and reinserting its menu
    // action moves it just before "Сменить регистр".
    QMenu *transforms = commands->ensureMenu(kTransformMenu);
    edit->removeAction(transforms->menuAction());
    edit->insertAction(commands->menu(Ids::Menu::EditCase)->menuAction(),
                       transforms->menuAction());
    for (const Transform &t : kTransforms) {
        // The function pointer is copied so the lambda does not hold the loop's reference to the
        // table entry.
        const auto apply = t.apply;
        addCommand(commands, QString::fromLatin1(t.name), QString::fromUtf8(t.caption), kTransformMenu,
                   [workspace, apply] {
                       if (SourceEditor *editor = workspace->currentEditor())
                           EditorConversions::transformSelection(*editor, apply);
                   });
    }
    // The submenu is enabled only while the current editor has a selection, checked each time
    // "Правка" opens.
    connect(edit, &QMenu::aboutToShow, this, [transforms, workspace] {
        SourceEditor *editor = workspace->currentEditor();
        transforms->setEnabled(editor && editor->hasSelection());
    });
}

void EncodingFeature::buildSymbolsPage()
{
    m_symbols = new SymbolsPage(m_host.sidePages());
    m_symbols->setObjectName(QStringLiteral("SymbolsPage"));
    m_host.sidePages()->addTab(m_symbols, QStringLiteral("Символы"));
    connect(m_symbols, &SymbolsPage::insertRequested, this, &EncodingFeature::replaceSelection);
}

void EncodingFeature::replaceSelection(const QString &text)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    editor->replaceSelection(text);
    // Focus goes back to the editor so typing continues where the symbol went in.
    m_host.FocusEditor();
}

void EncodingFeature::watchEditor(SourceEditor *editor)
{
    QWidget *viewport = editor->viewport();
    m_viewports.insert(viewport, editor);
    // The filter sits on the viewport, because that is the widget the editor's drag-and-drop
    // events are delivered to.
    viewport->installEventFilter(this);
}

bool EncodingFeature::acceptsSymbolDrag(SourceEditor *editor, QDropEvent *event) const
{
    // A drop is taken only when it targets the current editor, comes from the symbols tree, and
    // the symbols page is the visible current side page.
    return editor == m_host.workspace()->currentEditor() && event->source() == m_symbols->tree()
        && m_host.sidePages()->currentWidget() == m_symbols && m_host.sidePages()->isVisible();
}

bool EncodingFeature::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every other event passes through untouched.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    SourceEditor *editor = m_viewports.value(watched);
    // The cast holds because drag-enter and drag-move events derive from QDropEvent, as drop
    // events are.
    auto *drop = static_cast<QDropEvent *>(event);
    if (!editor || !acceptsSymbolDrag(editor, drop))
        return QObject::eventFilter(watched, event);

    // The drop is handed over with a callback that yields the selected symbol's reference.
    // Returning true consumes the event, so the editor's own drop handling does not also run.
    PanelPages::takeTreeDrop(static_cast<QWidget *>(watched), editor, drop,
                             [this] { return m_symbols->currentReference(); });
    return true;
}
