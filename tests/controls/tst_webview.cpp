/*
 * Drives a live WebView in a shown window through navigation, writing HTML, scripts, download
 * options, offline mode, history, searching and marking, selection, editing commands, saving, new
 * windows, key filtering and focus. `init` builds a fresh temporary folder, a RecordingPrompter
 * and a view for each test, and `cleanup` tears them down. Most page calls answer through a
 * callback, and `answerOf` turns each one into a value by running the event loop until the answer
 * arrives or `Timeout` passes. Page loads are awaited through the `documentComplete` signal in
 * `load`, and written HTML through `pageWritten`.
 */
#include "Prompter.h"
#include "WebView.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The longest wait, in milliseconds, for any signal or answer.
constexpr int Timeout = 20000;

// Records every question a page or a command asks and gives the planned answers.
class RecordingPrompter : public Prompter
{
public:
    // Each entry is the caption and the text or prompt joined by '|', so tests can check both the
    // count and the wording.
    QStringList questions;
    // Left empty, `input` reports a cancelled dialog.
    std::optional<QString> inputAnswer;

    // Every message, such as a page's alert, is recorded and answered with Ok.
    Button message(Icon, const QString &caption, const QString &text, int) override
    {
        questions << caption + u'|' + text;
        return Ok;
    }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &) override
    {
        questions << caption + u'|' + prompt;
        return inputAnswer;
    }
    // File, folder and colour dialogs always answer as cancelled.
    QStringList openFiles(FileDialogState &) override { return {}; }
    QString saveFile(FileDialogState &) override { return {}; }
    QString folder(const QString &, const QString &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
};

// Answers every connection with a small page and counts the connections.
class TinyHttpServer : public QTcpServer
{
public:
    // Counts accepted sockets, so a test can tell whether any request reached the network.
    int connections = 0;

    TinyHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, because one `newConnection` signal may stand for
            // several sockets.
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                // Whatever the request says, the first data read gets the same fixed page. Its
                // title "net" shows the page really came from this server.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    const QByteArray body = "<html><head><title>net</title></head><body>net</body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                  "Content-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // `Connection: close` and the disconnect end each exchange after one response.
                    // The socket then deletes itself once it is disconnected.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 by default, so the system picks a free local port, which the test reads back with
        // `serverPort`.
        listen(QHostAddress::LocalHost);
    }
};

// Waits for the answer of an asynchronous page question.
template <typename T, typename Call>
std::optional<T> answerOf(Call call)
{
    // The result lives on the heap and is shared with the callback, so a callback that fires after
    // the wait has timed out still writes to live memory.
    auto result = std::make_shared<std::optional<T>>();
    call([result](T value) { *result = std::move(value); });
    // A timeout shows as an empty answer, which every caller checks.
    return QTest::qWaitFor([result] { return result->has_value(); }, Timeout) ? *result : std::nullopt;
}

} // namespace

// Every slot runs against its own view and temporary folder, which `init` and `cleanup` create and
// destroy around each test.
class TstWebView : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so no state passes from one test to the next.
    void init();
    // Destroys the view before the prompter, because the view was given a raw pointer to it.
    void cleanup();

    void navigatesToEveryKindOfAddress_data();
    void navigatesToEveryKindOfAddress();
    void pageCommandsWaitForADocument();
    void writeHtmlLoadsBlankPageFirstAndWritesTheNewestText();
    void writeHtmlKeepsTextExactly();
    void javascriptAddressRunsInThePage();
    void javascriptAddressDoesNothingWithScriptsOff();
    void downloadOptionsGovernThePage_data();
    void downloadOptionsGovernThePage();
    void offlineKeepsRequestsOffTheNetwork_data();
    void offlineKeepsRequestsOffTheNetwork();
    void historyReportsCommandStates();
    void markTextWrapsEveryFind_data();
    void markTextWrapsEveryFind();
    void selectionTextAndType();
    void bodyZoomAndDesignMode();
    void editingCommandAskedForValue_data();
    void editingCommandAskedForValue();
    void editedPageSavesAsWindows1251WithCrLf();
    void saveDocumentReportsFailure();
    void savePageReportsCompletion();
    void findText();
    void scriptOpenedWindowBecomesAView();
    void keyFilterSwallowsKeysAndFocusLossIsReported();
    void pendingAnswersAreDroppedWhenTheViewGoes();

