/*
 * Runs the in-window page preview. It rebuilds the region around the embedded web view with tool
 * bars, a placeholder panel, a scroll box for a fixed-size page, and rulers with hair lines, then
 * registers the view, action, external-browser and download-switch commands. The workspace's
 * preview requests are routed into ShowInPreview. Pages reach the browser through navigate or
 * writeHtml, and documentComplete then hides the placeholder, puts back a pending scroll position
 * and refreshes the command states. Scroll and reload state is shared by the reload, scroll-mode
 * and completion handlers. Stored settings are applied only when the host signals settingsApplied,
 * after construction.
 */
#include "PreviewFeature.h"

#include "CommandIds.h"
#include "BrowserDetection.h"

#include "AppStrings.h"
#include "BrowserList.h"
#include "Caption.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "PreviewRuler.h"
#include "PreviewRules.h"
#include "ProgramFolder.h"
#include "RefreshTimer.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "ShellOpen.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Larger files are not handed to the preview: the engine lays out pages of a few tens of
// megabytes in seconds, and beyond this it freezes for minutes.
constexpr qint64 kLargestPreviewedFile = qint64(64) << 20;

// The size is rounded up to whole megabytes: adding 2^20−1 before shifting right by 20 turns
// 70,000,000 bytes into 67 rather than 66. The limit is printed from kLargestPreviewedFile, which
// gives 64.
QString tooLargeNote(qint64 size)
{
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\">"
               "<title>Просмотр недоступен</title><style>"
               "body { font-family: sans-serif; color: #444; background: #f6f6f6; margin: 0; }"
               ".box { max-width: 34em; margin: 3em auto; padding: 1.5em 2em; background: #fff; border: 1px solid #ccc; }"
               "h1 { font-size: 1.2em; margin-top: 0; }</style></head><body><div class=\"box\">"
               "<h1>Файл слишком велик для просмотра</h1>"
               "<p>Файл занимает %1 МБ; броузер показывает файлы до %2 МБ. Файл открыт в редакторе и "
               "правится как обычно, а посмотреть страницу можно во внешнем броузере.</p>"
               "</div></body></html>")
        .arg((size + (1 << 20) - 1) >> 20)
        .arg(kLargestPreviewedFile >> 20);
}

// These submenu paths go to the command table as menu names. updateCommandStates and the build
// methods look the same menus up again by these strings, so each path must be identical wherever
// it is used.
const QString kFileMenu = QStringLiteral("Файл/Просмотр в броузере");
const QString kZoomMenu = QStringLiteral("Вид/Масштаб страницы");
const QString kHistoryMenu = QStringLiteral("Действия/История броузера");
const QString kScrollMenu = QStringLiteral("Действия/Двигать прокрутку");

// The download switches: command, caption, icon, setting, option of the browser.
struct DownloadSwitch
{
    const char *name;
    const char *caption;
    const char *icon;
    const char *setting;
    // For NoScripts the switch is applied inverted; see applyDownloadSwitch.
    WebView::DownloadOption option;
};
// Each entry becomes a checkable tool bar command. It starts checked and takes its stored value in
// applyStoredSettings.
constexpr DownloadSwitch kSwitches[] = {
    {"BOnImage", "Разрешить отображение графики", "image-x-generic", "OnImageBrowser", WebView::Pictures},
    {"BOnScript", "Разрешить выполнение скриптов", "text-x-script", "OnScriptBrowser", WebView::NoScripts},
    {"BOnSound", "Разрешить фоновый звук", "audio-volume-high", "OnSoundBrowser", WebView::BackgroundSounds},
};

// Twelve commands that move the fixed-size page: caption, orientation and step; the steps are
// tenths of the box (1 down, -1 up), pages less a tenth (10, -10), and the ends (100, -100).
struct ScrollMove
{
    const char *caption;
    Qt::Orientation orientation;
    // scrollBy treats ±100 and ±10 specially; any other value moves that many tenths of the box.
    int step;
};
// The table order fixes the command names: buildActionCommands numbers them by position, so
// CMScroll0 is vertical Up and CMScroll11 is horizontal End.
constexpr ScrollMove kScrollMoves[] = {
    {"Вертикальная Up", Qt::Vertical, -1},       {"Вертикальная Down", Qt::Vertical, 1},
    {"Вертикальная PageUp", Qt::Vertical, -10},  {"Вертикальная PageDown", Qt::Vertical, 10},
    {"Вертикальная Home", Qt::Vertical, -100},   {"Вертикальная End", Qt::Vertical, 100},
    {"Горизонтальная Left", Qt::Horizontal, -1}, {"Горизонтальная Right", Qt::Horizontal, 1},
    {"Горизонтальная PageUp", Qt::Horizontal, -10}, {"Горизонтальная PageDown", Qt::Horizontal, 10},
    {"Горизонтальная Home", Qt::Horizontal, -100},  {"Горизонтальная End", Qt::Horizontal, 100},
};

// Thin, flat scroll bars for the fixed-size page.
const char kFlatScrollBars[] = "QScrollBar:vertical { width: 9px; margin: 0; border: 0; background: palette(window); }"
                               "QScrollBar:horizontal { height: 9px; margin: 0; border: 0; background: palette(window); }"
                               "QScrollBar::handle { background: palette(mid); min-width: 16px; min-height: 16px; }"
                               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: 0; }";

// Both browser tool bars are made here with 16-pixel icons and no text, so they match in the tool
// bar dock.
QToolBar *browserBar(QWidget *parent, const QString &name)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

} // namespace

