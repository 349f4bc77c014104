// The page engine module: one page of Qt WebEngine behind the PageEngine interface. Loaded by
// PageEngineLoader the first time a page is to be shown.
#include "controls/LocalFileScope.h"
#include "controls/PageEngine.h"

#include <QDir>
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
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QtWebEngineCore/qtwebenginecoreversion.h>

#include <memory>

namespace {

// Decides, per request of one page, what the download options and the offline flag allow, and keeps
// a page's reads of local files within its own folder. Requests reach it on the user-interface thread.
class RequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    // Set from !options.network in setOptions. It blocks every request whose scheme is in
    // networkSchemes.
    bool blockNetwork = false;
    // When set, any request of the media resource type is blocked, whatever its scheme.
    bool blockMedia = false;
    // Adds the no-cache headers only to network requests that are not blocked.
    bool noCache = false;

    // The order of the checks matters. The local-file check comes first, so a file: subresource
    // that LocalFileScope::allows refuses is blocked even when no option blocks anything.
    // Main-frame loads of local files skip this check. The network and media blocks come next, and
    // only requests that pass them get the cache headers.
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        static const QStringList networkSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                   QStringLiteral("ftp"), QStringLiteral("ws"),
                                                   QStringLiteral("wss")};
        // The scheme is compared in lower case, so "HTTPS" counts as network. file: and data: are
        // never network.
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

// The engine's page, with its script dialogs handed to the client.
class Page : public QWebEnginePage
{
public:
    // Every Page uses the default profile, so they all share one profile. The dialog overrides
    // call m_client without a check, so the client must stay alive as long as the page.
    explicit Page(PageEngineClient *client) : QWebEnginePage(QWebEngineProfile::defaultProfile()), m_client(client) {}

protected:
    void javaScriptAlert(const QUrl &, const QString &msg) override { m_client->engineAlert(msg); }
    bool javaScriptConfirm(const QUrl &, const QString &msg) override { return m_client->engineConfirm(msg); }
    bool javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue, QString *result) override
    {
        return m_client->enginePrompt(msg, defaultValue, result);
    }
    // Every new window goes through newWindowRequested, which knows whether the user asked for it.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    PageEngineClient *m_client;
};

// While offline, pages get no peer connections at all, where the script reaches them.
const char offlineScript[] = R"JS(
['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport', 'RTCSctpTransport']
    .forEach(function (name) { try { delete window[name]; } catch (e) {} });
)JS";

