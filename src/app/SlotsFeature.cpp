/*
 * Wires the slots page, the quick view page and the clipboard page into the host window, and gives
 * every editor its context menu. The constructor builds the pages, registers named commands in the
 * host's command table, scans the symbol set files and hooks a menu onto each editor the workspace
 * has now or makes later. Page signals come back here: insert requests, clipboard save and load,
 * and symbol clicks act on the workspace's current editor, which is looked up anew on each call
 * rather than held. Menu items only forward to the table's commands, so each command's action
 * lives once, in the table.
 */
#include "SlotsFeature.h"

#include "CommandIds.h"
#include "AppStrings.h"
#include "ClipboardFile.h"
#include "ClipboardPage.h"
#include "CommandTable.h"
#include "EditorCommands.h"
#include "FilePropertiesDialog.h"
#include "InsertSlots.h"
#include "InsTager.h"
#include "FeatureHost.h"
#include "PanelPages.h"
#include "ProgramFolder.h"
#include "QuickViewPage.h"
#include "SafeWrite.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SlotsPage.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

namespace {

// Both clipboard dialogs set this one filter, so save and load offer the same .clp files.
const QString kClipboardFilter = QStringLiteral("Буфер обмена (*.clp)|*.clp");

QString quoted(const QString &path)
{
    return u'"' + path + u'"';
}

// Commands of other tools that the editor's menu offers, and whether they work on the selection.
// An optional one shows only when its feature is installed; the others always are.
struct ToolItem
{
    // A command table name, turned into a QString as Latin-1 when the menu is built.
    const char *id;
    // When true, the item is enabled only while the current editor has a selection; when false, it
    // is enabled whenever an editor exists.
    bool needsSelection;
    bool optional = false;
};
// Kept in menu order. The first three are looked up with command(); the optional three go through
// find() and are left out of the menu when it returns null.
constexpr ToolItem kSelectionTools[] = {
    {Ids::SMarkInBrowser, true},
    {Ids::PPreviewSelection, true},
    {Ids::EColorFind, true},
    {Ids::FSaveAsScript, true, true},
    {Ids::OInspector, true, true},
    {Ids::PHelpTag, true, true},
};
// Neither needs a selection; the tools lambda gives them their own group, with a separator before
// it.
constexpr ToolItem kMarkTools[] = {
    {Ids::EMarkRed, false},
    {Ids::EMarkBlue, false},
};

} // namespace

// The host's window is the parent, so Qt deletes this object along with the window.
SlotsFeature::SlotsFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("SlotsFeature"));
    m_quickView = new QuickViewPage(m_host.highlighters());
    m_host.processingPages()->insertTab(0, m_quickView, QStringLiteral("Быстрый просмотр"));
    // The host's quick-view callback always brings the page forward first. An empty path or a
    // failed load clears the page and returns false, so an earlier file is never left showing.
    m_host.provideQuickView([this](const QString &path) {
        m_host.showProcessingPage(m_quickView);
        if (!path.isEmpty() && m_quickView->load(path, nullptr))
            return true;
        m_quickView->clear();
        return false;
    });
    m_slots = new SlotsPage;
    // Hands this object to the host as its SlotAccess; other tools reach setSlotText and slotText
    // through it.
    m_host.provideInsertSlots(this);
    PanelPages::insertPage(m_host.processingPages(), m_slots, QStringLiteral("Слоты и обработка"),
               {QStringLiteral("Менеджер проектов")});
    connect(m_slots, &SlotsPage::insertRequested, this, &SlotsFeature::insertSlot);
    m_clipboard = new ClipboardPage;
    PanelPages::insertPage(m_host.sidePages(), m_clipboard, QStringLiteral("Буфер обмена"),
               {QStringLiteral("Инспектор"), QStringLiteral("Палитры"), QStringLiteral("Символы"),
                QStringLiteral("Скрипты"), QStringLiteral("Статистика")});
    connect(m_clipboard, &ClipboardPage::saveRequested, this, &SlotsFeature::saveClipboard);
    connect(m_clipboard, &ClipboardPage::loadRequested, this, &SlotsFeature::loadClipboard);

    // Must come before updateDocumentCommands below, which reads QVInfo and QVFileView, two
    // commands this call adds.
    buildCommands();
    // Needs m_slots, which is created above, because it fills the page's set list and connects its
    // signals.
    buildAlphabet();
    Workspace *workspace = m_host.workspace();
    // Editors made from now on get the menu through this signal; the loop below covers the ones
    // that already exist.
    connect(workspace, &Workspace::editorCreated, this, &SlotsFeature::attachEditor);
    connect(workspace, &Workspace::documentCommandsUpdate, this, &SlotsFeature::updateDocumentCommands);
    // Editors made before the glue was installed get their menu too.
    for (int i = 0; i < workspace->count(); ++i)
        attachEditor(workspace->entry(i)->Editor);
    // Sets QVInfo's first enabled state, because neither signal has fired yet.
    updateDocumentCommands();
}

