#pragma once
// What the file code of POSIX systems shares: the safe writer's, the drop box's and the
// journal's.

#include <cerrno>
#include <optional>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace kit::posix {

// Writes all bytes, from `offset` on, or where the stream stands (the end, for a file opened
// to append; a device that has no offset); 0, or the error number.
inline int writeAll(int fd, std::string_view bytes, std::optional<off_t> offset = std::nullopt)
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

}  // namespace kit::posix
