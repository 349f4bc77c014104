#include "WebView.h"

#include "Cp1251.h"
#include "HangWatch.h"
#include "LocalFileScope.h"
#include "Prompter.h"
#include "SafeWrite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QQuickWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

// Decides, per request of one page, what the download options and the offline flag allow, and keeps
// a page's reads of local files within its own folder. Requests reach it on the user-interface thread.
class WebRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    bool blockNetwork = false;
    bool blockMedia = false;
    bool noCache = false;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        static const QStringList networkSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                   QStringLiteral("ftp"), QStringLiteral("ws"),
                                                   QStringLiteral("wss")};
        const bool network = networkSchemes.contains(info.requestUrl().scheme().toLower());
        // Pages the user goes to are his choice; what a page pulls in beside itself is not.
        if (info.requestUrl().isLocalFile() && info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
            !LocalFileScope::allows(info.firstPartyUrl(), info.requestUrl(), QDir::homePath())) {
            info.block(true);
            return;
        }
        if ((network && blockNetwork) ||
            (blockMedia && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia)) {
            info.block(true);
            return;
        }
        if (network && noCache) {
            info.setHttpHeader("Cache-Control", "no-cache");
            info.setHttpHeader("Pragma", "no-cache");
        }
    }
};

// The engine's page, with its script dialogs and new windows routed back to the owning view.
class WebPage : public QWebEnginePage
{
public:
    explicit WebPage(WebView *owner) : QWebEnginePage(QWebEngineProfile::defaultProfile(), owner), m_owner(owner)
    {
    }

protected:
    // A stopped page's questions answer at once, as a dismissed box would.
    void javaScriptAlert(const QUrl &, const QString &msg) override
    {
        if (m_owner->m_pageDialogsStopped)
            return;
        const int more = m_owner->pageDialogButtons();
        noMore(m_owner->prompter()->message(Prompter::Icon::Warning, caption(), msg, Prompter::Ok | more));
    }

    bool javaScriptConfirm(const QUrl &, const QString &msg) override
    {
        if (m_owner->m_pageDialogsStopped)
            return false;
        const int more = m_owner->pageDialogButtons();
        return noMore(m_owner->prompter()->message(Prompter::Icon::Question, caption(), msg,
                                                   Prompter::Ok | Prompter::Cancel | more)) == Prompter::Ok;
    }

    bool javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue,
                          QString *result) override
    {
        if (m_owner->m_pageDialogsStopped)
            return false;
        const int more = m_owner->pageDialogButtons();
        Prompter::Button pressed = Prompter::Cancel;
        const std::optional<QString> answer = m_owner->prompter()->input(caption(), msg, defaultValue, more, &pressed);
        if (noMore(pressed) == Prompter::NoMoreMessages || !answer)
            return false;
        *result = *answer;
        return true;
    }

    // Every new window goes through newWindowRequested, which knows whether the user asked for it.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    static QString caption() { return QStringLiteral("Сообщение веб-страницы"); }

    Prompter::Button noMore(Prompter::Button answer)
    {
        if (answer == Prompter::NoMoreMessages)
            m_owner->m_pageDialogsStopped = true;
        return answer;
    }

    WebView *m_owner;
};

namespace {

// A JavaScript string literal holding text exactly, whatever quotes or line breaks it contains.
QString jsLiteral(const QString &text)
{
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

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
    if (!flags.contains("--force-webrtc-ip-handling-policy")) {
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
}

// While offline, pages get no peer connections at all, where the script reaches them.
const char offlineScript[] = R"JS(
['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport', 'RTCSctpTransport']
    .forEach(function (name) { try { delete window[name]; } catch (e) {} });
)JS";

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

const char serializeScript[] = R"JS(
(function () {
    if (!document.documentElement)
        return null;
    var type = document.doctype ? new XMLSerializer().serializeToString(document.doctype) + '\n' : '';
    return type + document.documentElement.outerHTML;
})()
)JS";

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
    m_freeWindows = std::make_shared<int>(FreeWindows);
    // The engine draws through a texture-backed widget. A window that had none when it was first
    // shown is made anew when one arrives: it flickers and loses the keyboard. This hidden one makes
    // the window the way the engine needs it from the start.
    (new QQuickWidget(this))->hide();
}

