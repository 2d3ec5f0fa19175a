// The file writer on POSIX systems: a temporary file beside the target, synced and renamed
// over it; and the drop box, the same without looking at what the folder holds.
#include "kit/safe_file.h"
#include "kit/drop_box.h"
#include "kit/platform/posix_io.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace kit {

FileFailure failureForSystemError(int err)
{
    switch (err) {
    case 0: return {};
    case EACCES:
    case EPERM: return {FileFailure::NoAccess, err};
    case EROFS: return {FileFailure::ReadOnlyDisk, err};
    case ENOSPC:
    case EDQUOT: return {FileFailure::NoSpace, err};
    case EISDIR: return {FileFailure::IsFolder, err};
    case ENOENT:
    case ENOTDIR: return {FileFailure::NoFolder, err};
    default: return {FileFailure::Other, err};
    }
}

namespace {

[[noreturn]] void fail(int err) { throw FileError(failureForSystemError(err)); }

using posix::writeAll;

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

// A device or a pipe in the file's place takes the bytes as they come.
void writeToDevice(const std::string& target, std::string_view bytes)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        fail(errno);
    if (const int err = writeAll(fd.get(), bytes))
        fail(err);
    if (const int err = fd.close())
        fail(err);
}

// Written in place there is no second file to fall back on, so each step leaves a file a
// teacher reads rightly: the new bytes go over the earlier ones in one write, a shorter
// result followed by blanks up to the earlier length so that no earlier byte stays after
// it; only once that is on disk is the file cut to the new length. A kill leaves the
// earlier file, the new one, or the new one followed by blanks. (A kill in the middle of
// a write of more than a page may cut that write short.) A failed write puts the earlier
// bytes back.
void writeInPlace(const std::string& target, std::string_view bytes)
{
    const std::string earlier = readWhole(target);
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        fail(errno);
    std::string padded(bytes);
    if (padded.size() < earlier.size())
        padded.append(earlier.size() - padded.size(), ' ');
    int err = writeAll(fd.get(), padded, 0);
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (!err && padded.size() > bytes.size() && ::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        err = errno;
    if (!err && padded.size() > bytes.size() && ::fsync(fd.get()) != 0)
        err = errno;
    if (err) {
        // Overwriting the earlier bytes needs no more room than they had.
        writeAll(fd.get(), earlier, 0);
        std::ignore = ::ftruncate(fd.get(), off_t(earlier.size()));
        (void)::fsync(fd.get());
        fail(err);
    }
    if (const int closeErr = fd.close())
        fail(closeErr);
}

std::string thisComputer()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        return {};
    return host;
}

bool processRuns(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Earlier writers' temporary files of `base` in `folder` that are clearly abandoned (see
// temporaries::isAbandoned) are removed; nothing else is touched.
void removeAbandonedTemporaries(const std::string& folder, const std::string& base, const std::string& computer)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const auto maker = temporaries::madeBy(base, entry->d_name);
        struct stat st {};
        const std::string path = folder + "/" + entry->d_name;
        if (!maker || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (temporaries::isAbandoned(*maker, computer, ::difftime(now, st.st_mtime), processRuns))
            (void)::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Over the file-size limit the system sends SIGXFSZ, which ends the process unless it is
// ignored; ignored, the write fails with EFBIG and is reported like a full disk.
void ignoreFileSizeSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)::fsync(fd.get());
}

// The target's contents go to a temporary file in its folder, are flushed and synced, and
// the temporary file is renamed over the target, so that after a kill the target is whole,
// old or new:
//  - a symbolic link is followed and its target written; the target keeps its permissions;
//  - an existing file that may not be written is not replaced (access denied);
//  - where the folder refuses a temporary file but the existing target may be written, the
//    target is written in place (writeInPlace says what a kill leaves then); a device or a
//    pipe in the target's place is written to as it is;
//  - a failure leaves no temporary file behind; a kill may, and the next write removes it
//    (removeAbandonedTemporaries).
class PosixFileWriter : public SafeFileWriter {
public:
    void replace(const std::string& path, std::string_view bytes) override
    {
        ignoreFileSizeSignal();
        const std::string target = resolveLinks(path);
        struct stat st {};
        const bool exists = ::stat(target.c_str(), &st) == 0;
        if (!exists && errno != ENOENT)
            fail(errno);
        if (exists && !mayWrite(target, st))
            fail(EACCES);
        if (exists && !S_ISREG(st.st_mode)) {
            writeToDevice(target, bytes);
            return;
        }

        const std::string folder = folderOf(target);
        const auto slash = target.rfind('/');
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        const std::string computer = thisComputer();
        removeAbandonedTemporaries(folder, base, computer);
        std::string temp;
        int tempFd = -1;
        for (int attempt = 0; tempFd < 0 && attempt < 100; ++attempt) {
            temp = folder + "/" + temporaries::name(base, computer, ::getpid(), attempt);
            tempFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (tempFd < 0 && errno != EEXIST)
                break;
        }
        if (tempFd < 0) {
            const int err = errno;
            if (exists && (err == EACCES || err == EPERM || err == EROFS)) {
                writeInPlace(target, bytes);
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
            std::ignore = ::fchown(fd.get(), st.st_uid, st.st_gid);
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

// The drop box: a temporary file of its own created in the folder, synced, given read
// permission for everyone (the teacher who owns the folder reads what pupils add) and
// renamed into place. The folder is not listed, so a kill's temporary file stays.
void dropFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    ignoreFileSizeSignal();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        fail(errno);
    if (!S_ISDIR(st.st_mode))
        fail(ENOTDIR);
    static std::atomic<int> attempts{0};
    const std::string temp =
        folder + "/." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempts++) + ".tmp";
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        fail(errno);
    int err = writeAll(fd.get(), bytes);
    if (!err && ::fchmod(fd.get(), 0644) != 0)
        err = errno;
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    if (!err && ::rename(temp.c_str(), (folder + "/" + name).c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.c_str());
        fail(err);
    }
    // A folder that may not be read cannot be opened to sync; its file system syncs it.
    syncFolder(folder);
}

SafeFileWriter& platformFileWriter()
{
    static PosixFileWriter writer;
    return writer;
}

}  // namespace kit
