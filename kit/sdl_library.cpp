#include "kit/sdl_library.h"

#include <dlfcn.h>

namespace kit {

bool loadSdlLibrary(const char* file, SdlLibrary& table)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    SdlLibrary loaded;
    bool complete = true;
#define KIT_SDL_RESOLVE(name)                                                            \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));            \
    complete = complete && loaded.name;
    KIT_SDL_FUNCTIONS(KIT_SDL_RESOLVE)
#undef KIT_SDL_RESOLVE
    if (!complete) {
        dlclose(library);
        return false;
    }
    table = loaded;
    return true;
}

}  // namespace kit
