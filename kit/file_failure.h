#pragma once
// Why a file operation failed, as every file the program writes reports it: the safe writer,
// the drop box, the outbox and the journal. A kind the program puts into words for its
// reader, and the system's own error number (errno, or GetLastError on Windows) beside it.
// Plain C++, so that every platform's file code builds and is tested without Qt.

#include <stdexcept>

namespace kit {

struct FileFailure {
    enum Kind { None, NoAccess, InUse, ReadOnlyDisk, NoSpace, IsFolder, NoFolder, Locked, Other };
    Kind kind = None;
    int systemCode = 0;
    explicit operator bool() const { return kind != None; }
};

// The kind of a failure the system reported by its own error number; 0 is none. One
// implementation per platform, beside its safe writer (kit/platform/).
FileFailure failureForSystemError(int code);

// A failure that leaves the file as it was only because the program may not change it: no
// right to, another program holding it, a read-only disk. The result file's box says "access
// denied" for these and gives the error's number for the rest.
inline bool deniesAccess(const FileFailure& f)
{
    return f.kind == FileFailure::NoAccess || f.kind == FileFailure::InUse || f.kind == FileFailure::ReadOnlyDisk;
}

// A file operation's failure, thrown. Its what() is "access denied" or "I/O error <number>".
class FileError : public std::runtime_error {
public:
    explicit FileError(FileFailure failure);
    FileFailure failure;
};

}  // namespace kit