// The build order matters. buildRegion creates the widgets the handlers touch.
// buildDownloadSwitches puts CMBack, CMForward, VRefresh, VSaveRefresh and VAutoRefresh on its
// navigation bar, and those commands are created by the earlier view and action builders.
PreviewFeature::PreviewFeature(FeatureHost &host)
    : m_host(host), m_workspace(host.workspace()), m_browser(host.WebBrowser()),
      m_refreshTimer(new RefreshTimer(host.window()))
{
    m_refreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
    buildRegion();
    buildViewCommands();
    buildActionCommands();
    buildBrowserCommands();
    buildDownloadSwitches();

    // The workspace's preview requests come here, so that the watched types and the placeholder
    // apply to every document opened or saved.
    m_host.setPreviewHandler([this](const QString &path, bool resetScroll) {
        // The type is derived from the path alone. The flag chooses between keeping and resetting
        // the page's scroll position.
        ShowInPreview(path, PreviewRules::typeOf(path), resetScroll);
    });
    m_host.setBrowserDetection(
        [](QStringList &names, QStringList &paths) { return BrowserDetection::DetectBrowsers(names, paths); });
    // Only text changes reach the auto-refresh timer; the first argument of the status update is
    // ignored.
    connect(m_workspace, &Workspace::statusBarUpdate, this, [this](bool, bool textChanged) { onTextChanged(textChanged); });
    connect(m_workspace, &Workspace::refreshTimerStop, m_refreshTimer, &RefreshTimer::disarm);
    connect(m_workspace, &Workspace::documentCommandsUpdate, this, &PreviewFeature::updateCommandStates);
    // When the delay runs out, every modified document is saved before the refresh, so the page
    // reflects edits in other open files too.
    connect(m_refreshTimer, &RefreshTimer::fired, this, [this] {
        saveAllAndRefreshClick();
        m_refreshTimer->disarm();
    });

    // Only the back and forward states are mirrored onto their actions; other command ids are
    // ignored.
    connect(m_browser, &WebView::commandStateChanged, this, [this](int command, bool enabled) {
        if (command == WebView::CommandForward)
            action(Ids::CMForward)->setEnabled(enabled);
        else if (command == WebView::CommandBack)
            action(Ids::CMBack)->setEnabled(enabled);
    });
    connect(m_browser, &WebView::documentComplete, this, [this](const QString &address) {
        // Pages shown by other commands straight through the browser leave the placeholder too.
        if (!m_placeholder->isHidden())
            revealBrowser();
        // Only the page that was reloaded gets its scroll position back.
        if (m_restorePageScroll && address == m_reloadedAddress) {
            // This is cleared before the script runs, so a later completion of the same address
            // does not scroll again.
            m_restorePageScroll = false;
            m_browser->runScript(QStringLiteral("window.scrollTo(%1, %2);")
                                     .arg(m_pendingPageScroll.x())
                                     .arg(m_pendingPageScroll.y()));
        }
        updateCommandStates();
    });
    // Ctrl+N in a page would open an empty browser window; the editor's own Ctrl+N is meant.
    m_browser->setKeyFilter([](QKeyEvent *event) {
        // Matches Ctrl+N exactly. The keypad flag is masked away, while any other modifier, such
        // as Shift, prevents a match.
        return event->key() == Qt::Key_N && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    });
    // The preferences dialog may change the fixed page size and the browser list; both take
    // effect at once.
    if (QAction *options = action(Ids::OOptions))
        connect(options, &QAction::triggered, this, [this] {
            applyScrollBoxSize();
            updateCommandStates();
        });

    // The window reads the stored settings after the features are installed.
    connect(&m_host.events(), &HostEvents::settingsApplied, this, &PreviewFeature::applyStoredSettings);
    // Sets the commands from the state at construction: no page yet, and whatever entry the
    // workspace holds.
    updateCommandStates();
}

PreviewFeature::~PreviewFeature() = default;

// Commands are looked up by name in the host's table. Callers that use the result without a check
// rely on the command having been added already.
QAction *PreviewFeature::action(const QString &name) const
{
    return m_host.commands()->action(name);
}

// ---- the region ---------------------------------------------------------------------------

