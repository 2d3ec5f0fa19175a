#include "kit/sdl_audio.h"

#include "kit/errors.h"
#include "kit/sdl_library.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

namespace kit {

namespace {
constexpr int kChannels = 16;
// 256 frames at 44.1 kHz last 5.8 ms: a cue starts within one or two of them.
constexpr int kBufferFrames = 256;
// The music is streamed from its file on the mixer's one music stream, not decoded whole.
constexpr AudioBackend::Handle kMusic = kChannels;

bool isMusic(const QString& path) { return QFileInfo(path).suffix().compare("mp3", Qt::CaseInsensitive) == 0; }

bool openOutput(const SdlLibrary& sdl)
{
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0)
        return true;
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer keeps the id of the device it opened to itself: it is the one not stopped.
SDL_AudioDeviceID mixerDevice(const SdlLibrary& sdl)
{
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (sdl.SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

// The mixer's words for a file it cannot read, as its whole-file loader gives them for every
// kind of file, so that a broken tune is described as a broken click is.
Mix_Chunk* loadWav(const SdlLibrary& sdl, const QByteArray& name)
{
    return sdl.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(name.constData(), "rb"), 1);
}

QString whyUnreadable(const SdlLibrary& sdl, const QByteArray& name)
{
    QString why = QString::fromUtf8(sdl.SDL_GetError());
    if (Mix_Chunk* chunk = loadWav(sdl, name))
        sdl.Mix_FreeChunk(chunk);
    else
        why = QString::fromUtf8(sdl.SDL_GetError());
    return why;
}

bool quiet(const SdlLibrary& sdl)
{
    return sdl.Mix_Playing(-1) == sdl.Mix_Paused(-1) && !(sdl.Mix_PlayingMusic() && !sdl.Mix_PausedMusic());
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() : SdlAudioBackend(kMixerLibrary) {}

// The library loads and the device opens on a thread of their own while the windows are
// built; the first file loaded waits for them. The opening itself runs on a thread of SDL's
// own, which frees SDL's per-thread storage (its error texts) when it ends.
SdlAudioBackend::SdlAudioBackend(const char* library)
    : sdl_(std::make_unique<SdlLibrary>()), opening_([this, library] {
          loaded_ = loadSdlLibrary(library, *sdl_);
          if (!loaded_)
              return;
          SDL_Thread* thread = sdl_->SDL_CreateThread(
              [](void* self) {
                  static_cast<SdlAudioBackend*>(self)->openOnce();
                  return 0;
              },
              "open audio", this);
          if (thread)
              sdl_->SDL_WaitThread(thread, nullptr);
      })
{
    restCheck_.setInterval(100);
    QObject::connect(&restCheck_, &QTimer::timeout, [this] { restWhenQuiet(); });
}

SdlAudioBackend::~SdlAudioBackend()
{
    waitForOpening();
    wake();
    for (const auto& [handle, sound] : sounds_)
        release(handle, sound);
    if (deviceOpen_) {
        sdl_->Mix_CloseAudio();
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::openOnce()
{
    deviceOpen_ = tryOpen();
    device_ = deviceOpen_ ? mixerDevice(*sdl_) : 0;
}

bool SdlAudioBackend::tryOpen()
{
    const SdlLibrary& sdl = *sdl_;
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A desktop's sound server first: with PipeWire but no PulseAudio layer SDL would
    // otherwise settle on bare ALSA and find no device. SDL_AUDIODRIVER still decides.
    sdl.SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,alsa");
    if (!openOutput(sdl)) {
        // No sound card (or none that opens): the cues play on a silent output, as on a
        // computer whose speakers are unplugged, and no box interrupts the pupil.
        sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool silent = openOutput(sdl);
        sdl.SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next opening tries the computer's own again
        if (!silent)
            return false;
    }
    sdl.Mix_AllocateChannels(kChannels);
    return true;
}

// While nothing sounds, the mixer's thread is held at its next block (it waits for the
// device's lock), so an idle program costs no processor time for silence. The first cue
// that plays lets it go, and its block is mixed at once.
void SdlAudioBackend::restWhenQuiet()
{
    if (held_ || !device_ || !quiet(*sdl_))
        return;
    sdl_->SDL_LockAudioDevice(device_);
    held_ = true;
    restCheck_.stop();
}

void SdlAudioBackend::wake()
{
    if (held_) {
        sdl_->SDL_UnlockAudioDevice(device_);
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
    waitForOpening();
    if (!loaded_)
        return;  // no mixer library: the cues play on a silent output, as without a sound card
    if (!deviceOpen_ && (deviceOpen_ = tryOpen()))
        device_ = mixerDevice(*sdl_);
    if (!deviceOpen_)
        throw PlatformError(Failure::SoundDevice, {QString::fromUtf8(sdl_->SDL_GetError())});
}

AudioBackend::Handle SdlAudioBackend::load(const QString& path)
{
    // SDL_mixer's own texts for a missing file say nothing useful: report the file and the reason.
    const QFileInfo file(path);
    if (!file.exists())
        throw PlatformError(Failure::SoundFileMissing, {path, QDir::toNativeSeparators(QDir::currentPath())});
    if (!file.isFile() || !file.isReadable())
        throw PlatformError(Failure::SoundFileUnreadable, {path});
    openDevice();
    const Handle handle = isMusic(path) ? kMusic : freeChannel();
    if (sounds_.count(handle))
        throw PlatformError(Failure::TooManySounds, {});
    Sound sound;
    if (loaded_) {
        const QByteArray name = QFile::encodeName(path);
        if (handle == kMusic)
            sound.music = sdl_->Mix_LoadMUS(name.constData());
        else
            sound.chunk = loadWav(*sdl_, name);
        if (!sound.music && !sound.chunk)
            throw PlatformError(Failure::SoundFileBroken, {path, whyUnreadable(*sdl_, name)});
    }
    sounds_[handle] = sound;
    return handle;
}

AudioBackend::Handle SdlAudioBackend::freeChannel() const
{
    Handle channel = 0;
    while (channel < kChannels && sounds_.count(channel))
        ++channel;
    return channel == kChannels ? kMusic : channel;  // kMusic when taken: too many files
}

void SdlAudioBackend::release(Handle h, const Sound& sound)
{
    if (sound.music) {
        sdl_->Mix_HaltMusic();
        sdl_->Mix_FreeMusic(sound.music);
    } else if (sound.chunk) {
        sdl_->Mix_HaltChannel(h);
        sdl_->Mix_FreeChunk(sound.chunk);
    }
}

void SdlAudioBackend::unload(Handle h)
{
    auto it = sounds_.find(h);
    if (it == sounds_.end())
        return;
    wake();  // halting a cue takes the mixer
    release(h, it->second);
    sounds_.erase(it);
}

bool SdlAudioBackend::start(Handle h)
{
    auto it = sounds_.find(h);
    if (it == sounds_.end())
        return false;
    if (!loaded_)
        return true;  // played on the silent output, where it ends at once
    wake();
    const Sound& sound = it->second;
    return sound.music ? sdl_->Mix_PlayMusic(sound.music, 0) == 0
                       : sdl_->Mix_PlayChannelTimed(h, sound.chunk, 0, -1) == h;
}

void SdlAudioBackend::pause(Handle h)
{
    if (!loaded_)
        return;
    if (h == kMusic)
        sdl_->Mix_PauseMusic();
    else
        sdl_->Mix_Pause(h);
}

bool SdlAudioBackend::resume(Handle h)
{
    if (!loaded_)
        return true;
    wake();
    if (h == kMusic)
        sdl_->Mix_ResumeMusic();
    else
        sdl_->Mix_Resume(h);
    return true;
}

AudioBackend::State SdlAudioBackend::state(Handle h) const
{
    if (!loaded_ || !sounds_.count(h))
        return State::Idle;
    if (h == kMusic)
        return !sdl_->Mix_PlayingMusic() ? State::Idle : sdl_->Mix_PausedMusic() ? State::Paused : State::Playing;
    if (!sdl_->Mix_Playing(h))
        return State::Idle;
    return sdl_->Mix_Paused(h) ? State::Paused : State::Playing;
}

}  // namespace kit
