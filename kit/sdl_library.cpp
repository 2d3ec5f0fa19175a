/*
 * Opens a shared library at run time, looks up the functions the header's lists name, and fills an
 * AudioLibraries table with their addresses. Three small helpers hide the platform's loader;
 * loadLibrary owns the handle while a lambda generated from a list does the lookups. The lambda
 * resolves into a local table and copies to the caller's only when the whole list was found.
 */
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
// RTLD_NOW makes a library with unresolvable symbols fail here, not at some later call; RTLD_LOCAL
// keeps its symbols from serving libraries loaded afterwards.
void* openLibrary(const char* file) { return dlopen(file, RTLD_NOW | RTLD_LOCAL); }
void* symbol(void* library, const char* name) { return dlsym(library, name); }
void closeLibrary(void* library) { dlclose(library); }
#endif
}  // namespace

// The name after the headers' own renaming (libmpg123 renames some functions for large files).
#define KIT_NAME_OF(name) KIT_QUOTED(name)
// # quotes its argument unexpanded, so the step through KIT_NAME_OF is what lets a renaming macro
// act first.
#define KIT_QUOTED(name) #name

namespace {
// Opens the library and hands it to `resolve`, which takes its functions or, when one is
// missing, none; then the library is let go of.
template <typename Resolve>
bool loadLibrary(const char* file, Resolve resolve)
{
    void* library = openLibrary(file);
    // On success the handle is dropped unclosed: closing it could unmap the code the table now
    // points to.
    if (library && resolve(library))
        return true;
    if (library)
        closeLibrary(library);
    return false;
}
}  // namespace

// One miss keeps `complete` false, though the remaining names are still looked up.
#define KIT_RESOLVE(name)                                                                         \
    loaded.name = reinterpret_cast<decltype(&::name)>(symbol(library, KIT_NAME_OF(name)));      \
    complete = complete && loaded.name;
#define KIT_TAKE(name) table.name = loaded.name;
#define KIT_RESOLVE_ALL(FUNCTIONS)                                                               \
    [&table](void* library) {                                                                    \
        AudioLibraries loaded;                                                                   \
        bool complete = true;                                                                    \
        FUNCTIONS(KIT_RESOLVE)                                                                   \
        if (complete) {                                                                          \
            FUNCTIONS(KIT_TAKE)                                                                  \
        }                                                                                        \
        return complete;                                                                         \
    }

bool loadSdlLibrary(const char* file, AudioLibraries& table) { return loadLibrary(file, KIT_RESOLVE_ALL(KIT_SDL_FUNCTIONS)); }

bool loadMpg123Library(const char* file, AudioLibraries& table)
{
    return loadLibrary(file, KIT_RESOLVE_ALL(KIT_MPG123_FUNCTIONS));
}

#undef KIT_RESOLVE_ALL
#undef KIT_TAKE
#undef KIT_RESOLVE

bool loadAudioLibraries(const char* sdlFile, const char* mpg123File, AudioLibraries& table)
{
    // When only the second load fails, the result is false but the table keeps SDL's functions.
    return loadSdlLibrary(sdlFile, table) && loadMpg123Library(mpg123File, table);
}

}  // namespace kit
