// The main window's regions, their toggles, the layout modes and the splitter between preview and
// editor area.
#include "CommandIds.h"
#include "MainWindow.h"

#include "CommandTable.h"
#include "FileTabs.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Minimum widths of the five status panels, indexed like m_panels; the last one also stretches.
constexpr int kPanelWidths[5] = {70, 55, 55, 80, 50};
// Initial width of the side panel in the side splitter.
constexpr int kSidePanelWidth = 310;
// Initial height of the processing panel in the editor splitter.
constexpr int kProcessingHeight = 190;

// Compact tool bar with 16-pixel icons and no text, laid out in the given orientation.
QToolBar *smallBar(QWidget *parent, Qt::Orientation orientation = Qt::Horizontal)
{
    auto *bar = new QToolBar(parent);
    bar->setOrientation(orientation);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// Zero-margin, zero-spacing vertical layout installed on w.
QVBoxLayout *column(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}
} // namespace

// Builds the widget tree from m_browser and the workspace's tab strip and editor area. The preview
// sits above the editor area in m_splitter. The bars stay empty until fillToolBars and the
// features add actions.
void MainWindow::buildLayout()
{
    // Preview region: the browser (its tool bars and rulers join it with the preview's commands).
    m_previewRegion = new QWidget(this);
    column(m_previewRegion)->addWidget(m_browser);

    // Editor area: header row, tool bar dock, then operations column, side panel, editors and the
    // processing panel.
    m_editorArea = new QWidget(this);
    QVBoxLayout *area = column(m_editorArea);

    auto *header = new QWidget(m_editorArea);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    // Stretch factor 1 lets the file tabs take the row's spare width, pushing the header bar to
    // the right.
    headerLayout->addWidget(m_workspace->fileTabs(), 1);
    m_headerBar = smallBar(header);
    m_headerBar->setObjectName(QStringLiteral("HeaderBar"));
    headerLayout->addWidget(m_headerBar);
    area->addWidget(header);

    m_editorToolbars = new QWidget(m_editorArea);
    m_editorToolbars->setObjectName(QStringLiteral("EditorToolBars"));
    auto *dock = new QHBoxLayout(m_editorToolbars);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->setSpacing(4);
    m_fileBar = smallBar(m_editorToolbars);
    m_fileBar->setObjectName(QStringLiteral("FileEditBar"));
    m_searchBar = smallBar(m_editorToolbars);
    m_searchBar->setObjectName(QStringLiteral("SearchPanelsBar"));
    dock->addWidget(m_fileBar);
    dock->addWidget(m_searchBar);
    // The trailing stretch keeps the bars left-aligned; addEditorToolBarWidget inserts before it.
    dock->addStretch(1);
    area->addWidget(m_editorToolbars);

    m_editorBody = new QWidget(m_editorArea);
    auto *body = new QHBoxLayout(m_editorBody);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_opsColumn = smallBar(m_editorBody, Qt::Vertical);
    m_opsColumn->setObjectName(QStringLiteral("OperationsColumn"));
    body->addWidget(m_opsColumn);

    // The side panel goes left and the editor splitter right.
    m_sideSplitter = new QSplitter(Qt::Horizontal, m_editorBody);
    m_sidePanel = new QWidget(m_sideSplitter);
    m_sidePanel->setObjectName(QStringLiteral("SidePanel"));
    QVBoxLayout *side = column(m_sidePanel);
    m_sideButtons = smallBar(m_sidePanel);
    side->addWidget(m_sideButtons);
    m_sidePages = new QTabWidget(m_sidePanel);
    m_sidePages->setObjectName(QStringLiteral("SidePages"));
    side->addWidget(m_sidePages, 1);

    // Editors sit above the processing panel.
    m_editorSplitter = new QSplitter(Qt::Vertical, m_sideSplitter);
    m_editorSplitter->addWidget(m_workspace->editorArea());
    m_processing = new QTabWidget(m_editorSplitter);
    m_processing->setObjectName(QStringLiteral("ProcessingPanel"));
    m_editorSplitter->addWidget(m_processing);
    // Growth goes to the editors; the processing panel keeps its height.
    m_editorSplitter->setStretchFactor(0, 1);
    m_editorSplitter->setStretchFactor(1, 0);
    m_editorSplitter->setSizes({400, kProcessingHeight});
    m_sideSplitter->addWidget(m_editorSplitter);
    // Growth goes to the editors, so the side panel keeps its width.
    m_sideSplitter->setStretchFactor(0, 0);
    m_sideSplitter->setStretchFactor(1, 1);
    m_sideSplitter->setSizes({kSidePanelWidth, 800});
    body->addWidget(m_sideSplitter, 1);
    area->addWidget(m_editorBody, 1);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->addWidget(m_previewRegion);
    m_splitter->addWidget(m_editorArea);
    // Window height changes go to the preview; the children cannot be collapsed to zero.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setChildrenCollapsible(false);
    setCentralWidget(m_splitter);
    // Each drag records the editor-area height and updates the handle's tooltip.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { updateSplitter(); });
    // Applies the remembered height before the window has been shown.
    setEditorAreaHeight(m_editorHeight);

    // Five status labels; only the last, index 4, stretches to fill the bar.
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setMinimumWidth(kPanelWidths[i]);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(m_panels[i], i == 4 ? 1 : 0);
    }
    m_panels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_formatPanel = new QLabel(this);
    m_formatPanel->setObjectName(QStringLiteral("FormatPanel"));
    m_formatPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_formatPanel->setToolTip(QStringLiteral("Кодировка и переводы строк, с которыми записывается документ"));
    // The permanent widget sits at the right end of the status bar.
    statusBar()->addPermanentWidget(m_formatPanel);
    // The size the window takes when it is not maximised: never more than the screen holds.
    resize(screen() ? QSize(1100, 850).boundedTo(screen()->availableGeometry().size()) : QSize(1100, 850));
}