void PreviewFeature::buildRegion()
{
    // Takes the browser out of its parent's layout, which must be a QVBoxLayout, and rebuilds the
    // region around it: tool bar dock, ruler row, then a row holding the vertical ruler and the
    // page area.
    QWidget *region = m_browser->parentWidget();
    auto *layout = qobject_cast<QVBoxLayout *>(region->layout());
    layout->removeWidget(m_browser);

    m_toolBarDock = new QWidget(region);
    m_toolBarDock->setObjectName(QStringLiteral("BrowserToolBars"));
    m_host.setBrowserToolBarArea(m_toolBarDock);
    auto *dock = new QHBoxLayout(m_toolBarDock);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->setSpacing(4);
    // The stretch stays last, because buildDownloadSwitches inserts the two tool bars at indexes 0
    // and 1, keeping them left-aligned.
    dock->addStretch(1);
    layout->addWidget(m_toolBarDock);

    // Until the first page the browser lies under an empty bordered panel of the same place.
    m_pageArea = new QWidget(region);
    auto *page = new QGridLayout(m_pageArea);
    page->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(m_pageArea);
    m_scrollBox->setObjectName(QStringLiteral("PreviewScrollBox"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setStyleSheet(QString::fromLatin1(kFlatScrollBars));
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The browser is the scroll box's widget. In scroll mode it keeps a fixed size and the box
    // scrolls over it; otherwise the box resizes it to fill the area.
    m_scrollBox->setWidget(m_browser);
    page->addWidget(m_scrollBox, 0, 0);
    m_placeholder = new QFrame(m_pageArea);
    m_placeholder->setObjectName(QStringLiteral("BrowserPanel"));
    m_placeholder->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_placeholder->setAutoFillBackground(true);
    // The placeholder and the scroll box share grid cell 0,0. raise puts the placeholder on top
    // until revealBrowser hides it.
    page->addWidget(m_placeholder, 0, 0);
    m_placeholder->raise();

    // The rulers: a corner box and the horizontal ruler above the page, the vertical one beside it.
    m_rulerRow = new QWidget(region);
    auto *row = new QHBoxLayout(m_rulerRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_rulerCorner = new QToolButton(m_rulerRow);
    m_rulerCorner->setObjectName(QStringLiteral("RulerCorner"));
    m_rulerCorner->setFixedSize(20, 20);
    m_rulerCorner->setAutoRaise(true);
    QFont small = m_rulerCorner->font();
    small.setPixelSize(9);
    m_rulerCorner->setFont(small);
    m_hRuler = new PreviewRuler(Qt::Horizontal, m_rulerRow);
    m_hRuler->setObjectName(QStringLiteral("HorizontalRuler"));
    row->addWidget(m_rulerCorner);
    row->addWidget(m_hRuler, 1);
    // The vertical ruler is parented to the region rather than the ruler row, since it sits in the
    // body row beside the page area.
    m_vRuler = new PreviewRuler(Qt::Vertical, region);
    m_vRuler->setObjectName(QStringLiteral("VerticalRuler"));
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(m_vRuler);
    body->addWidget(m_pageArea, 1);
    // Both rulers start hidden; the VLineTool toggle shows them.
    m_rulerRow->hide();
    m_vRuler->hide();
    // Called here because the ruler menu uses m_scrollBox and m_pageArea, created above.
    buildRulerMenu();
    layout->addWidget(m_rulerRow);
    layout->addLayout(body, 1);
}

void PreviewFeature::revealBrowser()
{
    // Switches to fill mode without touching the VScrollBox check or m_savedScroll. Scroll mode
    // comes back when the command is triggered again.
    m_placeholder->hide();
    // The first page fills the region even when "Прокрутка" is checked.
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PreviewFeature::setScrollMode(bool on)
{
    // The choice is stored first. In the on branch, widget resizing must be off before
    // applyScrollBoxSize, which returns early while the box is resizable. The bars are shown
    // before the saved position is put back.
    m_host.settings().setValue(Keys::VScrollBox, on);
    if (on) {
        m_scrollBox->setWidgetResizable(false);
        applyScrollBoxSize();
        m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scrollBox->horizontalScrollBar()->setValue(m_savedScroll.x());
        m_scrollBox->verticalScrollBar()->setValue(m_savedScroll.y());
    } else {
        // Remembers the position before fill mode resets it, so switching scroll mode on again
        // returns to the same spot.
        m_savedScroll = {m_scrollBox->horizontalScrollBar()->value(), m_scrollBox->verticalScrollBar()->value()};
        m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollBox->setWidgetResizable(true);
    }
    updateCommandStates();
}

void PreviewFeature::applyScrollBoxSize()
{
    // Does nothing outside scroll mode. Each side comes from the settings and is at least one
    // pixel, so a stored zero or negative value gives a 1-pixel side.
    if (!action(Ids::VScrollBox)->isChecked() || m_scrollBox->widgetResizable())
        return;
    const SettingsStore &s = m_host.settings();
    m_browser->resize(std::max(1, s.value(Keys::ScrollBoxWidth)),
                      std::max(1, s.value(Keys::ScrollBoxHeight)));
}

void PreviewFeature::scrollBy(Qt::Orientation orientation, int step)
{
    // Steps are measured against the visible box. For a 500-pixel-high box a tenth is 50, so ±1
    // moves 50 pixels, ±10 moves 450, and ±100 jumps to 0 or to the bar's maximum. The scroll bar
    // clamps values past its range.
    if (!action(Ids::VScrollBox)->isChecked())
        return;
    QScrollBar *bar = orientation == Qt::Vertical ? m_scrollBox->verticalScrollBar() : m_scrollBox->horizontalScrollBar();
    const int size = orientation == Qt::Vertical ? m_scrollBox->height() : m_scrollBox->width();
    const int tenth = size / 10;
    if (step == 100 || step == -100)
        bar->setValue(step > 0 ? bar->maximum() : 0);
    else if (step == 10 || step == -10)
        bar->setValue(bar->value() + (step > 0 ? 1 : -1) * (size - tenth));
    else
        bar->setValue(bar->value() + step * tenth);
}

// ---- rulers --------------------------------------------------------------------------------

void PreviewFeature::buildRulerMenu()
{
    // The loop index is passed on as the unit number, so the caption order must match
    // PreviewRuler's unit order and the key order in setRulerUnit.
    m_rulerMenu = new QMenu(m_rulerCorner);
    QMenu *scale = m_rulerMenu->addMenu(QStringLiteral("Шкала"));
    // The action group is exclusive, so exactly one unit stays checked.
    auto *group = new QActionGroup(m_rulerMenu);
    const char *const captions[] = {"Пиксели", "Миллиметры", "Сантиметры", "Дюймы"};
    for (int unit = 0; unit < 4; ++unit) {
        QAction *a = scale->addAction(QString::fromUtf8(captions[unit]), this, [this, unit] { setRulerUnit(unit); });
        a->setCheckable(true);
        group->addAction(a);
        m_unitActions[unit] = a;
    }
    m_rulerMarks = m_rulerMenu->addAction(QStringLiteral("Метки на линейки"));
    m_rulerMarks->setCheckable(true);
    connect(m_rulerMarks, &QAction::toggled, this, [this](bool on) {
        m_hRuler->setMarksEnabled(on);
        m_vRuler->setMarksEnabled(on);
        m_host.settings().setValue(Keys::OnMarkRuler, on);
    });
    connect(m_rulerCorner, &QToolButton::clicked, this, [this] { m_rulerMenu->popup(QCursor::pos()); });

    // Hair lines across the page, under the mouse's place on each ruler.
    for (QFrame *&line : m_hairLines) {
        // There are two hair lines: index 0 belongs to the horizontal ruler and index 1 to the
        // vertical one. They are children of the page area so they lie over the page, and they are
        // transparent to the mouse so they never take clicks.
        line = new QFrame(m_pageArea);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setStyleSheet(QStringLiteral("background: red;"));
        line->hide();
    }
    for (PreviewRuler *ruler : {m_hRuler, m_vRuler}) {
        // Both rulers write their position text into status panel 3, which the ruler toggle
        // clears.
        connect(ruler, &PreviewRuler::positionChanged, this, [this](const QString &text) { m_host.setStatusPanel(3, text); });
        connect(ruler, &PreviewRuler::hairLineMoved, this, [this, ruler](int position) {
            QFrame *line = m_hairLines[ruler == m_hRuler ? 0 : 1];
            // A negative position hides the line. Otherwise the line spans the whole page area at
            // that coordinate, one pixel thick.
            line->setVisible(position >= 0);
            if (ruler == m_hRuler)
                line->setGeometry(position, 0, 1, m_pageArea->height());
            else
                line->setGeometry(0, position, m_pageArea->width(), 1);
            // raise keeps the line above the placeholder and the scroll box.
            line->raise();
        });
    }
    // The rulers follow the scroll bars, so their scale tracks the visible part of a fixed-size
    // page.
    connect(m_scrollBox->horizontalScrollBar(), &QScrollBar::valueChanged, m_hRuler, &PreviewRuler::setOffset);
    connect(m_scrollBox->verticalScrollBar(), &QScrollBar::valueChanged, m_vRuler, &PreviewRuler::setOffset);
    setRulerUnit(PreviewRuler::Pixels);
}

void PreviewFeature::setRulerUnit(int unit)
{
    // unit must lie in 0..3, since it indexes m_unitActions directly. The unit is stored as four
    // boolean keys with exactly one true, and applyStoredSettings reads them back.
    m_unitActions[unit]->setChecked(true);
    m_hRuler->setUnit(PreviewRuler::Unit(unit));
    m_vRuler->setUnit(PreviewRuler::Unit(unit));
    m_rulerCorner->setText(PreviewRuler::unitSymbol(PreviewRuler::Unit(unit)));
    const char *const units[] = {"ScaleRulerPx", "ScaleRulerMm", "ScaleRulerCm", "ScaleRulerIn"};
    for (int u = 0; u < 4; ++u)
        m_host.settings().setValue(QLatin1String(units[u]), u == unit);
}

// ---- commands ------------------------------------------------------------------------------

void PreviewFeature::buildViewCommands()
{
    CommandTable &table = *m_host.commands();
    const QString view = QStringLiteral("Вид");

    // "Панель инструментов броузера" stands second among the region toggles.
    QAction *bars = table.add({QStringLiteral("VToolBarBrowser"), QStringLiteral("Панель инструментов броузера"), {},
                               true, view, {}, {}, true});
    // Removing and reinserting the action places it just before VToolBarEditor, when that command
    // exists.
    if (QAction *editorBars = action(Ids::VToolBarEditor)) {
        table.menu(view)->removeAction(bars);
        table.menu(view)->insertAction(editorBars, bars);
    }
    // toggled, unlike triggered, also fires for setChecked, so applyStoredSettings can drive the
    // dock through this handler.
    connect(bars, &QAction::toggled, this, [this](bool on) {
        m_toolBarDock->setVisible(on);
        m_host.settings().setValue(Keys::VToolBarBrowser, on);
    });
    table.menu(view)->addSeparator();

    QAction *scroll = table.add({QStringLiteral("VScrollBox"), QStringLiteral("Прокрутка"), {}, true, view, {}, {}, true});
    // Connected to triggered, so only a user's click switches the mode. applyStoredSettings sets
    // the check and calls setScrollMode itself.
    connect(scroll, &QAction::triggered, this, &PreviewFeature::setScrollMode);
    QAction *rulers = table.add({QStringLiteral("VLineTool"), QStringLiteral("Линейка броузера"), {}, true, view, {}, {}, true});
    connect(rulers, &QAction::toggled, this, [this](bool on) {
        m_rulerRow->setVisible(on);
        m_vRuler->setVisible(on);
        // Clears the ruler's position text from status panel 3 whichever way the toggle goes.
        m_host.setStatusPanel(3, QString());
        m_host.settings().setValue(Keys::VLineTool, on);
    });
    // Adds one command per level in PreviewRules::kZoomLevels. A level of 150 would give VZoom150,
    // captioned 150%, with a body zoom of 1.5.
    for (int level : PreviewRules::kZoomLevels)
        table.add({QStringLiteral("VZoom%1").arg(level), QStringLiteral("%1%").arg(level), {}, true, kZoomMenu,
                   [this, level] { m_browser->setBodyZoom(level / 100.0); }, {}});
    table.add({QStringLiteral("VRefresh"), QStringLiteral("Обновить"), QKeySequence(Qt::Key_F5), true, view,
               [this] { refreshClick(); }, QStringLiteral("view-refresh")})
        ->setToolTip(QStringLiteral("Обновить броузер"));
    table.add({QStringLiteral("VSaveRefresh"), QStringLiteral("Сохранить и Обновить"), QKeySequence(Qt::ALT | Qt::Key_F5),
               true, view, [this] { saveAndRefreshClick(); }, QStringLiteral("document-save")})
        ->setToolTip(QStringLiteral("Сохранить страницу и обновить броузер"));
    table.add({QStringLiteral("VSaveAllRefresh"), QStringLiteral("Сохранить все и Обновить"), {}, true, view,
               [this] { saveAllAndRefreshClick(); }, {}});
    table.add({QStringLiteral("VSaveShow"), QStringLiteral("Сохранить и Отобразить"), {}, true, view,
               [this] { saveAndShowClick(); }, {}});
    QAction *autoRefresh = table.add({QStringLiteral("VAutoRefresh"), QStringLiteral("Автообновление броузера"), {}, true,
                                      view, {}, QStringLiteral("media-playlist-repeat"), true});
    connect(autoRefresh, &QAction::toggled, this, [this](bool on) {
        m_host.settings().setValue(Keys::AutoRefresh, on);
        // Switching auto refresh off also disarms the timer, so no pending refresh fires
        // afterwards.
        if (!on)
            m_refreshTimer->disarm();
    });
    QAction *offline = table.add({QStringLiteral("VOffline"), QStringLiteral("Работа автономна (Offline)"), {}, true,
                                  view, {}, QStringLiteral("network-offline"), true});
    connect(offline, &QAction::triggered, this, &PreviewFeature::setOffline);
    // The offline check is read from the browser each time the view menu opens, so it follows the
    // browser's own state rather than the last click.
    connect(table.menu(view), &QMenu::aboutToShow, this, [this] {
        updateCommandStates();
        action(Ids::VOffline)->setChecked(m_browser->isOffline());
    });

    QAction *watch = table.add({QStringLiteral("OWatchLoad"), QStringLiteral("Следить за загрузкой в броузер"), {}, true,
                                QStringLiteral("Настройка"), {}, {}, true});
    // When OMenoLastFile exists, the watch toggle is moved in front of it in the options menu.
    if (QAction *before = action(Ids::OMenoLastFile)) {
        table.menu(Ids::Menu::Options)->removeAction(watch);
        table.menu(Ids::Menu::Options)->insertAction(before, watch);
    }
    connect(watch, &QAction::toggled, this,
            [this](bool on) { m_host.settings().setValue(Keys::OWatchLoad, on); });
}

void PreviewFeature::buildActionCommands()
{
    // PLoadBrowser and CMToBrowser share a handler, as do PLoadEditor and CMToEditor. The P
    // commands get an empty menu path; only the CM ones go into the actions menu, with Alt+PageUp
    // and Alt+PageDown.
    CommandTable &table = *m_host.commands();
    const QString actions = QStringLiteral("Действия");
    QMenu *menu = table.menu(actions);

    // The header row's buttons, and the menu items that follow them.
    table.add({QStringLiteral("PLoadBrowser"), QStringLiteral("Загрузить в броузер"), {}, true, {},
               [this] { loadToBrowserClick(); }, QStringLiteral("go-top")});
    table.add({QStringLiteral("PLoadEditor"), QStringLiteral("Загрузить в редактор"), {}, true, {},
               [this] { loadToEditorClick(); }, QStringLiteral("go-bottom")});
    QAction *toBrowser = table.add({QStringLiteral("CMToBrowser"), QStringLiteral("Направить в броузер"),
                                    QKeySequence(Qt::ALT | Qt::Key_PageUp), true, actions, [this] { loadToBrowserClick(); }, {}});
    QAction *toEditor = table.add({QStringLiteral("CMToEditor"), QStringLiteral("Направить в редактор"),
                                   QKeySequence(Qt::ALT | Qt::Key_PageDown), true, actions, [this] { loadToEditorClick(); }, {}});
    // Both are inserted in turn before CMPreviewOnly, so toBrowser ends up above toEditor.
    if (QAction *before = action(Ids::CMPreviewOnly)) {
        for (QAction *a : {toBrowser, toEditor}) {
            menu->removeAction(a);
            menu->insertAction(before, a);
        }
    }

    table.add({QStringLiteral("PPreviewSelection"), QStringLiteral("Отобразить в броузере выделенный текст"), {}, true,
               {}, [this] {
                   // Works only with a current editor. The selection, even an empty one, is
                   // written as the page.
                   if (SourceEditor *editor = m_workspace->currentEditor())
                       PreviewArea(editor->selText());
               },
               {}});

    table.add({QStringLiteral("CMBack"), QStringLiteral("Назад"), {}, true, kHistoryMenu, [this] { m_browser->goBack(); },
               QStringLiteral("go-previous")});
    table.add({QStringLiteral("CMForward"), QStringLiteral("Вперед"), {}, true, kHistoryMenu,
               [this] { m_browser->goForward(); }, QStringLiteral("go-next")});
    // The history commands start disabled; the browser's commandStateChanged enables them.
    action(Ids::CMBack)->setEnabled(false);
    action(Ids::CMForward)->setEnabled(false);
    // The history submenu is moved in front of CMStatusToClipboard when that command exists.
    if (QAction *before = action(Ids::CMStatusToClipboard)) {
        QAction *history = table.menu(kHistoryMenu)->menuAction();
        menu->removeAction(history);
        menu->insertAction(before, history);
    }

    // The fixed-size page's scroll moves.
    int index = 0;
    for (const ScrollMove &move : kScrollMoves) {
        const Qt::Orientation orientation = move.orientation;
        const int step = move.step;
        table.add({QStringLiteral("CMScroll%1").arg(index++), QString::fromUtf8(move.caption), {}, true, kScrollMenu,
                   [this, orientation, step] { scrollBy(orientation, step); }, {}});
    }
    {
        // After "Стать на файле", before "Двигать курсор по тегам".
        QAction *scrollMenu = table.menu(kScrollMenu)->menuAction();
        // The list snapshot is taken before the removal. The anchor is the action that follows the
        // goto-file submenu; when that submenu is absent or last, the scroll submenu goes to the
        // end.
        const QList<QAction *> items = menu->actions();
        const int at = items.indexOf(table.menu(Ids::Menu::ActionsGotoFile)->menuAction());
        menu->removeAction(scrollMenu);
        if (at >= 0 && at + 1 < items.size())
            menu->insertAction(items.at(at + 1), scrollMenu);
        else
            menu->addAction(scrollMenu);
    }
    // States are refreshed each time the actions menu opens.
    connect(menu, &QMenu::aboutToShow, this, &PreviewFeature::updateCommandStates);
}

void PreviewFeature::buildBrowserCommands()
{
    CommandTable &table = *m_host.commands();
    // Number 0 is the default browser. Numbers 1..kCount get Ctrl+Shift+digit for text and
    // Ctrl+Alt+digit for web, built on Qt's Key_0..Key_9 being consecutive codes.
    table.add({QStringLiteral("BTextDefault"), QStringLiteral("(Текст) Броузер: По умолчанию"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0), true, kFileMenu, [this] { openInTextBrowser(0); }, {}});
    // Captions end in ": " so fillBrowserMenu can append the configured browser's name.
    for (int n = 1; n <= BrowserList::kCount; ++n)
        table.add({QStringLiteral("BText%1").arg(n), QStringLiteral("(Текст) Броузер%1: ").arg(n),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_0 + n)), true, kFileMenu,
                   [this, n] { openInTextBrowser(n); }, {}});
    table.add({QStringLiteral("BWebDefault"), QStringLiteral("(Web) Броузер: По умолчанию"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0), true, kFileMenu, [this] { openInWebBrowser(0); }, {}});
    for (int n = 1; n <= BrowserList::kCount; ++n)
        table.add({QStringLiteral("BWeb%1").arg(n), QStringLiteral("(Web) Броузер%1: ").arg(n),
                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(Qt::Key_0 + n)), true, kFileMenu,
                   [this, n] { openInWebBrowser(n); }, {}});
    table.add({QStringLiteral("BEditList"), QStringLiteral("Броузер: Редактировать список"), {}, true, kFileMenu,
               [this] { editBrowserList(); }, {}});

    // The submenu sits after "Перегрузить".
    QMenu *file = table.menu(Ids::Menu::File);
    QMenu *submenu = table.menu(kFileMenu);
    // The submenu is moved to follow FReload only when that command exists; otherwise it keeps the
    // place the table gave it.
    if (QAction *reload = action(Ids::FReload)) {
        const QList<QAction *> items = file->actions();
        const int at = items.indexOf(reload);
        file->removeAction(submenu->menuAction());
        if (at >= 0 && at + 1 < items.size())
            file->insertAction(items.at(at + 1), submenu->menuAction());
        else
            file->addAction(submenu->menuAction());
    }
    // Each time the submenu opens, its items are renamed, shown or hidden from the browser list in
    // the settings.
    connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { fillBrowserMenu(submenu, false); });
    connect(file, &QMenu::aboutToShow, this, [this, submenu] {
        // The submenu is usable when there is a current document, for the text commands, or a
        // page, for the web commands.
        submenu->setEnabled(m_workspace->CurrentEntry() || m_browser->hasDocument());
    });

    // "Просмотреть страницу во внешнем броузере": a drop-down of the configured browsers.
    QAction *external = table.add({QStringLiteral("BExternal"), QStringLiteral("Просмотреть страницу во внешнем броузере"),
                                   {}, false, {}, {}, QStringLiteral("web-browser")});
    m_externalMenu = new QMenu(m_host.window());
    connect(m_externalMenu, &QMenu::aboutToShow, this, [this] { fillBrowserMenu(m_externalMenu, true); });
    external->setMenu(m_externalMenu);
    // With InstantPopup, a click on the tool button opens the list at once.
    if (QToolButton *button = m_host.addToolButton(Ids::BExternal))
        button->setPopupMode(QToolButton::InstantPopup);
}

