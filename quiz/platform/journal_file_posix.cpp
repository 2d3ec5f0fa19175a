// The journal's file operations on POSIX systems. A kill at any moment leaves the journal
// with every line it had: a line is added in one write at the end of the file, and at worst
// that line is torn off, which the next append mends.
#include "quiz/journal_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace quiz {

FileProblem problemForSystemError(int err)
{
    switch (err) {
    case 0: return {};
    case EACCES:
    case EPERM: return {FileProblem::NoAccess, err};
    case EROFS: return {FileProblem::ReadOnlyDisk, err};
    case ENOSPC:
    case EDQUOT: return {FileProblem::NoSpace, err};
    case EISDIR: return {FileProblem::IsFolder, err};
    case ENOENT:
    case ENOTDIR: return {FileProblem::NoFolder, err};
    default: return {FileProblem::Other, err};
    }
}

namespace {

// 0, or the error number.
int writeWhole(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno != EINTR)
            return errno;
        if (n > 0)
            bytes.remove_prefix(size_t(n));
    }
    return 0;
}

}  // namespace

// A POSIX record lock over the whole file: it works on network folders too, and the
// system drops it when the process ends, however it ends.
LockedAppendFile::LockedAppendFile(const std::string& path, std::chrono::milliseconds patience)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        problem_ = problemForSystemError(errno);
        return;
    }
    handle_ = fd;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::fcntl(fd, F_SETLK, &whole) != 0) {
        if (errno != EINTR && errno != EACCES && errno != EAGAIN) {
            problem_ = problemForSystemError(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            problem_ = {FileProblem::Locked, errno};
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

LockedAppendFile::~LockedAppendFile()
{
    if (handle_ >= 0)
        ::close(int(handle_));
}

// Never beyond the length the file has: a device in the journal's place (/dev/full, say) would
// give bytes for ever.
std::size_t LockedAppendFile::readAt(std::uint64_t offset, char* into, std::size_t size)
{
    struct stat st {};
    if (::fstat(int(handle_), &st) != 0) {
        problem_ = problemForSystemError(errno);
        return 0;
    }
    if (offset >= std::uint64_t(st.st_size))
        return 0;
    size = std::min<std::uint64_t>(size, std::uint64_t(st.st_size) - offset);
    for (;;) {
        const ssize_t n = ::pread(int(handle_), into, size, off_t(offset));
        if (n >= 0)
            return size_t(n);
        if (errno != EINTR) {
            problem_ = problemForSystemError(errno);
            return 0;
        }
    }
}

FileProblem LockedAppendFile::append(std::string_view bytes)
{
    const int fd = int(handle_);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return problemForSystemError(errno);
    int err = writeWhole(fd, bytes);
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (err) {
        // We hold the lock, so no other copy has written after us: cutting back is safe.
        std::ignore = ::ftruncate(fd, st.st_size);
        (void)::fsync(fd);
    }
    return problemForSystemError(err);
}

}  // namespace quiz
