/*
 * Wraps a page engine, created on demand, in a widget that callers drive as a browser control.
 * Requests that arrive before the engine exists are queued by whenEngine and replayed by
 * startEngine, which loads the engine through PageEngineLoader or shows the loader's error in
 * place of the page. The engine reports back through the engine* callbacks, which keep m_loading,
 * m_readyState, m_hasDocument and m_rendererGone current and emit the widget's signals. Every
 * script, including document writes, marking and saving, goes through runPageScript; its answer is
 * dropped once the view is gone or dying, and it is a null QVariant when no document is loaded.
 * Page dialogs and unasked pop-up windows are limited per user action, and startedByUser resets
 * both budgets.
 */
#include "WebView.h"

#include "Cp1251.h"
#include "GraphicsWarmUp.h"
#include "HangWatch.h"
#include "PageEngineLoader.h"
#include "Prompter.h"
#include "SafeWrite.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>
#include <private/qwidget_p.h>
#include <qpa/qplatformbackingstore.h>

#include <unistd.h>

namespace {

// A JavaScript string literal holding text exactly, whatever quotes or line breaks it contains.
QString jsLiteral(const QString &text)
{
    // Wraps text in a one-element JSON array, whose compact form is ["..."] with JSON escapes, and
    // strips the brackets; for example a"b gives "a\"b", which is also a valid script literal.
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

// Absolute paths become file URLs, text with a valid scheme is taken as a URL, and an existing
// relative path is resolved against the current directory; anything else, such as a bare host
// name, goes to Qt's user-input guessing.
QUrl toUrl(const QString &address)
{
    if (QDir::isAbsolutePath(address))
        return QUrl::fromLocalFile(address);
    const QUrl url(address);
    if (url.isValid() && !url.scheme().isEmpty())
        return url;
    if (QFileInfo::exists(address))
        return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
    return QUrl::fromUserInput(address);
}

// Switches the engine reads once, when the first page is made.
void prepareEngine()
{
    // Chromium will not start as root with its sandbox; the switch is made only for root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Peer connections otherwise send UDP straight past every request check, offline or not, and
    // tell the page the machine's addresses; the engine offers no per-page switch that stops them.
    // With this policy they go through a proxy only.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // A policy the user already set in the flags is left alone; otherwise the switch is appended
    // to any existing flags.
    if (!flags.contains("--force-webrtc-ip-handling-policy")) {
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
}

const char markScript[] = R"JS(
(function (text, before, after) {
    if (!text || !document.body)
        return 0;
    var sel = window.getSelection();
    var start = document.createRange();
    start.setStart(document.body, 0);
    sel.removeAllRanges();
    sel.addRange(start);
    var count = 0;
    while (count < 100000 && window.find(text, false, false, false, false, false, false)) {
        var range = sel.getRangeAt(0);
        var box = document.createElement('div');
        box.appendChild(range.cloneContents());
        var fragment = range.createContextualFragment(before + box.innerHTML + after);
        var last = fragment.lastChild;
        // Deleting a find that starts or ends inside an element splits it; its emptied halves go.
        var split = [];
        [range.startContainer, range.endContainer].forEach(function (node) {
            for (; node && node !== range.commonAncestorContainer; node = node.parentNode)
                if (node.nodeType == 1)
                    split.push(node);
        });
        range.deleteContents();
        range.insertNode(fragment);
        split.forEach(function (node) {
            if (node.parentNode && node.textContent === '' && !node.firstElementChild)
                node.parentNode.removeChild(node);
        });
        if (!last)
            break;
        if (last.scrollIntoView)
            last.scrollIntoView();
        var next = document.createRange();
        next.setStartAfter(last);
        sel.removeAllRanges();
        sel.addRange(next);
        ++count;
    }
    sel.removeAllRanges();
    return count;
})
)JS";

// Returns 'Control' when the selection spans exactly one child node that is an image, form
// control, embedded object, rule or table, 'Text' for any other non-empty selection, and 'None'
// otherwise.
const char selectionTypeScript[] = R"JS(
(function () {
    var sel = window.getSelection();
    if (!sel || sel.rangeCount == 0 || sel.isCollapsed)
        return 'None';
    var range = sel.getRangeAt(0);
    if (range.startContainer === range.endContainer && range.endOffset - range.startOffset == 1) {
        var node = range.startContainer.childNodes[range.startOffset];
        if (node && node.nodeType == 1 &&
            /^(IMG|INPUT|SELECT|TEXTAREA|BUTTON|OBJECT|EMBED|IFRAME|HR|TABLE)$/.test(node.tagName))
            return 'Control';
    }
    return 'Text';
})()
)JS";

// Returns null rather than an empty string when there is no root element, so callers can tell a
// page that is not loaded; the doctype, if any, is serialized on its own line before the markup.
const char serializeScript[] = R"JS(
(function () {
    if (!document.documentElement)
        return null;
    var type = document.doctype ? new XMLSerializer().serializeToString(document.doctype) + '\n' : '';
    return type + document.documentElement.outerHTML;
})()
)JS";

