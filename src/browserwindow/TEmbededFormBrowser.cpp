/*
 * Builds and drives the two-engine preview window: the constructor assembles an engine bar and two
 * panels, whose actions are made by addAction and found again by object name through action().
 * open() reads the saved options into those checkable actions and rulers, translates captions,
 * maximises the window, loads the current document into both engines and lays the panels out;
 * closeEvent writes the same options back. The first engine's design mode follows the DesignMode
 * action after every completed load, and the formatting and write-back actions are enabled only
 * while that action is checked. Writing back asks the first engine for its serialised page
 * asynchronously and hands it to PageWriteBack, with m_writing refusing a second request while one
 * is pending.
 */
#include "TEmbededFormBrowser.h"

#include "EngineRulers.h"
#include "InterfaceLanguages.h"
#include "PageWriteBack.h"
#include "Prompter.h"
#include "SourceEditor.h"
#include "TEditorEntry.h"
#include "WebKitView.h"
#include "WebView.h"
#include "Workspace.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Used both as the window's object name and as the section under which InterfaceLanguages looks
// captions up, so changing it changes which translated captions apply.
constexpr char kWindow[] = "TEmbededFormBrowser";

// The formatting buttons of the constructor: each runs one editing command on the selected text.
struct FormatButton
{
    // The action's object name: the key for action() and for the translated caption.
    const char *name;
    // The built-in button text, also stored as the action's data for applyCaptions to fall back
    // on.
    const char *caption;
    // The editing command passed to the first engine's execCommand; ForeColor and InsertImage are
    // routed to their own handlers by buildFirstPanel instead.
    const char *command;
    // Passed to execCommand as its prompt flag, and picks status text 3032 instead of 3031 when no
    // text is selected.
    bool prompt;
};
// The order of this table is the order of the buttons on the first tool bar.
constexpr FormatButton kFormatButtons[] = {
    {"FormatBold", "<b>", "bold", false},
    {"FormatItalic", "<i>", "Italic", false},
    {"FormatUnderline", "<u>", "Underline", false},
    {"FormatLeft", "<p align=left>", "JustifyLeft", false},
    {"FormatCenter", "<p align=center>", "JustifyCenter", false},
    {"FormatRight", "<p align=right>", "JustifyRight", false},
    {"FormatJustify", "<p align=justify>", "JustifyFull", false},
    {"FormatLink", "<a href>", "CreateLink", true},
    {"FormatImage", "<img src>", "InsertImage", true},
    {"FormatOrdered", "<ol>", "InsertOrderedList", false},
    {"FormatUnordered", "<ul>", "InsertUnorderedList", false},
    {"FormatColor", "<font color>", "ForeColor", false},
};

