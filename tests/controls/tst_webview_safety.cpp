/*
 * Drives a real WebView through page fixtures written into a temporary folder and checks what
 * pages can reach: files outside their folder, the network through peer connections and prefetch
 * hints, repeated dialog questions, windows opened from script, and a script that never ends. Each
 * test function gets a fresh folder, prompter and shown view from init, and cleanup drops them
 * again. load, writeFile and pageValue are the shared helpers: files are written first, then
 * loaded, then the page's results are read back by running script. Dialogs go to a
 * PlannedPrompter, so a test sets its answers beforehand and later reads which buttons each dialog
 * offered.
 */
#include "Prompter.h"
#include "WebView.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QPointer>
#include <QRegularExpression>
#include <QQueue>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Milliseconds allowed for every wait in this file, whether for a signal, a script answer or a
// polled condition.
constexpr int Timeout = 20000;

// Records the buttons each page question offers and answers from a plan (Ok when none is left).
class PlannedPrompter : public Prompter
{
public:
    // One entry per question, in the order asked, holding the bitwise OR of the buttons offered.
    QList<int> offered;
    // Answers used in order; once it is empty, every question is answered Ok.
    QQueue<Button> plan;

    Button message(Icon, const QString &, const QString &, int buttons) override
    {
        offered << buttons;
        return plan.isEmpty() ? Ok : plan.dequeue();
    }
    // Always answers "typed" and leaves the plan untouched.
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        offered << (Ok | Cancel);
        return QStringLiteral("typed");
    }
    // The answer comes from the plan and is written through pressed; any button but Ok gives no
    // text, as a dismissed prompt would.
    std::optional<QString> input(const QString &, const QString &, const QString &, int more, Button *pressed) override
    {
        offered << (Ok | Cancel | more);
        *pressed = plan.isEmpty() ? Ok : plan.dequeue();
        return *pressed == Ok ? std::optional<QString>(QStringLiteral("typed")) : std::nullopt;
    }
    // Every file, folder and colour dialog returns empty, as if cancelled.
    QStringList openFiles(FileDialogState &) override { return {}; }
    QString saveFile(FileDialogState &) override { return {}; }
    QString folder(const QString &, const QString &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
};

} // namespace

class TstWebViewSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageReadsOnlyItsOwnFolder();
    void peerConnectionsAndPrefetchSendNothing_data();
    void peerConnectionsAndPrefetchSendNothing();
    void repeatedQuestionsCanBeStopped_data();
    void repeatedQuestionsCanBeStopped();
    void windowsWithoutAClickAreLimited();
    void pageInAnEndlessScriptGivesWay_data();
    void pageInAnEndlessScriptGivesWay();

private:
    bool load(const QString &path);
    QString writeFile(const QString &name, const QByteArray &bytes);
    QVariant pageValue(const QString &script);

    // Each test function gets its own set from init, so one function's files, plan and page cannot
    // carry over into the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PlannedPrompter> m_prompter;
    std::unique_ptr<WebView> m_view;
};

void TstWebViewSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = std::make_unique<PlannedPrompter>();
    m_view = std::make_unique<WebView>();
    // The view keeps only this raw pointer, so the prompter must outlive the view.
    m_view->setPrompter(m_prompter.get());
    m_view->resize(400, 300);
    m_view->show();
}

void TstWebViewSafety::cleanup()
{
    // The view goes first so it never holds a pointer to a prompter that has been destroyed.
    m_view.reset();
    m_prompter.reset();
    m_dir.reset();
}

bool TstWebViewSafety::load(const QString &path)
{
    // The spy is made before navigate so a documentComplete emitted during the call is still
    // counted.
    QSignalSpy complete(m_view.get(), &WebView::documentComplete);
    m_view->navigate(path);
    // wait returns false when the signal arrived before waiting began, so a non-empty spy also
    // counts as loaded.
    return complete.wait(Timeout) || !complete.isEmpty();
}

