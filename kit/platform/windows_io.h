#pragma once
// What the file code on Windows shares: the safe writer's, the drop box's and the journal's.

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace kit::windows {

inline std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(size_t(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), n);
    return text;
}

// Writes all bytes from `offset` on; 0, or the error.
inline DWORD writeAll(HANDLE h, std::string_view bytes, LONGLONG offset)
{
    LARGE_INTEGER at;
    at.QuadPart = offset;
    if (!::SetFilePointerEx(h, at, nullptr, FILE_BEGIN))
        return ::GetLastError();
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr))
            return ::GetLastError();
        done += written;
    }
    return 0;
}

}  // namespace kit::windows
