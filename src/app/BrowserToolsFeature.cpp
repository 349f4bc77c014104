/*
 * Adds browser commands to the window's command table and menus, builds the address and tools bars
 * for the preview, and holds the handlers that act on the web view and the current editor.
 * Construction order matters: buildMenuCommands registers SFindInPage before buildToolBars puts it
 * on the tools bar, and buildEffectsMenu creates BPageEffects just before the bar fetches it. Most
 * handlers first check hasDocument; calls that answer asynchronously (markText, selectionText,
 * outerHtml) take callbacks, and outerHtml's callback guards its editor with a QPointer. URL
 * history is read from settings on first use and written back on each opened address.
 */
#include "BrowserToolsFeature.h"

#include "CommandIds.h"
#include "AppStrings.h"
#include "Caption.h"
#include "CommandTable.h"
#include "InterfaceLanguages.h"
#include "FeatureHost.h"
#include "OpenWebDialog.h"
#include "PageEffects.h"
#include "ProgramFolder.h"
#include "ScreenShot.h"
#include "SearchEngine.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TEdFindDlg.h"
#include "TagOutlineDialog.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Looks up numbered interface text; the listed numbers carry a built-in wording, and any other
// number goes to the lookup without one.
QString interfaceText(int number)
{
    // The wording used when the language file lacks the entry.
    switch (number) {
    case 1: return InterfaceLanguages::instance().text(1, QStringLiteral("Ошибка"));
    case 3300: return InterfaceLanguages::instance().text(3300, QStringLiteral("Введите или выберите тег."));
    case 3301: return InterfaceLanguages::instance().text(3301, QStringLiteral("Тег"));
    case 3302: return InterfaceLanguages::instance().text(3302, QStringLiteral("на этой странице не найден."));
    case 4070:
        return InterfaceLanguages::instance().text(4070, QStringLiteral("Выберите файл для просмотра в броузере"));
    default: return InterfaceLanguages::instance().text(number);
    }
}

// Wrapped around each match of the editor's selection when it is marked in the page.
const char kMarkStart[] = "<span style=\"background-color: Lime; font-weight: bolder;\">";
const char kMarkEnd[] = "</span>";

// An icon-only bar with 16-pixel icons, named so it can be found by object name.
QToolBar *browserBar(QWidget *parent, const QString &name)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// Puts action into menu just before the item of the command named before (at the end when the
// window has no such command).
void placeBefore(QMenu *menu, QAction *action, QAction *before)
{
    // Removing first makes the action appear exactly once in this menu, at the new place.
    menu->removeAction(action);
    if (before && menu->actions().contains(before))
        menu->insertAction(before, action);
    else
        menu->addAction(action);
}

} // namespace

BrowserToolsFeature::BrowserToolsFeature(FeatureHost &host)
    : m_host(host), m_workspace(host.workspace()), m_browser(host.WebBrowser())
{
    // The menu commands must exist first, because the toolbars fetch SFindInPage from the table.
    buildMenuCommands();
    buildToolBars();
}

BrowserToolsFeature::~BrowserToolsFeature() = default;

QAction *BrowserToolsFeature::action(const QString &name) const
{
    return m_host.commands()->action(name);
}

// ---- commands -----------------------------------------------------------------------------

