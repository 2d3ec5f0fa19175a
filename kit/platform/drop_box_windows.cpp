// The drop box on Windows: a temporary file created in the folder (a UNC path of a share
// too), flushed to disk and moved into place with MoveFileExW. A share where pupils may only
// create files lets the creator of a file rename it, which is all this needs.
#include "kit/drop_box.h"
#include "kit/safe_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace kit {

namespace {

[[noreturn]] void fail(DWORD err)
{
    if (err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION || err == ERROR_WRITE_PROTECT)
        throw FileError(FileError::Kind::AccessDenied, int(err));
    throw FileError(FileError::Kind::Io, int(err));
}

std::wstring widePath(const std::string& utf8)
{
    std::wstring text;
    if (!utf8.empty()) {
        const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
        text.assign(size_t(n), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), n);
    }
    std::replace(text.begin(), text.end(), L'/', L'\\');
    return text;
}

DWORD writeAll(HANDLE h, std::string_view bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr))
            return ::GetLastError();
        done += written;
    }
    return 0;
}

}  // namespace

void dropFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    const std::wstring dir = widePath(folder);
    const DWORD attributes = ::GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        fail(::GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        fail(ERROR_DIRECTORY);
    static std::atomic<int> attempts{0};
    const std::wstring temp = dir + L"\\." + widePath(name) + L"." + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(attempts++) + L".tmp";
    const std::wstring target = dir + L"\\" + widePath(name);
    HANDLE h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        fail(::GetLastError());
    DWORD err = writeAll(h, bytes);
    if (!err && !::FlushFileBuffers(h))
        err = ::GetLastError();
    if (!::CloseHandle(h) && !err)
        err = ::GetLastError();
    if (!err && !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = ::GetLastError();
    if (err) {
        ::DeleteFileW(temp.c_str());
        fail(err);
    }
}

}  // namespace kit
