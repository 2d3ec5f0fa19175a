#pragma once
// The audio backend of the program: SDL_mixer, each cue on a channel of its own so that
// several sound at once and each can be paused where it stands.

#include "kit/sound.h"

#include <map>

struct Mix_Chunk;

namespace kit {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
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
    void openDevice();
    bool deviceOpen_ = false;
    std::map<Handle, Mix_Chunk*> chunks_;  // handle = mixer channel
};

}  // namespace kit
