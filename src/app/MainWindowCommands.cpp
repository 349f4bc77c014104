// The main window's command table: every menu item and tool button, by object name.
#include "CommandIds.h"
#include "MainWindow.h"

#include "AboutDialog.h"
#include "AppStrings.h"
#include "CommandTable.h"
#include "EditorCommands.h"
#include "HelpWindow.h"
#include "InterfaceLanguages.h"
#include "NewDocuments.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace {

// Options shown as menu checks: command name, setting, caption.
struct OptionCheck
{
    // Command name given to the QAction; applyOptionChecks looks the action up again by this name.
    const char *action;
    // Key in m_settings that the item's toggled handler writes and applyOptionChecks reads back.
    // It need not match the command name.
    const char *setting;
    const char *caption;
};
// Drives both buildCommands, which makes each entry a checkable "Настройка" item with no handler
// of its own, and applyOptionChecks, which restores the stored checks. An entry added here gets
// both.
constexpr OptionCheck kOptionChecks[] = {
    {"OGroupedUndo", "GroupedUndo", "Групповая отмена"},
    {"OUndoAfterSave", "UndoAfterSave", "Отмена после записи"},
    {"OTabRefresh", "OTabRefresh", "Переключение страниц обновляет броузер"},
    {"OSaveRefresh", "OSaveRefresh", "Запись страницы обновляет броузер"},
    {"OMenoLastFile", "OMenoLastFile", "Помнить последний открытый файл"},
    {"OReopenAll", "OReopenAll", "Восстанавливать все открытые файлы"},
};

// Tab moves reached by their keys alone: command, caption, default key, to the right.
struct TabKey
{
    // Command name under which the move is registered in the "Стать на файле" submenu.
    const char *name;
    const char *caption;
    // Default shortcut. It is queued in m_freeDefaultKeys rather than set, so a key already held
    // by another command is not taken from it.
    QKeyCombination key;
    // Direction of the move; the handler passes its negation to selectNextTab.
    bool right;
};
// Each entry becomes a command whose key is offered through m_freeDefaultKeys. For example,
// CMTabNext has right = true, so it calls selectNextTab(false).
constexpr TabKey kTabKeys[] = {
    {"CMTabNext", "Следующая вкладка", Qt::CTRL | Qt::Key_Tab, true},
    {"CMTabPrev", "Предыдущая вкладка", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false},
    {"CMTabRight", "Вкладка справа", Qt::CTRL | Qt::Key_PageDown, true},
    {"CMTabLeft", "Вкладка слева", Qt::CTRL | Qt::Key_PageUp, false},
};

// Regions that a "Вид" command shows and hides: command name (also the setting), caption, icon.
struct ViewToggle
{
    // Used both as the command name and as the settings key. setRegionVisible stores under the
    // command it receives, and applyOptionChecks reads under t.name.
    const char *name;
    const char *caption;
    // Theme icon name passed to the command; entries with an empty string are registered with an
    // empty icon name.
    const char *icon;
};
// Each entry becomes a checkable "Вид" item whose toggled signal reaches setRegionVisible.
// applyOptionChecks replays the stored state of each entry at start-up.
constexpr ViewToggle kViewToggles[] = {
    {"VStatusBar", "Строка состояния", ""},
    {"VToolBarEditor", "Панель инструментов редактора", ""},
    {"VSniperPanel", "Панель инструментов", "system-file-manager"},
    {"VGroupTag", "Панель операций", "applications-utilities"},
    {"VQuickView", "Панель обработки и контроля", "document-print-preview"},
};

// Menus whose every command works on the current document, submenus included.
constexpr const char *kDocumentMenus[] = {"Вставка", "Кодировка", "Файл/Печать"};

// A disabled menu alone would still let its items' shortcuts and tool buttons run on no document,
// so every item follows; the menus' own rules refine this when they open.
void followDocument(QMenu *menu, bool document)
{
    // Greys the submenu's entry in its parent menu. The per-item loop below is still needed for
    // shortcuts and tool buttons.
    menu->menuAction()->setEnabled(document);
    // Recurses into submenus and skips separators, so every non-separator leaf action at any depth
    // takes the same enabled state.
    for (QAction *a : menu->actions()) {
        if (QMenu *sub = a->menu())
            followDocument(sub, document);
        else if (!a->isSeparator())
            a->setEnabled(document);
    }
}

