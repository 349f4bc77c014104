#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QPrinter;
class QWidget;

// What the page engine tells the view that owns it. Calls arrive on the user-interface thread.
class PageEngineClient
{
public:
    virtual void engineLoadStarted() = 0;
    virtual void engineLoadFinished(bool ok) = 0;
    virtual void engineUrlChanged() = 0;
    virtual void engineTitleChanged(const QString &title) = 0;
    virtual void engineLinkHovered(const QString &url) = 0;
    virtual void engineRendererGone() = 0;
    // A page script asked for its window to close.
    virtual void engineCloseRequested() = 0;
    virtual void enginePrintFinished() = 0;
    virtual void enginePageSaved(const QString &path, bool ok) = 0;
    // Questions of page scripts; the answer goes back to the script.
    virtual void engineAlert(const QString &text) = 0;
    virtual bool engineConfirm(const QString &text) = 0;
    virtual bool enginePrompt(const QString &text, const QString &defaultValue, QString *result) = 0;
    // A page opens a window: the engine of the view that is to show it, or null to refuse it.
    virtual class PageEngine *engineNewWindow(bool userInitiated) = 0;

protected:
    ~PageEngineClient() = default;
};

// One page of the engine behind the preview, as WebView uses it. The engine lives in a module of
// its own, loaded the first time a page is to be shown (PageEngineLoader): the program starts,
// and the author types, without the engine's libraries or its graphics set-up.
class PageEngine
{
public:
    struct Options
    {
        bool images = true;
        bool scripts = true;
        bool sound = true;
        bool media = true;
        bool noCache = false;
        bool network = true;
    };
    enum class SaveFormat { Complete, Archive, HtmlOnly };

    virtual ~PageEngine() = default;

    // The widget that shows the page; a child of the parent given at creation.
    virtual QWidget *view() const = 0;

    virtual void setUrl(const QUrl &url) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void reload() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;

    // Runs script in the page's own world (pageWorld) or in one of the program's, where the page's
    // globals cannot reach; done gets the result later from the event loop.
    virtual void runScript(const QString &script, bool pageWorld, std::function<void(const QVariant &)> done) = 0;
    // Finds and highlights the next match; an empty text takes the highlight away.
    virtual void find(const QString &text, bool caseSensitive, bool backward, std::function<void(bool found)> done) = 0;
    virtual void save(const QString &path, SaveFormat format) = 0;
    virtual void print(QPrinter *printer) = 0;

    virtual void setDefaultTextEncoding(const QString &charset) = 0;
    virtual void setScrollBars(bool on) = 0;
    virtual void setOptions(const Options &options) = 0;
    // The process that renders the page, 0 when there is none.
    virtual qint64 rendererPid() const = 0;
};

// The functions the engine module exports.
extern "C" {
using CreatePageEngine = PageEngine *(*)(QWidget *parent, PageEngineClient *client);
using PageEngineVersion = const char *(*)();
}
inline constexpr char kCreatePageEngine[] = "tessamarkCreatePageEngine";
inline constexpr char kPageEngineVersion[] = "tessamarkPageEngineVersion";
