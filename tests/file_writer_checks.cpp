// The file writer's platform-independent core and the platform's writer, checked without
// Qt, so that the same checks run on Linux and, built with mingw-w64, on Windows (wine).
// Prints one line per failed check and exits with 1 if any failed.
#include "kit/safe_file.h"
#include "kit/windows1251.h"
#include "tests/plain_checks.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace plain_checks;

namespace {

// The stream is a temporary, so it is closed at the end of the statement and the file is complete
// before a check reads it or sets its time. Binary mode keeps \r\n as given on Windows.
void writeFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// What a write ended with: "ok", "access denied" or "I/O error N".
std::string attempt(const fs::path& p, const std::string& bytes)
{
    // Only a kit::FileError becomes text to compare; an exception of another type leaves the
    // function and ends the run.
    try {
        kit::platformFileWriter().replace(p.string(), bytes);
        return "ok";
    } catch (const kit::FileError& e) {
        return e.what();
    }
}

// Goes through the same computerPart as the names of temporary files, so abandonedTemporaries can
// make names that count as this computer's.
std::string computerName()
{
#ifdef _WIN32
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // Going in, the size counts the closing zero; coming out, it is the length without it, which
    // is why the string below is built from both.
    DWORD size = sizeof name;
    ::GetComputerNameA(name, &size);
    std::string n(name, size);
#else
    // Zeroed and filled to one byte less than its size, so the name ends in a zero even where
    // gethostname cuts a long one short.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    std::string n(name);
#endif
    return kit::temporaries::computerPart(n);
}

// A process of this computer that has ended.
long endedProcess()
{
#ifdef _WIN32
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // An array and not a literal, because CreateProcessW may write into its command line.
    wchar_t command[] = L"cmd.exe /c exit";
    if (!::CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return 0;
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    const long pid = long(pi.dwProcessId);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);  // the last handle: the process is gone
    return pid;
#else
    // The child leaves by _exit, so it does not print the parent's buffered output again. The wait
    // is needed too: until then the ended child keeps its process number and would still look
    // alive.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return long(pid);
#endif
}

// Expected result of the first row in encoding(), and the contents written in the later checks.
// The 3 after a space is itself an escape, since a hex escape takes in the hex digits that follow
// it: \x20 and a plain 3 would be read as \x203.
const std::string kIvan =
    "\xd0\xe5\xe7\xf3\xeb\xfc\xf2\xe0\xf2\x20\xf0\xe0\xe1\xee\xf2\xfb\x20\xf1\x20\xf2\xe5\xf1\xf2\xee\xec\r\n"
    "\xcf\xe5\xf2\xf0\xee\xe2\x20\xc8\xe2\xe0\xed\x2c\x20\x33\x22\xc0\x22\r\n"
    "7 \xe8\xe7 10\r\n";

void encoding()
{
    struct Row { std::u16string text; std::string bytes; };
    // A character without a place in Windows-1251 becomes one question mark. The emoji is two
    // UTF-16 units but still gives one, and half a pair on its own gives one without swallowing
    // the x behind it.
    const Row rows[] = {
        {u"Результат работы с тестом\r\nПетров Иван, 3\"А\"\r\n7 из 10\r\n", kIvan},
        {u"АЯаяёЁ", "\xc0\xdf\xe0\xff\xb8\xa8"},
        {u"№€", "\xb9\x88"},
        {u"a\U0001F600b", "a?b"},
        {std::u16string(1, char16_t(0xD800)) + u"x", "?x"},
        {u"中é", "??"},
    };
    for (const Row& r : rows)
        check(kit::toWindows1251(r.text) == r.bytes, "Windows-1251 of row " + kit::toWindows1251(r.text));
}

void temporaryNames()
{
    using namespace kit::temporaries;
    // Dots separate the parts of the name, so the computer's own dot and space become underscores:
    // PC.12 room turns into PC_12_room.
    const std::string n = name("Result_of_test.txt", "PC.12 room", 4711, 3);
    check(n == ".Result_of_test.txt.PC_12_room.4711-3.tmp", "temporary name " + n);
    check(computerPart("") == "_", "a computer without a name");
    // Replacement goes byte by byte: two Cyrillic letters are four bytes and give four
    // underscores, while the hyphen and the digit stay.
    check(computerPart("\xd0\xbf\xd0\xba-1") == "____-1", "a computer named in UTF-8");
    const auto maker = madeBy("Result_of_test.txt", n);
    check(maker && maker->computer == "PC_12_room" && maker->process == 4711, "maker of " + n);
    // A name without a computer part is still recognised, with the computer left empty.
    const auto earlierVersion = madeBy("Result_of_test.txt", ".Result_of_test.txt.4711-0.tmp");
    check(earlierVersion && earlierVersion->computer.empty() && earlierVersion->process == 4711, "earlier name");
    // Near misses that must not be taken for temporary files of this target, among them another
    // target, an ending after .tmp, a letter in the process number, and a computer part that is
    // empty or has a dot.
    for (const char* other : {".Result_of_test.txt.swp", "Result_of_test.txt", ".Result_of_test.txt.PC.1-0.tmp.bak",
                              ".Other.txt.PC.1-0.tmp", ".Result_of_test.txt.PC.x1-0.tmp", ".Result_of_test.txt..1-0.tmp",
                              ".Result_of_test.txt.a.b.1-0.tmp"})
        check(!madeBy("Result_of_test.txt", other), std::string("not a temporary file: ") + other);

    // Stands in for the system's answer: process 1 runs and no other does.
    const auto runs = [](long p) { return p == 1; };
    struct Row { std::string computer; long process; double age; bool abandoned; };
    // On this computer a process that has ended gives its file up at once, and a running one after
    // an hour. For another computer or an unnamed one only the age counts: process 2 does not run,
    // yet its file is kept at 3599 seconds and given up at 3601.
    const Row rows[] = {
        {"PC", 2, 10, true},        {"PC", 1, 10, false},     {"PC", 1, 3601, true}, {"OTHER", 2, 3599, false},
        {"OTHER", 2, 3601, true},   {"", 2, 3599, false},     {"", 2, 3601, true},
    };
    for (const Row& r : rows)
        check(isAbandoned({r.computer, r.process}, "PC", r.age, runs) == r.abandoned,
              "abandoned " + r.computer + " " + std::to_string(r.process) + " " + std::to_string(r.age));
}

void replacing(const fs::path& dir)
{
    const fs::path file = dir / "Result_of_test.txt";
    check(attempt(file, kIvan) == "ok" && readAll(file) == kIvan, "a new file");
    // Longer than kIvan, so a writer that wrote over the old bytes without cutting the file would
    // leave a tail of x.
    writeFile(file, std::string(500, 'x'));
    check(attempt(file, kIvan) == "ok" && readAll(file) == kIvan, "a longer file replaced");
    check(namesIn(dir) == std::set<std::string>{"Result_of_test.txt"}, "nothing left beside the file");

    const fs::path readOnly = dir / "read_only.txt";
    writeFile(readOnly, "earlier");
    // On Linux a rename over this file needs only a writable folder, so the refusal has to come
    // from the writer looking at the file itself.
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    check(attempt(readOnly, kIvan) == "access denied" && readAll(readOnly) == "earlier", "a read-only file kept");
    // Made writable again before the removal, since Windows can refuse to delete a read-only file.
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
    fs::remove(readOnly);

    const fs::path folder = dir / "a_folder";
    fs::create_directory(folder);
    check(attempt(folder, kIvan) != "ok" && fs::is_directory(folder), "a folder in the file's place kept");
    fs::remove(folder);
    check(namesIn(dir) == std::set<std::string>{"Result_of_test.txt"}, "nothing left after the failures");

#ifdef _WIN32
    // Another program holds the file open without letting it be deleted: not replaced.
    HANDLE held = ::CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    check(held != INVALID_HANDLE_VALUE, "the file opened by another program");
    check(attempt(file, "new") == "access denied", "a file held open is not replaced");
    ::CloseHandle(held);
    check(readAll(file) == kIvan, "a file held open keeps its contents");
    check(namesIn(dir) == std::set<std::string>{"Result_of_test.txt"}, "nothing left after a file held open");
#endif
}

void abandonedTemporaries(const fs::path& dir)
{
    const std::string me = std::to_string(thisProcess());
    const std::string ended = std::to_string(endedProcess());
    const std::string computer = computerName();
    struct Row { std::string name; int ageMinutes; bool removed; };
    // The same rules as in temporaryNames, now with real files and processes: the limit of an hour
    // lies between 59 and 61 minutes, and this running process is the live maker. The .swp file is
    // old enough but has no temporary file's name, so it stays.
    const Row rows[] = {
        {".Result_of_test.txt." + computer + "." + ended + "-0.tmp", 1, true},
        {".Result_of_test.txt." + computer + "." + me + "-5.tmp", 1, false},
        {".Result_of_test.txt." + computer + "." + me + "-6.tmp", 61, true},
        {".Result_of_test.txt.ELSEWHERE." + ended + "-0.tmp", 59, false},
        {".Result_of_test.txt.ELSEWHERE." + ended + "-1.tmp", 61, true},
        {".Result_of_test.txt.swp", 90, false},
    };
    std::set<std::string> expected{"Result_of_test.txt"};
    for (const Row& r : rows) {
        writeFile(dir / r.name, "x");
        // Set after the writing, which would otherwise make the file new again.
        fs::last_write_time(dir / r.name, fs::file_time_type::clock::now() - std::chrono::minutes(r.ageMinutes));
        if (!r.removed)
            expected.insert(r.name);
    }
    check(ended != "0", "a process that has ended");
    // There is no separate call for the clean-up: an ordinary write of the target removes the
    // abandoned files beside it.
    check(attempt(dir / "Result_of_test.txt", kIvan) == "ok", "a write beside temporary files");
    check(namesIn(dir) == expected, "only abandoned temporary files removed");
}

}  // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("file_writer_checks_" + std::to_string(thisProcess()));
    fs::create_directories(dir);
    encoding();
    temporaryNames();
    // Runs before abandonedTemporaries, which leaves files behind, while the checks here expect a
    // single name in the folder.
    replacing(dir);
    abandonedTemporaries(dir);
    // A folder that cannot be removed neither throws nor changes the result.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return summary();
}