constexpr char kEngineStandIn[] = "engineStandIn";

// Stands in for the engine's view until it comes: a hidden widget that asks its window to compose
// through the graphics driver, as the view will.
class EngineStandIn : public QWidget
{
public:
    // Built on its own QWidgetPrivate, through QWidget's protected constructor that takes one, so
    // that rhiConfig can be overridden.
    explicit EngineStandIn(QWidget *parent) : QWidget(*new Private, parent, {})
    {
        setObjectName(QLatin1String(kEngineStandIn));
        hide();
    }

private:
    class Private : public QWidgetPrivate
    {
    public:
        QPlatformBackingStoreRhiConfig rhiConfig() const override
        {
            if (!pagesUseGraphicsDriver())
                return {};
            return QPlatformBackingStoreRhiConfig(QPlatformBackingStoreRhiConfig::OpenGL);
        }
    };
};

// Shared by every WebView in the process: while it is true, requestEngine parks views in heldViews
// instead of starting engines.
bool enginesHeld = false;

// Views asked for a page while engines were held.
QList<QPointer<WebView>> &heldViews()
{
    static QList<QPointer<WebView>> views;
    return views;
}

} // namespace

WebView::WebView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each view starts with its own budget of windows the page may open unasked; startedByUser
    // renews it and createWindow shares it with the windows it makes.
    m_freeWindows = std::make_shared<int>(FreeWindows);
    // The engine draws through a texture-backed widget. A window that had none when it was first
    // shown is made anew when one arrives: it flickers and loses the keyboard. This hidden one makes
    // the window the way the engine needs it from the start (see prepareWindow).
    new EngineStandIn(this);
}

void WebView::prepareWindow(QWidget *window)
{
    // A window holding a stand-in draws every frame through the graphics driver from its first
    // showing, and starting the driver costs more than building the window. Made now, while the
    // stand-ins are there, the window gets a surface the engine can later draw into; without them
    // when it is first shown, it paints plainly until the engine starts (readyWindowForEngine).
    if (!window || !window->isWindow() || window->testAttribute(Qt::WA_WState_Created) || window->windowHandle())
        return;
    const QList<QWidget *> standIns = window->findChildren<QWidget *>(QLatin1String(kEngineStandIn));
    if (standIns.isEmpty())
        return;
    GraphicsWarmUp::wait();
    window->setAttribute(Qt::WA_NativeWindow);
    // With software drawing the stand-ins ask for nothing, and stay as harmless as they are.
    if (window->windowHandle() && window->windowHandle()->surfaceType() == QSurface::OpenGLSurface)
        qDeleteAll(standIns);
    // Made whole now (not shown): a window that is only half made would take no close.
    window->winId();
}

void WebView::readyWindowForEngine()
{
    // A window prepared without its stand-ins paints plainly; the engine's view needs it to
    // compose through the graphics driver, which is set up here, once, in place of making the
    // window anew.
    QWidget *top = window();
    QBackingStore *store = top->backingStore();
    // Does nothing for a window that already has a rendering interface, has no platform window
    // yet, or draws in software.
    if (!store || !store->handle() || store->handle()->rhi() || !top->windowHandle()
        || top->windowHandle()->surfaceType() != QSurface::OpenGLSurface)
        return;
    store->handle()->setRhiConfig(QPlatformBackingStoreRhiConfig(QPlatformBackingStoreRhiConfig::OpenGL));
}

