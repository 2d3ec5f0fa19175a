#pragma once
// The few file operations the journal needs, behind one small interface so that each
// platform keeps its system calls in a file of its own (journal_file_posix.cpp here).

#include <QByteArray>
#include <QString>

#include <memory>

namespace quiz {

// Why a file operation failed, in kinds the program can word for a teacher.
struct FileProblem {
    enum Kind { None, NoAccess, ReadOnlyDisk, NoSpace, IsFolder, NoFolder, Other };
    Kind kind = None;
    int systemCode = 0;  // the system's own error number, for Other
    explicit operator bool() const { return kind != None; }
};

// A file opened for appending, created when missing, and held under an exclusive advisory
// lock until it is destroyed, so that copies of the program sharing a folder take turns.
class LockedAppendFile {
public:
    explicit LockedAppendFile(const QString& path);  // waits for the lock
    ~LockedAppendFile();
    LockedAppendFile(const LockedAppendFile&) = delete;
    LockedAppendFile& operator=(const LockedAppendFile&) = delete;

    // What opening, locking or the last reading ran into; after a problem in opening or
    // locking nothing else may be called.
    FileProblem problem() const { return problem_; }
    // The whole file as it stands.
    QByteArray contents();
    // Adds the bytes at the end in one write and syncs them to disk; when that fails the
    // file is cut back to its earlier length, so nothing half-written stays behind.
    FileProblem append(const QByteArray& bytes);

private:
    int fd_ = -1;
    FileProblem problem_;
};

// Replaces the file with `bytes` through a temporary file in the same folder, synced and
// renamed over it: a reader sees the old file or the new one, never a mixture.
FileProblem replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace quiz
