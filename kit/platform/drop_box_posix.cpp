// The drop box on POSIX systems: a temporary file created in the folder, synced, given
// read permission for everyone (the teacher who owns the folder reads what pupils add) and
// renamed into place.
#include "kit/drop_box.h"
#include "kit/safe_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

[[noreturn]] void fail(int err)
{
    if (err == EACCES || err == EPERM || err == EROFS)
        throw FileError(FileError::Kind::AccessDenied, err);
    throw FileError(FileError::Kind::Io, err);
}

int writeAll(int fd, std::string_view bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += size_t(n);
    }
    return 0;
}

}  // namespace

void dropFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    // Over the file-size limit the write fails with EFBIG instead of ending the program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        fail(errno);
    if (!S_ISDIR(st.st_mode))
        fail(ENOTDIR);
    static std::atomic<int> attempts{0};
    const std::string temp =
        folder + "/." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempts++) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(errno);
    int err = writeAll(fd, bytes);
    if (!err && ::fchmod(fd, 0644) != 0)
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temp.c_str(), (folder + "/" + name).c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.c_str());
        fail(err);
    }
    // A folder that may not be read cannot be opened to sync; its file system syncs it.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

}  // namespace kit
