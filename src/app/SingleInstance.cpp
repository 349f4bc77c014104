#include "SingleInstance.h"

#include "RuntimeFolder.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// A message is one line: "open" and the percent-encoded file, which keeps line breaks in a name
// from ending it early. "wake" alone follows it for a first copy that knows only that word.
const QByteArray kOpen = "open";
const QByteArray kWake = "wake";
const QByteArray kAnswer = "ok\n";
// Longer lines are not from a copy of ours; they are dropped unread.
constexpr qint64 kMaxLine = 64 * 1024;
// How long a copy waits for its turn while another one starts up. A copy that is stuck starting
// must not keep the others from running for good.
constexpr int kTurnWaitMs = 20000;
// Only a holder that has ended loses its turn; a slow start is not taken for a crash.
constexpr int kTurnStaleMs = 10 * 60 * 1000;
}

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent), m_name(serverName(key))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &key)
{
    const QString folder = RuntimeFolder::path();
    if (folder.isEmpty())
        return {};
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return folder + QStringLiteral("/Tessamark-%1").arg(QString::fromLatin1(hash));
}

bool SingleInstance::peerIsOwnUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}

QByteArray SingleInstance::message(const QString &file)
{
    QByteArray line = kOpen;
    if (!file.isEmpty())
        line += ' ' + file.toUtf8().toPercentEncoding("/");
    return line + '\n' + kWake + '\n';
}

bool SingleInstance::parseMessage(const QByteArray &line, QString *file, bool *fileSent)
{
    const QByteArray text = line.endsWith('\n') ? line.chopped(1) : line;
    if (text == kWake) {
        file->clear();
        *fileSent = false;
        return true;
    }
    if (text == kOpen) {
        file->clear();
        *fileSent = true;
        return true;
    }
    if (!text.startsWith(kOpen + ' '))
        return false;
    *file = QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(kOpen.size() + 1)));
    *fileSent = true;
    return true;
}

bool SingleInstance::handOverOrListen(const QString &file, int timeoutMs)
{
    // Without a folder of our own there is no channel to trust: this copy runs by itself.
    if (m_name.isEmpty())
        return false;
    m_turn = std::make_unique<QLockFile>(m_name + QStringLiteral(".lock"));
    m_turn->setStaleLockTime(kTurnStaleMs);
    // Going on without the turn after the wait is safe: the worst outcome is a second window.
    m_turn->tryLock(kTurnWaitMs);
    const Reply reply = handOver(file, timeoutMs);
    if (reply == Reply::Taken) {
        m_turn.reset();
        return true;
    }
    // Also after an answer that never came: the copy that listened may have ended meanwhile.
    if (listen())
        return false;
    m_turn.reset();
    // A copy that started without waiting for its turn came first: it may answer now. One that
    // was already asked and stayed silent is not asked again.
    return reply == Reply::NoListener && handOver(file, timeoutMs) == Reply::Taken;
}

void SingleInstance::ready()
{
    m_turn.reset();
}

SingleInstance::Reply SingleInstance::handOver(const QString &file, int timeoutMs)
{
    if (m_name.isEmpty())
        return Reply::NoListener;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return Reply::NoListener;
    // The file's name is told to our own copies only.
    if (!peerIsOwnUser(socket.socketDescriptor())) {
        socket.abort();
        return Reply::NoAnswer;
    }
    socket.write(message(file));
    if (!socket.waitForBytesWritten(timeoutMs))
        return Reply::NoAnswer;
    // Only an answer says the first copy has the file; without one this copy must not end, or
    // the file would be lost with it.
    while (!socket.canReadLine() && socket.bytesAvailable() <= kMaxLine && socket.waitForReadyRead(timeoutMs)) {
    }
    const bool taken = socket.canReadLine() && socket.readLine(kMaxLine) == kAnswer;
    socket.abort();
    return taken ? Reply::Taken : Reply::NoAnswer;
}

bool SingleInstance::listen()
{
    if (m_name.isEmpty())
        return false;
    {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return false;
        }
    }
    // Nobody answers on a socket left behind by a copy that crashed: it can go.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    // The folder is closed to others already; the socket is as well.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket *socket)
{
    // The socket goes only from the event loop, never from under one of its own signals.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Another user gets neither an answer nor a window brought forward.
    if (!peerIsOwnUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto read = [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxLine)
                socket->abort();
            return;
        }
        QString file;
        bool fileSent = false;
        if (!parseMessage(socket->readLine(kMaxLine + 1), &file, &fileSent)) {
            socket->abort();
            return;
        }
        // One message per connection: what follows it is the word for older first copies.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        socket->write(kAnswer);
        socket->flush();
        // The file is opened later from the event loop: opening may ask the user, and the later
        // copy must have its answer first, and this socket must not be in use while the question
        // waits.
        QMetaObject::invokeMethod(this, [this, file, fileSent] { emit woken(file, fileSent); }, Qt::QueuedConnection);
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    if (socket->bytesAvailable() > 0)
        read();
}