private:
    // Navigates and waits for the document to complete. Returns false only if no completion
    // arrived within the timeout.
    bool load(const QString &address);
    QString writeFile(const QString &name, const QByteArray &bytes);

    // Owned through pointers so that `init` and `cleanup` can rebuild them for each test, with the
    // order of `reset` under control.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingPrompter> m_prompter;
    std::unique_ptr<WebView> m_view;
};

void TstWebView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = std::make_unique<RecordingPrompter>();
    m_view = std::make_unique<WebView>();
    // Every page question (alerts, prompts) goes to the recorder instead of a real dialog.
    m_view->setPrompter(m_prompter.get());
    m_view->resize(400, 300);
    // The view is shown because focus, window activation and some page behaviour depend on a
    // visible widget.
    m_view->show();
}

void TstWebView::cleanup()
{
    m_view.reset();
    m_prompter.reset();
    m_dir.reset();
}

bool TstWebView::load(const QString &address)
{
    // The spy is attached before `navigate`, so a completion emitted during the call itself is not
    // missed.
    QSignalSpy complete(m_view.get(), &WebView::documentComplete);
    m_view->navigate(address);
    // `wait` catches a completion that comes later, and the `isEmpty` check accepts one that was
    // already recorded before the wait began.
    return complete.wait(Timeout) || !complete.isEmpty();
}

QString TstWebView::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    // Creates parent folders so that names with a folder part, such as "My Site/index.html", can
    // be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

void TstWebView::navigatesToEveryKindOfAddress_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");

    // form: "path" gives the path itself, "url" the file:/// address with a query, else the text.
    QTest::newRow("local path with a space") << "My Site/index.html" << "path" << "Index";
    QTest::newRow("file address with query") << "page.html" << "url" << "Index";
    // An empty file name means no fixture is written: the form text is used as the address and is
    // also the expected result.
    QTest::newRow("about:blank") << "" << "about:blank" << "about:blank";
}

void TstWebView::navigatesToEveryKindOfAddress()
{
    QFETCH(QString, fileName);
    QFETCH(QString, form);
    QFETCH(QString, title);

    QString address = form;
    QString expectedAddress = form;
    if (!fileName.isEmpty()) {
        const QString path = writeFile(fileName, "<html><head><title>Index</title></head><body>x</body></html>");
        const QString url = QStringLiteral("file://") + QString(path).replace(u' ', QStringLiteral("%20"));
        address = form == QLatin1String("path") ? path : url + QStringLiteral("?a=1");
        // A bare path must come back as its file URL, and a URL with a query must come back
        // unchanged.
        expectedAddress = form == QLatin1String("path") ? url : url + QStringLiteral("?a=1");
    }

    // A new view reports Uninitialized and no document until its first navigation.
    QCOMPARE(m_view->readyState(), int(WebView::Uninitialized));
    QVERIFY(!m_view->hasDocument());
    QSignalSpy titles(m_view.get(), &WebView::titleChanged);
    QVERIFY(load(address));

    QVERIFY(m_view->hasDocument());
    QVERIFY(!m_view->isBusy());
    QCOMPARE(m_view->readyState(), int(WebView::Complete));
    QCOMPARE(m_view->address(), expectedAddress);
    QCOMPARE(m_view->title(), title);
    // Title changes may arrive after completion, so the test retries until one is recorded, then
    // checks the newest.
    QTRY_VERIFY(!titles.isEmpty());
    QCOMPARE(titles.last().first().toString(), title);
}