void PreviewFeature::buildDownloadSwitches()
{
    CommandTable &table = *m_host.commands();
    // The navigation bar reuses the existing history and refresh actions, so their enabled states
    // match the menus.
    QToolBar *nav = browserBar(m_toolBarDock, QStringLiteral("BrowserNavigationBar"));
    for (const char *name : {"CMBack", "CMForward", "VRefresh", "VSaveRefresh", "VAutoRefresh"})
        nav->addAction(action(QLatin1String(name)));
    QToolBar *switches = browserBar(m_toolBarDock, QStringLiteral("BrowserSwitchesBar"));
    for (const DownloadSwitch &s : kSwitches) {
        QAction *a = table.add({QString::fromLatin1(s.name), QString::fromUtf8(s.caption), {}, true, {}, {},
                                QString::fromLatin1(s.icon), true});
        // Switches start checked; applyStoredSettings later sets them from the settings.
        a->setChecked(true);
        const int option = s.option;
        const QString setting = QString::fromLatin1(s.setting);
        // A click stores the switch, updates the browser's download options and reloads, so the
        // page shows the change at once.
        connect(a, &QAction::triggered, this, [this, option, setting](bool on) {
            m_host.settings().setValue(setting, on);
            applyDownloadSwitch(option, on);
            m_browser->refresh();
        });
        switches->addAction(a);
    }
    // This is the QHBoxLayout made in buildRegion. Indexes 0 and 1 keep both bars in front of its
    // stretch.
    auto *dock = static_cast<QHBoxLayout *>(m_toolBarDock->layout());
    dock->insertWidget(0, nav);
    dock->insertWidget(1, switches);
}

