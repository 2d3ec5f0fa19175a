#pragma once
// The audio backend of the program: SDL's audio device fed by our own mixer, each WAV cue
// converted to the device's format once and held whole, the MP3 music decoded by libmpg123 as
// it plays, streamed from its file. Several cues sound at once and each can be paused where
// it stands. Without a sound card the cues play on a silent output. While nothing sounds the
// device rests. The libraries are loaded when the device opens; where they cannot be, the
// cues play on a silent output too.

#include "kit/mixer.h"
#include "kit/sound.h"

#include <QTimer>

#include <memory>
#include <thread>

namespace kit {

struct AudioLibraries;

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    // Loads SDL and the MP3 decoder from the shared libraries named (tests name one that is not there).
    explicit SdlAudioBackend(const char* sdlLibrary, const char* mpg123Library = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Starts loading the libraries and opening the device on a thread of its own; the first
    // file loaded waits for it. Without it, that first load does the opening itself. Loading a
    // library holds the dynamic loader's lock, which every new thread and every library loaded
    // elsewhere waits for: start it once the threads the program starts with are running.
    void openAhead();

    Handle load(const QString& path) override;
    void unload(Handle h) override;
    bool start(Handle h) override;
    void pause(Handle h) override;
    bool resume(Handle h) override;
    State state(Handle h) const override;

private:
    class DeviceLock;
    bool tryOpen();
    bool openOutput();
    void openLibrariesAndDevice();
    void waitForOpening();
    void openDevice();
    std::unique_ptr<SampleSource> decoder(const QString& path) const;
    void restWhenQuiet();
    void wake();

    const std::unique_ptr<AudioLibraries> lib_;  // filled by the opening thread
    bool loaded_ = false;  // the libraries and all their functions are there
    unsigned device_ = 0;  // SDL's audio device, 0 while none is open
    int rate_ = 0;         // the device's frames a second
    bool held_ = false;    // the device's thread waits: nothing sounds
    QTimer restCheck_;     // while something may sound, looks whether it has ended
    Mixer mixer_;          // a handle is a voice of the mixer
    const char* sdlLibrary_;
    const char* mpg123Library_;
    bool openingStarted_ = false;
    std::thread opening_;  // loads the libraries and opens the device while the windows are built
};

}  // namespace kit
