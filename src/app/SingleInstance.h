#pragma once

#include <QObject>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running copy per user and profile. The first copy listens on a local socket in the user's
// private runtime folder and talks only to copies of the same user; a later copy that gets its
// answer hands its file over and ends. A later copy that gets no answer runs on its own: a
// listener that stays silent must never cost the user the window or the file.
//
// The file travels in the message itself, so that copies started at the same moment cannot
// overwrite each other's file. The later copy still writes the settings value ParamStr1 first, for
// a first copy that only reads that value; a message without a file ("wake") asks the first copy
// to take ParamStr1 instead.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Reply { Taken, NoListener, NoAnswer };

    // key tells profiles apart (the settings file): copies with different settings run side by side.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket for key in the user's runtime folder; empty when there is no private folder.
    static QString serverName(const QString &key);
    QString name() const { return m_name; }

    // The start of a copy: hands file (empty for none) to a running copy and gives true when it
    // was taken (this copy should end then); otherwise this copy runs, as the first copy when the
    // name was free. Copies take turns here, and a new first copy keeps the others waiting until
    // ready(), so that none of them gives up on it while it is still starting.
    bool handOverOrListen(const QString &file, int timeoutMs = 3000);
    // This copy now answers at once: the copies waiting to start may go on.
    void ready();

    // One attempt to hand file over to a running first copy.
    Reply handOver(const QString &file, int timeoutMs = 3000);
    // Becomes the first copy. False when the socket cannot be created, or when something answers
    // on it already.
    bool listen();

    // Whether the other end of a connected local socket runs as this user.
    static bool peerIsOwnUser(qintptr descriptor);

    // The message a later copy sends; parseMessage gives back the file and whether one was sent.
    static QByteArray message(const QString &file);
    static bool parseMessage(const QByteArray &line, QString *file, bool *fileSent);

signals:
    // A later copy asked this one to come forward. With fileSent, file is its file (empty for
    // none); without, the file is in ParamStr1. Emitted from the event loop, after the later copy
    // has its answer, so that whatever the receiver shows cannot keep it waiting.
    void woken(const QString &file, bool fileSent);

private:
    void serve(QLocalSocket *socket);

    QString m_name;
    QLocalServer *m_server = nullptr;
    std::unique_ptr<QLockFile> m_turn;
};