// Places registered commands on the bars by name. Names not registered are skipped, so it can run
// after the features have added theirs.
void MainWindow::fillToolBars()
{
    auto add = [this](QToolBar *bar, const char *name) {
        if (QAction *a = m_commands->action(QString::fromLatin1(name)))
            bar->addAction(a);
    };
    for (const char *name : {"FocusSwitch", "PLoadBrowser", "PLoadEditor", "CMPreviewOnly", "CMEditorOnly", "FClose"})
        add(m_headerBar, name);
    for (const char *name : {"FNewMenu", "FOpen", "FSave", "ECut", "ECopy", "EUndo", "ERedo", "EPaste", "OEditorOptions"})
        add(m_fileBar, name);
    for (const char *name : {"VSniperPanel", "VGroupTag", "VQuickView", "SGoto", "HHelpIndex"})
        add(m_searchBar, name);
    for (const char *name : {"CMWordWrap", "CMShowAllChars", "EIndent", "EUndent"})
        add(m_opsColumn, name);
    // The features' buttons are in the row already; "Спрятать панель" leads it.
    m_sideButtons->insertAction(m_sideButtons->actions().value(0), m_commands->action(Ids::SideHide));
    // The drop-downs of "Новый..." and "Открыть...".
    if (auto *button = qobject_cast<QToolButton *>(m_fileBar->widgetForAction(m_commands->action(Ids::FNewMenu))))
        button->setPopupMode(QToolButton::InstantPopup);
    if (auto *button = qobject_cast<QToolButton *>(m_fileBar->widgetForAction(m_commands->action(Ids::FOpen)))) {
        // The main part of the button runs FOpen; its arrow opens the recent-files drop-down.
        button->setMenu(m_recentDropDown);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// Returns null for an unknown command. Otherwise the action goes to the operations column or the
// search bar.
QToolButton *MainWindow::addToolButton(const QString &command, bool operationsColumn)
{
    QAction *a = m_commands->action(command);
    if (!a)
        return nullptr;
    QToolBar *bar = operationsColumn ? m_opsColumn : m_searchBar;
    bar->addAction(a);
    return qobject_cast<QToolButton *>(bar->widgetForAction(a));
}

// Searches the five bars in order and returns the first button found for the command.
QToolButton *MainWindow::toolButton(const QString &command) const
{
    QAction *a = m_commands->action(command);
    for (QToolBar *bar : {m_headerBar, m_fileBar, m_searchBar, m_opsColumn, m_sideButtons})
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a)))
            return button;
    return nullptr;
}

void MainWindow::addHeaderAction(QAction *action, QAction *before)
{
    // Inserts before before when it is on the header bar; otherwise the action is appended.
    m_headerBar->insertAction(m_headerBar->actions().contains(before) ? before : nullptr, action);
}

void MainWindow::addEditorToolBarWidget(QWidget *widget)
{
    // Relies on the QHBoxLayout installed in buildLayout.
    auto *dock = static_cast<QHBoxLayout *>(m_editorToolbars->layout());
    // Before the stretch that keeps the row left-aligned.
    dock->insertWidget(dock->count() - 1, widget, 0, Qt::AlignTop);
}

void MainWindow::addSidePanelButton(QAction *action)
{
    m_sideButtons->addAction(action);
}

