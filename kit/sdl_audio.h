#pragma once
// The audio backend of the program: SDL_mixer, each WAV cue on a channel of its own so that
// several sound at once and each can be paused where it stands, and the MP3 music streamed
// from its file. Without a sound card the cues play on a silent output. While nothing
// sounds the mixer rests.

#include "kit/sound.h"

#include <QTimer>

#include <map>

struct Mix_Chunk;
struct SDL_Thread;
struct _Mix_Music;

namespace kit {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Handle load(const QString& path) override;
    void unload(Handle h) override;
    bool start(Handle h) override;
    void pause(Handle h) override;
    bool resume(Handle h) override;
    State state(Handle h) const override;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
    };
    static bool tryOpen();
    void waitForOpening();
    void openDevice();
    void restWhenQuiet();
    void wake();
    Handle freeChannel() const;
    static void release(Handle h, const Sound& sound);

    bool deviceOpen_ = false;
    unsigned device_ = 0;  // the mixer's SDL audio device
    bool held_ = false;   // the mixer's thread waits: nothing sounds
    QTimer restCheck_;    // while something may sound, looks whether it has ended
    std::map<Handle, Sound> sounds_;  // handle = mixer channel, or the music stream
    SDL_Thread* opening_;  // opens the device while the windows are built; started last
};

}  // namespace kit
