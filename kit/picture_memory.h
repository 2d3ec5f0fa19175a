#pragma once
// How the pictures' memory is kept small: the threads that make pictures share one memory
// pool, a picture's pixels go back to the system with it, and the pages of the program file
// that decoding a compiled-in picture read are let go of again.

#include <QtGlobal>

namespace kit {

// Call first thing in main: the threads that make pictures share one memory pool, and every
// picture's pixels are handed back to the system when it is let go of.
void limitMemoryPools();

// Once the compiled-in bytes at `data` are decoded, unmaps the pages of the program file
// that reading them mapped in, which a later read maps back; nothing where they do not lie
// in a read-only part of the program, or off Linux.
void letGoOfReadPages(const uchar* data, qint64 size);

}  // namespace kit