void PreviewFeature::applyDownloadSwitch(int option, bool on)
{
    // Reads the current flags and changes only the one given. For example, unchecking "Разрешить
    // выполнение скриптов" passes on as false, so NoScripts is set.
    WebView::DownloadOptions options = m_browser->downloadOptions();
    // The scripts switch is the reverse of the option that stops them.
    const bool set = option == WebView::NoScripts ? !on : on;
    options.setFlag(WebView::DownloadOption(option), set);
    m_browser->setDownloadOptions(options);
}

void PreviewFeature::setOffline(bool on)
{
    // One click writes two keys: OnOfflineBrowser, which applyStoredSettings maps to the check and
    // the ForceOffline option, and WorkOffline, which it hands to the browser's offline state.
    m_host.settings().setValue(Keys::OnOfflineBrowser, on);
    m_host.settings().setValue(Keys::WorkOffline, on);
    m_browser->setOffline(on);
    applyDownloadSwitch(WebView::ForceOffline, on);
    m_browser->refresh();
}

void PreviewFeature::applyStoredSettings()
{
    // Each command's check is set and its effect applied here, so the checks and the browser agree
    // after loading.
    const SettingsStore &s = m_host.settings();
    for (const DownloadSwitch &sw : kSwitches) {
        const bool on = s.boolValue(QString::fromLatin1(sw.setting));
        action(QString::fromLatin1(sw.name))->setChecked(on);
        applyDownloadSwitch(sw.option, on);
    }
    // ForceOffline and the browser's own offline flag come from separate keys and can differ after
    // loading.
    const bool forceOffline = s.value(Keys::OnOfflineBrowser);
    action(Ids::VOffline)->setChecked(forceOffline);
    applyDownloadSwitch(WebView::ForceOffline, forceOffline);
    m_browser->setOffline(s.value(Keys::WorkOffline));

    action(Ids::VAutoRefresh)->setChecked(s.value(Keys::AutoRefresh));
    action(Ids::OWatchLoad)->setChecked(s.value(Keys::OWatchLoad));
    QAction *bars = action(Ids::VToolBarBrowser);
    const bool barsOn = s.value(Keys::VToolBarBrowser);
    // Setting the opposite value first makes the second setChecked a real change. toggled
    // therefore fires, and the dock visibility and its stored key follow the setting even when the
    // check already matched.
    bars->setChecked(!barsOn);
    bars->setChecked(barsOn);
    QAction *rulers = action(Ids::VLineTool);
    const bool rulersOn = s.value(Keys::VLineTool);
    // The same double set as for the tool bars shows or hides the rulers.
    rulers->setChecked(!rulersOn);
    rulers->setChecked(rulersOn);
    // The last unit stored as chosen wins.
    const char *const units[] = {"ScaleRulerPx", "ScaleRulerMm", "ScaleRulerCm", "ScaleRulerIn"};
    // If both ScaleRulerMm and ScaleRulerIn are true, the loop ends at 3 and inches win. With none
    // true, the current unit stays.
    int storedUnit = -1;
    for (int unit = 0; unit < 4; ++unit)
        if (s.boolValue(QLatin1String(units[unit])))
            storedUnit = unit;
    if (storedUnit >= 0)
        setRulerUnit(storedUnit);
    // setChecked emits toggled only on a change, so the rulers are also set directly from the
    // check to cover an unchanged value.
    m_rulerMarks->setChecked(s.value(Keys::OnMarkRuler));
    m_hRuler->setMarksEnabled(m_rulerMarks->isChecked());
    m_vRuler->setMarksEnabled(m_rulerMarks->isChecked());
    const bool scroll = s.value(Keys::VScrollBox);
    action(Ids::VScrollBox)->setChecked(scroll);
    // Scroll mode is entered only once a page is showing. While the placeholder is up, the check
    // is restored but the box stays in fill mode.
    if (scroll && m_placeholder->isHidden())
        setScrollMode(true);
    updateCommandStates();
}