// Runs the per-menu walk over each path in kDocumentMenus. It is called on
// Workspace::documentCommandsUpdate and once from hideEmptyMenus, so it covers whatever items the
// menus hold at that moment.
void followDocument(CommandTable &commands, bool document)
{
    // Each path is resolved through CommandTable::menu; a nested path such as "Файл/Печать" names
    // a submenu.
    for (const char *menu : kDocumentMenus)
        followDocument(commands.menu(QString::fromUtf8(menu)), document);
}

} // namespace

// Creates the CommandTable, fixes the top-level menu order and registers every built-in command.
// fillToolBars, assignFreeDefaultKeys, hideEmptyMenus and applyOptionChecks later look the actions
// up by the names given here.
void MainWindow::buildCommands()
{
    // The table is built on the window's menu bar, so the menus it creates appear there.
    m_commands = std::make_unique<CommandTable>(menuBar(), this);
    // Top menus in their order; each gets its items below.
    for (const char *top : {"Файл", "Правка", "Поиск", "Вид", "Вставка", "Действия", "Кодировка", "Утилиты", "Настройка", "?"})
        m_commands->ensureMenu(QString::fromUtf8(top));
    // Shared registration helper. Captions and menu paths are decoded as UTF-8 because they hold
    // Cyrillic text, while names and icons are Latin-1. A menu path uses '/' for submenu levels,
    // as "Правка/Сменить регистр" shows. The fourth field is passed as true for every command
    // added through this helper.
    auto add = [this](const char *name, const char *caption, const QKeySequence &key, const char *menu,
                      std::function<void()> handler, const char *icon = "") -> QAction * {
        return m_commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), key, true,
                                QString::fromUtf8(menu), std::move(handler), QString::fromLatin1(icon)});
    };
    // Appends to the menu as it stands, so the separator falls between the items registered before
    // and after the call.
    auto separator = [this](const char *menu) { m_commands->menu(QString::fromUtf8(menu))->addSeparator(); };

    // ---- Файл
    add("FNew", "Новый файл", QKeySequence(Qt::CTRL | Qt::Key_N), "Файл", [this] { m_newDocuments->newFile(); },
        "document-new");
    // Has no default shortcut; only FNew gets Ctrl+N.
    add("FNewNamed", "Новый файл с именем...", {}, "Файл", [this] { m_newDocuments->NewNamed(); });
    add("FOpen", "Открыть...", QKeySequence(Qt::CTRL | Qt::Key_O), "Файл", [this] { FOpenClick(); },
        "document-open");
    add("FOpenAsText", "Открыть как текст...", {}, "Файл", [this] { m_newDocuments->openAsText(); });
    // Ensured at this point in the sequence, so the recent-files submenu is created between the
    // open and close items.
    m_commands->ensureMenu(Ids::Menu::FileRecent);
    add("FClose", "Закрыть", QKeySequence(Qt::CTRL | Qt::Key_F4), "Файл", [this] { FCloseClick(); },
        "window-close");
    add("FCloseAll", "Закрыть все", QKeySequence(Qt::CTRL | Qt::Key_F10), "Файл", [this] { FCloseAllClick(); });
    separator("Файл");
    add("FSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), "Файл", [this] { FSaveClick(); },
        "document-save");
    add("FSaveAs", "Сохранить как...", {}, "Файл", [this] { FSaveAsClick(); }, "document-save-as");
    add("FSaveTemp", "Сохранить как временный", {}, "Файл", [this] { FSaveTempClick(); });
    add("FSaveAll", "Сохранить все", {}, "Файл", [this] { FSaveAllClick(); });
    add("FReload", "Перегрузить", QKeySequence(Qt::CTRL | Qt::Key_R), "Файл", [this] { FReloadClick(); },
        "document-revert");
    separator("Файл");
    add("FConvertText", "Конвертировать в текст...", {}, "Файл", [this] { m_newDocuments->convertToHtml(); });
    add("FConvertRtf", "Конвертировать в RTF...", {}, "Файл", [this] { m_newDocuments->convertToRtf(); });
    separator("Файл");
    // print(false) prints the whole document; the selection variant below passes true.
    add("FPrintAll", "Печатать все", {}, "Файл/Печать", [this] { m_editorCommands->print(false); }, "document-print");
    add("FPrintSelection", "Печатать выделенный блок", {}, "Файл/Печать", [this] { m_editorCommands->print(true); });
    // Re-evaluated each time the print submenu opens, so the selection item is enabled only if
    // text is selected at that moment.
    connect(m_commands->menu(Ids::Menu::FilePrint), &QMenu::aboutToShow, this, [this] {
        m_commands->action(Ids::FPrintSelection)->setEnabled(m_editorCommands->hasSelection());
    });
    separator("Файл");
    add("FExit", "Выход", QKeySequence(Qt::ALT | Qt::Key_X), "Файл", [this] { close(); }, "application-exit");
    // updateFileMenu refreshes the File menu's items on every open rather than keeping them
    // current continuously.
    connect(m_commands->menu(Ids::Menu::File), &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
    // The features fill these menus later; each change walks what they hold by then.
    connect(m_workspace, &Workspace::documentCommandsUpdate, this,
            [this] { followDocument(*m_commands, m_workspace->CurrentEntry() != nullptr); });

    // The tool button "Новый..." with its drop-down.
    QAction *newMenu = m_commands->add({QStringLiteral("FNewMenu"), QStringLiteral("Новый..."), {}, false,
                                        QStringLiteral("Файл"), {}, QStringLiteral("document-new"), false, true});
    // The drop-down reuses the FNew and FNewNamed QAction objects. Their shortcuts, enabled state
    // and handlers therefore stay shared with the menu items.
    auto *newDropDown = new QMenu(this);
    newDropDown->addAction(m_commands->action(Ids::FNew));
    newDropDown->addAction(m_commands->action(Ids::FNewNamed));
    // The button's popup mode is set in fillToolBars once the action sits on the file bar.
    newMenu->setMenu(newDropDown);
    // The recent-files drop-down is refilled on every show; fillToolBars attaches it to the FOpen
    // tool button.
    m_recentDropDown = new QMenu(this);
    connect(m_recentDropDown, &QMenu::aboutToShow, this, [this] { fillRecentMenu(m_recentDropDown); });

    // ---- Правка
    add("EUndo", "Отмена", QKeySequence(Qt::CTRL | Qt::Key_Z), "Правка", [this] { m_editorCommands->undo(); }, "edit-undo");
    // The redo command's caption and enabled state are replaced by updateEditMenu each time the
    // menu opens.
    add("ERedo", "Повтор", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Правка", [this] { m_editorCommands->redo(); },
        "edit-redo");
    separator("Правка");
    add("ECut", "Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X), "Правка", [this] { m_editorCommands->cut(); }, "edit-cut");
    add("ECopy", "Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), "Правка", [this] { m_editorCommands->copy(); },
        "edit-copy");
    add("EPaste", "Вставить", QKeySequence(Qt::CTRL | Qt::Key_V), "Правка", [this] { m_editorCommands->paste(); },
        "edit-paste");
    add("ESelectAll", "Выделить все", QKeySequence(Qt::CTRL | Qt::Key_A), "Правка",
        [this] { m_editorCommands->selectAll(); }, "edit-select-all");
    add("EDeleteLine", "Удалить строку", QKeySequence(Qt::CTRL | Qt::Key_Y), "Правка",
        [this] { m_editorCommands->deleteLine(); });
    add("EIndent", "Отступ вправо", {}, "Правка", [this] { m_editorCommands->indent(); }, "format-indent-more");
    add("EUndent", "Отступ влево", {}, "Правка", [this] { m_editorCommands->undent(); }, "format-indent-less");
    // The nested path puts both case commands in a submenu; updateEditMenu enables that submenu
    // only when there is a selection.
    add("EUpperCase", "Верхний регистр", {}, "Правка/Сменить регистр", [this] { m_editorCommands->upperCase(); });
    add("ELowerCase", "Нижний регистр", {}, "Правка/Сменить регистр", [this] { m_editorCommands->lowerCase(); });
    // The tool buttons carry their own hints.
    m_commands->action(Ids::EIndent)->setToolTip(QStringLiteral("Выделенный участок сдвинуть вправо"));
    m_commands->action(Ids::EUndent)->setToolTip(QStringLiteral("Выделенный участок сдвинуть влево"));
    // Enables cut, copy, indent, undent, paste and the case submenu from the editor's state on
    // each open.
    connect(m_commands->menu(Ids::Menu::Edit), &QMenu::aboutToShow, this, [this] { updateEditMenu(); });

    // ---- Поиск
    add("SGoto", "Перейти...", {}, "Поиск", [this] { m_editorCommands->goToLine(); }, "go-jump");
    // Ctrl+G is only queued here. assignFreeDefaultKeys gives it to SGoto unless another command
    // already holds it.
    m_freeDefaultKeys.append({QStringLiteral("SGoto"), QKeySequence(Qt::CTRL | Qt::Key_G)});

    // ---- Вид
    for (const ViewToggle &t : kViewToggles) {
        // Copied for the lambda. The same string is the command name and the settings key.
        const QString name = QString::fromLatin1(t.name);
        // The eighth field is set for every view toggle, and the handler is left empty. The region
        // follows the toggled connection below instead.
        QAction *a = m_commands->add({name, QString::fromUtf8(t.caption), {}, true, QStringLiteral("Вид"), {},
                                      QString::fromLatin1(t.icon), true});
        // setRegionVisible both changes the widget and stores the new state, so every check change
        // persists.
        connect(a, &QAction::toggled, this, [this, name](bool on) { setRegionVisible(name, on); });
    }
    // Two trailing flags are set here. Toggling is routed to fullScreenClick with the new checked
    // state.
    QAction *fullScreen = m_commands->add({QStringLiteral("VFullScreen"), QStringLiteral("Полный экран"), {}, true,
                                           QStringLiteral("Вид"), {}, {}, true, true});
    // Runs fullScreenClick with the new checked state on every toggle.
    connect(fullScreen, &QAction::toggled, this, &MainWindow::fullScreenClick);
    // Trailing flags are set the same way as VFullScreen's; the handler swaps focus between editor
    // and preview.
    m_commands->add({QStringLiteral("VChangeFocus"), QStringLiteral("Сменить фокус"), {}, true, QStringLiteral("Вид"),
                     [this] { focusSwitchClick(); }, {}, false, true});
    // Focus swapping is offered only when a document is current and the layout is Normal.
    connect(m_commands->menu(Ids::Menu::View), &QMenu::aboutToShow, this, [this] {
        m_commands->action(Ids::VChangeFocus)
            ->setEnabled(m_workspace->CurrentEntry() && m_editorState == Normal);
    });
    // Registered with no menu. Its handler unchecks VSniperPanel, whose toggled handler hides the
    // side panel and stores the setting. fillToolBars puts it first in the side-panel button row.
    m_commands->add({QStringLiteral("SideHide"), QStringLiteral("Спрятать панель"), {}, false, {},
                     [this] { m_commands->action(Ids::VSniperPanel)->setChecked(false); },
                     QStringLiteral("window-close")});

    // ---- Действия
    add("FocusSwitch", "Вернуть \"потерянный\" курсор в редактор кода", {}, "", [this] { focusSwitchClick(); },
        "preferences-desktop-keyboard");
    // The check is set from toggleWordWrap's return value, so it mirrors the editor's actual mode
    // rather than the action's own flip.
    QAction *wrap = add("CMWordWrap", "Перенос слов", {}, "Действия", [this] {
        m_commands->action(Ids::CMWordWrap)->setChecked(m_editorCommands->toggleWordWrap());
    }, "format-justify-fill");
    wrap->setCheckable(true);
    wrap->setToolTip(QStringLiteral("Режим переноса слов"));
    // Same pattern as word wrap: the check follows what toggleShowAllChars returns.
    QAction *allChars = add("CMShowAllChars", "Специальные символы", {}, "Действия", [this] {
        m_commands->action(Ids::CMShowAllChars)->setChecked(m_editorCommands->toggleShowAllChars());
    }, "format-text-strikethrough");
    allChars->setCheckable(true);
    allChars->setToolTip(QStringLiteral("Режим отображения непечатуемых символов"));
    add("CMPreviewOnly", "Только броузер", QKeySequence(Qt::Key_F11), "Действия", [this] { previewOnlyClick(); },
        "go-up");
    add("CMSplitterUp", "Разделитель вверх", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
        "Действия/Разделитель", [this] { splitterUpClick(); });
    add("CMSplitterDown", "Разделитель вниз", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        "Действия/Разделитель", [this] { splitterDownClick(); });
    add("CMEditorOnly", "Только редактор", QKeySequence(Qt::Key_F12), "Действия", [this] { editorOnlyClick(); },
        "view-fullscreen");
    // Kept as strings because the Actions refresh lambda enables these submenus by path.
    const QString switchMenu = QStringLiteral("Действия/Переключение файлов");
    const QString gotoMenu = QStringLiteral("Действия/Стать на файле");
    add("CMSwitchNext", "Следующий", {}, "Действия/Переключение файлов", [this] { m_workspace->moveCurrentTab(true); });
    add("CMSwitchPrev", "Предыдущий", {}, "Действия/Переключение файлов",
        [this] { m_workspace->moveCurrentTab(false); });
    add("CMGotoNext", "Следующий", {}, "Действия/Стать на файле", [this] { m_workspace->selectNextTab(true); });
    add("CMGotoPrev", "Предыдущий", {}, "Действия/Стать на файле", [this] { m_workspace->selectNextTab(false); });
    // Nine commands, CMGotoFile1 to CMGotoFile9, each calling ActivateDocument(n). With three
    // documents open, the menu refresh enables "Файл 1" to "Файл 3" and disables the rest.
    for (int n = 1; n <= 9; ++n)
        m_commands->add({QStringLiteral("CMGotoFile%1").arg(n), QStringLiteral("Файл %1").arg(n), {}, true, gotoMenu,
                         [this, n] { m_workspace->ActivateDocument(n); }, {}});
    // "Следующий" of the menu goes to the left; these keys move as tab strips usually do.
    for (const TabKey &k : kTabKeys) {
        // Copied out so the lambda captures a plain bool, not a reference into the table.
        const bool right = k.right;
        // Registered in the "Стать на файле" submenu with the same trailing flags as VChangeFocus.
        m_commands->add({QString::fromLatin1(k.name), QString::fromUtf8(k.caption), {}, true, gotoMenu,
                         [this, right] { m_workspace->selectNextTab(!right); }, {}, false, true});
        // Each tab key joins the queue of defaults that assignFreeDefaultKeys and
        // releaseTakenDefaultKeys manage.
        m_freeDefaultKeys.append({QString::fromLatin1(k.name), QKeySequence(k.key)});
    }
    using Move = EditorCommands::TagMove;
    // Six caption/move pairs. Command names are numbered by position, CMTag0 to CMTag5, so
    // reordering this array renames the commands.
    const std::pair<const char *, Move> tagMoves[] = {
        {"Тег Left", Move::Left},   {"Тег SelLeft", Move::SelLeft},   {"Тег MoveSelLeft", Move::MoveSelLeft},
        {"Тег Right", Move::Right}, {"Тег SelRight", Move::SelRight}, {"Тег MoveSelRight", Move::MoveSelRight},
    };
    int moveIndex = 0;
    for (const auto &[caption, move] : tagMoves) {
        // Copied so the lambda captures the enum value itself.
        const Move m = move;
        m_commands->add({QStringLiteral("CMTag%1").arg(moveIndex++), QString::fromUtf8(caption), {}, true,
                         QStringLiteral("Действия/Двигать курсор по тегам"), [this, m] { m_editorCommands->moveByTag(m); },
                         {}});
    }
    add("CMOpenInEditor", "В редакторе", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return),
        "Действия/Открыть файл под курсором", [this] { m_editorCommands->openFileUnderCaretInEditor(); });
    // Routed through MainWindow, which may use the picture viewer page, unlike the other two
    // variants that go to m_editorCommands.
    add("CMOpenInBrowser", "В броузере", QKeySequence(Qt::CTRL | Qt::Key_Return), "Действия/Открыть файл под курсором",
        [this] { openFileUnderCaretInPreview(); });
    add("CMOpenInApplication", "В другом приложении", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
        "Действия/Открыть файл под курсором", [this] { m_editorCommands->openFileUnderCaretInApplication(); });
    add("CMStatusToClipboard", "Взять в буфер строку статуса", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
        "Действия", [this] { statusToClipboardClick(); });
    // Recomputes the Actions menu's enabled states on each open.
    connect(m_commands->menu(Ids::Menu::Actions), &QMenu::aboutToShow, this, [this, switchMenu, gotoMenu] {
        // Both file-switching submenus need a current document and at least two documents; with
        // one open, both are disabled.
        const bool two = m_workspace->CurrentEntry() && m_workspace->count() >= 2;
        m_commands->menu(switchMenu)->setEnabled(two);
        m_commands->menu(gotoMenu)->setEnabled(two);
        for (int n = 1; n <= 9; ++n)
            m_commands->action(QStringLiteral("CMGotoFile%1").arg(n))->setEnabled(m_workspace->count() >= n);
        // Splitter moves act only in the Normal layout, matching the early returns in
        // splitterUpClick and splitterDownClick.
        m_commands->menu(Ids::Menu::ActionsSplitter)->setEnabled(m_editorState == Normal);
        const bool doc = m_workspace->CurrentEntry() != nullptr;
        for (const char *name : {"CMWordWrap", "CMShowAllChars"})
            m_commands->action(QString::fromLatin1(name))->setEnabled(doc);
        // Only the word-wrap check is re-read from the current editor here, and only when a
        // document is current.
        if (doc)
            m_commands->action(Ids::CMWordWrap)->setChecked(m_workspace->currentEditor()->wordWrap());
        m_commands->menu(Ids::Menu::ActionsTagMoves)->setEnabled(doc);
        m_commands->menu(Ids::Menu::ActionsOpenUnderCaret)->setEnabled(doc);
    });

    // ---- Утилиты: its place in the menu bar; the organisers feature fills it.
    m_commands->ensureMenu(Ids::Menu::Utilities);

    // ---- Настройка
    add("OEditorOptions", "Настройка редактора...", {}, "Настройка", [this] { m_editorCommands->editorOptions(); },
        "preferences-desktop-font");
    add("OOptions", "Общие настройки...", {}, "Настройка", [this] { OOptionsClick(); }, "preferences-other");
    const QString language = QStringLiteral("Настройка/Язык");
    // selectLanguage takes 1 for Russian and 0 for English.
    add("LngRus", "Русский", {}, "Настройка/Язык", [this] { selectLanguage(1); });
    add("LngEng", "Английский", {}, "Настройка/Язык", [this] { selectLanguage(0); });
    m_commands->action(Ids::LngRus)->setCheckable(true);
    m_commands->action(Ids::LngEng)->setCheckable(true);
    // The language is chosen by the stored setting; the submenu only shows it.
    m_commands->menu(language)->setEnabled(false);
    const char *const highlighters[] = {"Подсветка1: Web документ", "Подсветка2: CSS стиль",
                                        "Подсветка3: JavaScript документ"};
    // Slot n gets caption highlighters[n - 1] and command OHighlighter<n>; the handler passes n to
    // setHighlighter.
    for (int slot = 1; slot <= 3; ++slot) {
        m_commands->add({QStringLiteral("OHighlighter%1").arg(slot), QString::fromUtf8(highlighters[slot - 1]), {}, true,
                         QStringLiteral("Настройка/Подсветка"), [this, slot] { m_editorCommands->setHighlighter(slot); },
                         {}, true});
    }
    // On each open, only the slot equal to activeHighlighter() is checked. If it returns a value
    // outside 1 to 3, none is.
    connect(m_commands->menu(Ids::Menu::OptionsHighlighting), &QMenu::aboutToShow, this, [this] {
        for (int slot = 1; slot <= 3; ++slot)
            m_commands->action(QStringLiteral("OHighlighter%1").arg(slot))
                ->setChecked(m_editorCommands->activeHighlighter() == slot);
    });
    // The items run no command; their toggled signal writes the check into the setting named in
    // the table.
    for (const auto &[name, setting, caption] : kOptionChecks) {
        const QString key = QString::fromLatin1(setting);
        QAction *a = add(name, caption, {}, "Настройка", {});
        a->setCheckable(true);
        // Key captured by value; each toggle, including those from applyOptionChecks, writes the
        // setting.
        connect(a, &QAction::toggled, this, [this, key](bool on) { m_settings.setValue(key, on); });
    }
    // Registers the "?" menu commands after the option checks.
    buildHelpCommands();
    // Undo options, editor options and the highlighting submenu are enabled only while a document
    // is current.
    connect(m_commands->menu(Ids::Menu::Options), &QMenu::aboutToShow, this, [this] {
        const bool doc = m_workspace->CurrentEntry() != nullptr;
        for (const char *name : {"OUndoAfterSave", "OGroupedUndo", "OEditorOptions"})
            m_commands->action(QString::fromLatin1(name))->setEnabled(doc);
        m_commands->menu(Ids::Menu::OptionsHighlighting)->setEnabled(doc);
    });
}

