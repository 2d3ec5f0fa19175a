#pragma once
// The journal's own file operations, behind one small interface with one implementation per
// platform (quiz/platform/); plain C++, so that each builds without Qt. Paths are UTF-8; a
// relative path is taken in the current folder. The page is replaced by kit's safe writer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// Why a file operation failed, in kinds the program can word for a teacher.
struct FileProblem {
    enum Kind { None, NoAccess, InUse, ReadOnlyDisk, NoSpace, IsFolder, NoFolder, Locked, Other };
    Kind kind = None;
    int systemCode = 0;  // the system's own error number, for Other
    explicit operator bool() const { return kind != None; }
};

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
    FileProblem problem() const { return problem_; }
    // Reads up to `size` bytes from `offset` into `into`, never past the length the file has
    // then: how many it read, 0 at the end and after a failure, which problem() then names.
    std::size_t readAt(std::uint64_t offset, char* into, std::size_t size);
    // Adds the bytes at the end in one write and syncs them to disk; when that fails the
    // file is cut back to its earlier length, so nothing half-written stays behind.
    FileProblem append(std::string_view bytes);

private:
    std::intptr_t handle_ = -1;  // the platform's file descriptor or handle; -1 for none
    FileProblem problem_;
};

// The kind of a failure that the system reported by its own error number (errno, or
// GetLastError on Windows), as the safe file writer passes it on.
FileProblem problemForSystemError(int code);

}  // namespace quiz
