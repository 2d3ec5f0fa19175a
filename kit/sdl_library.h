#pragma once
// SDL_mixer (and the SDL under it), loaded when the audio device opens rather than linked:
// the first window then waits only for Qt's libraries, not for the mixer's dozens of
// decoders. The table names every function the audio backend calls.

#include <SDL.h>
#include <SDL_mixer.h>

namespace kit {

// The mixer's shared library as the system's package installs it.
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

#define KIT_SDL_FUNCTIONS(F)                                                                       \
    F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_GetError) F(SDL_SetHint)                       \
    F(SDL_SetHintWithPriority) F(SDL_ResetHint) F(SDL_GetAudioDeviceStatus) F(SDL_LockAudioDevice) \
    F(SDL_UnlockAudioDevice) F(SDL_CreateThread) F(SDL_WaitThread) F(SDL_RWFromFile)               \
    F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_AllocateChannels) F(Mix_LoadWAV_RW) F(Mix_FreeChunk) \
    F(Mix_LoadMUS) F(Mix_FreeMusic) F(Mix_PlayChannelTimed) F(Mix_PlayMusic) F(Mix_HaltChannel)   \
    F(Mix_HaltMusic) F(Mix_Pause) F(Mix_Resume) F(Mix_PauseMusic) F(Mix_ResumeMusic)              \
    F(Mix_Playing) F(Mix_Paused) F(Mix_PlayingMusic) F(Mix_PausedMusic)

struct SdlLibrary {
#define KIT_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    KIT_SDL_FUNCTIONS(KIT_SDL_MEMBER)
#undef KIT_SDL_MEMBER
};

// Loads the library and every function of the table; false (and the table untouched) when
// the library or one of its functions is missing. The library stays loaded for the rest of
// the process: SDL keeps its hints and subsystems per process, not per backend.
bool loadSdlLibrary(const char* file, SdlLibrary& table);

}  // namespace kit
