#include "BackgroundMusic.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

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
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_player->play();
}

void BackgroundMusic::stop()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

QString BackgroundMusic::file() const
{
    return m_player ? m_player->source().toLocalFile() : QString();
}
