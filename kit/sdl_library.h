#pragma once
// SDL (its audio device and WAV reader) and libmpg123 (the MP3 decoder), loaded when the audio
// device opens rather than linked: the first window then waits only for Qt's libraries. The
// table names every function the audio backend calls.

#include <SDL.h>
#include <mpg123.h>

namespace kit {

// The libraries as the build found them (vcpkg), or as the system's packages install them.
#if defined(SCRIBBIX_SDL_FILE) && defined(SCRIBBIX_MPG123_FILE)
inline constexpr const char* kSdlLibrary = SCRIBBIX_SDL_FILE;
inline constexpr const char* kMpg123Library = SCRIBBIX_MPG123_FILE;
#elif defined(_WIN32)
inline constexpr const char* kSdlLibrary = "SDL2.dll";
inline constexpr const char* kMpg123Library = "mpg123.dll";
#else
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
inline constexpr const char* kMpg123Library = "libmpg123.so.0";
#endif

#define KIT_SDL_FUNCTIONS(F)                                                                       \
    F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_GetError) F(SDL_SetHint)                       \
    F(SDL_SetHintWithPriority) F(SDL_ResetHint) F(SDL_OpenAudioDevice) F(SDL_CloseAudioDevice)     \
    F(SDL_PauseAudioDevice) F(SDL_LockAudioDevice) F(SDL_UnlockAudioDevice) F(SDL_CreateThread)    \
    F(SDL_WaitThread) F(SDL_RWFromFile) F(SDL_LoadWAV_RW) F(SDL_FreeWAV) F(SDL_BuildAudioCVT)      \
    F(SDL_ConvertAudio)

#define KIT_MPG123_FUNCTIONS(F)                                                                    \
    F(mpg123_init) F(mpg123_new) F(mpg123_delete) F(mpg123_param) F(mpg123_format_none)           \
    F(mpg123_format) F(mpg123_open) F(mpg123_close) F(mpg123_getformat) F(mpg123_read)            \
    F(mpg123_strerror) F(mpg123_plain_strerror)

struct AudioLibraries {
#define KIT_AUDIO_MEMBER(name) decltype(&::name) name = nullptr;
    KIT_SDL_FUNCTIONS(KIT_AUDIO_MEMBER)
    KIT_MPG123_FUNCTIONS(KIT_AUDIO_MEMBER)
#undef KIT_AUDIO_MEMBER
};

// Loads one library and fills its own functions in the table, all of them, or none (and false)
// when the library or one of its functions is missing. A library stays loaded for the rest of
// the process: SDL keeps its hints and subsystems per process, not per backend.
bool loadSdlLibrary(const char* file, AudioLibraries& table);
bool loadMpg123Library(const char* file, AudioLibraries& table);

// Both of them; false when either is missing.
bool loadAudioLibraries(const char* sdlFile, const char* mpg123File, AudioLibraries& table);

}  // namespace kit