// Every lookup of the table's own commands goes through here; only the optional tools use find()
// instead.
QAction *SlotsFeature::command(const QString &name) const
{
    return m_host.commands()->action(name);
}

void SlotsFeature::buildCommands()
{
    CommandTable *commands = m_host.commands();
    EditorCommands *editorCommands = m_host.editorCommands();
    // The bookmark and slot commands live in the editor's menu only; the table gives them names
    // for shortcuts.
    for (int n = 0; n <= 9; ++n) {
        // Ten pairs, 0-9, and each lambda captures its own n, so ESetBookmark3 calls
        // setBookmark(3). Set and go share a caption; the submenu that holds them tells them
        // apart.
        commands->add({QStringLiteral("ESetBookmark%1").arg(n), QStringLiteral("Закладка %1").arg(n), {}, true, {},
                       [editorCommands, n] { editorCommands->setBookmark(n); }, {}});
        commands->add({QStringLiteral("EGotoBookmark%1").arg(n), QStringLiteral("Закладка %1").arg(n), {}, true, {},
                       [editorCommands, n] { editorCommands->gotoBookmark(n); }, {}});
    }
    // Slots 1-3, the same three the editor menu's "Добавить в слот" submenu lists.
    for (int slot = 1; slot <= 3; ++slot)
        commands->add({QStringLiteral("ESlotAdd%1").arg(slot), QStringLiteral("Слот %1").arg(slot), {}, true, {},
                       [this, slot] { addToSlot(slot); }, {}});

    commands->add({QStringLiteral("QVOpen"), QStringLiteral("Открыть файл для просмотра..."), {}, true, {},
                   [this] { openQuickView(); }, QStringLiteral("document-open")});
    commands->add({QStringLiteral("QVClear"), QStringLiteral("Очистить окно быстрого просмотра"), {}, true, {},
                   [this] { m_quickView->clear(); }, QStringLiteral("edit-clear")});
    commands->add({QStringLiteral("QVInfo"), QStringLiteral("Информация о текущем файле в редакторе..."), {}, true, {},
                   [this] {
                       // With the file view on, the file chosen on the file panel is meant.
                       if (fileViewOn()) {
                           // If no chooser has been given yet, nothing counts as chosen and no
                           // dialog opens.
                           const QString chosen = m_fileViewSelection ? m_fileViewSelection() : QString();
                           if (!chosen.isEmpty())
                               FilePropertiesDialog::ShowPropertiesDialog(chosen, m_host.window());
                       } else if (const TEditorEntry *entry = m_host.workspace()->CurrentEntry()) {
                           FilePropertiesDialog::ShowPropertiesDialog(entry->FileName, m_host.window());
                       }
                   },
                   QStringLiteral("document-properties")});
    // While down, a file chosen on the file panel is shown here.
    QAction *fileView = commands->add({QStringLiteral("QVFileView"), QStringLiteral("Включить быстрый просмотр файлов"),
                                       {}, true, {}, {}, QStringLiteral("document-print-preview"), true});
    connect(fileView, &QAction::toggled, this, &SlotsFeature::updateDocumentCommands);
    // The quick view page's tool bar gets these same four actions, so its buttons and the table
    // commands are the same objects.
    for (const char *name : {"QVOpen", "QVClear", "QVInfo", "QVFileView"})
        m_quickView->addTool(command(QString::fromLatin1(name)));
}

