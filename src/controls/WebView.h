#pragma once

#include "PageEngine.h"

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QPrinter;
class HangWatch;
class Prompter;

// The browser control: the only code that works with the page engine (PageEngine). Page scripts
// run asynchronously in this engine, so every question about the page answers through a callback;
// callbacks always arrive later from the event loop (never inside the call), and never after the
// view is gone. Page operations do nothing while no document has loaded: callbacks then get an
// empty answer.
//
// The engine behind a view is made only when something is to be shown: starting it takes a good
// part of a second on the user-interface thread. Until then the view is an empty panel, loads and
// writes wait in order and are carried out once it is up, and questions about the page answer from
// what is known (the address asked for, no document). Where the engine cannot be loaded, the panel
// says why, and the view stays without a document.
class WebView : public QWidget, private PageEngineClient
{
    Q_OBJECT

public:
    enum ReadyState { Uninitialized = 0, Loading = 1, Complete = 4 };
    // Numbers carried by commandStateChanged.
    enum Command { CommandForward = 1, CommandBack = 2 };
    enum class SelectionType { None, Text, Control };
    enum class SaveFormat { Complete, Archive, HtmlOnly };

    enum DownloadOption {
        Pictures = 0x1,
        Videos = 0x2,
        BackgroundSounds = 0x4,
        NoScripts = 0x8,
        NoCache = 0x10,
        ForceOffline = 0x20,
    };
    Q_DECLARE_FLAGS(DownloadOptions, DownloadOption)

    // Windows a page may open without the user's click (see newWindow).
    static constexpr int FreeWindows = 3;

    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Makes the engine now, if it is not there yet, and carries out what waited for it. Views start
    // their engine by themselves, from the event loop, once a page is asked for.
    void startEngine();
    bool engineStarted() const { return m_engine != nullptr; }
    // While held, no view starts its engine by itself: a program shows its first window and
    // document without waiting for it. Releasing lets the views that were asked for pages start.
    static void holdEngines(bool held);
    // Called for a window holding views before it is first shown: it then appears without
    // starting the graphics driver, which waits until a view's engine starts.
    static void prepareWindow(QWidget *window);

    // Takes a local path, a file:/// address (query allowed), about:blank, a web address, or a
    // "javascript:" address whose script then runs inside the page shown.
    // The character set assumed for a page that names none: the encoding of the document shown.
    void setDefaultEncoding(const QString &charset);
    void navigate(const QString &address);
    // True once any page has finished loading; page operations need it.
    bool hasDocument() const;
    // The page's address as browsers show it: spaces as %20, other characters unescaped.
    QString address() const;
    // The title the page gives itself, for captions.
    QString title() const;
    // True while a page loads; marking text waits for it.
    bool isBusy() const;
    // Uninitialized before the first navigation, Loading while a page loads, Complete after.
    int readyState() const;
    // Offline: requests that would reach the network fail; local pages still load.
    bool isOffline() const;
    void setOffline(bool offline);

    // Reloads the page shown, dropping whatever scripts or marks changed in it.
    void refresh();
    // Runs then once the page answers; a page whose script never ends is stopped first (it then
    // shows nothing until the next load). navigate, refresh and writeHtml do this by themselves;
    // callers that ask the page something before loading anew start with it.
    void whenResponsive(std::function<void()> then);
    // History moves of the tool buttons; they do nothing without a document.
    void goBack();
    void goForward();
    // Whether the history moves lead anywhere, for enabling their buttons.
    bool canGoBack() const;
    bool canGoForward() const;

    // What pages may load and do; at creation Pictures | Videos | BackgroundSounds.
    DownloadOptions downloadOptions() const;
    void setDownloadOptions(DownloadOptions options);

    // Shows html as the whole page: written into the document shown (after loading about:blank
    // when there is none) in one write; pageWritten() follows. Only the newest pending text is
    // written when several arrive before a document exists.
    void writeHtml(const QString &html);

    // Runs a script over the page's document and hands back its result (empty without a document).
    // It sees the document, not the page's script variables, and runs with page scripts off.
    void runScript(const QString &script, std::function<void(const QVariant &)> done = {});
    // The text of the page's selection.
    void selectionText(std::function<void(const QString &)> done);
    // Text for a range of text, Control for one selected picture or form control, None otherwise.
    void selectionType(std::function<void(SelectionType)> done);
    // Finds text in the body forward, ignoring case and word bounds, and wraps the markup of each
    // find in before + markup + after, scrolling it into view; reports how many it wrapped.
    void markText(const QString &text, const QString &before, const QString &after,
                  std::function<void(int)> done = {});
    // The body's style zoom: 1 is natural size; a reload restores it.
    void setBodyZoom(double zoom);
    // The outer markup of the document's root element, as the engine serialises it.
    void outerHtml(std::function<void(const QString &)> done);
    // The whole document as saveDocument writes it (doctype and root element), without writing it;
    // a null string when no document has loaded.
    void documentHtml(std::function<void(const QString &)> done);
    // Design mode lets the user edit the page in place.
    void setDesignMode(bool on);
    // Runs an editing command on the selection (bold, Italic, CreateLink, ForeColor, ...). With
    // prompt and no value, asks for the value first (CreateLink, InsertImage); a cancel runs
    // nothing. Reports whether the engine carried it out.
    void execCommand(const QString &name, const QString &value = QString(), bool prompt = false,
                     std::function<void(bool)> done = {});
    // Whether the engine would carry out an editing command on the current selection.
    void commandEnabled(const QString &name, std::function<void(bool)> done);
    // Writes the document, as the engine serialises it, to path in Windows-1251 with CR LF line
    // breaks; reports success or the reason of the failure.
    void saveDocument(const QString &path, std::function<void(bool ok, const QString &error)> done);