// Registers the help menu commands. Help files are resolved under the program folder.
void MainWindow::buildHelpCommands()
{
    // Builds a path like Help/faq.txt inside the program folder via ProgramFolder::file.
    auto help = [](const char *name) { return ProgramFolder::file(QStringLiteral("Help/") + QLatin1String(name)); };
    // Same fields as buildCommands' helper, but returns nothing because no help action is adjusted
    // afterwards.
    auto add = [this](const char *name, const char *caption, const QKeySequence &key, const char *menu,
                      std::function<void()> handler, const char *icon = "") {
        m_commands->add({QString::fromLatin1(name), QString::fromUtf8(caption), key, true, QString::fromUtf8(menu),
                         std::move(handler), QString::fromLatin1(icon)});
    };
    add("HHelpIndex", "Справка", QKeySequence(Qt::Key_F1), "?",
        [this, help] { HelpWindow::showHelp(help("index.html"), this); }, "help-browser");
    // Opens the file through the workspace's open-and-preview path rather than the help window.
    add("HWhatNew", "Что нового?", {}, "?/Документация",
        [this, help] { m_workspace->OpenAndPreview(help("whatnew.txt")); });
    add("HFaq", "FAQ", {}, "?/Документация", [this, help] { m_workspace->OpenAndPreview(help("faq.txt")); });
    add("HNotes", "Записки автора", {}, "?/Документация", [this, help] { m_workspace->OpenAndPreview(help("notes.txt")); });
    // A fresh modal dialog is built and run on each click.
    add("HAbout", "О программе Tessamark...", {}, "?", [this] { AboutDialog(this).exec(); }, "help-about");
}