void MainWindow::showSidePage(QWidget *page)
{
    // Checking VSniperPanel runs setRegionVisible, which shows the side panel and stores the
    // setting.
    m_commands->action(Ids::VSniperPanel)->setChecked(true);
    m_sidePages->setCurrentWidget(page);
}

void MainWindow::showProcessingPage(QWidget *page)
{
    // Checking VQuickView shows the processing panel and stores the setting.
    m_commands->action(Ids::VQuickView)->setChecked(true);
    m_processing->setCurrentWidget(page);
}

// Toggles the processing panel between 190 and 320 pixels, moving the difference to the widget
// above. Sizes [400, 190] become [270, 320]; [400, 250] become [330, 320].
void MainWindow::raiseLowerProcessingPanel()
{
    constexpr int low = 190;
    constexpr int high = 320;
    const int index = m_editorSplitter->indexOf(m_processing);
    QList<int> sizes = m_editorSplitter->sizes();
    // Ignored unless the panel has a widget above it in the splitter.
    if (index < 1 || index >= sizes.size())
        return;
    const int height = sizes[index] == high ? low : high;
    sizes[index - 1] += sizes[index] - height;
    sizes[index] = height;
    m_editorSplitter->setSizes(sizes);
}

// Indices outside 0 to 4 are ignored.
void MainWindow::setStatusPanel(int index, const QString &text)
{
    if (index >= 0 && index < 5)
        m_panels[index]->setText(text);
}

// ---- view toggles ---------------------------------------------------------------------------

void MainWindow::setRegionVisible(const QString &command, bool visible)
{
    // Unknown command names change no widget but are still stored.
    if (command == QLatin1String("VStatusBar"))
        statusBar()->setVisible(visible);
    else if (command == QLatin1String("VToolBarEditor"))
        m_editorToolbars->setVisible(visible);
    else if (command == QLatin1String("VSniperPanel"))
        m_sidePanel->setVisible(visible);
    else if (command == QLatin1String("VGroupTag"))
        m_opsColumn->setVisible(visible);
    else if (command == QLatin1String("VQuickView"))
        m_processing->setVisible(visible);
    m_settings.setValue(command, visible);
    // Showing or hiding the status bar changes the splitter's height, so the editor height is
    // re-read.
    if (command == QLatin1String("VStatusBar") && m_editorState == Normal)
        updateSplitter();
}

// Reports the stored setting, not the widget's visibility.
bool MainWindow::regionVisible(const QString &command) const
{
    return m_settings.boolValue(command);
}

// ---- layout modes ---------------------------------------------------------------------------

int MainWindow::editorAreaHeight() const
{
    const QList<int> sizes = m_splitter->sizes();
    // Uses the live size only in Normal when it is positive, otherwise the remembered height.
    return m_editorState == Normal && sizes.value(1) > 0 ? sizes.value(1) : m_editorHeight;
}

void MainWindow::setEditorAreaHeight(int height)
{
    // Clamped to at least 30 pixels.
    m_editorHeight = std::max(30, height);
    // Gives the preview at least 100: with a zero-height splitter and height 200, total is 300 and
    // sizes are {100, 200}.
    const int total = std::max(m_splitter->height(), m_editorHeight + 100);
    m_splitter->setSizes({total - m_editorHeight, m_editorHeight});
    updateSplitterHint();
}

void MainWindow::updateSplitter()
{
    // Before the window is laid out the splitter's sizes say nothing about the editor area.
    if (m_editorState != Normal || !m_splitter->isVisible())
        return;
    // A zero size leaves the previous height in place.
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.value(1) > 0)
        m_editorHeight = sizes.value(1);
    // Stores the editor-area height in pixels under the SplitterPercent key.
    m_settings.setValue(Keys::SplitterPercent, m_editorHeight);
    updateSplitterHint();
}

void MainWindow::updateSplitterHint()
{
    const QList<int> sizes = m_splitter->sizes();
    // Preview 450 and editor 150 give 75%; 1 and 7 give 12.5, which rounds to 12%.
    const int preview = sizes.value(0), editor = sizes.value(1);
    // The preview's share in whole percent, halves rounded to even.
    const QString hint = preview + editor > 0
                             ? QString::number(std::nearbyint(preview * 100.0 / (preview + editor))) + u'%'
                             : QStringLiteral("50%");
    m_splitter->handle(1)->setToolTip(hint);
}

QString MainWindow::splitterHint() const
{
    return m_splitter->handle(1)->toolTip();
}