// A view with no document still answers every question, with an empty string, zero or false, and
// commands that need a page do nothing.
void TstWebView::pageCommandsWaitForADocument()
{
    // Without a document nothing runs, yet every caller still hears back.
    const auto text = answerOf<QString>([this](auto done) { m_view->selectionText(done); });
    QVERIFY(text);
    QCOMPARE(*text, QString());
    const auto marked = answerOf<int>([this](auto done) { m_view->markText("a", "<i>", "</i>", done); });
    QVERIFY(marked);
    QCOMPARE(*marked, 0);
    const auto found = answerOf<bool>([this](auto done) { m_view->findText("a", false, false, done); });
    QVERIFY(found);
    QVERIFY(!*found);

    // Refresh, back and zoom with no document must not start a load or change the ready state.
    m_view->refresh();
    m_view->goBack();
    m_view->setBodyZoom(2);
    QCOMPARE(m_view->readyState(), int(WebView::Uninitialized));
    QVERIFY(!m_view->hasDocument());
}

// Two writes before any document exists produce a single `pageWritten`, and the page shows only
// the newer text. The blank page the view loads first becomes the address.
void TstWebView::writeHtmlLoadsBlankPageFirstAndWritesTheNewestText()
{
    QSignalSpy written(m_view.get(), &WebView::pageWritten);
    m_view->writeHtml("<title>first</title>");
    m_view->writeHtml("<title>second</title><p id=p>second</p>");
    QVERIFY(written.wait(Timeout));
    QCOMPARE(written.count(), 1);
    QCOMPARE(m_view->address(), QStringLiteral("about:blank"));
    QTRY_COMPARE(m_view->title(), QStringLiteral("second"));

    // With a document the text goes straight in, replacing the page.
    m_view->writeHtml("<title>third</title>");
    QVERIFY(written.wait(Timeout));
    QTRY_COMPARE(m_view->title(), QStringLiteral("third"));
    const auto html = answerOf<QString>([this](auto done) { m_view->outerHtml(done); });
    QVERIFY(html);
    QVERIFY(!html->contains("second"));
}

void TstWebView::writeHtmlKeepsTextExactly()
{
    // Quotes, backslashes, a closing script tag inside a string, line separators and Cyrillic all
    // reach the page unchanged, and the page's own script runs.
    const QString tricky = QStringLiteral("Привет \"мир\" 'x' \\n \\ \u2028 </b>");
    // The page script holds a JavaScript string literal whose value is exactly `tricky`. If
    // `writeHtml` passes the page through byte for byte, the script sets the `pre` text to
    // `tricky` and then sets the title to 'ran'.
    const QString page = QStringLiteral("<html><body><pre id=t></pre><script>"
                                        "document.getElementById('t').textContent = %1;"
                                        "document.title = 'ran';</script></body></html>")
                             .arg(QStringLiteral("\"Привет \\\"мир\\\" 'x' \\\\n \\\\ \\u2028 <\\/b>\""));
    QSignalSpy written(m_view.get(), &WebView::pageWritten);
    m_view->writeHtml(page);
    QVERIFY(written.wait(Timeout));
    // The title set by the page's own script proves the script ran before the text is read back.
    QTRY_COMPARE(m_view->title(), QStringLiteral("ran"));
    const auto text = answerOf<QVariant>(
        [this](auto done) { m_view->runScript("document.getElementById('t').textContent", done); });
    QVERIFY(text);
    QCOMPARE(text->toString(), tricky);
}

