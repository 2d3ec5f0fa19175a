#pragma once
// How the program's resident memory is kept small: the threads that make pictures share one
// memory pool, a picture's pixels go back to the system with it, and pages read from files
// mapped into the process are let go of once they are no longer wanted: those of the program
// file that decoding a compiled-in picture read, and those of a library whose work is done.

#include <QtGlobal>

#include <utility>
#include <vector>

namespace kit {

// Call first thing in main: the threads that make pictures share one memory pool, and every
// picture's pixels are handed back to the system when it is let go of.
void limitMemoryPools();

// Once the compiled-in bytes at `data` are decoded, unmaps the pages of the program file
// that reading them mapped in, which a later read maps back; nothing where they do not lie
// in a read-only part of the program, or off Linux.
void letGoOfReadPages(const uchar* data, qint64 size);

// The pages of the read-only parts (code, constant tables) of some libraries, found once, so
// that letting go of them later reads nothing of the libraries, not even their headers. Only
// parts whose pages are still the file's count; none off Linux.
class LibraryPages {
public:
    LibraryPages() = default;
    // Of the library that holds `address`.
    static LibraryPages of(const void* address);
    // Of every library loaded since `before` was taken.
    static LibraryPages loadedSince(const std::vector<const void*>& before);

    // Unmaps them; a later call into one of the libraries maps back what it runs.
    void letGo() const;

private:
    static LibraryPages holding(std::vector<const void*> addresses);
    std::vector<std::pair<quintptr, quintptr>> ranges_;  // from, to
};

// An address inside each library in the process (the program itself included).
std::vector<const void*> loadedLibraries();

}  // namespace kit