void SlotsFeature::buildAlphabet()
{
    // Scanned once, at construction. The combo's items follow this list's order, so a combo index
    // indexes m_symbolSets directly.
    m_symbolSets = SymbolSets::scan(ProgramFolder::file(QStringLiteral("UserSymbol")));
    QStringList names;
    for (const SymbolSets::Entry &set : m_symbolSets)
        names << set.name;
    m_slots->setSymbolSetNames(names);
    connect(m_slots, &SlotsPage::alphabetToggled, this, &SlotsFeature::showAlphabet);
    connect(m_slots, &SlotsPage::symbolSetChosen, this, &SlotsFeature::applySymbolSet);
    connect(m_slots, &SlotsPage::symbolClicked, this, &SlotsFeature::insertSymbol);
    connect(m_slots, &SlotsPage::upperCaseToggled, this,
            [this](bool on) { m_host.settings().setValue(Keys::AlphaRegistr, on); });
    // Restores both toggles whenever settings are applied. If the alphabet state changes,
    // setAlphabetOn makes the button emit toggled, which runs showAlphabet and so loads the chosen
    // set.
    connect(&m_host.events(), &HostEvents::settingsApplied, this, [this] {
        const SettingsStore &s = m_host.settings();
        m_slots->setUpperCase(s.value(Keys::AlphaRegistr));
        m_slots->setAlphabetOn(s.value(Keys::AlphaSlot));
    });
}

void SlotsFeature::showAlphabet(bool on)
{
    // The setting is saved before the page reacts, so it matches the button whether the user
    // clicked it or settingsApplied set it.
    m_host.settings().setValue(Keys::AlphaSlot, on);
    m_slots->showAlphabet(on);
    // Only turning on loads a set; turning off just hides the bar and leaves m_symbols as they
    // are.
    if (on)
        applySymbolSet(m_slots->currentSymbolSet());
}

void SlotsFeature::applySymbolSet(int index)
{
    // While the alphabets are off the list rests; the set is applied when they come on.
    if (!m_slots->alphabetOn())
        return;
    // Cleared first, so an index out of range (for example -1 when no sets were found) or a file
    // that fails to load leaves an empty bar with upper case disabled.
    m_symbols.clear();
    bool registr = false;
    if (index >= 0 && index < m_symbolSets.size()) {
        const QString &path = m_symbolSets[index].path;
        if (const std::optional<SymbolSets::SymbolSet> set = SymbolSets::load(path)) {
            m_symbols = set->symbols;
            // The set file says whether its symbols have two cases; that decides whether the upper
            // case box can be used.
            registr = set->registr;
        } else {
            m_host.prompter().error(AppStrings::errorCaption(),
                                      QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть открыт."));
        }
    }
    // insertSymbol later reads the box's enabled state as "this set has cases", so it must be set
    // for every set, the empty one included.
    m_slots->setUpperCaseEnabled(registr);
    m_slots->setSymbols(m_symbols);
}

void SlotsFeature::insertSymbol(int index)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    // The index comes from a button made by the last setSymbols, which is built from m_symbols. An
    // index outside the list, or having no editor, makes the click do nothing.
    if (!editor || index < 0 || index >= m_symbols.size())
        return;
    // Upper case counts only when the box is both enabled and checked; SymbolSets::insertion gets
    // both flags.
    const QString text =
        SymbolSets::insertion(m_symbols[index], m_slots->upperCaseEnabled(), m_slots->upperCase());
    // The text goes in through InsTager with the FltagPopt2 setting, not through a plain
    // replaceSelection.
    InsTager::insert(*editor, text, m_host.settings().value(Keys::FltagPopt2));
    m_host.FocusEditor();
}

void SlotsFeature::updateDocumentCommands()
{
    // QVInfo acts on the file panel's file while the file view is on, and otherwise on the current
    // entry. With neither, it is greyed.
    command(Ids::QVInfo)->setEnabled(fileViewOn() || m_host.workspace()->CurrentEntry() != nullptr);
}

void SlotsFeature::attachEditor(SourceEditor *editor)
{
    // Right-clicks reach the editor's text widget, not the editor, so the custom menu policy is
    // set there.
    QWidget *area = editor->textWidget();
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is rebuilt on every request, so its enabled states match that moment. It is deleted
    // once exec returns, because createEditorMenu leaves it to the caller.
    connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint &pos) {
        QMenu *menu = createEditorMenu();
        menu->exec(area->mapToGlobal(pos));
        delete menu;
    });
}