// For each queued default, checks every other command's current shortcut and assigns the key only
// if none holds it. For example, if the user had bound Ctrl+G to another command, SGoto stays
// without a key.
void MainWindow::assignFreeDefaultKeys()
{
    for (const auto &[name, key] : std::as_const(m_freeDefaultKeys)) {
        bool taken = false;
        for (const CommandEntry &entry : m_commands->entries())
            taken = taken || (entry.name != name && m_commands->action(entry.name)->shortcut() == key);
        if (!taken)
            m_commands->action(name)->setShortcut(key);
    }
}

// stored holds the shortcuts the user saved, keyed by command name. Commands named in it keep
// whatever they have.
void MainWindow::releaseTakenDefaultKeys(const QMap<QString, int> &stored)
{
    // A key the user gave another command stays with it; the default stands back.
    for (const auto &[name, key] : std::as_const(m_freeDefaultKeys)) {
        QAction *own = m_commands->action(name);
        // Skipped when the user stored a shortcut for this command, or when it no longer carries
        // the default.
        if (stored.contains(name) || own->shortcut() != key)
            continue;
        // Clears the default from this command if any other command now has the same key; the
        // first match is enough.
        for (const CommandEntry &entry : m_commands->entries())
            if (entry.name != name && m_commands->action(entry.name)->shortcut() == key) {
                own->setShortcut(QKeySequence());
                break;
            }
    }
}

