#include "kit/sdl_audio.h"

#include "kit/errors.h"

#include <QDir>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kit {

namespace {
constexpr int kChannels = 16;

}  // namespace

SdlAudioBackend::~SdlAudioBackend()
{
    for (auto& [channel, chunk] : chunks_) {
        Mix_HaltChannel(channel);
        Mix_FreeChunk(chunk);
    }
    if (deviceOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::openDevice()
{
    if (deviceOpen_)
        return;
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        throw PlatformError(Failure::SoundDevice, {QString::fromUtf8(SDL_GetError())});
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    deviceOpen_ = true;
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
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk)
        throw PlatformError(Failure::SoundFileBroken, {path, QString::fromUtf8(Mix_GetError())});
    for (Handle channel = 0; channel < kChannels; ++channel) {
        if (!chunks_.count(channel)) {
            chunks_[channel] = chunk;
            return channel;
        }
    }
    Mix_FreeChunk(chunk);
    throw PlatformError(Failure::TooManySounds, {});
}

void SdlAudioBackend::unload(Handle h)
{
    auto it = chunks_.find(h);
    if (it == chunks_.end())
        return;
    Mix_HaltChannel(h);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

bool SdlAudioBackend::start(Handle h)
{
    auto it = chunks_.find(h);
    return it != chunks_.end() && Mix_PlayChannel(h, it->second, 0) == h;
}

void SdlAudioBackend::pause(Handle h) { Mix_Pause(h); }

bool SdlAudioBackend::resume(Handle h)
{
    Mix_Resume(h);
    return true;
}

AudioBackend::State SdlAudioBackend::state(Handle h) const
{
    if (!chunks_.count(h) || !Mix_Playing(h))
        return State::Idle;
    return Mix_Paused(h) ? State::Paused : State::Playing;
}

}  // namespace kit
