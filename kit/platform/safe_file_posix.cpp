// The file writer on POSIX systems: a temporary file beside the target, synced and renamed
// over it.
#include "kit/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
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

// Writes all bytes, from `offset` on, or where the stream stands for a device that has no
// offset; 0, or the error number.
int writeAll(int fd, std::string_view bytes, std::optional<off_t> offset = std::nullopt)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const char* from = bytes.data() + done;
        const size_t left = bytes.size() - done;
        const ssize_t n = offset ? ::pwrite(fd, from, left, *offset + off_t(done)) : ::write(fd, from, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += size_t(n);
    }
    return 0;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the file they finally name, which need not exist yet.
std::string resolveLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(size_t(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            fail(errno);
        target.resize(size_t(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    fail(ELOOP);
}

// Read-only means no write permission for anyone, whoever runs the program, or no write
// permission for this process.
bool mayWrite(const std::string& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error close gives (some file systems report a full disk
    // only here).
    int close()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }
private:
    int fd_;
};

std::string readWhole(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    char buf[65536];
    for (ssize_t n; fd.get() >= 0 && (n = ::read(fd.get(), buf, sizeof buf)) > 0;)
        bytes.append(buf, size_t(n));
    return bytes;
}

void writeInPlace(const std::string& target, std::string_view bytes, bool regular)
{
    const std::string earlier = regular ? readWhole(target) : std::string();
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK)));
    if (fd.get() < 0)
        fail(errno);
    if (!regular) {
        if (const int err = writeAll(fd.get(), bytes))
            fail(err);
        if (const int err = fd.close())
            fail(err);
        return;
    }
    int err = writeAll(fd.get(), bytes, 0);
    if (!err && ::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        err = errno;
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (err) {
        // Overwriting the earlier bytes needs no more room than they had.
        writeAll(fd.get(), earlier, 0);
        (void)::ftruncate(fd.get(), off_t(earlier.size()));
        (void)::fsync(fd.get());
        fail(err);
    }
    if (const int closeErr = fd.close())
        fail(closeErr);
}

void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)::fsync(fd.get());
}

// The target's contents go to a temporary file in its folder, are flushed and synced, and
// the temporary file is renamed over the target, so the target is whole, old or new:
//  - a symbolic link is followed and its target written; the target keeps its permissions;
//  - an existing file that may not be written is not replaced (access denied);
//  - where the folder refuses a temporary file but the existing target may be written, or
//    the target is not a regular file, the target is written in place; a regular file
//    written in place gets its earlier contents back if the write fails;
//  - a failure leaves no temporary file behind.
class PosixFileWriter : public SafeFileWriter {
public:
    void replace(const std::string& path, std::string_view bytes) override
    {
        const std::string target = resolveLinks(path);
        struct stat st {};
        const bool exists = ::stat(target.c_str(), &st) == 0;
        if (!exists && errno != ENOENT)
            fail(errno);
        if (exists && !mayWrite(target, st))
            fail(EACCES);
        if (exists && !S_ISREG(st.st_mode)) {
            writeInPlace(target, bytes, false);
            return;
        }

        const std::string folder = folderOf(target);
        const auto slash = target.rfind('/');
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string temp;
        int tempFd = -1;
        for (int attempt = 0; tempFd < 0 && attempt < 100; ++attempt) {
            temp = folder + "/." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
            tempFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (tempFd < 0 && errno != EEXIST)
                break;
        }
        if (tempFd < 0) {
            const int err = errno;
            if (exists && (err == EACCES || err == EPERM || err == EROFS)) {
                writeInPlace(target, bytes, true);
                return;
            }
            fail(err);
        }

        FileDescriptor fd(tempFd);
        const auto abandon = [&](int err) {
            fd.close();
            ::unlink(temp.c_str());
            fail(err);
        };
        if (exists) {
            (void)::fchown(fd.get(), st.st_uid, st.st_gid);
            if (::fchmod(fd.get(), st.st_mode & 0777) != 0)
                abandon(errno);
        }
        if (const int err = writeAll(fd.get(), bytes, 0))
            abandon(err);
        if (::fsync(fd.get()) != 0)
            abandon(errno);
        if (const int err = fd.close()) {
            ::unlink(temp.c_str());
            fail(err);
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            fail(err);
        }
        syncFolder(folder);
    }
};

}  // namespace

SafeFileWriter& platformFileWriter()
{
    static PosixFileWriter writer;
    return writer;
}

}  // namespace kit
