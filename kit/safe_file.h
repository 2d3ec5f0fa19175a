#pragma once
// Replacing a file whole, so that a crash, a kill or a full disk never leaves a file that is
// half old and half new. One interface, one implementation per platform (kit/platform/);
// plain C++, so that every platform's implementation builds and is tested without Qt.

#include "kit/file_failure.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

class SafeFileWriter {
public:
    virtual ~SafeFileWriter() = default;
    // Replaces the file at `path` (UTF-8; a relative path is taken in the current folder)
    // with `bytes`, or throws FileError and leaves the earlier file as it was. What each
    // platform promises after a kill is said at its implementation.
    virtual void replace(const std::string& path, std::string_view bytes) = 0;
};

// The writer of the platform the program runs on.
SafeFileWriter& platformFileWriter();

// For the implementations: the temporary files a writer makes beside its target, named
// ".<target>.<computer>.<process>-<n>.tmp", and when one of them is abandoned.
namespace temporaries {

std::string name(std::string_view target, std::string_view computer, long process, int attempt);
// A computer's name as it stands in those names: every byte but a letter, a digit or "-"
// made "_", and "_" for a computer without a name.
std::string computerPart(std::string_view computer);

struct Maker {
    std::string computer;  // empty for a name without one, as earlier versions made them
    long process = 0;
};
// Who made a temporary file of `target` named `name`; nothing for any other name.
std::optional<Maker> madeBy(std::string_view target, std::string_view name);

// Abandoned: older than an hour, or left by a process of this computer that no longer runs.
// A younger file from another computer sharing the folder may still be being written.
bool isAbandoned(const Maker& maker, std::string_view thisComputer, double ageSeconds,
                 const std::function<bool(long process)>& processRuns);

}  // namespace temporaries

}  // namespace kit
