#include "kit/sdl_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace kit {

namespace {
#ifdef _WIN32
void* openLibrary(const char* file) { return LoadLibraryA(file); }
void* symbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void closeLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
#else
void* openLibrary(const char* file) { return dlopen(file, RTLD_NOW | RTLD_LOCAL); }
void* symbol(void* library, const char* name) { return dlsym(library, name); }
void closeLibrary(void* library) { dlclose(library); }
#endif
}  // namespace

// The name after the headers' own renaming (libmpg123 renames some functions for large files).
#define KIT_NAME_OF(name) KIT_QUOTED(name)
#define KIT_QUOTED(name) #name

bool loadAudioLibraries(const char* sdlFile, const char* mpg123File, AudioLibraries& table)
{
    void* sdl = openLibrary(sdlFile);
    void* mpg123 = sdl ? openLibrary(mpg123File) : nullptr;
    AudioLibraries loaded;
    bool complete = mpg123;
    void* from = sdl;
#define KIT_RESOLVE(name)                                                                         \
    loaded.name = complete ? reinterpret_cast<decltype(&::name)>(symbol(from, KIT_NAME_OF(name))) \
                           : nullptr;                                                             \
    complete = complete && loaded.name;
    KIT_SDL_FUNCTIONS(KIT_RESOLVE)
    from = mpg123;
    KIT_MPG123_FUNCTIONS(KIT_RESOLVE)
#undef KIT_RESOLVE
    if (!complete) {
        if (mpg123)
            closeLibrary(mpg123);
        if (sdl)
            closeLibrary(sdl);
        return false;
    }
    table = loaded;
    return true;
}

}  // namespace kit