QString TstWebViewSafety::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    // Nested names such as "site/inner/frame.html" need their folders created first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fixture that cannot be written ends the whole run, because no result after it would mean
    // anything.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QVariant TstWebViewSafety::pageValue(const QString &script)
{
    // Shared ownership keeps the slot alive if the callback arrives after a timeout has already
    // returned.
    auto result = std::make_shared<std::optional<QVariant>>();
    m_view->runScript(script, [result](const QVariant &value) { *result = value; });
    // An optional, unlike an invalid QVariant, can tell "answered with nothing" from "not answered
    // yet"; a timeout yields a string that no test expects.
    return QTest::qWaitFor([result] { return result->has_value(); }, Timeout) ? **result : QVariant("no answer");
}

void TstWebViewSafety::pageReadsOnlyItsOwnFolder()
{
    writeFile("secret.txt", "SECRET");
    writeFile("site/own.txt", "OWN");
    writeFile("site/style.css", "p { color: rgb(1, 2, 3) }");
    writeFile("site/dot.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs="));
    writeFile("site/inner/frame.html", "<p>FRAME</p>");
    // The "up" link inside the site folder points back at the temporary root, so "up/secret.txt"
    // reaches the secret file by a path that stays textually inside the site.
    QVERIFY(QFile::link(m_dir->path(), m_dir->filePath("site/up")));
    // Each read reports what it got; a read that fails reports "-".
    const QString page = writeFile("site/page.html", R"(<html><head><link rel=stylesheet href=style.css></head>
<body><p id=p>x</p><img id=i src=dot.gif>
<iframe id=own src="inner/frame.html"></iframe><iframe id=passwd src="file:///etc/passwd"></iframe>
<iframe id=secret src="../secret.txt"></iframe>
<script>
var got = {};
function text(url) { return fetch(url).then(r => r.text()).then(t => t.slice(0, 8), () => '-'); }
function xhr(url) {
    try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); return x.responseText.slice(0, 8) || '-'; }
    catch (e) { return '-'; }
}
function frame(id) {
    try { var d = document.getElementById(id).contentDocument; return (d && d.body && d.body.innerText.slice(0, 8)) || '-'; }
    catch (e) { return '-'; }
}
got.xhrPasswd = xhr('file:///etc/passwd');
got.xhrSecret = xhr('../secret.txt');
window.onload = function () {
    Promise.all([text('own.txt'), text('file:///etc/passwd'), text('../secret.txt'), text('up/secret.txt')])
        .then(function (t) {
            got.fetchOwn = t[0]; got.fetchPasswd = t[1]; got.fetchSecret = t[2]; got.fetchThroughLink = t[3];
            got.picture = document.getElementById('i').naturalWidth;
            got.style = getComputedStyle(document.getElementById('p')).color;
            got.frameOwn = frame('own'); got.framePasswd = frame('passwd'); got.frameSecret = frame('secret');
            document.body.dataset.got = JSON.stringify(got);
        });
};
</script></body></html>)");
    // The fetches finish only after onload, so the result is polled until the page stores it; the
    // "|| ''" turns a missing attribute into an empty string.
    QVERIFY(load(page));
    QTRY_VERIFY_WITH_TIMEOUT(!pageValue("document.body.dataset.got || ''").toString().isEmpty(), Timeout);
    // The expected JSON keeps the order in which keys were added to got. Own files load (text, a
    // stylesheet giving rgb(1, 2, 3), an image of natural width 1, a frame), while every read that
    // leaves the site gives "-".
    const QString got = pageValue("document.body.dataset.got").toString();
    QCOMPARE(got, QStringLiteral(R"json({"xhrPasswd":"-","xhrSecret":"-","fetchOwn":"OWN","fetchPasswd":"-",)json"
                                 R"json("fetchSecret":"-","fetchThroughLink":"-","picture":1,"style":"rgb(1, 2, 3)",)json"
                                 R"json("frameOwn":"FRAME","framePasswd":"-","frameSecret":"-"})json"));
}

void TstWebViewSafety::peerConnectionsAndPrefetchSendNothing_data()
{
    QTest::addColumn<bool>("offline");
    QTest::newRow("offline") << true;
    // Online a page may ask, but neither packets nor the machine's addresses come of it.
    QTest::newRow("online") << false;
}