void TstWebView::javascriptAddressRunsInThePage()
{
    m_view->writeHtml("<script>function shout(t) { alert(t); }</script><p>x</p>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));

    // The address is percent-decoded as browsers do, and the page's own functions are visible.
    m_view->navigate("javascript:void(shout(\"a%3cb%20c\"))");
    QTRY_COMPARE_WITH_TIMEOUT(m_prompter->questions.size(), 1, Timeout);
    QVERIFY(m_prompter->questions.first().endsWith("|a<b c"));
    // A javascript: address runs in the current page and does not change the reported address.
    QCOMPARE(m_view->address(), QStringLiteral("about:blank"));
}

void TstWebView::javascriptAddressDoesNothingWithScriptsOff()
{
    m_view->writeHtml("<p>x</p>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    // Scripts are turned off after the page is written, so only the javascript: navigation is
    // affected. `runScript` from the host still answers.
    m_view->setDownloadOptions(m_view->downloadOptions() | WebView::NoScripts);
    m_view->navigate("javascript:void(document.title='ran')");
    // A later question of our own shows the script had its chance to run first.
    const auto title = answerOf<QVariant>([this](auto done) { m_view->runScript("document.title", done); });
    QVERIFY(title);
    // An empty title means the javascript: address never ran.
    QCOMPARE(title->toString(), QString());
}

void TstWebView::downloadOptionsGovernThePage_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("expected");

    // -1 means the options are left as created, and the test also checks that default set:
    // pictures, videos and background sounds.
    QTest::newRow("at creation") << -1 << "picture 1 script 1";
    // Leaving out the Pictures flag stops the image from loading, so its natural width reads 0.
    QTest::newRow("no pictures") << int(WebView::Videos | WebView::BackgroundSounds) << "picture 0 script 1";
    // NoScripts keeps the page's inline script from setting `data-ran`.
    QTest::newRow("no scripts") << int(WebView::Pictures | WebView::NoScripts) << "picture 1 script 0";
}

void TstWebView::downloadOptionsGovernThePage()
{
    QFETCH(int, options);
    QFETCH(QString, expected);

    // A 1x1 GIF beside the page.
    writeFile("dot.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs="));
    const QString page = writeFile("page.html", "<html><body><img id=i src=dot.gif>"
                                                "<script>document.body.dataset.ran = 1</script></body></html>");
    // Options are set before the load, because they govern how the page is fetched and run.
    if (options >= 0)
        m_view->setDownloadOptions(WebView::DownloadOptions(options));
    else
        QCOMPARE(m_view->downloadOptions(),
                 WebView::DownloadOptions(WebView::Pictures | WebView::Videos | WebView::BackgroundSounds));
    QVERIFY(load(page));
    const auto state = answerOf<QVariant>([this](auto done) {
        // Builds a single string such as "picture 1 script 0" from the image's natural width and
        // from whether the inline script ran.
        m_view->runScript("'picture ' + document.getElementById('i').naturalWidth + ' script ' + "
                          "(document.body.dataset.ran ? 1 : 0)",
                          done);
    });
    QVERIFY(state);
    QCOMPARE(state->toString(), expected);
}

void TstWebView::offlineKeepsRequestsOffTheNetwork_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("forceOffline");

    QTest::newRow("online") << false << false;
    QTest::newRow("offline flag") << true << false;
    // Either the offline flag or the ForceOffline download option alone must block network
    // requests.
    QTest::newRow("force-offline option") << false << true;
}