class QtPageEngine final : public QObject, public PageEngine
{
public:
    // m_page has no parent and is deleted in the destructor. m_view is placed in parent's widget
    // tree but is also deleted explicitly.
    QtPageEngine(QWidget *parent, PageEngineClient *client)
        : m_client(client), m_page(new Page(client)), m_view(new QWebEngineView(parent))
    {
        // The filter is installed before any URL can be set through setUrl, so every request of
        // this page passes through it.
        m_page->setUrlRequestInterceptor(&m_filter);
        QWebEngineSettings *settings = m_page->settings();
        // Local pages reach local files through the request filter, which keeps them in their
        // folder; switching this off would also refuse a page its own pictures and style sheets.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // Local pages may not reach remote URLs. DNS prefetch is off, and WebRTC may use only
        // public interfaces.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        m_view->setPage(m_page);

        // Each connection uses this as its context, so none of them can reach the client after
        // this object is gone.
        connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_client->engineLoadStarted(); });
        connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) { m_client->engineLoadFinished(ok); });
        connect(m_page, &QWebEnginePage::urlChanged, this, [this] { m_client->engineUrlChanged(); });
        connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString &t) { m_client->engineTitleChanged(t); });
        connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString &u) { m_client->engineLinkHovered(u); });
        connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] { m_client->engineRendererGone(); });
        connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] { m_client->engineCloseRequested(); });
        // The client decides whether a new engine is made. Only a QtPageEngine's page can take the
        // request; a null or foreign engine leaves the request unopened.
        connect(m_page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
            // The new page must exist before the request returns.
            if (auto *target = dynamic_cast<QtPageEngine *>(m_client->engineNewWindow(request.isUserInitiated())))
                request.openIn(target->m_page);
        });
        // All pages share the profile, so every engine sees every download. Only save-page
        // downloads of its own page go on.
        connect(m_page->profile(), &QWebEngineProfile::downloadRequested, this,
                [this](QWebEngineDownloadRequest *item) {
                    if (item->page() != m_page || !item->isSavePageDownload())
                        return;
                    const QString path = QDir(item->downloadDirectory()).filePath(item->downloadFileName());
                    // The item is captured as a raw pointer. The save is reported once isFinished
                    // turns true, and it counts as successful only in the DownloadCompleted state,
                    // so a cancelled or interrupted save reports failure.
                    connect(item, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, item, path] {
                        if (item->isFinished())
                            m_client->enginePageSaved(path, item->state() == QWebEngineDownloadRequest::DownloadCompleted);
                    });
                });
        connect(m_view, &QWebEngineView::printFinished, this, [this] { m_client->enginePrintFinished(); });
    }

    // Page signals are cut first, so nothing reaches the client during teardown. The view is
    // deleted before the page, so it never holds a deleted page.
    ~QtPageEngine() override
    {
        disconnect(m_page, nullptr, this, nullptr);
        delete m_view;
        delete m_page;
    }

    QWidget *view() const override { return m_view; }
    void setUrl(const QUrl &url) override { m_page->setUrl(url); }
    QUrl url() const override { return m_page->url(); }
    QString title() const override { return m_page->title(); }
    void reload() override { m_page->triggerAction(QWebEnginePage::Reload); }
    void back() override { m_page->triggerAction(QWebEnginePage::Back); }
    void forward() override { m_page->triggerAction(QWebEnginePage::Forward); }
    bool canGoBack() const override { return m_page->history()->canGoBack(); }
    bool canGoForward() const override { return m_page->history()->canGoForward(); }

    // pageWorld runs the script in the page's own world, which shares globals with the page's
    // scripts; otherwise it runs in the isolated application world. The result arrives later
    // through done, which may be empty.
    void runScript(const QString &script, bool pageWorld, std::function<void(const QVariant &)> done) override
    {
        m_page->runJavaScript(script, pageWorld ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld,
                              [done = std::move(done)](const QVariant &result) {
                                  if (done)
                                      done(result);
                              });
    }

    void find(const QString &text, bool caseSensitive, bool backward, std::function<void(bool)> done) override
    {
        // An empty text clears the current highlight, and done is never called.
        if (text.isEmpty()) {
            m_page->findText(QString());
            return;
        }
        QWebEnginePage::FindFlags flags;
        if (caseSensitive)
            flags |= QWebEnginePage::FindCaseSensitively;
        if (backward)
            flags |= QWebEnginePage::FindBackward;
        // done learns only whether any match exists; for example, 3 matches give true and 0 give
        // false.
        m_page->findText(text, flags, [done = std::move(done)](const QWebEngineFindTextResult &result) {
            if (done)
                done(result.numberOfMatches() > 0);
        });
    }

    // Complete saves the page with its resources, Archive saves it as MHTML, and any other format
    // saves a single HTML file. The result comes back later through the downloadRequested handler
    // as enginePageSaved.
    void save(const QString &path, SaveFormat format) override
    {
        m_page->save(path, format == SaveFormat::Complete  ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
                           : format == SaveFormat::Archive ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                                           : QWebEngineDownloadRequest::SingleHtmlSaveFormat);
    }

    void print(QPrinter *printer) override { m_view->print(printer); }

    void setDefaultTextEncoding(const QString &charset) override
    {
        m_page->settings()->setDefaultTextEncoding(charset);
    }

    void setScrollBars(bool on) override { m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on); }

    // Images, scripts and sound are page settings. The media, cache and network options only
    // change m_filter, so they affect only requests made from now on.
    void setOptions(const Options &options) override
    {
        QWebEngineSettings *settings = m_page->settings();
        settings->setAttribute(QWebEngineSettings::AutoLoadImages, options.images);
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, options.scripts);
        m_page->setAudioMuted(!options.sound);
        m_filter.blockMedia = !options.media;
        m_filter.noCache = options.noCache;
        m_filter.blockNetwork = !options.network;

        // The offline script is found by its name and kept at most once. It is added when the
        // network is blocked and the script is absent, and every copy is removed when the network
        // is allowed. Because it is injected at document creation, in the main world and in
        // subframes, pages and their frames lose the peer-connection constructors before their own
        // scripts run.
        QWebEngineScriptCollection &scripts = m_page->scripts();
        const QList<QWebEngineScript> present = scripts.find(QStringLiteral("offline"));
        if (m_filter.blockNetwork && present.isEmpty()) {
            QWebEngineScript script;
            script.setName(QStringLiteral("offline"));
            script.setSourceCode(QString::fromLatin1(offlineScript));
            script.setInjectionPoint(QWebEngineScript::DocumentCreation);
            script.setWorldId(QWebEngineScript::MainWorld);
            script.setRunsOnSubFrames(true);
            scripts.insert(script);
        } else if (!m_filter.blockNetwork) {
            for (const QWebEngineScript &script : present)
                scripts.remove(script);
        }
    }

    qint64 rendererPid() const override { return m_page->renderProcessPid(); }

private:
    PageEngineClient *m_client;
    // It is declared before m_page, so it is destroyed only after the destructor body has deleted
    // the page that uses it.
    RequestFilter m_filter;
    Page *m_page;
    QWebEngineView *m_view;
};

} // namespace

// The caller finds this entry point by name, and extern "C" keeps that name unmangled. The engine
// is made with new and is not kept here.
extern "C" Q_DECL_EXPORT PageEngine *tessamarkCreatePageEngine(QWidget *parent, PageEngineClient *client)
{
    return new QtPageEngine(parent, client);
}

extern "C" Q_DECL_EXPORT const char *tessamarkPageEngineVersion()
{
    // The text is built once and held in a static, so the returned pointer stays valid as long as
    // the module is loaded.
    static const QByteArray text =
        QByteArrayLiteral("QtWebEngine " QTWEBENGINECORE_VERSION_STR " (Chromium ") + qWebEngineChromiumVersion() + ')';
    return text.constData();
}