// Hides each top-level menu (a name without '/') that holds no actions, except "Утилиты". It then
// gives the document menus their initial enabled state.
void MainWindow::hideEmptyMenus()
{
    for (QMenu *menu : m_commands->menus())
        if (!menu->objectName().contains(u'/') && menu->objectName() != QLatin1String("Утилиты"))
            menu->menuAction()->setVisible(!menu->actions().isEmpty());
    // Every feature has added its items by now: the document menus take their first state.
    followDocument(*m_commands, m_workspace->CurrentEntry() != nullptr);
}

// Restores the option checks and view toggles from settings.
void MainWindow::applyOptionChecks()
{
    // setChecked emits toggled only on change, and each toggled handler writes the same value back
    // to the setting.
    for (const auto &[action, setting, caption] : kOptionChecks)
        m_commands->action(QString::fromLatin1(action))->setChecked(m_settings.boolValue(QString::fromLatin1(setting)));
    // A toggle is applied by running its command from the opposite state, so the region follows.
    for (const ViewToggle &t : kViewToggles) {
        // Looked up by the view toggle's name, which is also its settings key.
        QAction *a = m_commands->action(QString::fromLatin1(t.name));
        const bool on = m_settings.boolValue(QString::fromLatin1(t.name));
        // Forcing the opposite state first makes the next call always emit toggled, so
        // setRegionVisible runs even if the action already matched. For stored false on an
        // unchecked action, the region is shown and then hidden.
        a->setChecked(!on);
        a->setChecked(on);
    }
}

