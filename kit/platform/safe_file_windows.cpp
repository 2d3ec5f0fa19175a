// The file writer on Windows: a temporary file beside the target, flushed to disk and moved
// over it with MoveFileExW, which replaces the target in one step; and the drop box, the same
// without looking at what the folder holds.
#include "kit/safe_file.h"
#include "kit/drop_box.h"
#include "kit/platform/windows_io.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace kit {

FileFailure failureForSystemError(int code)
{
    const DWORD err = DWORD(code);
    switch (err) {
    case ERROR_SUCCESS: return {};
    case ERROR_ACCESS_DENIED: return {FileFailure::NoAccess, code};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return {FileFailure::InUse, code};
    case ERROR_WRITE_PROTECT: return {FileFailure::ReadOnlyDisk, code};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return {FileFailure::NoSpace, code};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {FileFailure::NoFolder, code};
    default: return {FileFailure::Other, code};
    }
}

namespace {

[[noreturn]] void fail(DWORD err) { throw FileError(failureForSystemError(int(err))); }

using windows::wide;
using windows::writeAll;

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // Closes now; 0, or the error.
    DWORD close()
    {
        const BOOL ok = ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok ? 0 : ::GetLastError();
    }
private:
    HANDLE h_;
};

DWORD cutAt(HANDLE h, LONGLONG length)
{
    LARGE_INTEGER at;
    at.QuadPart = length;
    if (!::SetFilePointerEx(h, at, nullptr, FILE_BEGIN) || !::SetEndOfFile(h))
        return ::GetLastError();
    return 0;
}

std::string readWhole(const std::wstring& path)
{
    Handle h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string bytes;
    char buf[65536];
    DWORD n = 0;
    while (h.valid() && ::ReadFile(h.get(), buf, sizeof buf, &n, nullptr) && n > 0)
        bytes.append(buf, n);
    return bytes;
}

// Written in place, as on POSIX: the new bytes over the earlier ones in one write, a
// shorter result followed by blanks up to the earlier length, flushed, and only then cut;
// a kill leaves the earlier file, the new one, or the new one followed by blanks. A failed
// write puts the earlier bytes back.
void writeInPlace(const std::wstring& target, std::string_view bytes)
{
    const std::string earlier = readWhole(target);
    Handle h(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid())
        fail(::GetLastError());
    std::string padded(bytes);
    if (padded.size() < earlier.size())
        padded.append(earlier.size() - padded.size(), ' ');
    DWORD err = writeAll(h.get(), padded, 0);
    if (!err && !::FlushFileBuffers(h.get()))
        err = ::GetLastError();
    if (!err && padded.size() > bytes.size())
        err = cutAt(h.get(), LONGLONG(bytes.size()));
    if (!err && !::FlushFileBuffers(h.get()))
        err = ::GetLastError();
    if (err) {
        writeAll(h.get(), earlier, 0);
        cutAt(h.get(), LONGLONG(earlier.size()));
        ::FlushFileBuffers(h.get());
        fail(err);
    }
    if (const DWORD closeErr = h.close())
        fail(closeErr);
}

std::string thisComputer()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return ::GetComputerNameW(name, &size) ? utf8(std::wstring(name, size)) : std::string();
}

bool processRuns(long pid)
{
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return ::GetLastError() == ERROR_ACCESS_DENIED;  // there, but not ours to look at
    DWORD code = 0;
    const bool runs = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return runs;
}

double ageInSeconds(const FILETIME& written)
{
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return (double(ticks(now)) - double(ticks(written))) / 1e7;  // in units of 100 ns
}

// Earlier writers' temporary files of `base` in `folder` that are clearly abandoned (see
// temporaries::isAbandoned) are removed; nothing else is touched.
void removeAbandonedTemporaries(const std::wstring& folder, const std::string& base, const std::string& computer)
{
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const auto maker = temporaries::madeBy(base, utf8(found.cFileName));
        if (!maker || (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        if (temporaries::isAbandoned(*maker, computer, ageInSeconds(found.ftLastWriteTime), processRuns))
            ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// The target's contents go to a temporary file in its folder, are flushed to disk, and the
// temporary file is moved over the target (MOVEFILE_REPLACE_EXISTING, and
// MOVEFILE_WRITE_THROUGH so the move is on disk before it returns), so that after a kill
// the target is whole, old or new:
//  - a read-only file is not replaced, nor one another program holds open (access denied);
//  - where the folder refuses a temporary file but the existing target may be written, the
//    target is written in place (writeInPlace says what a kill leaves then);
//  - a failure leaves no temporary file behind; a kill may, and the next write removes it.
// The target's attributes other than read-only are not carried over; a symbolic link in the
// target's place is replaced, not followed.
class WindowsFileWriter : public SafeFileWriter {
public:
    void replace(const std::string& path, std::string_view bytes) override
    {
        std::wstring target = wide(path);
        for (wchar_t& c : target)
            if (c == L'/')
                c = L'\\';
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
        if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
            fail(::GetLastError());
        if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
            fail(ERROR_ACCESS_DENIED);

        const auto slash = target.rfind(L'\\');
        const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
        const std::string base = utf8(slash == std::wstring::npos ? target : target.substr(slash + 1));
        const std::string computer = thisComputer();
        removeAbandonedTemporaries(folder, base, computer);

        std::wstring temp;
        HANDLE tempHandle = INVALID_HANDLE_VALUE;
        DWORD err = 0;
        for (int attempt = 0; tempHandle == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
            temp = folder + L"\\" + wide(temporaries::name(base, computer, long(::GetCurrentProcessId()), attempt));
            tempHandle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            err = tempHandle == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
            if (err && err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
                break;
        }
        if (tempHandle == INVALID_HANDLE_VALUE) {
            if (exists && err == ERROR_ACCESS_DENIED) {
                writeInPlace(target, bytes);
                return;
            }
            fail(err);
        }

        Handle h(tempHandle);
        const auto abandon = [&](DWORD e) {
            h.close();
            ::DeleteFileW(temp.c_str());
            fail(e);
        };
        if (const DWORD e = writeAll(h.get(), bytes, 0))
            abandon(e);
        if (!::FlushFileBuffers(h.get()))
            abandon(::GetLastError());
        if (const DWORD e = h.close()) {
            ::DeleteFileW(temp.c_str());
            fail(e);
        }
        if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD e = ::GetLastError();
            ::DeleteFileW(temp.c_str());
            fail(e);
        }
    }
};

}  // namespace

// The drop box: a temporary file of its own created in the folder (a UNC path of a share
// too), flushed to disk and moved into place. A share where pupils may only create files
// lets the creator of a file rename it, which is all this needs.
void dropFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    std::wstring dir = wide(folder);
    for (wchar_t& c : dir)
        if (c == L'/')
            c = L'\\';
    const DWORD attributes = ::GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        fail(::GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        fail(ERROR_DIRECTORY);
    static std::atomic<int> attempts{0};
    const std::wstring temp = dir + L"\\." + wide(name) + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(attempts++) + L".tmp";
    const std::wstring target = dir + L"\\" + wide(name);
    Handle h(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid())
        fail(::GetLastError());
    DWORD err = writeAll(h.get(), bytes, 0);
    if (!err && !::FlushFileBuffers(h.get()))
        err = ::GetLastError();
    if (const DWORD closeErr = h.close(); !err)
        err = closeErr;
    if (!err && !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = ::GetLastError();
    if (err) {
        ::DeleteFileW(temp.c_str());
        fail(err);
    }
}

SafeFileWriter& platformFileWriter()
{
    static WindowsFileWriter writer;
    return writer;
}

}  // namespace kit