void WebView::holdEngines(bool held)
{
    // Releasing replays each parked view once; views destroyed meanwhile are skipped through
    // QPointer, and the list is swapped out first, so a view that parks again goes on a fresh
    // list.
    enginesHeld = held;
    if (held)
        return;
    for (const QPointer<WebView> &view : std::exchange(heldViews(), {}))
        if (view)
            view->requestEngine();
}

void WebView::requestEngine()
{
    // At most one start per view: an engine, the missing-engine label or an already queued start
    // each stop a further request.
    if (m_engine || m_engineMissing || m_startPosted)
        return;
    if (enginesHeld) {
        if (!heldViews().contains(this))
            heldViews().append(this);
        return;
    }
    m_startPosted = true;
    // Queued, so startEngine runs after the caller returns to the event loop.
    QMetaObject::invokeMethod(this, &WebView::startEngine, Qt::QueuedConnection);
}

void WebView::whenEngine(std::function<void()> operation)
{
    if (m_engine) {
        operation();
        return;
    }
    // With no engine available the operation is dropped without being run.
    if (m_engineMissing)
        return;
    m_waiting.push_back(std::move(operation));
    requestEngine();
}

void WebView::startEngine()
{
    if (m_engine || m_engineMissing)
        return;
    prepareEngine();
    QString error;
    const CreatePageEngine create = PageEngineLoader::factory(&error);
    if (!create) {
        // Nothing that waited can be done; the panel says why instead of staying blank.
        m_waiting.clear();
        // The label also marks the view as engineless, which stops requestEngine and whenEngine
        // from trying again.
        m_engineMissing = new QLabel(error, this);
        m_engineMissing->setWordWrap(true);
        m_engineMissing->setAlignment(Qt::AlignCenter);
        m_engineMissing->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout()->addWidget(m_engineMissing);
        return;
    }
    // Called before the engine's view joins the window, so the window already composes through
    // OpenGL when the view arrives.
    readyWindowForEngine();
    m_engine.reset(create(this, this));
    // m_hang is made together with the engine; navigate, refresh, writeHtml and whenResponsive use
    // it once m_engine is set.
    m_hang = new HangWatch(m_engine.get(), this);
    // Settings made while there was no engine are applied now from the stored members.
    m_engine->setDefaultTextEncoding(m_defaultEncoding);
    m_engine->setScrollBars(m_scrollBars);
    QWidget *view = m_engine->view();
    view->setContextMenuPolicy(m_contextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);

    // Whether the panel held the keyboard is read before the view becomes its focus proxy, and the
    // focus is handed on afterwards.
    const bool hadFocus = hasFocus();
    layout()->addWidget(view);
    view->show();
    setFocusProxy(view);
    if (hadFocus)
        view->setFocus(Qt::OtherFocusReason);

    // Key and focus events of the view's child widgets reach eventFilter; children added later are
    // picked up through ChildAdded.
    view->installEventFilter(this);
    for (QObject *child : view->children())
        watchChild(child);

    applyDownloadOptions();
    // Queued operations run last, after the options and focus are set; the list is swapped out
    // before it is run.
    for (const std::function<void()> &operation : std::exchange(m_waiting, {}))
        operation();
}

WebView::~WebView()
{
    // The engine answers pending scripts while the page goes; those answers must find us dying.
    m_dying = true;
    // Reset here, while m_dying and the other members still exist, rather than left to member
    // destruction order.
    m_engine.reset();
}

void WebView::setDefaultEncoding(const QString &charset)
{
    m_defaultEncoding = charset;
    if (m_engine)
        m_engine->setDefaultTextEncoding(charset);
}

void WebView::navigate(const QString &address)
{
    static const QString scheme = QStringLiteral("javascript:");
    // Handled before any engine check, so such an address neither starts the engine nor changes
    // m_waitingUrl; with no document runPageScript simply answers null.
    if (address.startsWith(scheme, Qt::CaseInsensitive)) {
        // The engine does not run such addresses itself; run the script as the page would.
        if (!(m_options & NoScripts))
            runPageScript(QUrl::fromPercentEncoding(address.mid(scheme.size()).toUtf8()), true, {});
        return;
    }
    const QUrl url = toUrl(address);
    if (!m_engine) {
        // Remembered so that address() reports it before the engine comes; the original text is
        // navigated again once it does.
        m_waitingUrl = url;
        whenEngine([this, address] { navigate(address); });
        return;
    }
    // A navigation counts as the user's own and renews the page's dialog and window budgets.
    startedByUser();
    m_engine->setUrl(url);
    // A page caught in a script keeps the new one from coming: it is stopped and the load repeated.
    m_hang->watch({}, [this, url] { m_engine->setUrl(url); });
}

