#include "quiz/result_file.h"

#include "kit/errors.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <iconv.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {

namespace {

// Bytes in a UTF-8 sequence, judged by its first byte.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

QString oneLine(const QString& value)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(value).replace(lineBreak, QStringLiteral(" "));
}

[[noreturn]] void fail(int err)
{
    if (err == EACCES || err == EPERM || err == EROFS)
        throw kit::PlatformError(QStringLiteral("File access denied"));
    throw kit::PlatformError(QStringLiteral("I/O error %1").arg(err));
}

// Writes all bytes, from `offset` on, or where the stream stands for a device that has no
// offset; 0, or the error number.
int writeAll(int fd, const QByteArray& bytes, std::optional<off_t> offset = std::nullopt)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const char* from = bytes.constData() + done;
        const size_t left = size_t(bytes.size() - done);
        const ssize_t n = offset ? ::pwrite(fd, from, left, *offset + done) : ::write(fd, from, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += n;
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

QByteArray readWhole(const std::string& path)
{
    QFile f(QFile::decodeName(path.c_str()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeInPlace(const std::string& target, const QByteArray& bytes, bool regular)
{
    const QByteArray earlier = regular ? readWhole(target) : QByteArray();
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

}  // namespace

QByteArray toWindows1251(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    QByteArray result(utf8.size(), '\0');
    iconv_t cd = ::iconv_open("WINDOWS-1251", "UTF-8");
    if (cd == iconv_t(-1))
        throw std::runtime_error("the C library has no Windows-1251 encoder");
    char* in = utf8.data();
    size_t inLeft = size_t(utf8.size());
    char* out = result.data();
    size_t outLeft = size_t(result.size());
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;  // no room left: cannot happen, one byte out per character in
        *out++ = '?';
        --outLeft;
        const size_t skip = std::min(inLeft, size_t(sequenceLength(static_cast<unsigned char>(*in))));
        in += skip;
        inLeft -= skip;
    }
    ::iconv_close(cd);
    result.truncate(result.size() - qsizetype(outLeft));
    return result;
}

QByteArray resultFileBytes(const State& s)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString text = QStringLiteral("Результат работы с тестом") + crlf +
                         oneLine(s.pupil_surname) + u' ' + oneLine(s.pupil_name) + QStringLiteral(", ") +
                         oneLine(s.class_no) + u'"' + oneLine(s.class_letter) + u'"' + crlf +
                         QString::number(s.right_count) + QStringLiteral(" из 10") + crlf;
    return toWindows1251(text);
}

void writeFileSafely(const QString& path, const QByteArray& bytes, const WriteHooks& hooks)
{
    const std::string target = resolveLinks(QFile::encodeName(path).toStdString());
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
    if (hooks.beforeRename)
        hooks.beforeRename();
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

}  // namespace quiz
