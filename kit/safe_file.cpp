/*
 * Builds the names of a safe write's temporary files and reads them back, so a later write can
 * tell which leftovers to remove. The maker's computer and process travel in the name itself:
 * name() puts them in, madeBy() takes them out, isAbandoned() weighs them with the file's age. A
 * change of format must be made in name() and madeBy() together.
 */
#include "kit/safe_file.h"

#include <algorithm>

namespace kit {

FileError::FileError(FileFailure f)
    : std::runtime_error(deniesAccess(f) ? "access denied" : "I/O error " + std::to_string(f.systemCode)), failure(f)
{
}

namespace temporaries {

namespace {

constexpr double kAnHour = 3600;

bool allDigits(std::string_view s)
{
    return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Letters, digits, "-" and "_" only, so that the dots around it keep the name unambiguous.
std::string computerPart(std::string_view computer)
{
    std::string part(computer);
    for (char& c : part)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            c = '_';
    return part.empty() ? "_" : part;
}

// Target "a.txt", computer "PC 1", process 42, attempt 0 give ".a.txt.PC_1.42-0.tmp".
std::string name(std::string_view target, std::string_view computer, long process, int attempt)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + std::string at -O3.
    std::string n(1, '.');
    n.append(target).append(".").append(computerPart(computer)).append(".");
    n.append(std::to_string(process)).append("-").append(std::to_string(attempt)).append(".tmp");
    return n;
}

std::optional<Maker> madeBy(std::string_view target, std::string_view name)
{
    std::string prefix(1, '.');
    prefix.append(target).append(".");
    const std::string_view suffix = ".tmp";
    // Leaves at least one character between prefix and suffix, so the length computed below cannot
    // wrap.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    Maker maker;
    // A name without a computer, as "42-0", is accepted too; only its age can then condemn it.
    if (const auto dot = middle.rfind('.'); dot != std::string_view::npos) {
        maker.computer = std::string(middle.substr(0, dot));
        // A further dot means a longer target's file: for "a", ".a.txt.PC.42-0.tmp" yields
        // "txt.PC" and is refused.
        if (maker.computer.empty() || maker.computer.find('.') != std::string::npos)
            return std::nullopt;
        middle = middle.substr(dot + 1);
    }
    const auto dash = middle.find('-');
    if (dash == std::string_view::npos || !allDigits(middle.substr(0, dash)) || !allDigits(middle.substr(dash + 1)))
        return std::nullopt;
    maker.process = std::stol(std::string(middle.substr(0, dash)));
    return maker;
}

bool isAbandoned(const Maker& maker, std::string_view thisComputer, double ageSeconds,
                 const std::function<bool(long)>& processRuns)
{
    if (ageSeconds > kAnHour)
        return true;
    // A process number means something only on its own computer, so another computer's file waits
    // out the hour.
    return !maker.computer.empty() && maker.computer == computerPart(thisComputer) && !processRuns(maker.process);
}

}  // namespace temporaries

}  // namespace kit