// Gives the local path of a file URL and an empty string for any other scheme or an empty address,
// so that writeBack can fall back on m_constructorFile.
QString localFile(const QString &address)
{
    const QUrl url(address);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// No parent, so the window is top-level and separate from the main window; m_mainWindow is only
// used by open() to pick the screen.
TEmbededFormBrowser::TEmbededFormBrowser(const Context &context, QWidget *mainWindow)
    : QMainWindow(nullptr), m_context(context), m_mainWindow(mainWindow)
{
    setObjectName(QLatin1String(kWindow));
    // The window is deleted after it closes, which is why writeBack's callback holds it through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window; this one closes with it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Moonwick"));
    buildEngineBar();
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("EngineSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_firstPanel = buildFirstPanel();
    m_secondPanel = buildSecondPanel();
    m_splitter->addWidget(m_firstPanel);
    m_splitter->addWidget(m_secondPanel);
    setCentralWidget(m_splitter);
    // Panel 0 has a fixed width of 350 and holds the layout text from applyLayout; panel 1
    // stretches and takes file names and messages. setStatus and statusText index this array, so
    // their panel must be 0 or 1.
    for (int i = 0; i < 2; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    }
    m_status[0]->setFixedWidth(350);
    statusBar()->addWidget(m_status[0]);
    statusBar()->addWidget(m_status[1], 1);
}

TEmbededFormBrowser::~TEmbededFormBrowser() = default;

// Names the action so action() and applyCaptions can find it, and connects the handler to
// triggered only; an empty handler leaves it unconnected, as for DesignMode, whose toggled signal
// is connected separately. Returns the action so callers can add an icon.
QAction *TEmbededFormBrowser::addAction(QToolBar *bar, const QString &name, const QString &caption,
                                        std::function<void()> handler, bool checkable)
{
    auto *a = bar->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    // The built-in caption, for the interface language to fall back on.
    a->setData(caption);
    if (handler)
        connect(a, &QAction::triggered, this, std::move(handler));
    return a;
}

// Searches every child of the window, the panel tool bars included; callers use the result
// directly, so the name must match one given to addAction.
QAction *TEmbededFormBrowser::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TEmbededFormBrowser::buildEngineBar()
{
    m_engineBar = addToolBar(QStringLiteral("Движки"));
    m_engineBar->setObjectName(QStringLiteral("EngineBar"));
    m_engineBar->setMovable(false);
    // All four engine and ruler buttons re-run applyLayout, so toggling any of them lays the
    // window out at once.
    auto layout = [this] { applyLayout(); };
    addAction(m_engineBar, QStringLiteral("EngineFirst"), QStringLiteral("Blink (Qt WebEngine, Chromium)"), layout, true);
    addAction(m_engineBar, QStringLiteral("EngineSecond"), QStringLiteral("WebKit (WebKitGTK, Epiphany, Safari)"), layout,
              true);
    m_engineBar->addSeparator();
    addAction(m_engineBar, QStringLiteral("RulersFirst"), QStringLiteral("Отобразить/Спрятать линейки Blink"), layout,
              true);
    addAction(m_engineBar, QStringLiteral("RulersSecond"), QStringLiteral("Отобразить/Спрятать линейки WebKit"), layout,
              true);
    m_engineBar->addSeparator();
    addAction(m_engineBar, QStringLiteral("BrowserHelp"), QStringLiteral("Справка по Moonwick"), [this] {
        // showHelp is optional in Context; when it is unset the help button does nothing.
        if (m_context.showHelp)
            m_context.showHelp(67, this);
    })->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
    // All four start checked; open() then overwrites them from the saved options.
    for (const char *name : {"EngineFirst", "EngineSecond", "RulersFirst", "RulersSecond"})
        action(QLatin1String(name))->setChecked(true);
}

QWidget *TEmbededFormBrowser::buildFirstPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("FirstPanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("FirstToolBar"));
    bar->setIconSize(QSize(16, 16));
    // Checkable with no triggered handler: its toggled signal drives setConstructorMode, so
    // setChecked from code switches the mode too.
    addAction(bar, QStringLiteral("DesignMode"), QStringLiteral("Режим конструктора/просмотрщика"), {}, true)
        ->setIcon(QIcon::fromTheme(QStringLiteral("document-edit")));
    connect(action(QStringLiteral("DesignMode")), &QAction::toggled, this, &TEmbededFormBrowser::setConstructorMode);
    addAction(bar, QStringLiteral("DesignToEditor"), QStringLiteral("Измения конструктора в редактор"),
              [this] { writeBack(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    bar->addSeparator();
    // ForeColor and InsertImage get dedicated handlers; the rest go through format with their
    // prompt flag. All twelve land in m_formatActions so that setConstructorMode can enable them
    // together.
    for (const FormatButton &b : kFormatButtons) {
        const QString command = QLatin1String(b.command);
        std::function<void()> handler;
        if (command == u"ForeColor")
            handler = [this] { fontColor(); };
        else if (command == u"InsertImage")
            handler = [this] { insertImage(); };
        else
            handler = [this, command, prompt = b.prompt] { format(command, prompt, prompt ? 3032 : 3031); };
        m_formatActions << addAction(bar, QLatin1String(b.name), QLatin1String(b.caption), handler);
    }
    bar->addSeparator();
    addAction(bar, QStringLiteral("FirstBack"), QStringLiteral("Назад"), [this] { m_first->goBack(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    addAction(bar, QStringLiteral("FirstForward"), QStringLiteral("Вперед"), [this] { m_first->goForward(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    // Records the file as m_constructorFile before navigating so a later write-back goes over the
    // page shown; with no current document nothing happens.
    addAction(bar, QStringLiteral("FirstHome"), QStringLiteral("На страницу загруженную в редактор"), [this] {
        const QString file = currentFile();
        if (!file.isEmpty()) {
            m_constructorFile = file;
            m_first->navigate(file);
        }
    })->setIcon(QIcon::fromTheme(QStringLiteral("go-home")));
    layout->addWidget(bar);

    m_first = new WebView;
    m_first->setObjectName(QStringLiteral("FirstEngine"));
    m_first->setPrompter(m_context.prompter);
    // Kept offline and without a context menu; the menu is turned on with design mode after a
    // load.
    m_first->setDownloadOptions(WebView::Pictures | WebView::Videos | WebView::BackgroundSounds | WebView::NoCache);
    m_first->setOffline(true);
    m_first->setContextMenuEnabled(false);
    m_firstRulers = new EngineRulers(QStringLiteral("First"), m_first, panel);
    layout->addWidget(m_firstRulers, 1);

    // Constructor actions wait for DesignMode, and history buttons wait for the engine to report
    // that a move is possible.
    action(QStringLiteral("DesignToEditor"))->setEnabled(false);
    for (QAction *a : m_formatActions)
        a->setEnabled(false);
    action(QStringLiteral("FirstBack"))->setEnabled(false);
    action(QStringLiteral("FirstForward"))->setEnabled(false);
    connect(m_first, &WebView::commandStateChanged, this, [this](int command, bool enabled) {
        // Any command other than CommandBack is taken as the forward state.
        action(QLatin1String(command == WebView::CommandBack ? "FirstBack" : "FirstForward"))->setEnabled(enabled);
    });
    // Design mode is re-applied after every completed load because navigation replaces the
    // document; the context menu follows the same flag.
    connect(m_first, &WebView::documentComplete, this, [this] {
        const bool on = constructorMode();
        m_first->setDesignMode(on);
        m_first->setContextMenuEnabled(on);
    });
    return panel;
}

QWidget *TEmbededFormBrowser::buildSecondPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SecondPanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("SecondToolBar"));
    bar->setIconSize(QSize(16, 16));
    addAction(bar, QStringLiteral("SecondBack"), QStringLiteral("Назад"), [this] { m_second->goBack(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    addAction(bar, QStringLiteral("SecondForward"), QStringLiteral("Вперед"), [this] { m_second->goForward(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    // start() returns at once if the helper already runs or is unavailable, and navigate keeps the
    // address until the helper reports ready, so this order works on the first press too.
    addAction(bar, QStringLiteral("SecondHome"), QStringLiteral("На страницу загруженную в редактор"), [this] {
        const QString file = currentFile();
        if (file.isEmpty())
            return;
        m_second->start();
        m_second->navigate(file);
    })->setIcon(QIcon::fromTheme(QStringLiteral("go-home")));
    addAction(bar, QStringLiteral("SecondRefresh"), QStringLiteral("Обновить"), [this] { m_second->refresh(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    layout->addWidget(bar);

    // The engine is the stack's first page and the missing notice its second; secondEngineMissing
    // switches between them.
    m_secondStack = new QStackedWidget;
    m_second = new WebKitView;
    m_second->setObjectName(QStringLiteral("SecondEngine"));
    m_second->setOffline(true);
    // An empty helper keeps the program WebKitView found by itself in its constructor.
    if (!m_context.helper.isEmpty())
        m_second->setHelper(m_context.helper);
    m_secondStack->addWidget(m_second);

    // What the panel shows when the second engine cannot run here.
    m_missing = new QWidget;
    m_missing->setObjectName(QStringLiteral("SecondEngineMissing"));
    auto *notice = new QVBoxLayout(m_missing);
    notice->addStretch(1);
    auto *picture = new QLabel;
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-warning")).pixmap(48, 48));
    picture->setAlignment(Qt::AlignCenter);
    notice->addWidget(picture);
    for (const QString &text :
         {QStringLiteral("На Вашем компьютере не установлен движок WebKitGTK. Без установленного движка просмотр "
                         "страниц в этой части окна невозможен!"),
          QStringLiteral("Подробную информацию о установке поддержки WebKitGTK смотрите в справке редактора.")}) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        notice->addWidget(label);
    }
    auto *help = new QLabel(QStringLiteral("<a href=\"help\">Прочитать справку прямо сейчас!</a>"));
    help->setObjectName(QStringLiteral("MissingHelp"));
    help->setAlignment(Qt::AlignCenter);
    // The link's target text is not examined: any activation opens the help at context 91.
    connect(help, &QLabel::linkActivated, this, [this] {
        if (m_context.showHelp)
            m_context.showHelp(91, this);
    });
    notice->addWidget(help);
    m_missingReason = new QLabel;
    m_missingReason->setObjectName(QStringLiteral("MissingReason"));
    m_missingReason->setAlignment(Qt::AlignCenter);
    m_missingReason->setWordWrap(true);
    // Disabled so the reason is drawn greyed; secondEngineMissing fills it in.
    m_missingReason->setEnabled(false);
    notice->addWidget(m_missingReason);
    notice->addStretch(2);
    m_secondStack->addWidget(m_missing);

    // The rulers wrap the whole stack, so the missing notice sits inside them too.
    m_secondRulers = new EngineRulers(QStringLiteral("Second"), m_secondStack, panel);
    layout->addWidget(m_secondRulers, 1);

    action(QStringLiteral("SecondBack"))->setEnabled(false);
    action(QStringLiteral("SecondForward"))->setEnabled(false);
    connect(m_second, &WebKitView::commandStateChanged, this, [this](int command, bool enabled) {
        action(QLatin1String(command == WebKitView::CommandBack ? "SecondBack" : "SecondForward"))->setEnabled(enabled);
    });
    // WebKitView emits unavailable through a queued call, so this slot runs after the start or
    // process event that failed has returned.
    connect(m_second, &WebKitView::unavailable, this, &TEmbededFormBrowser::secondEngineMissing);
    return panel;
}

// Only actions with an object name and a stored caption are retranslated; the title is looked up
// with the window's name as both section and key.
void TEmbededFormBrowser::applyCaptions()
{
    const InterfaceLanguages &languages = InterfaceLanguages::instance();
    const QString window = QLatin1String(kWindow);
    for (QAction *a : findChildren<QAction *>())
        if (!a->objectName().isEmpty() && a->data().isValid())
            a->setText(languages.caption(window, a->objectName(), a->data().toString()));
    setWindowTitle(languages.caption(window, window, QStringLiteral("Moonwick")));
}

// Marks from an earlier showing are cleared before the options are read, and applyLayout comes
// after showMaximized because it sizes the panels from the splitter's current width.
void TEmbededFormBrowser::open()
{
    m_firstRulers->clearMarks();
    m_secondRulers->clearMarks();
    readOptions();
    applyCaptions();
    // Maximised on the main window's screen; the whole screen also where no window manager
    // maximises windows.
    QScreen *on = m_mainWindow ? m_mainWindow->screen() : screen();
    // With no screen known, the geometry is left alone and the window is still shown maximised.
    if (on) {
        setScreen(on);
        setGeometry(on->availableGeometry());
    }
    showMaximized();
    loadPages();
    applyLayout();
}

// setChecked emits toggled but not triggered, so these calls do not run applyLayout; open() calls
// it afterwards. m_context.settings must be set.
void TEmbededFormBrowser::readOptions()
{
    BrowserWindowOptions options;
    options.read(*m_context.settings);
    action(QStringLiteral("EngineFirst"))->setChecked(options.first.engine);
    action(QStringLiteral("EngineSecond"))->setChecked(options.second.engine);
    action(QStringLiteral("RulersFirst"))->setChecked(options.first.rulers);
    action(QStringLiteral("RulersSecond"))->setChecked(options.second.rulers);
    m_firstRulers->setUnit(options.first.unit());
    m_secondRulers->setUnit(options.second.unit());
    m_firstRulers->setMarksEnabled(options.first.marks);
    m_secondRulers->setMarksEnabled(options.second.marks);
}

// Mirrors readOptions field for field, so what is saved on close is what the next open() restores.
void TEmbededFormBrowser::writeOptions()
{
    BrowserWindowOptions options;
    options.first.engine = action(QStringLiteral("EngineFirst"))->isChecked();
    options.second.engine = action(QStringLiteral("EngineSecond"))->isChecked();
    options.first.rulers = action(QStringLiteral("RulersFirst"))->isChecked();
    options.second.rulers = action(QStringLiteral("RulersSecond"))->isChecked();
    options.first.setUnit(m_firstRulers->unit());
    options.second.setUnit(m_secondRulers->unit());
    options.first.marks = m_firstRulers->marksEnabled();
    options.second.marks = m_secondRulers->marksEnabled();
    options.write(*m_context.settings);
}

// Empty when there is no workspace or no current document.
QString TEmbededFormBrowser::currentFile() const
{
    const TEditorEntry *entry = m_context.workspace ? m_context.workspace->CurrentEntry() : nullptr;
    return entry ? entry->FileName : QString();
}

// For a document that is not a page the first engine shows the stub and m_constructorFile is
// cleared, so a write-back then depends on the first engine's own address; the second engine keeps
// what it showed.
void TEmbededFormBrowser::loadPages()
{
    const QString file = currentFile();
    if (!BrowserWindowRules::showsAsPage(file)) {
        m_constructorFile.clear();
        m_first->navigate(m_context.stubPage);
        return;
    }
    m_constructorFile = file;
    // Pages that name no character set are read in the document's encoding, as the editor reads it.
    const QString charset = TextFormat::charsetName(m_context.workspace->CurrentEntry()->Editor->format().encoding);
    m_first->setDefaultEncoding(charset);
    m_second->setDefaultEncoding(charset);
    m_first->navigate(file);
    // The second engine is skipped once known unavailable; start() may still fail here and raise
    // unavailable.
    if (!m_second->isUnavailable()) {
        m_second->start();
        m_second->navigate(file);
    }
    setStatus(1, BrowserWindowRules::text(3021) + u' ' + file);
}

// Panel visibility comes from layoutFor. With both shown, the first panel gets
// firstPanelWidth(screenWidth) and the second the rest of the splitter less the handle, at least
// 1: with a first width of 900, a splitter of 1920 and a handle of 5, the sizes are 900 and 1015.
void TEmbededFormBrowser::applyLayout(int screenWidth)
{
    using BrowserWindowRules::Layout;
    const Layout layout = BrowserWindowRules::layoutFor(action(QStringLiteral("EngineFirst"))->isChecked(),
                                                        action(QStringLiteral("EngineSecond"))->isChecked());
    m_firstPanel->setVisible(layout == Layout::Both || layout == Layout::FirstOnly);
    m_secondPanel->setVisible(layout == Layout::Both || layout == Layout::SecondOnly);
    if (layout == Layout::Both) {
        // A width of zero or less means measure the window's screen; with no screen, 0 is passed
        // on.
        if (screenWidth <= 0)
            screenWidth = screen() ? screen()->geometry().width() : 0;
        const int first = BrowserWindowRules::firstPanelWidth(screenWidth);
        m_splitter->setSizes({first, std::max(1, m_splitter->width() - first - m_splitter->handleWidth())});
    }
    setStatus(0, BrowserWindowRules::text(BrowserWindowRules::layoutTextNumber(layout)));
    m_firstRulers->setRulersVisible(action(QStringLiteral("RulersFirst"))->isChecked());
    m_secondRulers->setRulersVisible(action(QStringLiteral("RulersSecond"))->isChecked());
}

bool TEmbededFormBrowser::constructorMode() const
{
    return action(QStringLiteral("DesignMode"))->isChecked();
}

// Constructor actions follow the flag and FirstHome is disabled while editing. The current file is
// reloaded so that documentComplete applies the new design mode; with no current document only a
// status text is shown and the loaded page keeps its old mode.
void TEmbededFormBrowser::setConstructorMode(bool on)
{
    action(QStringLiteral("DesignToEditor"))->setEnabled(on);
    for (QAction *a : m_formatActions)
        a->setEnabled(on);
    action(QStringLiteral("FirstHome"))->setEnabled(!on);
    const QString file = currentFile();
    if (file.isEmpty()) {
        setStatus(1, BrowserWindowRules::text(3025));
        return;
    }
    m_constructorFile = file;
    m_first->navigate(file);
}

// selectionType answers asynchronously, so the command runs in the callback and only when text is
// selected; otherwise status panel 1 gets missingText.
void TEmbededFormBrowser::format(const QString &command, bool prompt, int missingText)
{
    m_first->selectionType([this, command, prompt, missingText](WebView::SelectionType type) {
        if (type != WebView::SelectionType::Text) {
            setStatus(1, BrowserWindowRules::text(missingText));
            return;
        }
        m_first->execCommand(command, QString(), prompt);
    });
}

// The colour is asked for only over a text selection; cancelling the dialog does nothing. name()
// gives lower-case hex with a leading hash, which is rebuilt in upper case: red becomes #FF0000.
void TEmbededFormBrowser::fontColor()
{
    m_first->selectionType([this](WebView::SelectionType type) {
        if (type != WebView::SelectionType::Text) {
            setStatus(1, BrowserWindowRules::text(3032));
            return;
        }
        const std::optional<QColor> color = m_context.prompter->color(Qt::black);
        if (!color)
            return;
        m_first->execCommand(QStringLiteral("ForeColor"), u'#' + color->name().mid(1).toUpper());
    });
}

// Any selection other than a control inserts at once with the engine's prompt; over a control the
// engine is first asked whether InsertImage is enabled, and status text 3033 is shown if not.
void TEmbededFormBrowser::insertImage()
{
    m_first->selectionType([this](WebView::SelectionType type) {
        if (type != WebView::SelectionType::Control) {
            m_first->execCommand(QStringLiteral("InsertImage"), QString(), true);
            return;
        }
        m_first->commandEnabled(QStringLiteral("InsertImage"), [this](bool enabled) {
            if (enabled)
                m_first->execCommand(QStringLiteral("InsertImage"), QString(), true);
            else
                setStatus(1, BrowserWindowRules::text(3033));
        });
    });
}

// A pending serialisation blocks a second write-back; without a workspace nothing is done.
void TEmbededFormBrowser::writeBack()
{
    if (m_writing || !m_context.workspace)
        return;
    // The page goes back over the document the constructor shows, never over another one that
    // happens to be current now.
    QString file = localFile(m_first->address());
    if (file.isEmpty())
        file = m_constructorFile;
    // Only a document open in the workspace can receive the page; otherwise a status message
    // explains it and nothing is written.
    TEditorEntry *entry = PageWriteBack::entryFor(*m_context.workspace, file);
    if (!entry) {
        setStatus(1, QStringLiteral("Страница конструктора не открыта в редакторе: изменения не записаны."));
        return;
    }
    // Set before the asynchronous request and cleared in its callback.
    m_writing = true;
    // The window deletes itself on close, so the callback checks this pointer before touching any
    // member.
    QPointer<TEmbededFormBrowser> self(this);
    // The path is copied because the entry is looked up again when the HTML arrives.
    const QString path = entry->FileName;
    m_first->documentHtml([self, path](const QString &html) {
        if (!self)
            return;
        self->m_writing = false;
        // The document may have been closed while the page was being serialised.
        TEditorEntry *target = PageWriteBack::entryFor(*self->m_context.workspace, path);
        // A null HTML string counts as a failed serialisation and gets the same status text as a
        // closed document.
        if (!target || html.isNull()) {
            self->setStatus(1, BrowserWindowRules::text(3025));
            return;
        }
        // Only a successful write updates the status here; other outcomes leave the status bar as
        // it was.
        if (PageWriteBack::write(*self->m_context.workspace, *self->m_context.prompter, target, html) ==
            PageWriteBack::Outcome::Written)
            self->setStatus(1, QStringLiteral("Страница записана в ") + path);
    });
}

// The notice replaces the engine and the second panel's controls are disabled; RulersSecond keeps
// its checked state, so writeOptions still saves it.
void TEmbededFormBrowser::secondEngineMissing()
{
    m_secondStack->setCurrentWidget(m_missing);
    m_missingReason->setText(m_second->unavailableReason());
    for (const char *name : {"RulersSecond", "SecondBack", "SecondForward", "SecondRefresh", "SecondHome"})
        action(QLatin1String(name))->setEnabled(false);
}

void TEmbededFormBrowser::setStatus(int panel, const QString &text)
{
    m_status[panel]->setText(text);
}

QString TEmbededFormBrowser::statusText(int panel) const
{
    return m_status[panel]->text();
}

// Options are written and closing emitted before the base class handles the event; the window is
// deleted afterwards.
void TEmbededFormBrowser::closeEvent(QCloseEvent *event)
{
    writeOptions();
    emit closing();
    QMainWindow::closeEvent(event);
}
