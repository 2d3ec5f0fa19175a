#pragma once
// The audio backend of the program: SDL's audio device fed by our own mixer, each WAV cue
// converted to the device's format once and held whole, the MP3 music decoded by libmpg123 as
// it plays, streamed from its file. Several cues sound at once and each can be paused where
// it stands. Without a sound card the cues play on a silent output. While nothing sounds the
// device rests. SDL is loaded when the device opens, the MP3 decoder with the first file;
// where either cannot be, the cues play on a silent output too. What the libraries' loading
// and opening read, and the decoder's code while nothing sounds, is let go of from memory.

#include "kit/mixer.h"
#include "kit/resident_memory.h"
#include "kit/sound.h"
#include "kit/warm_up.h"

#include <QTimer>

#include <memory>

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

    // The device is opened by the first file loaded, unless openLater() was called first:
    // then it waits for openAhead(), and until the device is there, files SDL need not read
    // load without it and cues started sound from when it opens.
    void openLater() { openLater_ = true; }
    // Loads SDL and opens the device on a thread of its own. Loading a library holds the
    // dynamic loader's lock, which every new thread and every library loaded elsewhere waits
    // for, for the 6 ms SDL and the libraries it needs take.
    void openAhead();

    Handle load(const QString& path) override;
    void unload(Handle h) override;
    bool start(Handle h) override;
    void pause(Handle h) override;
    bool resume(Handle h) override;
    State state(Handle h) const override;

private:
    class DeviceLock;
    enum class Output { Pending, Device, Silent };
    unsigned tryOpen();
    unsigned openOutput();
    void openLibrariesAndDevice();
    void waitForOpening();
    void takeOpenedDevice();
    void openDevice();
    bool loadDecoder();
    std::unique_ptr<SampleSource> decoder(const QString& path);
    void restWhenQuiet();
    void wake();

    const std::unique_ptr<AudioLibraries> lib_;  // SDL's functions filled by the opening, the decoder's by the first file
    const char* sdlLibrary_;
    const char* mpg123Library_;
    // The opening writes these two; the main thread reads them once it has ended.
    bool sdlLoaded_ = false;  // SDL and all its functions are there
    unsigned opened_ = 0;     // the device the opening opened, paused; 0 if none
    // The rest is the main thread's.
    Output output_ = Output::Pending;  // until the opening's device is taken over
    bool decoderTried_ = false;        // the MP3 decoder's library was looked for
    LibraryPages decoderPages_;        // its code and tables, let go of while nothing sounds
    unsigned device_ = 0;  // SDL's audio device in use, 0 while none is
    bool held_ = false;    // the device's thread waits: nothing sounds
    QTimer restCheck_;     // while something may sound, looks whether it has ended
    Mixer mixer_;          // a handle is a voice of the mixer
    bool openLater_ = false;
    bool openingStarted_ = false;
    HelperThread opening_;  // loads SDL and opens the device
};

}  // namespace kit