    // The page's find dialog: non-modal; each "Найти далее" moves to the next match.
    void showFindDialog();
    // One find step, highlighting the match; reports whether the text was found.
    void findText(const QString &text, bool caseSensitive, bool backward, std::function<void(bool)> done = {});
    // Asks for a file name and format, then saves the page; pageSaved() reports the outcome.
    void showSaveAsDialog();
    // Saves the page with its resources (Complete), as one archive, or as its markup alone.
    void savePage(const QString &path, SaveFormat format);
    // Prints through the print dialog; failures are not reported.
    void print();

    // Gives the page the keyboard.
    void activate();
    // Whether the keyboard is in the page, for switching focus between editor and preview.
    bool pageHasFocus() const;
    // Previews in dialogs show neither the engine's context menu nor scroll bars.
    void setContextMenuEnabled(bool on);
    void setScrollBarsEnabled(bool on);
    // Sees every key pressed in the page first; returning true swallows it.
    void setKeyFilter(std::function<bool(QKeyEvent *)> filter);
    // Questions of page scripts (alert, confirm, prompt) and of the commands go through prompter;
    // without one, Qt's own dialogs are shown. From a page's second question on the user may stop
    // its questions until the next page the program loads.
    void setPrompter(Prompter *prompter);

signals:
    void titleChanged(const QString &title);
    // The address under the mouse, or a text a page script put in the status bar.
    void statusTextChanged(const QString &text);
    // command is CommandForward or CommandBack.
    void commandStateChanged(int command, bool enabled);
    void documentComplete(const QString &address);
    void focusLost();
    void pageWritten();
    void pageSaved(const QString &path, bool ok);
    // A page script opened a window; the new view is a top-level window deleted when closed. Without
    // the user's click a page and the windows it opened may open FreeWindows between two loads of
    // the program's own; further ones are refused.
    void newWindow(WebView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the engine reports (PageEngineClient).
    void engineLoadStarted() override;
    void engineLoadFinished(bool ok) override;
    void engineUrlChanged() override;
    void engineTitleChanged(const QString &title) override;
    void engineLinkHovered(const QString &url) override;
    void engineRendererGone() override;
    void engineCloseRequested() override;
    void enginePrintFinished() override;
    void enginePageSaved(const QString &path, bool ok) override;
    void engineAlert(const QString &text) override;
    bool engineConfirm(const QString &text) override;
    bool enginePrompt(const QString &text, const QString &defaultValue, QString *result) override;
    PageEngine *engineNewWindow(bool userInitiated) override;

    void startedByUser();
    void reportCommandStates();
    void flushWrite();
    void runPageScript(const QString &script, bool pageWorld, std::function<void(const QVariant &)> done);
    void applyDownloadOptions();
    Prompter *prompter();
    WebView *createWindow();
    // The answer a page's dialog gets once its questions are stopped; extra buttons for the next one.
    int pageDialogButtons();
    // Stops the page's questions when the user asked for no more.
    int noMoreDialogs(int answer);
    void watchChild(QObject *child);
    void readyWindowForEngine();
    // Runs operation now when the engine is up, else once it is, asking for it to start.
    void whenEngine(std::function<void()> operation);
    void requestEngine();

    std::unique_ptr<PageEngine> m_engine;
    // Why there is no engine, once it could not be loaded.
    QLabel *m_engineMissing = nullptr;
    // What waits for the engine, in the order it was asked for.
    std::vector<std::function<void()>> m_waiting;
    bool m_startPosted = false;
    // The page asked for before the engine was up, for address().
    QUrl m_waitingUrl;
    QString m_defaultEncoding = QStringLiteral("windows-1251");
    bool m_contextMenu = true;
    bool m_scrollBars = true;
    HangWatch *m_hang = nullptr;
    std::unique_ptr<Prompter> m_ownPrompter;
    std::unique_ptr<QPrinter> m_printer;
    Prompter *m_prompter = nullptr;
    std::function<bool(QKeyEvent *)> m_keyFilter;
    QWidget *m_findDialog = nullptr;
    DownloadOptions m_options = DownloadOptions(Pictures | Videos | BackgroundSounds);
    bool m_offline = false;
    bool m_hasDocument = false;
    bool m_loading = false;
    int m_readyState = Uninitialized;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    bool m_hasPendingWrite = false;
    bool m_awaitingBlank = false;
    QString m_pendingWrite;
    QString m_lastFind;
    unsigned m_lastFindFlags = 0;
    bool m_dying = false;
    // Set when the renderer went away, until the next load starts: our scripts then get no answer.
    bool m_rendererGone = false;
    int m_pageDialogs = 0;
    bool m_pageDialogsStopped = false;
    // Shared with the windows this page opened, so that they cannot multiply.
    std::shared_ptr<int> m_freeWindows;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WebView::DownloadOptions)