void BrowserToolsFeature::buildMenuCommands()
{
    CommandTable &table = *m_host.commands();
    // Each command is built from Latin-1 names and icons and UTF-8 captions and menu paths; the
    // icon defaults to empty.
    auto add = [&table](const char *name, const char *caption, const QKeySequence &key, const char *menu,
                        std::function<void()> handler, const char *icon = "") {
        return table.add({QString::fromLatin1(name), QString::fromUtf8(caption), key, true, QString::fromUtf8(menu),
                          std::move(handler), QString::fromLatin1(icon)});
    };

    QMenu *file = table.menu(Ids::Menu::File);
    placeBefore(file, add("FOpenAsWeb", "Открыть как web...", {}, "Файл", [this] { openAsWebClick(); }),
                action(Ids::FOpenAsText));
    placeBefore(file, add("FSavePage", "Сохранить Web-страницу", {}, "Файл", [this] { savePageClick(); }),
                action(Ids::FReload));
    add("FPrintPage", "Печатать Web-страницу", {}, "Файл/Печать", [this] { printPageClick(); });

    QMenu *search = table.menu(Ids::Menu::Search);
    QAction *gotoLine = action(Ids::SGoto);
    placeBefore(search,
                add("SFindInPage", "Искать на Web-странице...", {}, "Поиск", [this] { findInPageClick(); }, "edit-find"),
                gotoLine);
    // The editor's find dialog comes with the search commands; without them the command has
    // nothing to open.
    if (editorFindDialog())
        placeBefore(search,
                    add("SFindBrowserSelection", "Искать выделенный текст броузера в редакторе", {}, "Поиск",
                        [this] { findBrowserSelectionClick(); }),
                    gotoLine);
    placeBefore(search,
                add("SMarkInBrowser", "Отметить в броузере выделенный текст", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F),
                    "Поиск", [this] { markSelectionClick(); }),
                gotoLine);

    QMenu *actions = table.menu(Ids::Menu::Actions);
    QAction *toEditor = action(Ids::CMToEditor);
    QAction *online = add("CMOnlineToEditor", "Направить On-Line страницу в редактор", {}, "Действия",
                          [this] { onlineToEditorClick(); });
    // Puts the online command right after CMToEditor: with [A, CMToEditor, B] the index is 1 and
    // it goes before B. If CMToEditor is last, value(2) is null and it is appended; if CMToEditor
    // is absent, it goes before CMPreviewOnly.
    const QList<QAction *> items = actions->actions();
    const int at = items.indexOf(toEditor);
    placeBefore(actions, online, at >= 0 ? items.value(at + 1) : action(Ids::CMPreviewOnly));

    placeBefore(table.menu(Ids::Menu::Help),
                add("HScreenShot", "ScreenShot экрана редактора...", {}, "?", [this] { screenShotClick(); }),
                action(Ids::HAbout));

    // The header row's button, after "Загрузить в редактор"; the window fills the row later.
    table.add({QStringLiteral("POnlineToEditor"), QStringLiteral("Загрузить On-Line страницу в редактор"), {}, true, {},
               [this] { onlineToEditorClick(); }, QStringLiteral("emblem-downloads")});
    // Deferred to the first turn of the event loop, so the host adds the header button only after
    // construction has returned.
    QTimer::singleShot(0, this, [this] {
        m_host.addHeaderAction(action(Ids::POnlineToEditor), action(Ids::CMPreviewOnly));
    });
}

void BrowserToolsFeature::buildToolBars()
{
    CommandTable &table = *m_host.commands();
    QWidget *dock = m_host.browserToolBarArea();

    // Without a dock area the bars are parented to the window.
    QToolBar *addressBar = browserBar(dock ? dock : m_host.window(), QStringLiteral("BrowserAddressBar"));
    m_addressBox = new QComboBox(addressBar);
    m_addressBox->setObjectName(QStringLiteral("BrowserAddressBox"));
    m_addressBox->setEditable(true);
    m_addressBox->setMinimumWidth(260);
    m_addressBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Whatever is chosen or entered goes to the browser as it stands.
    connect(m_addressBox, &QComboBox::textActivated, this, [this](const QString &address) { m_browser->navigate(address); });
    addressBar->addWidget(m_addressBox);
    addressBar->addAction(table.add({QStringLiteral("BOpenLocalPage"),
                                     QStringLiteral("Открыть в броузере локальную страницу..."), {}, true, {},
                                     [this] { openLocalPageClick(); }, QStringLiteral("document-open")}));

    QToolBar *toolsBar = browserBar(dock ? dock : m_host.window(), QStringLiteral("BrowserToolsBar"));
    toolsBar->addAction(table.add({QStringLiteral("BSavePage"), QStringLiteral("Сохранить Web-страницу..."), {}, true,
                                   {}, [this] { savePageClick(); }, QStringLiteral("document-save-as")}));
    toolsBar->addAction(action(Ids::SFindInPage));
    toolsBar->addAction(table.add({QStringLiteral("BTagOutline"), QStringLiteral("Выделение тега на странице..."), {},
                                   true, {}, [this] { tagOutlineClick(); }, QStringLiteral("format-text-underline")}));
    // BPageEffects is created here, before the line below fetches it from the table.
    buildEffectsMenu();
    QAction *effects = action(Ids::BPageEffects);
    toolsBar->addAction(effects);
    // InstantPopup makes a click open the menu, because the effects action has no handler of its
    // own.
    if (auto *button = qobject_cast<QToolButton *>(toolsBar->widgetForAction(effects)))
        button->setPopupMode(QToolButton::InstantPopup);

    if (auto *layout = dock ? qobject_cast<QBoxLayout *>(dock->layout()) : nullptr) {
        // After the preview's own bars, before the stretch that ends the row.
        const int at = std::max(0, layout->count() - 1);
        layout->insertWidget(at, addressBar);
        layout->insertWidget(at + 1, toolsBar);
    } else if (auto *column = qobject_cast<QVBoxLayout *>(m_browser->parentWidget()->layout())) {
        auto *row = new QWidget(m_browser->parentWidget());
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(addressBar);
        rowLayout->addWidget(toolsBar);
        rowLayout->addStretch(1);
        column->insertWidget(0, row);
    }
}