void WebView::holdEngines(bool held)
{
    enginesHeld = held;
    if (held)
        return;
    for (const QPointer<WebView> &view : std::exchange(heldViews(), {}))
        if (view)
            view->requestEngine();
}

void WebView::requestEngine()
{
    if (m_view || m_startPosted)
        return;
    if (enginesHeld) {
        if (!heldViews().contains(this))
            heldViews().append(this);
        return;
    }
    m_startPosted = true;
    QMetaObject::invokeMethod(this, &WebView::startEngine, Qt::QueuedConnection);
}

void WebView::whenEngine(std::function<void()> operation)
{
    if (m_view) {
        operation();
        return;
    }
    m_waiting.push_back(std::move(operation));
    requestEngine();
}

void WebView::startEngine()
{
    if (m_view)
        return;
    prepareEngine();
    m_view = new QWebEngineView(this);
    m_page = new WebPage(this);
    m_filter = std::make_unique<WebRequestFilter>();
    m_page->setUrlRequestInterceptor(m_filter.get());
    m_hang = new HangWatch(m_page, this);
    QWebEngineSettings *settings = m_page->settings();
    // Local pages reach local files through the request filter, which keeps them in their folder;
    // switching this off would also refuse a page its own pictures and style sheets.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    // Documents are Windows-1251 bytes unless read as UTF-8: the engine's guess for a page that names
    // no charset starts from the shown document's encoding (see setDefaultEncoding).
    settings->setDefaultTextEncoding(m_defaultEncoding);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, m_scrollBars);
    m_view->setContextMenuPolicy(m_contextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    m_view->setPage(m_page);

    const bool hadFocus = hasFocus();
    layout()->addWidget(m_view);
    m_view->show();
    setFocusProxy(m_view);
    if (hadFocus)
        m_view->setFocus(Qt::OtherFocusReason);

    m_view->installEventFilter(this);
    for (QObject *child : m_view->children())
        watchChild(child);

    connect(m_page, &QWebEnginePage::loadStarted, this, &WebView::onLoadStarted);
    connect(m_page, &QWebEnginePage::loadFinished, this, &WebView::onLoadFinished);
    connect(m_page, &QWebEnginePage::urlChanged, this, &WebView::reportCommandStates);
    connect(m_page, &QWebEnginePage::titleChanged, this, &WebView::titleChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &WebView::statusTextChanged);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, &WebView::onRendererGone);
    connect(m_page, &QWebEnginePage::newWindowRequested, this, &WebView::openWindow);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (isWindow())
            close();
    });
    connect(m_page->profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest *item) {
                if (item->page() != m_page || !item->isSavePageDownload())
                    return;
                const QString path = QDir(item->downloadDirectory()).filePath(item->downloadFileName());
                connect(item, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, item, path] {
                    if (item->isFinished())
                        emit pageSaved(path, item->state() == QWebEngineDownloadRequest::DownloadCompleted);
                });
            });
    connect(m_view, &QWebEngineView::printFinished, this, [this] { m_printer.reset(); });

    applyDownloadOptions();
    for (const std::function<void()> &operation : std::exchange(m_waiting, {}))
        operation();
}

WebView::~WebView()
{
    // The engine answers pending scripts while the page goes; those answers must find us dying.
    m_dying = true;
    delete m_view;
    delete m_page;
}

void WebView::setDefaultEncoding(const QString &charset)
{
    m_defaultEncoding = charset;
    if (m_page)
        m_page->settings()->setDefaultTextEncoding(charset);
}

void WebView::navigate(const QString &address)
{
    static const QString scheme = QStringLiteral("javascript:");
    if (address.startsWith(scheme, Qt::CaseInsensitive)) {
        // The engine does not run such addresses itself; run the script as the page would.
        if (!(m_options & NoScripts))
            runPageScript(QUrl::fromPercentEncoding(address.mid(scheme.size()).toUtf8()), true, {});
        return;
    }
    const QUrl url = toUrl(address);
    if (!m_view) {
        m_waitingUrl = url;
        whenEngine([this, address] { navigate(address); });
        return;
    }
    startedByUser();
    m_page->setUrl(url);
    // A page caught in a script keeps the new one from coming: it is stopped and the load repeated.
    m_hang->watch({}, [this, url] { m_page->setUrl(url); });
}

