#include "BackgroundMusic.h"

#include "SoundPlayer.h"
#include "controls/IoLog.h"
#include "controls/RuntimeModule.h"

#include <QFileInfo>
#include <QLibrary>

namespace {

// The media module's factory, loaded once; null when the module cannot be loaded (then nothing is
// heard, as for any file that cannot be played).
CreateSoundPlayer soundPlayerFactory()
{
    static const CreateSoundPlayer create = [] {
        QLibrary module(RuntimeModule::path(kSoundModule));
        const auto found = reinterpret_cast<CreateSoundPlayer>(module.resolve(kCreateSoundPlayer));
        if (!found)
            qCWarning(lcIo) << "sound module:" << module.errorString();
        return found;
    }();
    return create;
}

} // namespace

BackgroundMusic::BackgroundMusic(QObject *parent) : QObject(parent) {}

BackgroundMusic::~BackgroundMusic()
{
    stop();
}

void BackgroundMusic::play(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (!m_player) {
        const CreateSoundPlayer create = soundPlayerFactory();
        if (!create)
            return;
        m_player.reset(create());
    }
    m_player->play(QFileInfo(path).absoluteFilePath());
}

void BackgroundMusic::stop()
{
    if (m_player)
        m_player->stop();
}

QString BackgroundMusic::file() const
{
    return m_player ? m_player->file() : QString();
}