bool WebView::hasDocument() const
{
    return m_hasDocument;
}

QString WebView::address() const
{
    // Before the engine exists this is the address waiting to load, or empty.
    return (m_engine ? m_engine->url() : m_waitingUrl).toString(QUrl::EncodeSpaces);
}

QString WebView::title() const
{
    return m_engine ? m_engine->title() : QString();
}

bool WebView::isBusy() const
{
    return m_loading;
}

int WebView::readyState() const
{
    return m_readyState;
}

bool WebView::isOffline() const
{
    return m_offline;
}

void WebView::setOffline(bool offline)
{
    m_offline = offline;
    applyDownloadOptions();
}

void WebView::refresh()
{
    // m_hasDocument is set only by engineLoadFinished, so this also keeps m_engine and m_hang from
    // being used before the engine starts.
    if (!m_hasDocument)
        return;
    startedByUser();
    m_engine->reload();
    m_hang->watch({}, [this] { m_engine->reload(); });
}

void WebView::whenResponsive(std::function<void()> then)
{
    QPointer<WebView> self(this);
    // The callback is dropped if the view is destroyed or dying by the time it would run.
    auto run = [self, then] {
        if (self && !self->m_dying && then)
            then();
    };
    if (!m_hang) {
        // Nothing runs in a page that does not exist yet.
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
        return;
    }
    // The same callback is passed as both of HangWatch::watch's actions.
    m_hang->watch(run, run);
}

void WebView::goBack()
{
    if (m_hasDocument)
        m_engine->back();
}

void WebView::goForward()
{
    if (m_hasDocument)
        m_engine->forward();
}

bool WebView::canGoBack() const
{
    return m_engine && m_engine->canGoBack();
}

bool WebView::canGoForward() const
{
    return m_engine && m_engine->canGoForward();
}

WebView::DownloadOptions WebView::downloadOptions() const
{
    return m_options;
}

void WebView::setDownloadOptions(DownloadOptions options)
{
    m_options = options;
    applyDownloadOptions();
}

void WebView::writeHtml(const QString &html)
{
    // Until the engine arrives, about:blank is the address reported, and the write is replayed
    // once it comes.
    if (!m_engine) {
        m_waitingUrl = QUrl(QStringLiteral("about:blank"));
        whenEngine([this, html] { writeHtml(html); });
        return;
    }
    startedByUser();
    // Only the latest text is kept: a second write before the first is flushed replaces it.
    m_pendingWrite = html;
    m_hasPendingWrite = true;
    // With a live document the text is written at once; otherwise about:blank is loaded first and
    // engineLoadFinished flushes the write, while m_awaitingBlank keeps repeated writes from
    // loading it again.
    if (m_hasDocument && !m_rendererGone) {
        // Asked first, so that a long text being written does not pass for a page that hangs.
        m_hang->watch({}, [this, html] { writeHtml(html); });
        flushWrite();
    } else if (!m_awaitingBlank) {
        m_awaitingBlank = true;
        m_engine->setUrl(QUrl(QStringLiteral("about:blank")));
    }
}

void WebView::runScript(const QString &script, std::function<void(const QVariant &)> done)
{
    runPageScript(script, false, std::move(done));
}

void WebView::selectionText(std::function<void(const QString &)> done)
{
    runPageScript(QStringLiteral("window.getSelection().toString()"), false,
                  [done](const QVariant &result) { done(result.toString()); });
}

void WebView::selectionType(std::function<void(SelectionType)> done)
{
    runPageScript(QString::fromLatin1(selectionTypeScript), false, [done](const QVariant &result) {
        const QString type = result.toString();
        done(type == QLatin1String("Text")      ? SelectionType::Text
             : type == QLatin1String("Control") ? SelectionType::Control
                                                : SelectionType::None);
    });
}

