#pragma once

#include <QObject>

class QLocalServer;
class QLocalSocket;

// One running copy per user and profile. The first copy listens on a local socket that only its
// user may open; a later copy that reaches it hands its file over and ends.
//
// The file travels in the message itself, so that copies started at the same moment cannot
// overwrite each other's file. The later copy still writes the settings value ParamStr1 first, for
// a first copy that only reads that value; a message without a file ("wake") asks the first copy
// to take ParamStr1 instead.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // key tells profiles apart (the settings file): copies with different settings run side by side.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket name for key, unique per user.
    static QString serverName(const QString &key);

    // Hands file (empty for none) to a running first copy. True when one took it: this copy
    // should end then.
    bool handOver(const QString &file, int timeoutMs = 2000);
    // Becomes the first copy. False when the socket cannot be created, or when another copy
    // answers on it (one started at the same moment came first): hand over to it then.
    bool listen();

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
};
