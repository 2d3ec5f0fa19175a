#include "kit/sdl_audio.h"

#include "kit/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kit {

namespace {
constexpr int kChannels = 16;
// 256 frames at 44.1 kHz last 5.8 ms: a cue starts within one or two of them.
constexpr int kBufferFrames = 256;
// The music is streamed from its file on the mixer's one music stream, not decoded whole.
constexpr AudioBackend::Handle kMusic = kChannels;

bool isMusic(const QString& path) { return QFileInfo(path).suffix().compare("mp3", Qt::CaseInsensitive) == 0; }

bool openOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer keeps the id of the device it opened to itself: it is the one not stopped.
SDL_AudioDeviceID mixerDevice()
{
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

// The mixer's words for a file it cannot read, as its whole-file loader gives them for every
// kind of file, so that a broken tune is described as a broken click is.
QString whyUnreadable(const QByteArray& name)
{
    QString why = QString::fromUtf8(Mix_GetError());
    if (Mix_Chunk* chunk = Mix_LoadWAV(name.constData()))
        Mix_FreeChunk(chunk);
    else
        why = QString::fromUtf8(Mix_GetError());
    return why;
}

bool quiet()
{
    return Mix_Playing(-1) == Mix_Paused(-1) && !(Mix_PlayingMusic() && !Mix_PausedMusic());
}
}  // namespace

// The device opens on a thread of its own while the windows are built; the first file
// loaded waits for it.
// On a thread of SDL's own, which frees SDL's per-thread storage when it ends.
SdlAudioBackend::SdlAudioBackend()
    : opening_(SDL_CreateThread(
          [](void* self) {
              auto* backend = static_cast<SdlAudioBackend*>(self);
              backend->deviceOpen_ = tryOpen();
              backend->device_ = backend->deviceOpen_ ? mixerDevice() : 0;
              return 0;
          },
          "open audio", this))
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
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioBackend::tryOpen()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!openOutput()) {
        // No sound card (or none that opens): the cues play on a silent output, as on a
        // computer whose speakers are unplugged, and no box interrupts the pupil.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool silent = openOutput();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next opening tries the computer's own again
        if (!silent)
            return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

// While nothing sounds, the mixer's thread is held at its next block (it waits for the
// device's lock), so an idle program costs no processor time for silence. The first cue
// that plays lets it go, and its block is mixed at once.
void SdlAudioBackend::restWhenQuiet()
{
    if (held_ || !device_ || !quiet())
        return;
    SDL_LockAudioDevice(device_);
    held_ = true;
    restCheck_.stop();
}

void SdlAudioBackend::wake()
{
    if (held_) {
        SDL_UnlockAudioDevice(device_);
        held_ = false;
    }
    restCheck_.start();
}

void SdlAudioBackend::waitForOpening()
{
    if (opening_) {
        SDL_WaitThread(opening_, nullptr);
        opening_ = nullptr;
    }
}

void SdlAudioBackend::openDevice()
{
    waitForOpening();
    if (!deviceOpen_ && (deviceOpen_ = tryOpen()))
        device_ = mixerDevice();
    if (!deviceOpen_)
        throw PlatformError(Failure::SoundDevice, {QString::fromUtf8(SDL_GetError())});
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
    const QByteArray name = QFile::encodeName(path);
    Sound sound;
    if (handle == kMusic)
        sound.music = Mix_LoadMUS(name.constData());
    else
        sound.chunk = Mix_LoadWAV(name.constData());
    if (!sound.music && !sound.chunk)
        throw PlatformError(Failure::SoundFileBroken, {path, whyUnreadable(name)});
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
        Mix_HaltMusic();
        Mix_FreeMusic(sound.music);
    } else {
        Mix_HaltChannel(h);
        Mix_FreeChunk(sound.chunk);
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
    wake();
    return it->second.music ? Mix_PlayMusic(it->second.music, 0) == 0 : Mix_PlayChannel(h, it->second.chunk, 0) == h;
}

void SdlAudioBackend::pause(Handle h)
{
    if (h == kMusic)
        Mix_PauseMusic();
    else
        Mix_Pause(h);
}

bool SdlAudioBackend::resume(Handle h)
{
    wake();
    if (h == kMusic)
        Mix_ResumeMusic();
    else
        Mix_Resume(h);
    return true;
}

AudioBackend::State SdlAudioBackend::state(Handle h) const
{
    if (!sounds_.count(h))
        return State::Idle;
    if (h == kMusic)
        return !Mix_PlayingMusic() ? State::Idle : Mix_PausedMusic() ? State::Paused : State::Playing;
    if (!Mix_Playing(h))
        return State::Idle;
    return Mix_Paused(h) ? State::Paused : State::Playing;
}

}  // namespace kit
