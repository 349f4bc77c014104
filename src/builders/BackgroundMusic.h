#pragma once

#include <QObject>
#include <QString>

#include <memory>

class SoundPlayer;

// The body builder's audition of a page's background sound. A file that cannot be played is
// simply not heard: nothing about it is reported.
class BackgroundMusic : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundMusic(QObject *parent = nullptr);
    ~BackgroundMusic() override;

    // Opens path and starts playing it.
    void play(const QString &path);
    // Stops and closes the file.
    void stop();
    // The file open now; empty when none is.
    QString file() const;

private:
    // Made on first use, from the media module: the media back end takes a moment to start.
    std::unique_ptr<SoundPlayer> m_player;
};
