// The media module: plays sound files through Qt Multimedia, behind the SoundPlayer interface.
#include "SoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class QtSoundPlayer final : public SoundPlayer
{
public:
    QtSoundPlayer() { m_player.setAudioOutput(&m_output); }

    void play(const QString &path) override
    {
        m_player.stop();
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }

    void stop() override
    {
        m_player.stop();
        m_player.setSource(QUrl());
    }

    QString file() const override { return m_player.source().toLocalFile(); }

private:
    // Made first and gone last: the player never outlives the output it plays into.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *tessamarkCreateSoundPlayer()
{
    return new QtSoundPlayer;
}
