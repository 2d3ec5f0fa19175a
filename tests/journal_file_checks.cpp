// The journal's file layer on its own, without Qt, so that the same checks run natively and,
// built with mingw-w64, under wine: appends add up, a folder in the way is named as such, two
// copies appending at once never interleave their lines, and a lock another copy holds is
// waited for only as long as asked.
// It works in a fresh folder of its own below the current one; with "child TAG COUNT" it is
// one of the two copies, with "hold MILLISECONDS" the copy that holds the lock.
#include "kit/journal_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Counts failures for this process alone: main turns it into the exit status, while a second copy
// reports trouble only through its own exit code.
int failures = 0;

// A failed check is printed and counted but does not stop the run. The condition is evaluated
// once, so it may have side effects, as finish() does.
#define CHECK(condition)                                                        \
    do {                                                                        \
        if (!(condition)) {                                                     \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                         \
        }                                                                       \
    } while (0)

// Binary mode keeps "\r\n" as written. A file that cannot be opened reads as an empty string, just
// like an empty file.
std::string readFile(const char* path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path, "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

// The number shows a lost or repeated line, the length makes a torn one likely to show:
// lineOf("A", 7) is 4 + 3000 + 2 = 3006 bytes.
std::string lineOf(const std::string& tag, int i)
{
    return tag + " " + std::to_string(i) + " " + std::string(3000, 'x') + "\r\n";
}

constexpr std::chrono::milliseconds kLongEnough(60000);

// The file read through readAt in blocks of a few bytes, so that the blocks' seams are crossed.
std::string contentsOf(kit::LockedAppendFile& f)
{
    std::string bytes;
    char block[5];
    for (size_t n; (n = f.readAt(bytes.size(), block, sizeof block)) > 0;)
        bytes.append(block, n);
    return bytes;
}

int appendLines(const std::string& tag, int count)
{
    for (int i = 0; i < count; ++i) {
        kit::LockedAppendFile f("both.csv", kLongEnough);
        if (f.problem() || f.append(lineOf(tag, i)))
            return 1;
    }
    return 0;
}

void appendsAddUp()
{
    {
        kit::LockedAppendFile f("journal.csv", kLongEnough);
        CHECK(!f.problem());
        CHECK(contentsOf(f).empty());
        CHECK(!f.append("one;\"1\"\r\n"));
    }
    kit::LockedAppendFile f("journal.csv", kLongEnough);
    CHECK(contentsOf(f) == "one;\"1\"\r\n");
    CHECK(!f.append("two\r\n"));
    CHECK(contentsOf(f) == "one;\"1\"\r\ntwo\r\n");
    CHECK(readFile("journal.csv") == "one;\"1\"\r\ntwo\r\n");
}

void folderInTheWay()
{
    std::filesystem::create_directory("folder.csv");
    kit::LockedAppendFile f("folder.csv", kLongEnough);
    CHECK(f.problem().kind == kit::FileFailure::IsFolder);
}

#ifdef _WIN32
struct Child {
    PROCESS_INFORMATION info{};
};
Child startChild(const char* self, const std::string& arguments)
{
    std::string command = std::string("\"") + self + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    Child c;
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &c.info))
        ++failures;
    return c;
}
int finish(Child& c)
{
    ::WaitForSingleObject(c.info.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(c.info.hProcess, &code);
    ::CloseHandle(c.info.hProcess);
    ::CloseHandle(c.info.hThread);
    return int(code);
}
#else
struct Child {
    pid_t pid = -1;
};
int asSecondCopy(const std::string& arguments);
Child startChild(const char*, const std::string& arguments)
{
    Child c;
    c.pid = ::fork();
    if (c.pid == 0)
        ::_exit(asSecondCopy(arguments));
    return c;
}
int finish(Child& c)
{
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
#endif

void twoCopiesAtOnce(const char* self)
{
    Child a = startChild(self, "child A 200");
    Child b = startChild(self, "child B 200");
    CHECK(finish(a) == 0);
    CHECK(finish(b) == 0);
    const std::string journal = readFile("both.csv");
    int next[2] = {0, 0};
    size_t at = 0;
    while (at < journal.size()) {
        const int who = journal[at] == 'A' ? 0 : 1;
        const std::string expected = lineOf(who == 0 ? "A" : "B", next[who]++);
        CHECK(journal.compare(at, expected.size(), expected) == 0);
        if (journal.compare(at, expected.size(), expected) != 0)
            return;
        at += expected.size();
    }
    CHECK(next[0] == 200 && next[1] == 200);
}

// The copy that holds the journal's lock: it says so by a file of its own, holds the lock for
// the time given and lets go by ending.
int holdLock(int milliseconds)
{
    kit::LockedAppendFile f("held.csv", kLongEnough);
    if (f.problem())
        return 1;
    std::fclose(std::fopen("held.now", "wb"));
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return 0;
}

// While another copy holds the lock, a wait of 300 ms ends after about that long, saying the
// file is locked, and leaves the other copy's lock alone; once it has let go, the lock is had.
void lockWaitedForAWhile(const char* self)
{
    Child holder = startChild(self, "hold 3000");
    const auto started = std::chrono::steady_clock::now();
    while (!std::filesystem::exists("held.now") && std::chrono::steady_clock::now() - started < kLongEnough)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto before = std::chrono::steady_clock::now();
    {
        kit::LockedAppendFile f("held.csv", std::chrono::milliseconds(300));
        const auto waited = std::chrono::steady_clock::now() - before;
        CHECK(f.problem().kind == kit::FileFailure::Locked);
        CHECK(waited >= std::chrono::milliseconds(300) && waited < std::chrono::milliseconds(2500));
    }
    CHECK(finish(holder) == 0);
    kit::LockedAppendFile f("held.csv", std::chrono::milliseconds(300));
    CHECK(!f.problem());
}

// "child TAG COUNT" or "hold MILLISECONDS"; -1 for anything else.
int asSecondCopy(const std::string& arguments)
{
    char what[16] = {}, tag[16] = {};
    int number = 0;
    if (std::sscanf(arguments.c_str(), "child %15s %d", tag, &number) == 2)
        return appendLines(tag, number);
    if (std::sscanf(arguments.c_str(), "%15s %d", what, &number) == 2 && std::strcmp(what, "hold") == 0)
        return holdLock(number);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += (i > 1 ? " " : "") + std::string(argv[i]);
    if (const int code = asSecondCopy(arguments); code >= 0)
        return code;
    const std::filesystem::path folder = "journal-file-checks";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    appendsAddUp();
    folderInTheWay();
    twoCopiesAtOnce(argv[0]);
    lockWaitedForAWhile(argv[0]);
    std::printf("%s\n", failures == 0 ? "all journal file checks passed" : "journal file checks FAILED");
    return failures == 0 ? 0 : 1;
}
