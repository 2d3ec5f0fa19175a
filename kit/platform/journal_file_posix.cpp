// The journal's file operations on POSIX systems. A kill at any moment leaves the journal
// with every line it had: a line is added in one write at the end of the file, and at worst
// that line is torn off, which the next append mends.
#include "kit/journal_file.h"
#include "kit/platform/posix_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace kit {

// A POSIX record lock over the whole file: it works on network folders too, and the
// system drops it when the process ends, however it ends.
LockedAppendFile::LockedAppendFile(const std::string& path, std::chrono::milliseconds patience)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        problem_ = failureForSystemError(errno);
        return;
    }
    handle_ = fd;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::fcntl(fd, F_SETLK, &whole) != 0) {
        if (errno != EINTR && errno != EACCES && errno != EAGAIN) {
            problem_ = failureForSystemError(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            problem_ = {FileFailure::Locked, errno};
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
        problem_ = failureForSystemError(errno);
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
            problem_ = failureForSystemError(errno);
            return 0;
        }
    }
}

FileFailure LockedAppendFile::append(std::string_view bytes)
{
    const int fd = int(handle_);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return failureForSystemError(errno);
    int err = posix::writeAll(fd, bytes);
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (err) {
        // We hold the lock, so no other copy has written after us: cutting back is safe.
        std::ignore = ::ftruncate(fd, st.st_size);
        (void)::fsync(fd);
    }
    return failureForSystemError(err);
}

}  // namespace kit