void BrowserToolsFeature::buildEffectsMenu()
{
    // Only a holder for the drop-down menu: it has no handler.
    QAction *effects = m_host.commands()->add({QStringLiteral("BPageEffects"), QStringLiteral("Эффекты страницы в броузере"),
                                                 {}, false, {}, {}, QStringLiteral("applications-graphics")});
    auto *menu = new QMenu(m_host.window());
    menu->setObjectName(QStringLiteral("PageEffectsMenu"));
    // Separator entries in the order become menu separators; every other number becomes an item
    // that runs its own effect.
    for (const int number : PageEffects::dropDownOrder()) {
        if (number == PageEffects::kSeparator) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(PageEffects::caption(number), this, [this, number] { runEffect(number); });
    }
    effects->setMenu(menu);
    // The effects are scripts: they work only while the page may run scripts.
    if (QAction *scripts = action(Ids::BOnScript)) {
        // The effects take the scripts action's current state first and then follow its toggles;
        // without that action they stay enabled.
        effects->setEnabled(scripts->isChecked());
        connect(scripts, &QAction::toggled, effects, &QAction::setEnabled);
    }
}

// ---- opening pages ------------------------------------------------------------------------

QString BrowserToolsFeature::chooseLocalPage(const QString &title)
{
    // Reuses the workspace's shared open-dialog state with single selection; a cancelled dialog
    // gives an empty list, and value(0) turns that into an empty string.
    FileDialogState &dialog = m_workspace->openDialog();
    m_workspace->PrepareFileDialog(dialog, QString(), QString(), false, title);
    return m_host.prompter().openFiles(dialog).value(0);
}

const UrlHistory &BrowserToolsFeature::urlHistory()
{
    // Loaded from settings once; later calls reuse the cached history.
    if (!m_history)
        m_history = UrlHistory::fromStored(m_host.settings().value(Keys::URLHistoryBox));
    return *m_history;
}

void BrowserToolsFeature::openAsWebClick()
{
    // Created once, parented to the window and reused; its browse callback opens the local-page
    // chooser with text 4070.
    if (!m_openWebDialog)
        m_openWebDialog = new OpenWebDialog([this] { return chooseLocalPage(interfaceText(4070)); }, m_host.window());
    m_openWebDialog->setHistory(urlHistory().entries());
    if (m_openWebDialog->ask())
        openWebAddress(m_openWebDialog->address());
}

void BrowserToolsFeature::openWebAddress(const QString &address)
{
    // An address typed here is meant to be seen, so it goes to the browser without the watched
    // types' check that would put the stub page in its place.
    if (!address.isEmpty())
        m_browser->navigate(address);
    // Called so that m_history is loaded before the next line dereferences it.
    urlHistory();
    m_history->add(address);
    // The store keeps it in memory and writes it at shutdown.
    m_host.settings().setValue(Keys::URLHistoryBox, m_history->toStored());
}

void BrowserToolsFeature::openLocalPageClick()
{
    const QString file = chooseLocalPage(QStringLiteral("Открыть Web"));
    if (file.isEmpty())
        return;
    // The file goes through the address box, and what the box then shows is what gets navigated.
    m_addressBox->setEditText(file);
    m_browser->navigate(m_addressBox->currentText());
}

// ---- the page -----------------------------------------------------------------------------

void BrowserToolsFeature::savePageClick()
{
    if (m_browser->hasDocument())
        m_browser->showSaveAsDialog();
}

void BrowserToolsFeature::printPageClick()
{
    m_browser->print();
}

void BrowserToolsFeature::findInPageClick()
{
    if (m_browser->hasDocument())
        m_browser->showFindDialog();
}

void BrowserToolsFeature::markSelectionClick()
{
    SourceEditor *editor = m_workspace->currentEditor();
    // Does nothing without an editor, while the browser is busy, or when no page is loaded.
    if (!editor || m_browser->isBusy() || !m_browser->hasDocument())
        return;
    const QString text = editor->selText();
    if (text.isEmpty())
        return;
    // The callback receives how many places were marked, and the hint about F5 appears only when
    // at least one was.
    m_browser->markText(text, QString::fromUtf8(kMarkStart), QString::fromLatin1(kMarkEnd), [this](int marked) {
        if (marked > 0)
            m_host.setStatusPanel(4, QStringLiteral("Для снятия отметки найденного текста достаточно обновить (F5) броузер"));
    });
}

