/*
 * Opens, locks, reads and extends the journal through one file descriptor, and replaces a whole
 * file by way of a temporary one. The constructor opens the file and waits for the lock, contents
 * and append then work on fd_, and the destructor closes it. Neither contents nor append checks
 * fd_, so problem() has to be asked first. replaceFile stands apart and takes no lock. Failed
 * system calls leave an errno value, which problemFor turns into a FileProblem.
 */
#include "quiz/journal_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {

namespace {

FileProblem problemFor(int err)
{
    switch (err) {
    // Zero gives kind None, so append can pass its err through here on success too.
    case 0: return {};
    case EACCES:
    case EPERM: return {FileProblem::NoAccess, err};
    case EROFS: return {FileProblem::ReadOnlyDisk, err};
    case ENOSPC:
    case EDQUOT: return {FileProblem::NoSpace, err};
    case EISDIR: return {FileProblem::IsFolder, err};
    // For the journal this means the folder, since O_CREAT would have made a missing file.
    case ENOENT:
    case ENOTDIR: return {FileProblem::NoFolder, err};
    default: return {FileProblem::Other, err};
    }
}

std::string encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// 0, or the error number.
int writeWhole(int fd, const QByteArray& bytes)
{
    // write may take fewer bytes than offered: of 100 it may take 60, and the next turn offers the
    // 40 from offset 60.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted call passes both tests with n at -1, and the loop tries again.
        if (n < 0 && errno != EINTR)
            return errno;
        if (n > 0)
            done += n;
    }
    return 0;
}

}  // namespace

// A POSIX record lock over the whole file: it works on network folders too, and the
// system drops it when the process ends, however it ends.
LockedAppendFile::LockedAppendFile(const QString& path)
{
    fd_ = ::open(encoded(path).c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        problem_ = problemFor(errno);
        return;
    }
    // A zero start and a zero length cover every byte from the beginning, including those appended
    // later.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_SETLKW, &whole) != 0) {
        if (errno != EINTR) {
            problem_ = problemFor(errno);
            return;
        }
    }
}

LockedAppendFile::~LockedAppendFile()
{
    // Closing any descriptor of the journal in this process drops the record lock, so nothing else
    // here may open and close it meanwhile.
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray LockedAppendFile::contents()
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        problem_ = problemFor(errno);
        return {};
    }
    QByteArray bytes(qsizetype(st.st_size), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        // pread takes its own offset and leaves the descriptor's position alone.
        const ssize_t n = ::pread(fd_, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem_ = problemFor(errno);
            return {};
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

FileProblem LockedAppendFile::append(const QByteArray& bytes)
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return problemFor(errno);
    int err = writeWhole(fd_, bytes);
    if (!err && ::fsync(fd_) != 0)
        err = errno;
    if (err) {
        // We hold the lock, so no other copy has written after us: cutting back is safe.
        (void)::ftruncate(fd_, st.st_size);
        (void)::fsync(fd_);
    }
    return problemFor(err);
}

FileProblem replaceFile(const QString& path, const QByteArray& bytes)
{
    const std::string target = encoded(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary file sits in the target's folder because rename cannot cross file systems:
    // "a/b.html" goes through "a/.b.html.<pid>.tmp".
    const std::string temp = (slash == std::string::npos ? "" : folder) + "." + base + "." +
                             std::to_string(::getpid()) + ".tmp";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return problemFor(errno);
    int err = writeWhole(fd, bytes);
    // The data must reach the disk before rename, or a crash could leave the final name on an
    // incomplete file.
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return problemFor(err);
    }
    // Syncing the folder makes the rename itself durable; a failure here is ignored, as the new
    // file already stands.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace quiz