void PreviewFeature::updateCommandStates()
{
    // doc means a current workspace entry and page means the browser holds a document. Each
    // command depends on one or both of these; the load-to-editor pair depends on
    // m_editorLoadEnabled, which ShowInPreview sets.
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    const bool page = m_browser->hasDocument();
    action(Ids::VRefresh)->setEnabled(page);
    action(Ids::VLineTool)->setEnabled(page);
    m_host.commands()->menu(kZoomMenu)->setEnabled(page);
    for (const char *name : {"VSaveRefresh", "VSaveAllRefresh"})
        action(QLatin1String(name))->setEnabled(doc && page);
    for (const char *name : {"VSaveShow", "VAutoRefresh", "PLoadBrowser", "CMToBrowser"})
        action(QLatin1String(name))->setEnabled(doc);
    for (const char *name : {"PLoadEditor", "CMToEditor"})
        action(QLatin1String(name))->setEnabled(m_editorLoadEnabled);
    action(Ids::PPreviewSelection)->setEnabled(doc);
    // History is usable only with a page and at least one step back or forward.
    m_host.commands()->menu(kHistoryMenu)->setEnabled(page && (m_browser->canGoBack() || m_browser->canGoForward()));
    // The scroll submenu follows the VScrollBox check.
    m_host.commands()->menu(kScrollMenu)->setEnabled(action(Ids::VScrollBox)->isChecked());
    // The browser items keep their shortcuts working between openings of the menu.
    fillBrowserMenu(m_host.commands()->menu(kFileMenu), false);
}