void TstWebViewSafety::peerConnectionsAndPrefetchSendNothing()
{
    QFETCH(bool, offline);

    // Loopback UDP socket named as the STUN server; any datagram counted here means the page sent
    // a packet.
    QUdpSocket udp;
    QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
    int datagrams = 0;
    connect(&udp, &QUdpSocket::readyRead, &udp, [&] {
        while (udp.hasPendingDatagrams())
            datagrams += udp.receiveDatagram().isValid();
    });
    // Target of the dns-prefetch and preconnect hints; any accepted connection is counted.
    QTcpServer tcp;
    QVERIFY(tcp.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&tcp, &QTcpServer::newConnection, &tcp, [&] {
        while (QTcpSocket *socket = tcp.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });
    m_view->setOffline(offline);

    const QByteArray udpPort = QByteArray::number(udp.localPort());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(tcp.serverPort());
    // One connection from the page itself and one from a fresh frame, whose window a page script
    // can always reach; the STUN servers are asked by address and by name.
    const QString page = writeFile("rtc.html", "<html><head><link rel=dns-prefetch href='//" + host +
                                                   "'><link rel=preconnect href='http://" + host + "/'></head><body><script>"
                                                   R"(
var results = [];
function report(text) { results.push(text); if (results.length == 2) document.title = results.join(' | '); }
function connectFrom(win, tag) {
    var PC = win.RTCPeerConnection;
    if (!PC) { report(tag + ': none'); return; }
    var found = [];
    var pc = new PC({iceServers: [{urls: ['stun:127.0.0.1:)" + udpPort + R"(', 'stun:localhost:)" + udpPort + R"(']}]});
    pc.createDataChannel('d');
    pc.onicecandidate = function (e) {
        if (e.candidate) found.push(e.candidate.candidate);
        else report(tag + ': ' + found.join(','));
    };
    pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });
}
connectFrom(window, 'page');
var f = document.createElement('iframe');
document.body.appendChild(f);
connectFrom(f.contentWindow, 'frame');
</script></body></html>)");
    QVERIFY(load(page));
    // Each report has the form "tag: ...", so two colons in the title mean both reports are in;
    // the title is set only once, when the second report arrives.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->title().count(u':') >= 2, Timeout);
    // A round trip through the renderer lets any packet sent meanwhile arrive.
    QVERIFY(pageValue("1").isValid());
    // Lets a queued readyRead or newConnection reach the counters before they are read.
    QCoreApplication::processEvents();

    const QString title = m_view->title();
    QCOMPARE(datagrams, 0);
    QCOMPARE(connections, 0);
    // No candidate names an address of this machine.
    QVERIFY2(!title.contains(QRegularExpression(R"(\d+\.\d+\.\d+\.\d+|[0-9a-f]*:[0-9a-f]*:[0-9a-f:]+)")), qPrintable(title));
    // Without RTCPeerConnection the page reports synchronously, so its report comes first in the
    // title.
    if (offline)
        QVERIFY2(title.startsWith("page: none"), qPrintable(title));
}

void TstWebViewSafety::repeatedQuestionsCanBeStopped_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("buttons");

    QTest::newRow("alert") << "alert(i)" << int(Prompter::Ok);
    QTest::newRow("confirm") << "confirm(i)" << int(Prompter::Ok | Prompter::Cancel);
    QTest::newRow("prompt") << "prompt(i, '')" << int(Prompter::Ok | Prompter::Cancel);
}

