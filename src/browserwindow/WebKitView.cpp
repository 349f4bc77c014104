/*
 * Runs the helper program as a child process that draws into a native window of ours, speaking
 * WebKitProtocol over its standard input and output. start() launches it, readReports splits its
 * output into lines, and the Ready report sets m_ready, after which the size, charset and pending
 * address are sent. Before Ready, send drops commands, except that navigate keeps the address in
 * m_waitingLoad and setDefaultEncoding keeps the charset. Failing to find, start or keep the
 * process goes through fail(), which marks the view unavailable and emits unavailable queued.
 */
#include "WebKitView.h"

#include "WebKitProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr char kProgram[] = "tessamark-webkit-view";

bool runnable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

// The helper's path is found once, here; a later setHelper can replace it.
WebKitView::WebKitView(QWidget *parent) : QWidget(parent), m_helper(findHelper())
{
    // The helper's window becomes a child of a bare window of ours held in a container: a native
    // widget instead would be painted by the window's backing store, which draws through the
    // first engine's graphics once that engine is in the same window.
    m_host = new QWindow;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(QWidget::createWindowContainer(m_host, this));
}

// Disconnecting first keeps finished from running ended during teardown. The helper gets quit and
// end of input, two seconds to exit, then a kill and one more second.
WebKitView::~WebKitView()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->write(WebKitProtocol::simple("quit"));
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
}

// The environment variable takes precedence: when set but not runnable the result is empty, and
// the install locations are not tried. Otherwise the program next to the executable comes first,
// then the libexec directory beside it.
QString WebKitView::findHelper()
{
    const QString named = qEnvironmentVariable("TESSAMARK_WEBKIT_VIEW");
    if (!named.isEmpty())
        return runnable(named) ? named : QString();
    const QDir binary(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {binary.filePath(QLatin1String(kProgram)),
                                     binary.filePath(QStringLiteral("../libexec/tessamark/") + QLatin1String(kProgram))})
        if (runnable(candidate))
            return QDir::cleanPath(candidate);
    return {};
}

bool WebKitView::start()
{
    // Calling again is harmless: true while a process exists, even one still starting, and false
    // once the view is unavailable.
    if (m_process || m_unavailable)
        return m_process != nullptr;
    if (m_helper.isEmpty()) {
        fail(QStringLiteral("программа %1 не найдена").arg(QLatin1String(kProgram)));
        return false;
    }
    // The helper draws into an X11 window of ours; other desktops have no such window to offer.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fail(QStringLiteral("окно редактора открыто не в X11"));
        return false;
    }
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &WebKitView::readReports);
    connect(m_process, &QProcess::finished, this, &WebKitView::ended);
    // A process that fails to start emits no finished signal, so that case is routed to ended
    // here.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended();
    });
    QStringList arguments;
    if (m_offline)
        arguments << QStringLiteral("--offline");
    // winId() creates the native window if needed; its id goes to the helper as a decimal number.
    arguments << QString::number(quint64(m_host->winId()));
    m_process->start(m_helper, arguments);
    return true;
}

void WebKitView::navigate(const QString &address)
{
    // The address is stored first and cleared only once sent, so a call before Ready is replayed
    // by readReports.
    m_waitingLoad = address;
    if (m_ready) {
        send(WebKitProtocol::load(address));
        m_waitingLoad.clear();
    }
}

void WebKitView::setDefaultEncoding(const QString &charset)
{
    m_charset = charset;
    send(WebKitProtocol::charset(charset));
}

void WebKitView::refresh()
{
    send(WebKitProtocol::simple("reload"));
}

void WebKitView::goBack()
{
    send(WebKitProtocol::simple("back"));
}

void WebKitView::goForward()
{
    send(WebKitProtocol::simple("forward"));
}

void WebKitView::send(const QByteArray &command)
{
    // Commands go out only after Ready, which is set only while a process exists; empty commands
    // are the ones the protocol builders refused.
    if (m_ready && !command.isEmpty())
        m_process->write(command);
}

void WebKitView::sendSize()
{
    // The helper works in device pixels: 800 by 600 at a ratio of 2 is sent as 1600 by 1200.
    send(WebKitProtocol::resize(size() * devicePixelRatio()));
}

void WebKitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sendSize();
}

void WebKitView::readReports()
{
    // Output may arrive in pieces; an incomplete last line stays in m_partial for the next read.
    m_partial += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const WebKitProtocol::Report report = WebKitProtocol::parse(m_partial.left(end));
        m_partial.remove(0, end + 1);
        switch (report.kind) {
        case WebKitProtocol::Report::Ready:
            m_ready = true;
            sendSize();
            if (!m_charset.isEmpty())
                send(WebKitProtocol::charset(m_charset));
            // navigate stores the same address again, sends it now that m_ready is set, and clears
            // it.
            if (!m_waitingLoad.isEmpty())
                navigate(m_waitingLoad);
            emit ready();
            break;
        case WebKitProtocol::Report::Url:
            m_address = report.text;
            emit addressChanged(m_address);
            break;
        case WebKitProtocol::Report::Title:
            m_title = report.text;
            emit titleChanged(m_title);
            break;
        case WebKitProtocol::Report::Finished:
            emit documentComplete(m_address);
            break;
        case WebKitProtocol::Report::Failed:
            emit loadFailed(report.text);
            break;
        case WebKitProtocol::Report::Back:
            m_canGoBack = report.enabled;
            emit commandStateChanged(CommandBack, report.enabled);
            break;
        case WebKitProtocol::Report::Forward:
            m_canGoForward = report.enabled;
            emit commandStateChanged(CommandForward, report.enabled);
            break;
        case WebKitProtocol::Report::Started:
        case WebKitProtocol::Report::Unknown:
            break;
        }
    }
}

void WebKitView::ended()
{
    if (m_unavailable)
        return;
    // The last line of standard error is the reason; a failed start uses the process error text,
    // and a silent exit reports the exit code.
    QString reason = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
    if (m_process->error() == QProcess::FailedToStart)
        reason = m_process->errorString();
    else if (reason.isEmpty())
        reason = QStringLiteral("программа %1 завершилась (код %2)").arg(QLatin1String(kProgram)).arg(m_process->exitCode());
    fail(reason.section(u'\n', -1));
}

void WebKitView::fail(const QString &reason)
{
    m_ready = false;
    m_unavailable = true;
    m_reason = reason;
    // Queued, so listeners see unavailable only after the current start call or process slot has
    // returned.
    QMetaObject::invokeMethod(this, [this] { emit unavailable(m_reason); }, Qt::QueuedConnection);
}
