#include "kit/sdl_audio.h"

#include "kit/errors.h"
#include "kit/sdl_library.h"
#include "kit/sound_files.h"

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
    opening_ = HelperThread([this] {
        openLibrariesAndDevice();
        // The main thread takes the device over and lets it play. Where not even the silent
        // one opened, the cues end at once, as on the silent output.
        QMetaObject::invokeMethod(
            &restCheck_,
            [this] {
                takeOpenedDevice();
                if (output_ == Output::Pending)
                    output_ = Output::Silent;
            },
            Qt::QueuedConnection);
    }, HelperThread::WithoutThread::DoHere);
}

// The opening itself runs on a thread of SDL's own, which frees SDL's per-thread storage (its
// error texts) when it ends.
void SdlAudioBackend::openLibrariesAndDevice()
{
    const std::vector<const void*> before = loadedLibraries();
    sdlLoaded_ = loadSdlLibrary(sdlLibrary_, *lib_);
    const LibraryPages broughtIn = LibraryPages::loadedSince(before);
    if (!sdlLoaded_)
        return;
    SDL_Thread* thread = lib_->SDL_CreateThread(
        [](void* self) {
            auto* backend = static_cast<SdlAudioBackend*>(self);
            backend->opened_ = backend->tryOpen();
            return 0;
        },
        "open audio", this);
    if (thread)
        lib_->SDL_WaitThread(thread, nullptr);
    // Loading and opening read most of SDL and of the two dozen libraries it brings (its
    // sound servers', its video systems', their codecs'), which nothing reads again: those
    // pages go, and playing maps back the few it runs.
    broughtIn.letGo();
}

SdlAudioBackend::~SdlAudioBackend()
{
    waitForOpening();
    if (!device_)
        device_ = opened_;  // opened, never taken over
    if (!device_)
        return;
    if (held_)
        lib_->SDL_UnlockAudioDevice(device_);  // the device's thread must run to end
    lib_->SDL_CloseAudioDevice(device_);
    lib_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opened paused: the mixer is the main thread's until it takes the device over.
unsigned SdlAudioBackend::openOutput()
{
    if (lib_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    // The cues' own rate and 16-bit stereo, which SDL converts for a card that differs, so
    // that a cue can be read before the device is open.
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
    const unsigned device = lib_->SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!device)
        lib_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

unsigned SdlAudioBackend::tryOpen()
{
    const AudioLibraries& sdl = *lib_;
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A desktop's sound server first: with PipeWire but no PulseAudio layer SDL would
    // otherwise settle on bare ALSA and find no device. SDL_AUDIODRIVER still decides.
    sdl.SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,alsa");
    if (const unsigned device = openOutput())
        return device;
    // No sound card (or none that opens): the cues play on a silent output, as on a
    // computer whose speakers are unplugged, and no box interrupts the pupil.
    sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const unsigned silent = openOutput();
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
    // The tune is decoded only while it sounds, at the start of the test: until it sounds
    // again the decoder's code need not stay in memory.
    decoderPages_.letGo();
}

void SdlAudioBackend::wake()
{
    if (!device_)
        return;  // the device plays what was started once it is taken over
    if (held_) {
        lib_->SDL_UnlockAudioDevice(device_);
        held_ = false;
    }
    restCheck_.start();
}

void SdlAudioBackend::waitForOpening() { opening_.wait(); }

// The opening ended: its device plays from here on, what was started before it included.
// Without SDL there is only the silent output.
void SdlAudioBackend::takeOpenedDevice()
{
    waitForOpening();
    if (output_ == Output::Silent && opened_) {
        // Silent for want of the MP3 decoder: the device is not wanted.
        lib_->SDL_CloseAudioDevice(std::exchange(opened_, 0));
        lib_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (output_ != Output::Pending)
        return;
    if (!sdlLoaded_) {
        output_ = Output::Silent;
        return;
    }
    if (!opened_)
        return;  // not even the silent one opened; the next file loaded tries again
    device_ = std::exchange(opened_, 0);
    output_ = Output::Device;
    lib_->SDL_PauseAudioDevice(device_, 0);
    restCheck_.start();
}

void SdlAudioBackend::openDevice()
{
    if (!std::exchange(openingStarted_, true))
        openLibrariesAndDevice();
    takeOpenedDevice();
    if (output_ != Output::Pending)
        return;
    opened_ = tryOpen();
    takeOpenedDevice();
    if (!device_)
        throw PlatformError(Failure::SoundDevice, {QString::fromUtf8(lib_->SDL_GetError())});
}

bool SdlAudioBackend::loadDecoder()
{
    if (!std::exchange(decoderTried_, true)) {
        if (loadMpg123Library(mpg123Library_, *lib_)) {
            lib_->mpg123_init();
            decoderPages_ = LibraryPages::of(reinterpret_cast<const void*>(lib_->mpg123_read));
        } else {
            output_ = Output::Silent;  // as without SDL
        }
    }
    return output_ != Output::Silent;
}

std::unique_ptr<SampleSource> SdlAudioBackend::decoder(const QString& path)
{
    if (!loadDecoder())
        return std::make_unique<Clip>(CueSamples{});  // for the silent output
    if (std::unique_ptr<SampleSource> source = openSoundFileWithoutSdl(*lib_, path, kSoundRate))
        return source;
    openDevice();  // a file only SDL reads
    if (output_ == Output::Silent)
        return std::make_unique<Clip>(CueSamples{});
    return openSoundFile(*lib_, path, kSoundRate);
}

AudioBackend::Handle SdlAudioBackend::load(const QString& path)
{
    if (std::optional<PlatformError> problem = soundFileProblem(path))
        throw *problem;
    if (!openLater_)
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
    if (output_ == Output::Silent)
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
    if (output_ == Output::Silent)
        return true;
    wake();
    const DeviceLock lock(*this);
    mixer_.resume(h);
    return true;
}

AudioBackend::State SdlAudioBackend::state(Handle h) const
{
    if (output_ == Output::Silent)
        return State::Idle;
    const DeviceLock lock(*this);
    return mixer_.state(h);
}

}  // namespace kit
