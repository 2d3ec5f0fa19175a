#pragma once
// A journal's file operations: a file appended to by several programs in turns, behind one
// small interface with one implementation per platform (kit/platform/), beside the safe
// writer's; plain C++, so that each builds without Qt. Paths are UTF-8; a relative path is
// taken in the current folder.

#include "kit/file_failure.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// A file opened for appending, created when missing, and held under an exclusive advisory
// lock until it is destroyed, so that copies of the program sharing a folder take turns.
class LockedAppendFile {
public:
    // Waits for the lock at most `patience`, trying again every few milliseconds; when it
    // stays taken, problem() is Locked. A lock is never waited for without end: another
    // program may hold it for as long as it likes.
    LockedAppendFile(const std::string& path, std::chrono::milliseconds patience);
    ~LockedAppendFile();
    LockedAppendFile(const LockedAppendFile&) = delete;
    LockedAppendFile& operator=(const LockedAppendFile&) = delete;

    // What opening, locking or the last reading ran into; after a problem in opening or
    // locking nothing else may be called.
    FileFailure problem() const { return problem_; }
    // Reads up to `size` bytes from `offset` into `into`, never past the length the file has
    // then: how many it read, 0 at the end and after a failure, which problem() then names.
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t size);
    // Adds the bytes at the end in one write and syncs them to disk; when that fails the
    // file is cut back to its earlier length, so nothing half-written stays behind.
    FileFailure append(std::string_view bytes);

private:
    std::intptr_t handle_ = -1;  // the platform's file descriptor or handle; -1 for none
    FileFailure problem_;
};

}  // namespace kit