void WebView::markText(const QString &text, const QString &before, const QString &after,
                       std::function<void(int)> done)
{
    // The script is a function expression called with three JSON-escaped literals, so quotes or
    // line breaks in the texts stay inside their strings.
    const QString script = QString::fromLatin1(markScript) + u'(' + jsLiteral(text) + u',' + jsLiteral(before) +
                           u',' + jsLiteral(after) + u')';
    runPageScript(script, false, [done](const QVariant &result) {
        if (done)
            done(result.toInt());
    });
}

void WebView::setBodyZoom(double zoom)
{
    runPageScript(QStringLiteral("if (document.body) document.body.style.zoom = '%1';").arg(zoom), false, {});
}

void WebView::outerHtml(std::function<void(const QString &)> done)
{
    runPageScript(QStringLiteral("document.documentElement ? document.documentElement.outerHTML : ''"), false,
                  [done](const QVariant &result) { done(result.toString()); });
}

void WebView::documentHtml(std::function<void(const QString &)> done)
{
    runPageScript(QString::fromLatin1(serializeScript), false, [done](const QVariant &result) {
        done(result.isNull() ? QString() : result.toString());
    });
}

void WebView::setDesignMode(bool on)
{
    runPageScript(QStringLiteral("document.designMode = '%1';").arg(on ? "on" : "off"), false, {});
}

void WebView::execCommand(const QString &name, const QString &value, bool prompt, std::function<void(bool)> done)
{
    QString argument = value;
    // The prompt is shown only for a loaded document, when the caller asks for one and gives no
    // value.
    if (m_hasDocument && prompt && argument.isEmpty()) {
        // The engine has no prompts of its own for these commands; ask as it would.
        const bool image = name.compare(QLatin1String("InsertImage"), Qt::CaseInsensitive) == 0;
        const std::optional<QString> answer =
            image ? prompter()->input(QStringLiteral("Рисунок"), QStringLiteral("Адрес рисунка:"), QString())
                  : prompter()->input(QStringLiteral("Гиперссылка"), QStringLiteral("Адрес:"),
                                      QStringLiteral("http://"));
        if (!answer || answer->isEmpty()) {
            if (done)
                QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
            return;
        }
        argument = *answer;
    }
    const QString script =
        QStringLiteral("document.execCommand(%1, false, %2)").arg(jsLiteral(name), jsLiteral(argument));
    runPageScript(script, false, [done](const QVariant &result) {
        if (done)
            done(result.toBool());
    });
}

void WebView::commandEnabled(const QString &name, std::function<void(bool)> done)
{
    runPageScript(QStringLiteral("document.queryCommandEnabled(%1)").arg(jsLiteral(name)), false,
                  [done](const QVariant &result) { done(result.toBool()); });
}

void WebView::saveDocument(const QString &path, std::function<void(bool, const QString &)> done)
{
    runPageScript(QString::fromLatin1(serializeScript), false, [path, done](const QVariant &result) {
        if (result.isNull()) {
            done(false, QStringLiteral("Страница не загружена."));
            return;
        }
        QString text = result.toString();
        // CR LF pairs are reduced to LF before the text is encoded and written through SafeWrite.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString reason;
        const bool ok = SafeWrite::writeFile(path, Cp1251::toDisk(text), &reason);
        done(ok, reason);
    });
}

