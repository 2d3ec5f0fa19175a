#include "kit/outbox.h"

#include "kit/safe_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace kit {

namespace fs = std::filesystem;

namespace {

// An item's file is named "<when kept, microseconds since 1970, 17 digits>-<8 random hex
// digits>.<name>": sorted by name, the oldest comes first, and two programs keeping an item
// in the same microsecond still make two files.
constexpr size_t kStampDigits = 17;
constexpr size_t kRandomDigits = 8;
constexpr size_t kPrefix = kStampDigits + 1 + kRandomDigits + 1;

fs::path pathOf(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\:") == std::string_view::npos;
}

std::string fileNameFor(std::string_view name)
{
    static std::mt19937 random(std::random_device{}());
    // Never the same stamp twice in one process, on a clock that may move in coarse steps.
    static long long last = 0;
    const long long now = std::max(last + 1, static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count()));
    last = now;
    char prefix[kPrefix + 8];  // room for the longest stamp the compiler can see the format making
    std::snprintf(prefix, sizeof prefix, "%017lld-%08x.", static_cast<long long>(now),
                  static_cast<unsigned>(random()));
    return std::string(prefix).append(name);
}

// The item's own name for a file the outbox made; empty for any other file.
std::string itemName(const std::string& file)
{
    if (file.size() <= kPrefix || file[kStampDigits] != '-' || file[kPrefix - 1] != '.')
        return {};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); };
    if (!std::all_of(file.begin(), file.begin() + kStampDigits, isDigit) ||
        !std::all_of(file.begin() + kStampDigits + 1, file.begin() + kPrefix - 1, isHex))
        return {};
    return file.substr(kPrefix);
}

bool readWhole(const fs::path& p, std::string& bytes)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace

Outbox::Outbox(std::string folder) : folder_(std::move(folder)) {}

void Outbox::keep(std::string_view name, std::string_view bytes)
{
    if (!isPlainName(name))
        throw std::invalid_argument("not a plain file name: " + std::string(name));
    std::error_code error;
    fs::create_directories(pathOf(folder_), error);
    if (error)
        throw FileError(failureForSystemError(error.value()));
    platformFileWriter().replace(utf8Of(pathOf(folder_) / pathOf(fileNameFor(name))), bytes);
}

std::vector<Outbox::Stored> Outbox::stored() const
{
    std::vector<Stored> items;
    std::error_code error;
    for (fs::directory_iterator it(pathOf(folder_), error), end; !error && it != end; it.increment(error)) {
        const std::string file = utf8Of(it->path().filename());
        std::error_code notRegular;
        if (std::string name = itemName(file); !name.empty() && it->is_regular_file(notRegular))
            items.push_back({file, std::move(name)});
    }
    std::sort(items.begin(), items.end(), [](const Stored& a, const Stored& b) { return a.file < b.file; });
    return items;
}

std::size_t Outbox::deliver(const Delivery& deliver)
{
    const std::vector<Stored> items = stored();
    for (size_t i = 0; i < items.size(); ++i) {
        const fs::path file = pathOf(folder_) / pathOf(items[i].file);
        std::string bytes;
        std::error_code error;
        if (!readWhole(file, bytes)) {
            if (!fs::exists(file, error) && !error)
                continue;  // delivered and removed meanwhile by another copy of the program
            return items.size() - i;
        }
        if (!deliver(items[i].name, bytes))
            return items.size() - i;
        // Left where it cannot be removed, it is delivered again, to the same place.
        fs::remove(file, error);
    }
    return 0;
}

std::vector<std::string> Outbox::waiting() const
{
    std::vector<std::string> names;
    for (const Stored& s : stored())
        names.push_back(s.name);
    return names;
}

}  // namespace kit
