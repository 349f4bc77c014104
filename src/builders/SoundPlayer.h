#pragma once

#include <QString>

// What plays a sound file: made by the media module (tessamark-media.so), which the program loads
// only when a sound is first played, so that the media libraries are not loaded at every start.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Opens the file (an absolute path) and starts playing it.
    virtual void play(const QString &path) = 0;
    // Stops and closes the file.
    virtual void stop() = 0;
    // The file open now; empty when none is.
    virtual QString file() const = 0;
};

// The module's one entry point, and its file name.
using CreateSoundPlayer = SoundPlayer *(*)();
inline constexpr char kCreateSoundPlayer[] = "tessamarkCreateSoundPlayer";
inline constexpr char kSoundModule[] = "tessamark-media.so";