void WebView::showFindDialog()
{
    if (!m_hasDocument)
        return;
    // The dialog is built once and kept in m_findDialog; later calls only show and raise it.
    if (!m_findDialog) {
        auto *dialog = new QDialog(this);
        dialog->setWindowTitle(QStringLiteral("Найти"));
        auto *edit = new QLineEdit;
        auto *matchCase = new QCheckBox(QStringLiteral("С учетом регистра"));
        auto *up = new QRadioButton(QStringLiteral("Вверх"));
        auto *down = new QRadioButton(QStringLiteral("Вниз"));
        down->setChecked(true);
        auto *next = new QPushButton(QStringLiteral("Найти далее"));
        next->setDefault(true);
        next->setEnabled(false);
        auto *cancel = new QPushButton(QStringLiteral("Отмена"));

        auto *grid = new QGridLayout(dialog);
        auto *directions = new QHBoxLayout;
        directions->addWidget(up);
        directions->addWidget(down);
        grid->addWidget(edit, 0, 0, 1, 2);
        grid->addWidget(next, 0, 2);
        grid->addWidget(matchCase, 1, 0);
        grid->addLayout(directions, 1, 1);
        grid->addWidget(cancel, 1, 2);

        // Find next stays disabled while the field is empty.
        connect(edit, &QLineEdit::textChanged, next, [next](const QString &text) { next->setEnabled(!text.isEmpty()); });
        connect(next, &QPushButton::clicked, this, [this, edit, matchCase, up] {
            findText(edit->text(), matchCase->isChecked(), up->isChecked(), [this](bool found) {
                if (!found)
                    prompter()->info(QStringLiteral("Найти"), QStringLiteral("Текст не найден."));
            });
        });
        connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        // Closing the dialog takes the highlight of the matches away.
        connect(dialog, &QDialog::finished, this, [this] {
            // An empty search clears the engine's highlight, and clearing m_lastFind makes the
            // next search start afresh.
            m_engine->find(QString(), false, false, {});
            m_lastFind.clear();
        });
        m_findDialog = dialog;
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}

void WebView::findText(const QString &text, bool caseSensitive, bool backward, std::function<void(bool)> done)
{
    if (!m_hasDocument || text.isEmpty()) {
        if (done)
            QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    // Bit 0 holds case sensitivity and bit 1 the direction, so a change to either gives a
    // different value.
    const unsigned flags = (caseSensitive ? 1u : 0u) | (backward ? 2u : 0u);
    // The engine takes the same text again as "find next" and keeps the old options; a changed
    // option must start a new search.
    if (text == m_lastFind && flags != m_lastFindFlags)
        m_engine->find(QString(), false, false, {});
    m_lastFind = text;
    m_lastFindFlags = flags;
    QPointer<WebView> self(this);
    // The result is dropped if the view is gone or dying when the engine answers.
    m_engine->find(text, caseSensitive, backward, [self, done](bool found) {
        if (self && !self->m_dying && done)
            done(found);
    });
}

void WebView::showSaveAsDialog()
{
    if (!m_hasDocument)
        return;
    FileDialogState state;
    state.title = QStringLiteral("Сохранить веб-страницу");
    state.filters = {QStringLiteral("Веб-страница, полностью|*.htm;*.html"),
                     QStringLiteral("Веб-архив, один файл|*.mht"),
                     QStringLiteral("Веб-страница, только HTML|*.htm;*.html")};
    // A local page suggests its own path; any other page suggests its title as the file name.
    state.fileName = m_engine->url().isLocalFile() ? m_engine->url().toLocalFile() : m_engine->title();
    const QString path = prompter()->saveFile(state);
    if (path.isEmpty())
        return;
    // The overwrite question is asked here; any answer but Yes cancels the save.
    if (QFileInfo::exists(path) &&
        prompter()->message(Prompter::Icon::Warning, state.title,
                            path + QStringLiteral(" уже существует.\rЗаменить его?"),
                            Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    const SaveFormat formats[] = {SaveFormat::Complete, SaveFormat::Archive, SaveFormat::HtmlOnly};
    // The filter index maps in order onto complete, archive and HTML-only; out-of-range indexes
    // are clamped, so -1 falls back to complete.
    savePage(path, formats[qBound(0, state.selectedFilter, 2)]);
}

void WebView::savePage(const QString &path, SaveFormat format)
{
    if (!m_hasDocument)
        return;
    m_engine->save(path, format == SaveFormat::Complete  ? PageEngine::SaveFormat::Complete
                         : format == SaveFormat::Archive ? PageEngine::SaveFormat::Archive
                                                         : PageEngine::SaveFormat::HtmlOnly);
}

void WebView::print()
{
    // One print at a time: m_printer is kept until enginePrintFinished resets it, as the engine is
    // handed a pointer to it.
    if (!m_hasDocument || m_printer)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer = std::move(printer);
    m_engine->print(m_printer.get());
}

void WebView::activate()
{
    // Before the engine is up the empty panel holds the keyboard and hands it on (startEngine).
    if (m_engine)
        m_engine->view()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

bool WebView::pageHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!m_engine)
        return focus == this;
    // Focus on any widget inside the engine's view counts as the page's.
    return focus && (focus == m_engine->view() || m_engine->view()->isAncestorOf(focus));
}

void WebView::setContextMenuEnabled(bool on)
{
    m_contextMenu = on;
    if (m_engine)
        m_engine->view()->setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void WebView::setScrollBarsEnabled(bool on)
{
    m_scrollBars = on;
    if (m_engine)
        m_engine->setScrollBars(on);
}

void WebView::setKeyFilter(std::function<bool(QKeyEvent *)> filter)
{
    m_keyFilter = std::move(filter);
}

void WebView::setPrompter(Prompter *prompter)
{
    m_prompter = prompter;
}

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    // For the view itself only new children are taken up; its own events are not filtered for keys
    // or focus.
    if (m_engine && watched == m_engine->view()) {
        if (event->type() == QEvent::ChildAdded)
            watchChild(static_cast<QChildEvent *>(event)->child());
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key filter that returns true swallows the key before the page sees it.
        if (m_keyFilter && m_keyFilter(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusOut:
        // Losing focus to a popup, such as a menu, does not count as losing it.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            emit focusLost();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WebView::engineLoadStarted()
{
    // A new load starts with the renderer taken as alive again.
    m_rendererGone = false;
    m_loading = true;
    m_readyState = Loading;
    reportCommandStates();
}

void WebView::engineLoadFinished(bool ok)
{
    // The load a stopped renderer leaves unfinished is repeated, or another follows.
    if (!ok && m_rendererGone)
        return;
    // A finished load counts as the page answering; a pending write waits for this point before it
    // is flushed.
    m_hang->pageAnswered();
    m_loading = false;
    m_readyState = Complete;
    m_hasDocument = true;
    reportCommandStates();
    emit documentComplete(address());
    if (m_hasPendingWrite)
        flushWrite();
}

void WebView::reportCommandStates()
{
    // Signals go out only for the states that changed since the last report.
    const bool forward = canGoForward();
    const bool back = canGoBack();
    if (forward != m_canGoForward) {
        m_canGoForward = forward;
        emit commandStateChanged(CommandForward, forward);
    }
    if (back != m_canGoBack) {
        m_canGoBack = back;
        emit commandStateChanged(CommandBack, back);
    }
}

void WebView::flushWrite()
{
    // The pending text is taken out and the flags are cleared, so a later writeHtml starts afresh.
    m_hasPendingWrite = false;
    m_awaitingBlank = false;
    const QString script = QStringLiteral("document.open(); document.write(%1); document.close(); true")
                               .arg(jsLiteral(std::exchange(m_pendingWrite, QString())));
    // pageWritten is emitted only when the script's final true comes back; a null answer leaves it
    // unsent.
    runPageScript(script, false, [this](const QVariant &written) {
        if (written.toBool())
            emit pageWritten();
    });
}

void WebView::runPageScript(const QString &script, bool pageWorld, std::function<void(const QVariant &)> done)
{
    QPointer<WebView> self(this);
    auto answer = [self, done](const QVariant &result) {
        if (self && !self->m_dying && done)
            done(result);
    };
    // With no document or a stopped renderer the answer is a null QVariant, posted to the event
    // loop so that it arrives after this call returns.
    if (!m_hasDocument || m_rendererGone) {
        QMetaObject::invokeMethod(this, [answer] { answer(QVariant()); }, Qt::QueuedConnection);
        return;
    }
    // Our own scripts run in a world of their own: the page's globals cannot disturb them and they
    // work with the page's scripts switched off. Only "javascript:" addresses run as the page's own.
    m_engine->runScript(script, pageWorld, answer);
}

void WebView::applyDownloadOptions()
{
    if (!m_engine)
        return;
    PageEngine::Options options;
    options.images = m_options.testFlag(Pictures);
    options.scripts = !m_options.testFlag(NoScripts);
    options.sound = m_options.testFlag(BackgroundSounds);
    options.media = m_options.testFlag(Videos);
    options.noCache = m_options.testFlag(NoCache);
    // The network stays on only when neither the view's offline state nor ForceOffline is set.
    options.network = !(m_offline || m_options.testFlag(ForceOffline));
    m_engine->setOptions(options);
}

void WebView::engineRendererGone()
{
    // While m_rendererGone is set, runPageScript answers null and engineLoadFinished ignores a
    // failed load, until the next load starts.
    m_hang->rendererGone();
    m_rendererGone = true;
    m_loading = false;
    m_readyState = Complete;
}

void WebView::startedByUser()
{
    m_pageDialogs = 0;
    m_pageDialogsStopped = false;
    // A fresh budget object, so windows opened under the old action keep sharing the old count
    // while this view starts over.
    m_freeWindows = std::make_shared<int>(FreeWindows);
}

int WebView::pageDialogButtons()
{
    // The first page dialog after a user action has no extra button; from the second on, the box
    // offers NoMoreMessages.
    return ++m_pageDialogs > 1 ? Prompter::NoMoreMessages : 0;
}

int WebView::noMoreDialogs(int answer)
{
    // Choosing it silences later page dialogs until startedByUser runs.
    if (answer == Prompter::NoMoreMessages)
        m_pageDialogsStopped = true;
    return answer;
}

namespace {
QString pageDialogCaption()
{
    return QStringLiteral("Сообщение веб-страницы");
}
} // namespace

// A stopped page's questions answer at once, as a dismissed box would.
void WebView::engineAlert(const QString &text)
{
    if (m_pageDialogsStopped)
        return;
    const int more = pageDialogButtons();
    noMoreDialogs(prompter()->message(Prompter::Icon::Warning, pageDialogCaption(), text, Prompter::Ok | more));
}

bool WebView::engineConfirm(const QString &text)
{
    if (m_pageDialogsStopped)
        return false;
    const int more = pageDialogButtons();
    return noMoreDialogs(prompter()->message(Prompter::Icon::Question, pageDialogCaption(), text,
                                             Prompter::Ok | Prompter::Cancel | more)) == Prompter::Ok;
}

bool WebView::enginePrompt(const QString &text, const QString &defaultValue, QString *result)
{
    if (m_pageDialogsStopped)
        return false;
    const int more = pageDialogButtons();
    Prompter::Button pressed = Prompter::Cancel;
    const std::optional<QString> answer = prompter()->input(pageDialogCaption(), text, defaultValue, more, &pressed);
    // A NoMoreMessages answer, or no answer at all, counts as cancel.
    if (noMoreDialogs(pressed) == Prompter::NoMoreMessages || !answer)
        return false;
    *result = *answer;
    return true;
}

void WebView::engineUrlChanged()
{
    reportCommandStates();
}

void WebView::engineTitleChanged(const QString &title)
{
    emit titleChanged(title);
}

void WebView::engineLinkHovered(const QString &url)
{
    emit statusTextChanged(url);
}

void WebView::engineCloseRequested()
{
    // Only a view that is a window of its own closes at the page's request.
    if (isWindow())
        close();
}

void WebView::enginePrintFinished()
{
    m_printer.reset();
}

void WebView::enginePageSaved(const QString &path, bool ok)
{
    emit pageSaved(path, ok);
}

PageEngine *WebView::engineNewWindow(bool userInitiated)
{
    // Windows the user asked for always open; unasked ones draw on the shared budget, and an empty
    // budget refuses with null.
    if (!userInitiated) {
        if (*m_freeWindows <= 0)
            return nullptr;
        --*m_freeWindows;
    }
    WebView *window = createWindow();
    // Started at once rather than queued, because the new engine must be returned to the caller
    // now.
    window->startEngine();
    return window->m_engine.get();
}

Prompter *WebView::prompter()
{
    if (m_prompter)
        return m_prompter;
    // When no prompter was set, a QtPrompter is made on first need and owned by the view.
    if (!m_ownPrompter)
        m_ownPrompter = std::make_unique<QtPrompter>(this);
    return m_ownPrompter.get();
}

WebView *WebView::createWindow()
{
    auto *view = new WebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    // The new window shares its opener's prompter, options, offline state and window budget, so
    // pop-ups it opens count against the same budget.
    view->setPrompter(m_prompter);
    view->setDownloadOptions(m_options);
    view->setOffline(m_offline);
    view->m_freeWindows = m_freeWindows;
    // At least 640 by 480, or the opener's size where that is larger.
    view->resize(size().expandedTo(QSize(640, 480)));
    view->show();
    emit newWindow(view);
    return view;
}

void WebView::watchChild(QObject *child)
{
    // Only widgets get the filter; other child objects are skipped.
    if (child->isWidgetType())
        child->installEventFilter(this);
}