TEdFindDlg *BrowserToolsFeature::editorFindDialog() const
{
    return m_host.editorFindDialog();
}

void BrowserToolsFeature::findBrowserSelectionClick()
{
    // The selection arrives asynchronously, so the editor and find dialog are looked up only when
    // it comes, in case either is gone by then.
    m_browser->selectionText([this](const QString &text) {
        SourceEditor *editor = m_workspace->currentEditor();
        TEdFindDlg *dialog = editorFindDialog();
        if (!editor || !dialog)
            return;
        // The search text is the browser's selection, while the options of the previous search in
        // m_editorFind are kept.
        m_editorFind.open(text, m_editorFind.options);
        if (dialog->execute(m_editorFind) == FindDialogState::Cancelled)
            return;
        // A fresh engine is made for each search, with interface texts looked up by number.
        SearchEngine engine(m_host.prompter());
        engine.setInterfaceTexts([](int number) { return InterfaceLanguages::instance().text(number); });
        engine.findNext(*editor, m_editorFind);
    });
}

void BrowserToolsFeature::tagOutlineClick()
{
    TagOutlineDialog dialog(m_host.settings(), m_host.prompter(), &interfaceText, m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        m_browser->navigate(dialog.address());
}

void BrowserToolsFeature::runEffect(int number)
{
    // An effect runs by navigating the browser to that effect's address.
    if (m_browser->hasDocument())
        m_browser->navigate(PageEffects::address(number));
}

void BrowserToolsFeature::onlineToEditorClick()
{
    if (!m_browser->hasDocument())
        return;
    // A page that maps to a local path is refused: this command takes only online pages.
    if (!Caption::LocationToPath(m_browser->address()).isEmpty()) {
        m_host.prompter().error(AppStrings::errorCaption(),
                                  QStringLiteral("Режим только для открытия исходного кода страницы в On-Line\r\n"
                                                 "Для локальных страниц пользуйтесь кнопками \"Направить в редактор\""));
        return;
    }
    // The cache file in the program folder is created empty if missing, and the command gives up
    // if it cannot be created.
    const QString cache = ProgramFolder::file(QStringLiteral("cache"));
    if (!QFileInfo::exists(cache)) {
        QFile created(cache);
        if (!created.open(QIODevice::WriteOnly))
            return;
    }
    // Checks by canonical path that the current entry really is the cache file, so that no other
    // open document gets overwritten.
    if (!m_workspace->OpenDocument(cache) || !m_workspace->CurrentEntry() ||
        Workspace::CanonicalPath(m_workspace->CurrentEntry()->FileName) != Workspace::CanonicalPath(cache))
        return;
    // The QPointer turns to null if the editor is destroyed before the markup arrives, and the
    // callback then does nothing.
    QPointer<SourceEditor> editor = m_workspace->currentEditor();
    m_browser->outerHtml([editor](const QString &markup) {
        if (!editor)
            return;
        QString text = markup;
        // CRLF is replaced before lone CR, so "a\r\nb\rc" becomes "a\nb\nc"; the other order would
        // turn each CRLF into two line breaks.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        // Selecting everything first makes one replaceSelection swap the whole cache document for
        // the markup.
        editor->selectAll();
        editor->replaceSelection(text);
    });
}

void BrowserToolsFeature::screenShotClick()
{
    // Uses the window's screen, or the primary screen if the window has none; with no screen at
    // all nothing happens.
    QScreen *screen = m_host.window()->screen() ? m_host.window()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The picture is taken before the prompt covers part of the screen.
    const QImage picture = screen->grabWindow(0).toImage();
    // Offers 70 as the default; an empty optional means the prompt was cancelled.
    const std::optional<QString> typed =
        m_host.prompter().input(QStringLiteral("Качество рисунка"), QStringLiteral("Введите процент качества рисунка."),
                                  QStringLiteral("70"));
    if (!typed)
        return;
    // Text that does not parse as a quality is reported with ScreenShot's own message.
    const std::optional<int> quality = ScreenShot::parseQuality(*typed);
    if (!quality) {
        m_host.prompter().error(AppStrings::errorCaption(), ScreenShot::qualityError(*typed));
        return;
    }
    const QString folder = ProgramFolder::file(QStringLiteral("ScreenShot"));
    // Saves into the ScreenShot folder with the current time and shows an error only when save
    // returns one.
    if (const auto error = ScreenShot::save(picture, folder, *quality, QDateTime::currentDateTime()))
        m_host.prompter().error(AppStrings::errorCaption(), *error);
}
