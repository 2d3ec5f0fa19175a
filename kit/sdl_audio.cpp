#include "kit/sdl_audio.h"

#include "kit/errors.h"

#include <QDir>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kit {

namespace {
constexpr int kChannels = 16;

QString quoted(const QString& path) { return QStringLiteral("«%1»").arg(path); }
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
        throw PlatformError(QStringLiteral("Не удалось открыть звуковое устройство компьютера (%1). "
                                           "Проверьте, что колонки или наушники подключены")
                                .arg(QString::fromUtf8(SDL_GetError())));
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    deviceOpen_ = true;
}

AudioBackend::Handle SdlAudioBackend::load(const QString& path)
{
    // SDL_mixer's own texts for a missing file say nothing useful: name the file and the reason.
    const QFileInfo file(path);
    if (!file.exists())
        throw PlatformError(QStringLiteral("Звуковой файл %1 не найден в папке %2")
                                .arg(quoted(path), quoted(QDir::toNativeSeparators(QDir::currentPath()))));
    if (!file.isFile() || !file.isReadable())
        throw PlatformError(QStringLiteral("Звуковой файл %1 нельзя прочитать: нет доступа").arg(quoted(path)));
    openDevice();
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk)
        throw PlatformError(QStringLiteral("Звуковой файл %1 повреждён или записан в неизвестном формате (%2)")
                                .arg(quoted(path), QString::fromUtf8(Mix_GetError())));
    for (Handle channel = 0; channel < kChannels; ++channel) {
        if (!chunks_.count(channel)) {
            chunks_[channel] = chunk;
            return channel;
        }
    }
    Mix_FreeChunk(chunk);
    throw PlatformError(QStringLiteral("Слишком много открытых звуковых файлов"));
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