void MainWindow::splitterUpClick()
{
    if (m_editorState != Normal)
        return;
    const QList<int> sizes = m_splitter->sizes();
    // Moves 10 pixels only while the preview is taller than 100.
    if (sizes.value(0) > 100) {
        m_splitter->setSizes({sizes.value(0) - 10, sizes.value(1) + 10});
        updateSplitter();
    }
}

void MainWindow::splitterDownClick()
{
    if (m_editorState != Normal)
        return;
    const QList<int> sizes = m_splitter->sizes();
    // The editor must stay above 30 after the move; at 40 the step is refused.
    if (sizes.value(1) - 10 > 30) {
        m_splitter->setSizes({sizes.value(0) + 10, sizes.value(1) - 10});
        updateSplitter();
    }
}

void MainWindow::editorOnlyClick()
{
    // A second press returns to Normal.
    if (m_editorState == EditorOnly) {
        setLayoutMode(Normal);
        return;
    }
    // Focus is recorded only when leaving Normal, so switching between the two single modes keeps
    // the original.
    if (m_editorState == Normal)
        m_editorHadFocus = m_workspace->currentEditor() && m_workspace->currentEditor()->editorHasFocus();
    setLayoutMode(EditorOnly);
    FocusEditor();
}

void MainWindow::previewOnlyClick()
{
    if (m_editorState == PreviewOnly) {
        setLayoutMode(Normal);
        return;
    }
    if (m_editorState == Normal)
        m_editorHadFocus = m_workspace->currentEditor() && m_workspace->currentEditor()->editorHasFocus();
    setLayoutMode(PreviewOnly);
    FocusPreview();
}

void MainWindow::setLayoutMode(EditorState mode)
{
    // The Normal height is saved before leaving it, so returning restores it.
    if (m_editorState == Normal && mode != Normal)
        m_editorHeight = editorAreaHeight();
    m_editorState = mode;
    m_previewRegion->setVisible(mode != EditorOnly);
    m_editorBody->setVisible(mode != PreviewOnly);
    // The editor tool bars also respect their view toggle.
    m_editorToolbars->setVisible(mode != PreviewOnly && regionVisible(Ids::VToolBarEditor));
    // The handle cannot be dragged outside Normal.
    m_splitter->handle(1)->setEnabled(mode == Normal);

    QAction *collapse = m_commands->action(Ids::CMPreviewOnly);
    QAction *expand = m_commands->action(Ids::CMEditorOnly);
    const QIcon collapsed = QIcon::fromTheme(QStringLiteral("go-up")), expanded = QIcon::fromTheme(QStringLiteral("go-down"));
    if (mode == PreviewOnly) {
        // The editor area shrinks to its tab strip at the bottom.
        const int header = m_workspace->fileTabs()->sizeHint().height();
        // The editor area keeps only the tab strip's height; the preview gets at least 1.
        m_splitter->setSizes({std::max(1, m_splitter->height() - header), header});
        collapse->setToolTip(QStringLiteral("Развернуть"));
        collapse->setIcon(expanded);
    } else if (mode == EditorOnly) {
        expand->setToolTip(QStringLiteral("Развернуть"));
        expand->setIcon(expanded);
        collapse->setIcon(collapsed);
    } else {
        // Reapplies the saved height before focus is restored.
        setEditorAreaHeight(m_editorHeight);
        collapse->setToolTip(QStringLiteral("Свернуть"));
        collapse->setIcon(collapsed);
        expand->setToolTip(QStringLiteral("Развернуть"));
        expand->setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen")));
        if (m_editorHadFocus)
            FocusEditor();
        else
            FocusPreview();
    }
}

void MainWindow::fullScreenClick(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowSystemMenuHint, !on);
    flags.setFlag(Qt::WindowMinimizeButtonHint, !on);
    flags.setFlag(Qt::WindowMaximizeButtonHint, !on);
    // Changing window flags hides the window in Qt, so one of the show calls below re-shows it.
    setWindowFlags(flags);
    if (on)
        showMaximized();
    else
        showNormal();
}

void MainWindow::focusSwitchClick()
{
    SourceEditor *editor = m_workspace->currentEditor();
    // Does nothing without a current editor.
    if (!editor)
        return;
    if (editor->editorHasFocus())
        FocusPreview();
    else
        FocusEditor();
}

void MainWindow::statusToClipboardClick()
{
    // Copies the text of the last status panel.
    QApplication::clipboard()->setText(m_panels[4]->text());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The m_splitter check covers resizes before buildLayout has run.
    QMainWindow::resizeEvent(event);
    // The editor area keeps its height; the preview takes what the window gained or lost.
    if (m_editorState == Normal && m_splitter)
        setEditorAreaHeight(m_editorHeight);
}