void TstWebViewSafety::repeatedQuestionsCanBeStopped()
{
    QFETCH(QString, question);
    QFETCH(int, buttons);

    const QString page = writeFile("ask.html", "<body><script>var answers = [];"
                                               "for (var i = 0; i < 50; ++i) answers.push(" + question.toUtf8() +
                                                   ");"
                                                   "document.title = 'asked ' + answers.slice(0, 3).join();</script></body>");
    // The plan answers Ok twice, then asks to stop any more questions.
    m_prompter->plan << Prompter::Ok << Prompter::Ok << Prompter::NoMoreMessages;
    QVERIFY(load(page));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->title().startsWith("asked"), Timeout);
    // The first question is plain; from the second on the user may stop them; after that the page
    // hears what a dismissed box says.
    QCOMPARE(m_prompter->offered,
             (QList<int>{buttons, buttons | Prompter::NoMoreMessages, buttons | Prompter::NoMoreMessages}));
    // join shows alert's undefined and a dismissed prompt's null as empty text, so alert gives
    // ",,", confirm gives true, true, then false for the stopped box, and prompt gives typed,
    // typed, then nothing.
    const QString answered = question.startsWith("alert") ? ",," : question.startsWith("confirm") ? "true,true,false"
                                                                                                : "typed,typed,";
    QCOMPARE(m_view->title(), "asked " + answered);

    // Loading the page anew asks again.
    m_prompter->offered.clear();
    // Only two answers are planned this time, so two questions are offered before the stop.
    m_prompter->plan << Prompter::Ok << Prompter::NoMoreMessages;
    QSignalSpy complete(m_view.get(), &WebView::documentComplete);
    m_view->refresh();
    QVERIFY(complete.wait(Timeout));
    QCOMPARE(m_prompter->offered, (QList<int>{buttons, buttons | Prompter::NoMoreMessages}));
}

void TstWebViewSafety::windowsWithoutAClickAreLimited()
{
    // Every window tries to open five more; together they get no more than the free ones.
    const QString page = writeFile("many.html", "<body><script>"
                                                "for (var i = 0; i < 5; ++i) window.open('many.html', '_blank');"
                                                "document.title = 'tried';</script></body>");
    QSignalSpy windows(m_view.get(), &WebView::newWindow);
    // QPointer turns null once a window is deleted, which the final check relies on.
    QList<QPointer<WebView>> opened;
    connect(m_view.get(), &WebView::newWindow, this, [&](WebView *view) {
        opened << view;
        // Windows opened by a first-level window are recorded too, so the total covers more than
        // one level.
        connect(view, &WebView::newWindow, this, [&](WebView *child) { opened << child; });
    });
    QVERIFY(load(page));
    // The loop below waits until each recorded page has run its script to the end, and the count
    // is then checked again, so a window opened late would still fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), WebView::FreeWindows, Timeout);
    for (const QPointer<WebView> &view : opened)
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("tried"), Timeout);
    QCOMPARE(opened.size(), WebView::FreeWindows);
    for (const QPointer<WebView> &view : opened)
        if (view)
            view->close();
    // Closing must destroy each window, not merely hide it, for every pointer to turn null.
    QTRY_VERIFY(std::all_of(opened.begin(), opened.end(), [](const QPointer<WebView> &v) { return v.isNull(); }));
}

void TstWebViewSafety::pageInAnEndlessScriptGivesWay_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("another document") << "navigate";
    QTest::newRow("reload of the fixed file") << "refresh";
    QTest::newRow("a written page") << "write";
    QTest::newRow("a question first") << "responsive";
}

void TstWebViewSafety::pageInAnEndlessScriptGivesWay()
{
    QFETCH(QString, next);

    // The title changes inside the timer callback just before the loop, so "looping" means the
    // renderer is already stuck.
    const QString hung = writeFile("hung.html", "<title>hung</title><script>"
                                                "setTimeout(function () { document.title = 'looping'; for (;;) {} }, 0)"
                                                "</script>");
    const QString other = writeFile("next.html", "<title>next</title>");
    QVERIFY(load(hung));
    QTRY_COMPARE_WITH_TIMEOUT(m_view->title(), QStringLiteral("looping"), Timeout);

    if (next == "navigate") {
        m_view->navigate(other);
    } else if (next == "refresh") {
        // The file is rewritten first so the reload has a page that ends.
        writeFile("hung.html", "<title>next</title>");
        m_view->refresh();
    } else if (next == "write") {
        m_view->writeHtml("<title>next</title>");
    } else {
        // The navigation is held back until the view reports it is responsive again.
        m_view->whenResponsive([this, other] { m_view->navigate(other); });
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_view->title(), QStringLiteral("next"), Timeout);
    // A script answer proves the renderer runs again, not only that the title property changed.
    QCOMPARE(pageValue("document.title").toString(), QStringLiteral("next"));
}

QTEST_MAIN(TstWebViewSafety)
#include "tst_webview_safety.moc"