// ---- showing pages -------------------------------------------------------------------------

void PreviewFeature::ShowInPreview(const QString &name, const QString &type, bool resetScroll)
{
    // The placeholder goes first. watchedTarget picks what the browser shows for this name and
    // type, given the watch option and Help/nohtml.html from the program folder, and may name a
    // highlighter slot. Only absolute targets are size-checked: a file exactly at the limit is
    // still shown, one byte more gets the note.
    if (!m_placeholder->isHidden())
        revealBrowser();
    const PreviewRules::Shown shown =
        PreviewRules::watchedTarget(name, type, action(Ids::OWatchLoad)->isChecked(),
                                    ProgramFolder::file(QStringLiteral("Help/nohtml.html")));
    // A page of this size would keep the engine busy for minutes and show a blank page meanwhile;
    // the editor still holds it, so the preview says why it stays out.
    if (QDir::isAbsolutePath(shown.target) && QFileInfo(shown.target).size() > kLargestPreviewedFile) {
        // The note takes the page's place. As with a normal load, the slot is applied and
        // load-to-editor enabled.
        m_browser->writeHtml(tooLargeNote(QFileInfo(shown.target).size()));
        if (shown.slot != 0)
            if (SourceEditor *editor = m_workspace->currentEditor())
                editor->setActiveHighlighter(shown.slot);
        m_editorLoadEnabled = true;
        updateCommandStates();
        return;
    }
    // The browser address is compared without its fragment against the target as a file URL, so
    // page.html#part counts as page.html.
    const bool samePage = m_browser->hasDocument() && QDir::isAbsolutePath(shown.target) &&
                          QUrl(m_browser->address()).adjusted(QUrl::RemoveFragment) == QUrl::fromLocalFile(shown.target);
    // The same page without a reset keeps its scroll position. The same page with a reset goes to
    // the top before navigating. Any other target is navigated to directly.
    if (samePage && !resetScroll) {
        reloadKeepingScroll();
    } else if (samePage) {
        // The engine brings a page navigated to again back at its scroll position: it goes to
        // the top first, once the page answers at all.
        m_browser->whenResponsive([this, target = shown.target] {
            m_browser->runScript(QStringLiteral("window.scrollTo(0, 0);"),
                                 [this, target](const QVariant &) { m_browser->navigate(target); });
        });
    } else {
        m_browser->navigate(shown.target);
    }
    // A nonzero slot switches the current editor's highlighter; 0 leaves it as it is.
    if (shown.slot != 0)
        if (SourceEditor *editor = m_workspace->currentEditor())
            editor->setActiveHighlighter(shown.slot);
    // Any preview through here enables the load-to-editor pair.
    m_editorLoadEnabled = true;
    updateCommandStates();
}

void PreviewFeature::PreviewArea(const QString &text)
{
    // Writes the text as the page's HTML without touching m_editorLoadEnabled or the command
    // states.
    if (!m_placeholder->isHidden())
        revealBrowser();
    m_browser->writeHtml(text);
}

void PreviewFeature::reloadKeepingScroll()
{
    // Reads the position by script and stores it with the current address, then refreshes.
    // documentComplete scrolls back only when the finished address matches. At 0,0 nothing is
    // restored, since isNull holds, and a malformed result also reads as 0,0.
    if (!m_browser->hasDocument())
        return;
    // The reload would otherwise throw the author back to the top of a long page. A page caught in
    // a script would never tell its position: it is stopped first and reloaded from the top.
    m_browser->whenResponsive([this] {
        m_browser->runScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this](const QVariant &result) {
            const QVariantList position = result.toList();
            m_pendingPageScroll = QPoint(position.value(0).toInt(), position.value(1).toInt());
            m_restorePageScroll = !m_pendingPageScroll.isNull();
            m_reloadedAddress = m_browser->address();
            m_browser->refresh();
        });
    });
}