void TstWebView::offlineKeepsRequestsOffTheNetwork()
{
    QFETCH(bool, offline);
    QFETCH(bool, forceOffline);

    // A fresh server for each row, so its connection count reflects only this row's load.
    TinyHttpServer server;
    QVERIFY(server.isListening());
    m_view->setOffline(offline);
    if (forceOffline)
        m_view->setDownloadOptions(m_view->downloadOptions() | WebView::ForceOffline);

    // Even a blocked load must still complete, or `load` would fail.
    QVERIFY(load(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
    const bool blocked = offline || forceOffline;
    QCOMPARE(server.connections > 0, !blocked);
    // The title "net" comes only from the server's page, so it must appear exactly when the
    // request was allowed.
    QCOMPARE(m_view->title() == QLatin1String("net"), !blocked);

    // Local pages still show while offline.
    QVERIFY(load(writeFile("local.html", "<title>local</title>")));
    QCOMPARE(m_view->title(), QStringLiteral("local"));
}

void TstWebView::historyReportsCommandStates()
{
    const QString a = writeFile("a.html", "<title>a</title>");
    const QString b = writeFile("b.html", "<title>b</title>");
    QSignalSpy states(m_view.get(), &WebView::commandStateChanged);
    QVERIFY(load(a));
    // After the first load there is nothing to go back to, so no command state changes.
    QVERIFY(states.isEmpty());
    QVERIFY(load(b));
    // The second load enables Back.
    QTRY_VERIFY(states.contains(QVariantList{int(WebView::CommandBack), true}));
    QVERIFY(!m_view->canGoForward());

    // The spy is cleared so the following checks see only the changes caused by going back.
    states.clear();
    QSignalSpy complete(m_view.get(), &WebView::documentComplete);
    m_view->goBack();
    QVERIFY(complete.wait(Timeout));
    QTRY_COMPARE(m_view->title(), QStringLiteral("a"));
    QTRY_VERIFY(states.contains(QVariantList{int(WebView::CommandForward), true}));
    // At the first page Forward becomes enabled and Back disabled.
    QVERIFY(states.contains(QVariantList{int(WebView::CommandBack), false}));

    m_view->goForward();
    QVERIFY(complete.wait(Timeout));
    QTRY_COMPARE(m_view->title(), QStringLiteral("b"));
    // Returning to the last page disables Forward again.
    QTRY_VERIFY(states.contains(QVariantList{int(WebView::CommandForward), false}));
}

void TstWebView::markTextWrapsEveryFind_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("markedBody");

    // Matching ignores case and also finds the text inside longer words; here it gives three
    // wrappers.
    QTest::newRow("any case, parts of words")
        << "<p>div DIV xdivx</p>" << "div" << 3
        << "<p><span class=\"m\">div</span> <span class=\"m\">DIV</span> x<span class=\"m\">div</span>x</p>";
    // A match that spans an element boundary is wrapped as a whole, with the inner `b` element
    // kept inside the wrapper.
    QTest::newRow("across element bounds keeps the markup")
        << "<p>di<b>v</b>!</p>" << "div" << 1 << "<p><span class=\"m\">di<b>v</b></span>!</p>";
    // The inserted wrappers are not searched again, so marking "span" gives two matches and does
    // not loop over its own tags.
    QTest::newRow("text of the wrapper itself") << "<p>span span</p>" << "span" << 2
                                                 << "<p><span class=\"m\">span</span> <span class=\"m\">span</span></p>";
    QTest::newRow("absent") << "<p>abc</p>" << "xyz" << 0 << "<p>abc</p>";
    // Empty search text marks nothing and leaves the body unchanged.
    QTest::newRow("empty text") << "<p>abc</p>" << "" << 0 << "<p>abc</p>";
}

void TstWebView::markTextWrapsEveryFind()
{
    QFETCH(QString, body);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, markedBody);

    m_view->writeHtml("<html><body>" + body + "</body></html>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    const auto marked =
        answerOf<int>([&](auto done) { m_view->markText(text, "<span class=\"m\">", "</span>", done); });
    QVERIFY(marked);
    QCOMPARE(*marked, count);
    const auto html = answerOf<QVariant>([this](auto done) { m_view->runScript("document.body.innerHTML", done); });
    QVERIFY(html);
    // The body is read back through `innerHTML`, which spells the wrapper's attribute with double
    // quotes, as the expected rows do.
    QCOMPARE(html->toString(), markedBody);
}

void TstWebView::selectionTextAndType()
{
    m_view->writeHtml("<body><p id=p>Hello world</p><img id=i src=none.gif></body>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));

    // Each call asks the page afresh, so `type()` reflects the latest selection.
    const auto type = [this] { return answerOf<WebView::SelectionType>([this](auto d) { m_view->selectionType(d); }); };
    const auto select = [this](const QString &rangeScript) {
        return answerOf<QVariant>([&](auto done) {
            // The script ends with 1 so it always yields a value, and an empty answer can only
            // mean a timeout.
            m_view->runScript("var r = document.createRange();" + rangeScript +
                                  "getSelection().removeAllRanges(); getSelection().addRange(r); 1",
                              done);
        });
    };

    // With no selection made yet, the type is None.
    QCOMPARE(type(), WebView::SelectionType::None);

    QVERIFY(select("r.setStart(document.getElementById('p').firstChild, 6);"
                   "r.setEnd(document.getElementById('p').firstChild, 11);"));
    // A range over characters 6 to 11 of the paragraph text selects the word "world".
    QCOMPARE(type(), WebView::SelectionType::Text);
    const auto text = answerOf<QString>([this](auto done) { m_view->selectionText(done); });
    QVERIFY(text);
    QCOMPARE(*text, QStringLiteral("world"));

    QVERIFY(select("r.selectNode(document.getElementById('i'));"));
    // A range around a single image counts as a control selection.
    QCOMPARE(type(), WebView::SelectionType::Control);

    QVERIFY(select("r.setStart(document.getElementById('p').firstChild, 3); r.collapse(true);"));
    // A collapsed range is a caret, not a selection, so the type returns to None.
    QCOMPARE(type(), WebView::SelectionType::None);
}

void TstWebView::bodyZoomAndDesignMode()
{
    m_view->writeHtml("<body><p>x</p></body>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    m_view->setBodyZoom(10);
    m_view->setDesignMode(true);
    const auto state = answerOf<QVariant>(
        [this](auto done) { m_view->runScript("document.body.style.zoom + ' ' + document.designMode", done); });
    QVERIFY(state);
    // The page reports the zoom as the plain number set and design mode as "on" or "off".
    QCOMPARE(state->toString(), QStringLiteral("10 on"));
    m_view->setBodyZoom(0.25);
    m_view->setDesignMode(false);
    const auto after = answerOf<QVariant>(
        [this](auto done) { m_view->runScript("document.body.style.zoom + ' ' + document.designMode", done); });
    QVERIFY(after);
    QCOMPARE(after->toString(), QStringLiteral("0.25 off"));
}

void TstWebView::editingCommandAskedForValue_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("carriedOut");

    // A given address makes CreateLink wrap the selection in a link to it.
    QTest::newRow("address given") << "http://example.org/" << false << true;
    // Leaving `inputAnswer` empty makes the prompter report a cancelled dialog, so the command is
    // not carried out.
    QTest::newRow("cancelled") << "" << true << false;
}

void TstWebView::editingCommandAskedForValue()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(bool, carriedOut);

    m_view->writeHtml("<body><p id=p>link me</p></body>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    m_view->setDesignMode(true);
    // Selects the whole paragraph, because CreateLink works on the current selection.
    QVERIFY(answerOf<QVariant>([this](auto done) {
        m_view->runScript("var r = document.createRange(); r.selectNodeContents(document.getElementById('p'));"
                          "getSelection().removeAllRanges(); getSelection().addRange(r); 1",
                          done);
    }));

    if (!cancel)
        m_prompter->inputAnswer = answer;
    const auto result =
        answerOf<bool>([this](auto done) { m_view->execCommand("CreateLink", QString(), true, done); });
    QVERIFY(result);
    QCOMPARE(*result, carriedOut);
    QCOMPARE(m_prompter->questions.size(), 1);
    const auto html = answerOf<QVariant>(
        [this](auto done) { m_view->runScript("document.getElementById('p').innerHTML", done); });
    QVERIFY(html);
    // On cancel the paragraph keeps its plain text.
    QCOMPARE(html->toString(), carriedOut ? "<a href=\"" + answer + "\">link me</a>" : QStringLiteral("link me"));
}

void TstWebView::editedPageSavesAsWindows1251WithCrLf()
{
    // A page in Windows-1251 that names no charset.
    const QString path = writeFile("edit.html", "<html>\r\n<body>\r\n<p id=p>\xcf\xf0\xe8\xe2\xe5\xf2 \xec\xe8\xf0</p>\r\n"
                                                "</body>\r\n</html>\r\n");
    // The page is loaded from its file, so the later save writes the same file.
    QVERIFY(load(path));
    m_view->setDesignMode(true);
    const auto text = answerOf<QVariant>([this](auto done) {
        // Selects characters 7 to 10 of the paragraph, the three after the space. It then appends
        // a character that Windows-1251 cannot hold and returns the selected text.
        m_view->runScript("var p = document.getElementById('p'); var r = document.createRange();"
                          "r.setStart(p.firstChild, 7); r.setEnd(p.firstChild, 10);"
                          "getSelection().removeAllRanges(); getSelection().addRange(r);"
                          "p.appendChild(document.createTextNode('\u263a')); getSelection().toString()",
                          done);
    });
    QVERIFY(text);
    QCOMPARE(text->toString(), QStringLiteral("мир"));
    const auto enabled = answerOf<bool>([this](auto done) { m_view->commandEnabled("bold", done); });
    QVERIFY(enabled && *enabled);
    // The bold command wraps the selected word in a `b` element.
    const auto bold = answerOf<bool>([this](auto done) { m_view->execCommand("bold", QString(), false, done); });
    QVERIFY(bold && *bold);

    auto saved = std::make_shared<std::optional<QString>>();
    // An empty string records success and any other string is the error, so `has_value` alone
    // shows that the callback ran.
    m_view->saveDocument(path, [saved](bool ok, const QString &error) { *saved = ok ? QString() : error; });
    QTRY_VERIFY_WITH_TIMEOUT(saved->has_value(), Timeout);
    QCOMPARE(**saved, QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The saved file keeps the page's original single-byte encoding. The character outside the
    // code page is written as the decimal reference &#9786;.
    QVERIFY2(bytes.contains("\xcf\xf0\xe8\xe2\xe5\xf2 <b>\xec\xe8\xf0</b>&#9786;</p>"), bytes.constData());
    QVERIFY(bytes.startsWith("<html>"));
    // Every LF must be part of a CR LF pair, matching the line breaks the file was loaded with.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QVERIFY(bytes.count("\r\n") >= 3);
}

void TstWebView::saveDocumentReportsFailure()
{
    auto answer = std::make_shared<std::optional<QString>>();
    const auto save = [&](const QString &path) {
        answer->reset();
        m_view->saveDocument(path, [answer](bool ok, const QString &error) { *answer = ok ? QString() : error; });
        // Resets the answer before each save, so each check sees only the answer of its own call.
        return QTest::qWaitFor([answer] { return answer->has_value(); }, Timeout);
    };

    // No document: nothing is written and the caller learns why.
    const QString path = m_dir->filePath("keep.html");
    // With no document, the save still answers with a non-empty reason and creates no file.
    QVERIFY(save(path));
    QVERIFY(!answer->value().isEmpty());
    QVERIFY(!QFile::exists(path));

    // A folder that does not exist: a reason, never a success.
    m_view->writeHtml("<p>x</p>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    // A target inside folders that do not exist must also fail with a reason.
    QVERIFY(save(m_dir->filePath("missing/folder/page.html")));
    QVERIFY(!answer->value().isEmpty());
}

void TstWebView::savePageReportsCompletion()
{
    QVERIFY(load(writeFile("page.html", "<html><head><title>t</title></head><body>saved body</body></html>")));
    const QString target = m_dir->filePath("copy.html");
    QSignalSpy saved(m_view.get(), &WebView::pageSaved);
    // `pageSaved` carries the target path and a success flag.
    m_view->savePage(target, WebView::SaveFormat::HtmlOnly);
    QVERIFY(saved.wait(Timeout));
    QCOMPARE(saved.first().at(0).toString(), target);
    QVERIFY(saved.first().at(1).toBool());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("saved body"));
}

void TstWebView::findText()
{
    m_view->writeHtml("<body><p>Alpha beta</p></body>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    const auto find = [this](const QString &text, bool caseSensitive) {
        return answerOf<bool>([&](auto done) { m_view->findText(text, caseSensitive, false, done); });
    };
    // The third argument of `findText` is left false in all three calls.
    QCOMPARE(find("BETA", false), std::optional<bool>(true));
    QCOMPARE(find("BETA", true), std::optional<bool>(false));
    QCOMPARE(find("gamma", false), std::optional<bool>(false));
}

void TstWebView::scriptOpenedWindowBecomesAView()
{
    m_view->writeHtml("<p>x</p>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    QSignalSpy windows(m_view.get(), &WebView::newWindow);
    // `window.open` from a javascript: address must become a new top-level WebView, reported
    // through `newWindow`.
    m_view->navigate("javascript:void(w=window.open('','_blank'),w.document.write('<title>child</title>'),"
                     "w.document.close())");
    QTRY_COMPARE_WITH_TIMEOUT(windows.count(), 1, Timeout);
    // A QPointer is used because the child is expected to be destroyed when closed, and the
    // pointer then turns null.
    QPointer<WebView> child = windows.first().first().value<WebView *>();
    QVERIFY(child);
    QVERIFY(child->isWindow());
    QTRY_COMPARE_WITH_TIMEOUT(child->title(), QStringLiteral("child"), Timeout);
    child->close();
    QTRY_VERIFY(!child);
}

void TstWebView::keyFilterSwallowsKeysAndFocusLossIsReported()
{
    // A second focusable window, used later to take focus away from the view.
    QLineEdit elsewhere;
    elsewhere.show();
    m_view->writeHtml("<body><textarea id=t autofocus></textarea></body>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->activate();
    QTRY_VERIFY(m_view->pageHasFocus());
    QVERIFY(answerOf<QVariant>([this](auto done) { m_view->runScript("document.getElementById('t').focus(); 1", done); }));

    QList<int> seen;
    // The filter sees every key and returns true only for A, which swallows A and lets B through.
    m_view->setKeyFilter([&seen](QKeyEvent *event) {
        seen << event->key();
        return event->key() == Qt::Key_A;
    });
    // Keys go to whatever widget Qt reports as focused inside the view, the one the page uses for
    // input.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, "abab");
    // Runs a new page query on each retry until the textarea holds only the two B characters.
    QTRY_COMPARE_WITH_TIMEOUT(
        answerOf<QVariant>([this](auto done) { m_view->runScript("document.getElementById('t').value", done); })
            .value_or(QVariant())
            .toString(),
        QStringLiteral("bb"), Timeout);
    QCOMPARE(seen, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_A, Qt::Key_B}));

    QSignalSpy lost(m_view.get(), &WebView::focusLost);
    // Activating the other window and focusing it must make the view emit `focusLost`.
    elsewhere.activateWindow();
    elsewhere.setFocus();
    QTRY_VERIFY(!lost.isEmpty());
}

void TstWebView::pendingAnswersAreDroppedWhenTheViewGoes()
{
    m_view->writeHtml("<p>x</p>");
    QVERIFY(QSignalSpy(m_view.get(), &WebView::pageWritten).wait(Timeout));
    bool answered = false;
    // Both answers are still pending when the view is destroyed, and neither callback may ever
    // run.
    m_view->runScript("1", [&answered](const QVariant &) { answered = true; });
    m_view->selectionText([&answered](const QString &) { answered = true; });
    m_view.reset();
    // A fresh view's answer proves the event loop ran past any answer of the old one.
    WebView other;
    const auto text = answerOf<QString>([&](auto done) { other.selectionText(done); });
    QVERIFY(text);
    QVERIFY(!answered);
}

// Widgets and the web view need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TstWebView)
#include "tst_webview.moc"