bool WebView::hasDocument() const
{
    return m_hasDocument;
}

QString WebView::address() const
{
    return (m_page ? m_page->url() : m_waitingUrl).toString(QUrl::EncodeSpaces);
}

QString WebView::title() const
{
    return m_page ? m_page->title() : QString();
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
    if (!m_hasDocument)
        return;
    startedByUser();
    m_page->triggerAction(QWebEnginePage::Reload);
    m_hang->watch({}, [this] { m_page->triggerAction(QWebEnginePage::Reload); });
}

void WebView::whenResponsive(std::function<void()> then)
{
    QPointer<WebView> self(this);
    auto run = [self, then] {
        if (self && !self->m_dying && then)
            then();
    };
    if (!m_hang) {
        // Nothing runs in a page that does not exist yet.
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
        return;
    }
    m_hang->watch(run, run);
}

void WebView::goBack()
{
    if (m_hasDocument)
        m_page->triggerAction(QWebEnginePage::Back);
}

void WebView::goForward()
{
    if (m_hasDocument)
        m_page->triggerAction(QWebEnginePage::Forward);
}

bool WebView::canGoBack() const
{
    return m_page && m_page->history()->canGoBack();
}

bool WebView::canGoForward() const
{
    return m_page && m_page->history()->canGoForward();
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
    if (!m_view) {
        m_waitingUrl = QUrl(QStringLiteral("about:blank"));
        whenEngine([this, html] { writeHtml(html); });
        return;
    }
    startedByUser();
    m_pendingWrite = html;
    m_hasPendingWrite = true;
    if (m_hasDocument && !m_rendererGone) {
        // Asked first, so that a long text being written does not pass for a page that hangs.
        m_hang->watch({}, [this, html] { writeHtml(html); });
        flushWrite();
    } else if (!m_awaitingBlank) {
        m_awaitingBlank = true;
        m_page->setUrl(QUrl(QStringLiteral("about:blank")));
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
            m_page->findText(QString());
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
    QWebEnginePage::FindFlags flags;
    if (caseSensitive)
        flags |= QWebEnginePage::FindCaseSensitively;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    // The engine takes the same text again as "find next" and keeps the old options; a changed
    // option must start a new search.
    if (text == m_lastFind && flags.toInt() != m_lastFindFlags)
        m_page->findText(QString());
    m_lastFind = text;
    m_lastFindFlags = flags.toInt();
    QPointer<WebView> self(this);
    m_page->findText(text, flags, [self, done](const QWebEngineFindTextResult &result) {
        if (self && !self->m_dying && done)
            done(result.numberOfMatches() > 0);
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
    state.fileName = m_page->url().isLocalFile() ? m_page->url().toLocalFile() : m_page->title();
    const QString path = prompter()->saveFile(state);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        prompter()->message(Prompter::Icon::Warning, state.title,
                            path + QStringLiteral(" уже существует.\rЗаменить его?"),
                            Prompter::Yes | Prompter::No) != Prompter::Yes)
        return;
    const SaveFormat formats[] = {SaveFormat::Complete, SaveFormat::Archive, SaveFormat::HtmlOnly};
    savePage(path, formats[qBound(0, state.selectedFilter, 2)]);
}

void WebView::savePage(const QString &path, SaveFormat format)
{
    if (!m_hasDocument)
        return;
    const QWebEngineDownloadRequest::SavePageFormat engineFormat =
        format == SaveFormat::Complete  ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
        : format == SaveFormat::Archive ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                        : QWebEngineDownloadRequest::SingleHtmlSaveFormat;
    m_page->save(path, engineFormat);
}

void WebView::print()
{
    if (!m_hasDocument || m_printer)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer = std::move(printer);
    m_view->print(m_printer.get());
}

void WebView::activate()
{
    // Before the engine is up the empty panel holds the keyboard and hands it on (startEngine).
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

bool WebView::pageHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!m_view)
        return focus == this;
    return focus && (focus == m_view || m_view->isAncestorOf(focus));
}

void WebView::setContextMenuEnabled(bool on)
{
    m_contextMenu = on;
    if (m_view)
        m_view->setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void WebView::setScrollBarsEnabled(bool on)
{
    m_scrollBars = on;
    if (m_page)
        m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on);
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
    if (watched == m_view) {
        if (event->type() == QEvent::ChildAdded)
            watchChild(static_cast<QChildEvent *>(event)->child());
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_keyFilter && m_keyFilter(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            emit focusLost();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WebView::onLoadStarted()
{
    m_rendererGone = false;
    m_loading = true;
    m_readyState = Loading;
    reportCommandStates();
}

void WebView::onLoadFinished(bool ok)
{
    // The load a stopped renderer leaves unfinished is repeated, or another follows.
    if (!ok && m_rendererGone)
        return;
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
    m_hasPendingWrite = false;
    m_awaitingBlank = false;
    const QString script = QStringLiteral("document.open(); document.write(%1); document.close(); true")
                               .arg(jsLiteral(std::exchange(m_pendingWrite, QString())));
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
    if (!m_hasDocument || m_rendererGone) {
        QMetaObject::invokeMethod(this, [answer] { answer(QVariant()); }, Qt::QueuedConnection);
        return;
    }
    // Our own scripts run in a world of their own: the page's globals cannot disturb them and they
    // work with the page's scripts switched off. Only "javascript:" addresses run as the page's own.
    m_page->runJavaScript(script, pageWorld ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld,
                          answer);
}

void WebView::applyDownloadOptions()
{
    if (!m_page)
        return;
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, m_options.testFlag(Pictures));
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, !m_options.testFlag(NoScripts));
    m_page->setAudioMuted(!m_options.testFlag(BackgroundSounds));
    m_filter->blockMedia = !m_options.testFlag(Videos);
    m_filter->noCache = m_options.testFlag(NoCache);
    m_filter->blockNetwork = m_offline || m_options.testFlag(ForceOffline);

    QWebEngineScriptCollection &scripts = m_page->scripts();
    const QList<QWebEngineScript> present = scripts.find(QStringLiteral("offline"));
    if (m_filter->blockNetwork && present.isEmpty()) {
        QWebEngineScript script;
        script.setName(QStringLiteral("offline"));
        script.setSourceCode(QString::fromLatin1(offlineScript));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        scripts.insert(script);
    } else if (!m_filter->blockNetwork) {
        for (const QWebEngineScript &script : present)
            scripts.remove(script);
    }
}

void WebView::onRendererGone()
{
    m_rendererGone = true;
    m_loading = false;
    m_readyState = Complete;
}

void WebView::startedByUser()
{
    m_pageDialogs = 0;
    m_pageDialogsStopped = false;
    m_freeWindows = std::make_shared<int>(FreeWindows);
}

int WebView::pageDialogButtons()
{
    return ++m_pageDialogs > 1 ? Prompter::NoMoreMessages : 0;
}

void WebView::openWindow(QWebEngineNewWindowRequest &request)
{
    if (!request.isUserInitiated()) {
        if (*m_freeWindows <= 0)
            return;
        --*m_freeWindows;
    }
    WebView *window = createWindow();
    // The new page must exist before the request returns.
    window->startEngine();
    request.openIn(window->m_page);
}

Prompter *WebView::prompter()
{
    if (m_prompter)
        return m_prompter;
    if (!m_ownPrompter)
        m_ownPrompter = std::make_unique<QtPrompter>(this);
    return m_ownPrompter.get();
}

WebView *WebView::createWindow()
{
    auto *view = new WebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setPrompter(m_prompter);
    view->setDownloadOptions(m_options);
    view->setOffline(m_offline);
    view->m_freeWindows = m_freeWindows;
    view->resize(size().expandedTo(QSize(640, 480)));
    view->show();
    emit newWindow(view);
    return view;
}

void WebView::watchChild(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}