void PreviewFeature::refreshClick()
{
    // F5 and the auto-refresh path both end here, so each reload keeps the scroll position.
    reloadKeepingScroll();
}

void PreviewFeature::saveAndRefreshClick()
{
    // Saving needs a current entry. The refresh runs either way and returns at once when there is
    // no page.
    if (m_workspace->CurrentEntry())
        m_workspace->SaveTemporary();
    refreshClick();
}

void PreviewFeature::saveAllAndRefreshClick()
{
    if (m_workspace->CurrentEntry())
        m_workspace->SaveAllModified();
    refreshClick();
}

void PreviewFeature::saveAndShowClick()
{
    // Saves, then shows the current entry itself, unlike VSaveRefresh, which reloads whatever page
    // is shown.
    if (m_workspace->CurrentEntry())
        m_workspace->SaveTemporary();
    loadToBrowserClick();
}

void PreviewFeature::loadToBrowserClick()
{
    // Shows the current entry's file, leaving the reset-scroll flag at its default.
    if (TEditorEntry *entry = m_workspace->CurrentEntry())
        ShowInPreview(entry->FileName, PreviewRules::typeOf(entry->FileName));
}

void PreviewFeature::loadToEditorClick()
{
    // The address and its path form go to PreviewRules, whose verdict picks one of three outcomes:
    // a warning, opening the path in the editor, or an error message.
    const QString address = m_browser->address();
    const PreviewRules::EditorLoad load = PreviewRules::loadToEditor(address, Caption::LocationToPath(address));
    switch (load.kind) {
    case PreviewRules::EditorLoad::Warning:
        m_host.prompter().message(Prompter::Icon::Warning, AppStrings::warningCaption(), load.message, Prompter::Ok);
        break;
    case PreviewRules::EditorLoad::Open:
        m_workspace->OpenDocument(load.path);
        break;
    case PreviewRules::EditorLoad::Error:
        m_host.prompter().error(AppStrings::errorCaption(), load.message);
        break;
    }
}

// ---- external browsers ---------------------------------------------------------------------

void PreviewFeature::fillBrowserMenu(QMenu *menu, bool dropDown)
{
    // The list is read afresh on each call, so changes in the preferences show at the next
    // opening. The drop-down is rebuilt from scratch with configured browsers only, disabled
    // without a page, plus the edit item. The file submenu keeps its fixed commands and only
    // renames, hides and enables them.
    const BrowserList list = BrowserList::read(m_host.settings());
    const bool doc = m_workspace->CurrentEntry() != nullptr;
    const bool page = m_browser->hasDocument();
    if (dropDown) {
        menu->clear();
        for (int n = 1; n <= BrowserList::kCount; ++n) {
            if (!list.configured(n))
                continue;
            menu->addAction(list.entry(n).name, this, [this, n] { openInWebBrowser(n); })->setEnabled(page);
        }
        menu->addAction(QStringLiteral("Редактировать список..."), this, [this] { editBrowserList(); });
        return;
    }
    action(Ids::BTextDefault)->setEnabled(doc);
    action(Ids::BWebDefault)->setEnabled(page);
    for (int n = 1; n <= BrowserList::kCount; ++n) {
        const BrowserList::Entry entry = list.entry(n);
        QAction *text = action(QStringLiteral("BText%1").arg(n));
        QAction *web = action(QStringLiteral("BWeb%1").arg(n));
        text->setText(QStringLiteral("(Текст) Броузер%1: ").arg(n) + entry.name);
        web->setText(QStringLiteral("(Web) Броузер%1: ").arg(n) + entry.name);
        // Unconfigured numbers stay in the table but are hidden.
        text->setVisible(list.configured(n));
        web->setVisible(list.configured(n));
        text->setEnabled(doc);
        web->setEnabled(page);
    }
}

void PreviewFeature::openInTextBrowser(int number)
{
    TEditorEntry *entry = m_workspace->CurrentEntry();
    // Number 0 hands the file itself to ShellOpenFile. Other numbers start that configured browser
    // with the file name as its argument, and an entry with an empty name does nothing.
    if (!entry)
        return;
    if (number == 0) {
        ShellOpen::ShellOpenFile(QString(), entry->FileName, {}, m_host.prompter());
        return;
    }
    const BrowserList::Entry browser = BrowserList::read(m_host.settings()).entry(number);
    if (!browser.name.isEmpty())
        ShellOpen::ShellOpenFile(QString(), browser.path, {entry->FileName}, m_host.prompter());
}

void PreviewFeature::openInWebBrowser(int number)
{
    // Needs both a current entry and a page. The browser's address is what is opened, in the same
    // two ways as the text commands.
    if (!m_workspace->CurrentEntry() || !m_browser->hasDocument())
        return;
    const QString address = m_browser->address();
    if (number == 0) {
        ShellOpen::ShellOpenFile(QString(), address, {}, m_host.prompter());
        return;
    }
    const BrowserList::Entry browser = BrowserList::read(m_host.settings()).entry(number);
    if (!browser.name.isEmpty())
        ShellOpen::ShellOpenFile(QString(), browser.path, {address}, m_host.prompter());
}

void PreviewFeature::editBrowserList()
{
    // Opens the preferences on the browser page. Afterwards the box size and command states are
    // applied again, since the dialog may change the size and the list.
    m_host.OOptionsClick(QStringLiteral("Броузера"));
    applyScrollBoxSize();
    updateCommandStates();
}

// ---- automatic refresh ---------------------------------------------------------------------

void PreviewFeature::onTextChanged(bool textChanged)
{
    // Only real text changes go on. With each one, RefreshTimer gets the auto-refresh check, the
    // browser's ready state and the ARDelay setting.
    if (!textChanged)
        return;
    m_refreshTimer->textChanged(action(Ids::VAutoRefresh)->isChecked(), m_browser->readyState(),
                                m_host.settings().value(Keys::ARDelay));
}
