// Preloaded into the program by bench.py: SDL's disk audio driver writes through a buffered
// FILE, which would hand the samples to the probe's pipe in bursts of several blocks; this
// makes the file named by SDL_DISKAUDIOFILE unbuffered, so each block arrives when written.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
using Open = FILE* (*)(const char*, const char*);

FILE* unbuffered(FILE* f, const char* path)
{
    const char* disk = std::getenv("SDL_DISKAUDIOFILE");
    if (f && disk && std::strcmp(path, disk) == 0)
        std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}
}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode)
{
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    return unbuffered(real(path, mode), path);
}

extern "C" FILE* fopen64(const char* path, const char* mode)
{
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
    return unbuffered(real(path, mode), path);
}
