#pragma once
// The audio backend of the program: SDL_mixer, each WAV cue on a channel of its own so that
// several sound at once and each can be paused where it stands, and the MP3 music streamed
// from its file. Without a sound card the cues play on a silent output. While nothing
// sounds the mixer rests. The mixer's library is loaded when the device opens; where it
// cannot be, the cues play on a silent output too.

#include "kit/sound.h"

#include <QTimer>

#include <map>
#include <memory>
#include <thread>

struct Mix_Chunk;
struct _Mix_Music;

namespace kit {

struct SdlLibrary;

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    // Loads the mixer from the shared library named (tests name one that is not there).
    explicit SdlAudioBackend(const char* library);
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
    void openOnce();
    bool tryOpen();
    void waitForOpening();
    void openDevice();
    void restWhenQuiet();
    void wake();
    Handle freeChannel() const;
    void release(Handle h, const Sound& sound);

    const std::unique_ptr<SdlLibrary> sdl_;  // filled by the opening thread
    bool loaded_ = false;  // the library and all its functions are there
    bool deviceOpen_ = false;
    unsigned device_ = 0;  // the mixer's SDL audio device
    bool held_ = false;   // the mixer's thread waits: nothing sounds
    QTimer restCheck_;    // while something may sound, looks whether it has ended
    std::map<Handle, Sound> sounds_;  // handle = mixer channel, or the music stream
    std::thread opening_;  // loads the library and opens the device while the windows are built; started last
};

}  // namespace kit
