#pragma once

#include <QObject>

class QLocalServer;

// One running copy per user and profile. The first copy listens on a local socket that only its
// user may open; a later copy that reaches it hands over (the file travels through the settings
// value ParamStr1, written before the wake-up) and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // key tells profiles apart (the settings file): copies with different settings run side by side.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket name for key, unique per user.
    static QString serverName(const QString &key);

    // True when a first copy answered and was woken; this copy should end then.
    bool wakeRunningCopy(int timeoutMs = 2000);
    // Becomes the first copy; false when the socket cannot be created.
    bool listen();

signals:
    // A later copy asked this one to come forward and take ParamStr1.
    void woken();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