// Runs each time the Edit menu opens and takes every state from m_editorCommands.
void MainWindow::updateEditMenu()
{
    QAction *undo = m_commands->action(Ids::EUndo);
    QAction *redo = m_commands->action(Ids::ERedo);
    // Undo and redo captions come from the editor commands, not from the registered captions.
    undo->setText(m_editorCommands->undoCaption());
    undo->setEnabled(m_editorCommands->canUndo());
    redo->setText(m_editorCommands->redoCaption());
    redo->setEnabled(m_editorCommands->canRedo());
    const bool selection = m_editorCommands->hasSelection();
    // These four need a selection; the tool buttons share the actions, so they are greyed too.
    for (const char *name : {"ECut", "ECopy", "EIndent", "EUndent"})
        m_commands->action(QString::fromLatin1(name))->setEnabled(selection);
    m_commands->menu(Ids::Menu::EditCase)->setEnabled(selection);
    m_commands->action(Ids::EPaste)->setEnabled(m_editorCommands->canPaste());
}

// fileUnderCaret returns an optional result; with nothing found the command does nothing.
void MainWindow::openFileUnderCaretInPreview()
{
    const auto found = m_editorCommands->fileUnderCaret();
    if (!found)
        return;
    // Ordinary files are shown directly in the preview.
    if (!found->throughPictureViewer) {
        ShowInPreview(found->path, true);
        return;
    }
    const QString viewer = ProgramFolder::file(QStringLiteral("image.html"));
    // The picture viewer page must exist in the program folder; otherwise an error is shown and
    // nothing is loaded.
    if (!QFileInfo::exists(viewer)) {
        m_prompter.error(AppStrings::errorCaption(), QStringLiteral("Может не оказаться \"") + viewer + u'"');
        return;
    }
    m_browser->navigate(QStringLiteral("file://") + viewer + QStringLiteral("?file://") + found->path);
}

