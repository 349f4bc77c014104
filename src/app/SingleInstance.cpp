#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QDir>
#include <QLockFile>

#include <unistd.h>

namespace {
// A message is one line: "open" and the percent-encoded file, which keeps line breaks in a name
// from ending it early. "wake" alone follows it for a first copy that knows only that word.
const QByteArray kOpen = "open";
const QByteArray kWake = "wake";
const QByteArray kAnswer = "ok\n";
// Longer lines are not from a copy of ours; they are dropped unread.
constexpr qint64 kMaxLine = 64 * 1024;
}

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent), m_name(serverName(key))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("Tessamark-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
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

bool SingleInstance::handOver(const QString &file, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message(file));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // Only an answer says the first copy has the file; without one this copy must not end, or
    // the file would be lost with it.
    while (!socket.canReadLine() && socket.waitForReadyRead(timeoutMs)) {
    }
    const bool taken = socket.canReadLine() && socket.readLine() == kAnswer;
    socket.disconnectFromServer();
    return taken;
}

bool SingleInstance::listen()
{
    // Taking the name replaces a socket that is there, so copies started at the same moment take
    // turns: the one that comes second finds the first answering and hands over to it.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock")));
    lock.tryLock(5000);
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
    // Only the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return false;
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
