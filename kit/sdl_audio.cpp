#include "kit/sdl_audio.h"

#include "kit/errors.h"
#include "kit/sdl_library.h"
#include "kit/sound_files.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <utility>
#include <vector>

namespace kit {

namespace {
constexpr int kFrameBytes = Mixer::kChannels * int(sizeof(std::int16_t));
// 256 frames at 44.1 kHz last 5.8 ms: a cue starts within one or two of them.
constexpr int kBufferFrames = 256;
}  // namespace

// Holds the device's lock for a scope, so the mixer is not read while it changes. SDL's lock
// may be taken again by the thread that already holds it (while the device rests).
class SdlAudioBackend::DeviceLock {
public:
    explicit DeviceLock(const SdlAudioBackend& backend) : backend_(backend)
    {
        if (backend_.device_)
            backend_.lib_->SDL_LockAudioDevice(backend_.device_);
    }
    ~DeviceLock()
    {
        if (backend_.device_)
            backend_.lib_->SDL_UnlockAudioDevice(backend_.device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    const SdlAudioBackend& backend_;
};

SdlAudioBackend::SdlAudioBackend() : SdlAudioBackend(kSdlLibrary) {}

SdlAudioBackend::SdlAudioBackend(const char* sdlLibrary, const char* mpg123Library)
    : lib_(std::make_unique<AudioLibraries>()), sdlLibrary_(sdlLibrary),
      mpg123Library_(mpg123Library ? mpg123Library : kMpg123Library)
{
    restCheck_.setInterval(100);
    QObject::connect(&restCheck_, &QTimer::timeout, [this] { restWhenQuiet(); });
}

void SdlAudioBackend::openAhead()
{
    if (std::exchange(openingStarted_, true))
        return;
    opening_ = std::thread([this] { openLibrariesAndDevice(); });
}

// The opening itself runs on a thread of SDL's own, which frees SDL's per-thread storage (its
// error texts) when it ends.
void SdlAudioBackend::openLibrariesAndDevice()
{
    loaded_ = loadAudioLibraries(sdlLibrary_, mpg123Library_, *lib_);
    if (!loaded_)
        return;
    lib_->mpg123_init();
    SDL_Thread* thread = lib_->SDL_CreateThread(
        [](void* self) {
            static_cast<SdlAudioBackend*>(self)->tryOpen();
            return 0;
        },
        "open audio", this);
    if (thread)
        lib_->SDL_WaitThread(thread, nullptr);
}

SdlAudioBackend::~SdlAudioBackend()
{
    waitForOpening();
    if (!device_)
        return;
    if (held_)
        lib_->SDL_UnlockAudioDevice(device_);  // the device's thread must run to end
    lib_->SDL_CloseAudioDevice(device_);
    lib_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::openOutput()
{
    if (lib_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The sound card's own rate, so that the cues are converted to it once, at load, and SDL
    // need not resample while they play; 16-bit stereo, which SDL converts for the card if need be.
    SDL_AudioSpec wanted{};
    wanted.freq = kSoundRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / kFrameBytes);
    };
    wanted.userdata = &mixer_;
    SDL_AudioSpec obtained{};
    device_ = lib_->SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_) {
        rate_ = obtained.freq;
        lib_->SDL_PauseAudioDevice(device_, 0);
        return true;
    }
    lib_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool SdlAudioBackend::tryOpen()
{
    const AudioLibraries& sdl = *lib_;
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A desktop's sound server first: with PipeWire but no PulseAudio layer SDL would
    // otherwise settle on bare ALSA and find no device. SDL_AUDIODRIVER still decides.
    sdl.SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,alsa");
    if (openOutput())
        return true;
    // No sound card (or none that opens): the cues play on a silent output, as on a
    // computer whose speakers are unplugged, and no box interrupts the pupil.
    sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool silent = openOutput();
    sdl.SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next opening tries the computer's own again
    return silent;
}

// While nothing sounds, the device's thread is held at its next block (it waits for the
// device's lock), so an idle program costs no processor time for silence. The first cue
// that plays lets it go, and its block is mixed at once.
void SdlAudioBackend::restWhenQuiet()
{
    if (held_ || !device_)
        return;
    lib_->SDL_LockAudioDevice(device_);
    if (!mixer_.quiet()) {
        lib_->SDL_UnlockAudioDevice(device_);
        return;
    }
    held_ = true;
    restCheck_.stop();
}

void SdlAudioBackend::wake()
{
    if (held_) {
        lib_->SDL_UnlockAudioDevice(device_);
        held_ = false;
    }
    restCheck_.start();
}

void SdlAudioBackend::waitForOpening()
{
    if (opening_.joinable())
        opening_.join();
}

void SdlAudioBackend::openDevice()
{
    if (!std::exchange(openingStarted_, true))
        openLibrariesAndDevice();
    waitForOpening();
    if (!loaded_)
        return;  // no libraries: the cues play on a silent output, as without a sound card
    if (!device_ && !tryOpen())
        throw PlatformError(Failure::SoundDevice, {QString::fromUtf8(lib_->SDL_GetError())});
}

std::unique_ptr<SampleSource> SdlAudioBackend::decoder(const QString& path) const
{
    if (!loaded_)
        return std::make_unique<Clip>(std::vector<std::int16_t>{});  // for the silent output
    return openSoundFile(*lib_, path, rate_);
}

AudioBackend::Handle SdlAudioBackend::load(const QString& path)
{
    // The decoders' own texts for a missing file say nothing useful: report the file and the reason.
    const QFileInfo file(path);
    if (!file.exists())
        throw PlatformError(Failure::SoundFileMissing, {path, QDir::toNativeSeparators(QDir::currentPath())});
    if (!file.isFile() || !file.isReadable())
        throw PlatformError(Failure::SoundFileUnreadable, {path});
    openDevice();
    std::unique_ptr<SampleSource> source = decoder(path);
    const DeviceLock lock(*this);
    const int voice = mixer_.add(std::move(source));
    if (voice < 0)
        throw PlatformError(Failure::TooManySounds, {});
    return voice;
}

void SdlAudioBackend::unload(Handle h)
{
    const DeviceLock lock(*this);
    mixer_.remove(h);
}

bool SdlAudioBackend::start(Handle h)
{
    if (!loaded_)
        return mixer_.holds(h);  // played on the silent output, where it ends at once
    wake();
    const DeviceLock lock(*this);
    return mixer_.start(h);
}

void SdlAudioBackend::pause(Handle h)
{
    const DeviceLock lock(*this);
    mixer_.pause(h);
}

bool SdlAudioBackend::resume(Handle h)
{
    if (!loaded_)
        return true;
    wake();
    const DeviceLock lock(*this);
    mixer_.resume(h);
    return true;
}

AudioBackend::State SdlAudioBackend::state(Handle h) const
{
    if (!loaded_)
        return State::Idle;
    const DeviceLock lock(*this);
    return mixer_.state(h);
}

}  // namespace kit