QMenu *SlotsFeature::createEditorMenu()
{
    // The window is the parent so the menu has an owner and placement; the caller still deletes it
    // after use.
    auto *menu = new QMenu(m_host.window());
    menu->setObjectName(QStringLiteral("EditorContextMenu"));
    SourceEditor *editor = m_host.workspace()->currentEditor();
    // The editor's state is read once, here; every enabled flag below comes from this snapshot.
    const bool selection = editor && editor->hasSelection();
    // Items stand in for the window's commands, so that enabling them here leaves the tool
    // buttons of the same commands alone.
    auto item = [this, editor](QMenu *into, QAction *cmd, bool enabled) {
        QString text = cmd->text();
        if (!cmd->shortcut().isEmpty())
            text += u'\t' + cmd->shortcut().toString(QKeySequence::NativeText);
        QAction *a = into->addAction(cmd->icon(), text);
        a->setObjectName(cmd->objectName());
        a->setEnabled(enabled && editor);
        connect(a, &QAction::triggered, cmd, &QAction::trigger);
        return a;
    };
    // Adds the group's non-null commands. A separator goes first only if the group adds something
    // and the menu already has items, so a group with nothing to add leaves no doubled separator.
    auto group = [&](std::initializer_list<std::pair<QAction *, bool>> items) {
        bool any = false;
        for (const auto &[cmd, enabled] : items)
            if (cmd) {
                if (!any && !menu->isEmpty())
                    menu->addSeparator();
                item(menu, cmd, enabled);
                any = true;
            }
    };
    // Works like group but resolves ToolItem names. An optional tool whose feature is not
    // installed gives null from find() and is skipped.
    auto tools = [&](const auto &list) {
        bool any = false;
        for (const ToolItem &t : list)
            if (QAction *cmd = t.optional ? m_host.commands()->find(QString::fromLatin1(t.id)) : command(t.id)) {
                if (!any && !menu->isEmpty())
                    menu->addSeparator();
                item(menu, cmd, !t.needsSelection || selection);
                any = true;
            }
    };

    // Cut and copy need a selection; paste depends only on whether the editor can paste now.
    group({{command(Ids::ECut), selection},
           {command(Ids::ECopy), selection},
           {command(Ids::EPaste), editor && editor->canPaste()}});
    tools(kSelectionTools);
    // This separator is always added, because the bookmark submenus always follow.
    menu->addSeparator();
    for (const auto &[caption, prefix] : {std::pair{"Установить закладку", "ESetBookmark"},
                                          std::pair{"Перейти на закладку", "EGotoBookmark"}}) {
        QMenu *sub = menu->addMenu(QString::fromUtf8(caption));
        // Each submenu is greyed as a whole when there is no editor; its ten items stay enabled
        // inside it.
        sub->setEnabled(editor);
        for (int n = 0; n <= 9; ++n)
            item(sub, command(QString::fromLatin1(prefix) + QString::number(n)), true);
    }
    tools(kMarkTools);
    group({{command(Ids::EDeleteLine), true},
           {command(Ids::IRemLines), true}});
    menu->addSeparator();
    QMenu *slotMenu = menu->addMenu(QStringLiteral("Добавить в слот"));
    slotMenu->setObjectName(QStringLiteral("AddToSlotMenu"));
    // The whole submenu is greyed without a selection. addToSlot checks this again, because the
    // ESlotAdd shortcuts bypass the menu.
    slotMenu->setEnabled(selection);
    for (int slot = 1; slot <= 3; ++slot) {
        QAction *a = item(slotMenu, command(QStringLiteral("ESlotAdd%1").arg(slot)), true);
        a->setCheckable(true);
        // The check mark shows which slots already hold text: with slot 2 empty and slots 1 and 3
        // filled, items 1 and 3 are checked.
        a->setChecked(!m_slots->slotText(slot).isEmpty());
    }
    return menu;
}

void SlotsFeature::setSlotText(int slot, const QString &text)
{
    // Sets only the visible text. Unlike addSelection, it neither records the old text in the
    // history nor brings the page forward.
    m_slots->setSlotText(slot, text);
}

bool SlotsFeature::fileViewOn() const
{
    return command(QStringLiteral("QVFileView"))->isChecked();
}

QString SlotsFeature::slotText(int slot) const
{
    return m_slots->slotText(slot);
}

void SlotsFeature::insertSlot(int slot)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // Slot 3 can be repeated: InsertSlots::repeated builds the text from the page's repeat toggle,
    // count text and new-line toggle. If it returns an error, the error is shown and nothing is
    // inserted.
    if (slot == 3) {
        const InsertSlots::Insertion insertion =
            InsertSlots::repeated(m_slots->slotText(3), m_slots->repeat(), m_slots->count(), m_slots->newLine());
        if (!insertion.error.isEmpty()) {
            m_host.prompter().error(AppStrings::errorCaption(), insertion.error);
            return;
        }
        editor->replaceSelection(insertion.text);
    } else {
        // Slots 1 and 2 insert their text as it is and then add it to that slot's history; slot 3
        // has no history.
        editor->replaceSelection(m_slots->slotText(slot));
        m_slots->rememberText(slot);
    }
    // Focus goes back to the editor, because the click that got here was on the page.
    m_host.FocusEditor();
}

