// The journal's file operations on Windows: the same promises as on POSIX systems, with a
// byte-range lock over the whole file in place of the record lock, and with the line
// written at the end while the lock is held, which is what appending means here.
#include "kit/journal_file.h"
#include "kit/platform/windows_io.h"

#include <windows.h>

namespace kit {

namespace {

using windows::wide;

// Windows refuses a folder that stands where a file is wanted with "access denied".
FileFailure problemAt(const std::wstring& path, DWORD err)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FileFailure::IsFolder, int(err)};
    return failureForSystemError(int(err));
}

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

LockedAppendFile::LockedAppendFile(const std::string& path, std::chrono::milliseconds patience)
{
    const std::wstring w = wide(path);
    const HANDLE h = ::CreateFileW(w.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        problem_ = problemAt(w, ::GetLastError());
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    const ULONGLONG giveUp = ::GetTickCount64() + ULONGLONG(patience.count());
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return;
        const DWORD err = ::GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) {
            problem_ = failureForSystemError(int(err));
            return;
        }
        if (::GetTickCount64() >= giveUp) {
            problem_ = {FileFailure::Locked, int(err)};
            return;
        }
        ::Sleep(20);
    }
}

LockedAppendFile::~LockedAppendFile()
{
    if (handle_ == -1)
        return;
    OVERLAPPED whole{};
    ::UnlockFileEx(handleOf(handle_), 0, MAXDWORD, MAXDWORD, &whole);
    ::CloseHandle(handleOf(handle_));
}

std::size_t LockedAppendFile::readAt(std::uint64_t offset, char* into, std::size_t size)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(offset >> 32);
    const DWORD chunk = size > (1u << 30) ? DWORD(1u << 30) : DWORD(size);
    DWORD read = 0;
    if (!::ReadFile(handleOf(handle_), into, chunk, &read, &at)) {
        const DWORD err = ::GetLastError();
        if (err != ERROR_HANDLE_EOF)
            problem_ = failureForSystemError(int(err));
        return 0;
    }
    return read;
}

FileFailure LockedAppendFile::append(std::string_view bytes)
{
    const HANDLE h = handleOf(handle_);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h, &size))
        return failureForSystemError(int(::GetLastError()));
    DWORD err = windows::writeAll(h, bytes, size.QuadPart);
    if (err == ERROR_SUCCESS && !::FlushFileBuffers(h))
        err = ::GetLastError();
    if (err != ERROR_SUCCESS) {
        // We hold the lock, so no other copy has written after us: cutting back is safe.
        if (::SetFilePointerEx(h, size, nullptr, FILE_BEGIN))
            ::SetEndOfFile(h);
        ::FlushFileBuffers(h);
    }
    return failureForSystemError(int(err));
}

}  // namespace kit