void SlotsFeature::addToSlot(int slot)
{
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor || !editor->hasSelection())
        return;
    // The page is brought forward so the user sees where the selection went.
    m_host.showProcessingPage(m_slots);
    // addSelection records the slot's old text in the history before putting the selection in.
    m_slots->addSelection(slot, editor->selText());
}

void SlotsFeature::saveClipboard()
{
    Workspace *workspace = m_host.workspace();
    // This dialog state belongs to the workspace and other save dialogs use it too, so the suffix
    // and name set here are cleared again on every way out.
    FileDialogState &dialog = workspace->saveDialog();
    dialog.filters = {kClipboardFilter};
    dialog.selectedFilter = 0;
    dialog.defaultSuffix = QStringLiteral("clp");
    // Cleared so no earlier name is offered in the dialog.
    dialog.fileName.clear();
    const QString path = workspace->askSaveName(dialog);
    // Later users of the shared dialog get no extension and no name of ours; the filter stays.
    auto restore = [&dialog] {
        dialog.defaultSuffix.clear();
        dialog.fileName.clear();
    };
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // A cancelled dialog (empty path) or a clipboard with no data writes nothing.
    if (path.isEmpty() || !data) {
        restore();
        return;
    }
    QString reason;
    // ClipboardFile packs the clipboard's formats, and SafeWrite writes the bytes. On failure, its
    // reason follows the message after a \r.
    if (!SafeWrite::writeFile(path, ClipboardFile::write(ClipboardFile::fromMimeData(*data)), &reason)) {
        m_host.prompter().error(AppStrings::errorCaption(), QStringLiteral("Файл ") + quoted(path)
                                                                  + QStringLiteral(" не может быть записан.\r")
                                                                  + reason);
    }
    restore();
}

void SlotsFeature::loadClipboard()
{
    // A member of its own rather than the workspace's open dialog, so setting these fields leaves
    // other dialogs alone and the state carries over between loads.
    m_openFileDialog.filters = {kClipboardFilter};
    m_openFileDialog.selectedFilter = 0;
    m_openFileDialog.multiple = false;
    // value(0) gives an empty string when the dialog returns no file, and that ends the load.
    const QString path = m_host.prompter().openFiles(m_openFileDialog).value(0);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть открыт."));
        return;
    }
    const ClipboardFile::Contents contents = ClipboardFile::read(file.readAll());
    file.close();
    // A file with no records leaves the clipboard untouched. A truncated file still applies the
    // records read before the break, then warns.
    if (!contents.records.isEmpty()) {
        // Formats the file does not hold keep what the clipboard had.
        auto *merged = new QMimeData;
        // Copies each current format except the internal image format; hasImage and imageData
        // carry the image across instead.
        if (const QMimeData *current = QApplication::clipboard()->mimeData()) {
            for (const QString &format : current->formats())
                if (format != QLatin1String("application/x-qt-image"))
                    merged->setData(format, current->data(format));
            // An image set inside the program is not held as bytes.
            if (current->hasImage())
                merged->setImageData(current->imageData());
        }
        // Records from the file go on last, so they overwrite any format they share with the old
        // clipboard.
        ClipboardFile::applyTo(contents.records, *merged);
        QApplication::clipboard()->setMimeData(merged);
    }
    if (contents.truncated)
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Файл ") + quoted(path)
                                      + QStringLiteral(" обрезан: загружено только то, что было до обрыва."));
}

void SlotsFeature::openQuickView()
{
    // Uses the workspace's own open dialog, unlike loadClipboard, which keeps its own.
    const QString path = m_host.prompter().openFiles(m_host.workspace()->openDialog()).value(0);
    if (path.isEmpty())
        return;
    // A path that is not a file and a file that will not load get different messages.
    if (!QFileInfo(path).isFile())
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не найден."));
    else if (!m_quickView->load(path, nullptr))
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Файл ") + quoted(path) + QStringLiteral(" не может быть открыт."));
}
