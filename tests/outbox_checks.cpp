// The outbox, checked without Qt, so that the same checks run on Linux and, built with
// mingw-w64, on Windows (wine). Prints one line per failed check and exits with 1 if any
// failed.
#include "kit/outbox.h"
#include "kit/safe_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Raised in the parent process only; the child forked in killDuringDelivery makes no checks, as
// its count would be lost with it.
int failures = 0;

void check(bool ok, const std::string& what)
{
    if (!ok) {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

std::string joined(const std::vector<std::string>& names)
{
    std::string s;
    for (const std::string& n : names)
        s += n + " ";
    return s;
}

long thisProcess()
{
#ifdef _WIN32
    return long(::GetCurrentProcessId());
#else
    return long(::getpid());
#endif
}

// A delivery into a map, as a folder keyed by file name would hold them, that can be told
// to refuse from its n-th item on.
struct Recipient {
    // A second item of the same name replaces the first here, while offered records each offer,
    // refused ones included.
    std::map<std::string, std::string> held;
    std::vector<std::string> offered;
    // Counts offers over the recipient's whole life, as offered is not cleared between deliveries;
    // a negative number refuses nothing.
    int refuseFrom = -1;
    // The function returned points back at this recipient, which must live until the delivery is
    // over.
    kit::Outbox::Delivery delivery()
    {
        return [this](const std::string& name, const std::string& bytes) {
            offered.push_back(name);
            // The current offer is already in the list: with refuseFrom 2 the third offer makes
            // the size 3 and is refused.
            if (refuseFrom >= 0 && int(offered.size()) > refuseFrom)
                return false;
            held[name] = bytes;
            return true;
        };
    }
};

void oldestFirst(const fs::path& dir)
{
    // Neither folder of this path exists yet; keeping the first item has to make both.
    kit::Outbox outbox((dir / "order" / "outbox").string());
    // Not in alphabetical order, so an outbox that sorted by these names would fail. The Cyrillic
    // name must come back unchanged.
    const std::vector<std::string> names{"b-second.json", "a-first-but-later.json", "c.json", "Запись.json"};
    for (const std::string& n : names)
        outbox.keep(n, "bytes of " + n);
    check(outbox.waiting() == names, "kept in order: " + joined(outbox.waiting()));

    Recipient recipient;
    recipient.refuseFrom = 2;
    // deliver returns how many items still wait. The first two are taken, the third is refused and
    // ends the delivery, so the fourth is not offered at all and two remain.
    check(outbox.deliver(recipient.delivery()) == 2, "two still wait after a refusal");
    check(recipient.offered == std::vector<std::string>(names.begin(), names.begin() + 3),
          "offered until the refusal: " + joined(recipient.offered));
    check(outbox.waiting() == std::vector<std::string>(names.begin() + 2, names.end()),
          "the refused item and the later one wait: " + joined(outbox.waiting()));

    recipient.refuseFrom = -1;
    check(outbox.deliver(recipient.delivery()) == 0 && outbox.waiting().empty(), "all delivered");
    check(recipient.held.size() == names.size(), "each delivered once");
    for (const std::string& n : names)
        check(recipient.held[n] == "bytes of " + n, "bytes of " + n);
    // is_empty throws for a path that does not exist, so the folder itself must outlast its last
    // item.
    check(fs::is_empty(dir / "order" / "outbox"), "nothing left in the outbox");
}

void sameNameTwice(const fs::path& dir)
{
    kit::Outbox outbox((dir / "twice").string());
    outbox.keep("line", "first");
    outbox.keep("line", "second");
    // A list and not a Recipient, whose map would hold only the second of two items with one name.
    std::vector<std::string> got;
    outbox.deliver([&](const std::string&, const std::string& bytes) {
        got.push_back(bytes);
        return true;
    });
    check(got == std::vector<std::string>{"first", "second"}, "two items of one name: " + joined(got));
}

void othersFilesLeft(const fs::path& dir)
{
    const fs::path folder = dir / "strangers";
    fs::create_directories(folder);
    // Apart from notes.txt, each misses the form of the outbox's own file names in one way: a
    // leading dot with a .tmp ending, one digit too few before the dash, or a g among the digits
    // after it.
    const std::set<std::string> strangers{"notes.txt", ".00000000000000001-00000000.x.tmp",
                                          "0000000000000001-00000000.x", "00000000000000001-0000000g.x"};
    for (const std::string& n : strangers)
        std::ofstream(folder / n) << "x";
    // The name has the right form, so only its being a folder keeps it from counting as an item.
    fs::create_directory(folder / "00000000000000001-00000000.a-folder");
    kit::Outbox outbox(folder.string());
    outbox.keep("item", "bytes");
    check(outbox.waiting() == std::vector<std::string>{"item"}, "only the outbox's own files: " + joined(outbox.waiting()));
    Recipient recipient;
    outbox.deliver(recipient.delivery());
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(folder))
        left.insert(e.path().filename().string());
    // The kept item is delivered and its file removed, so exactly what was there before must
    // remain.
    std::set<std::string> expected = strangers;
    expected.insert("00000000000000001-00000000.a-folder");
    check(left == expected, "other files untouched");
}

void refusals(const fs::path& dir)
{
    kit::Outbox outbox((dir / "refusals").string());
    // Both kinds of slash and the colon are refused on either system, not only where they have a
    // meaning in paths.
    for (const char* bad : {"", ".hidden", "a/b", "a\\b", "c:d"}) {
        bool refused = false;
        try {
            outbox.keep(bad, "x");
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        check(refused, std::string("a name refused: '") + bad + "'");
    }
    // The folder has not been made at this point either, so a refused name must leave no trace and
    // a missing folder must read as empty.
    check(outbox.waiting().empty(), "nothing kept under a refused name");

    // A plain file where a parent folder would have to be, so the outbox's folder cannot be made.
    std::ofstream(dir / "a-file") << "x";
    // Built outside the try block: making the object must not fail, only keeping an item in it.
    kit::Outbox blocked((dir / "a-file" / "outbox").string());
    bool failed = false;
    try {
        blocked.keep("item", "x");
    } catch (const kit::FileError&) {
        failed = true;
    }
    check(failed, "a folder that cannot be made is a file error");
    // The temporary recipient lives to the end of the whole expression, so it is still there while
    // deliver runs.
    check(blocked.waiting().empty() && blocked.deliver(Recipient().delivery()) == 0, "an outbox never made is empty");
}

#ifndef _WIN32
// A kill after an item was delivered and before it was removed: the next delivery offers
// it again, so the recipient must put it in the same place; nothing is lost or offered out
// of order.
void killDuringDelivery(const fs::path& dir)
{
    const fs::path box = dir / "killed" / "outbox";
    const fs::path target = dir / "killed" / "target";
    fs::create_directories(target);
    kit::Outbox outbox(box.string());
    for (const char* n : {"one", "two", "three"})
        outbox.keep(n, std::string("bytes of ") + n);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child opens an outbox of its own on the same folder, so what it got done reaches the
        // parent only through the files.
        kit::Outbox(box.string()).deliver([&](const std::string& name, const std::string& bytes) {
            // The stream closes at the end of this statement, so the bytes are in the file before
            // the kill, which would lose anything still buffered.
            std::ofstream(target / name, std::ios::binary) << bytes;
            // Strikes before the function can answer for this item: "one" has been accepted and
            // removed, "two" is in the target but still in the outbox.
            if (name == "two")
                ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    check(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the delivering child was killed");
    // This object was made before the fork and still sees that "one" is gone, so waiting goes by
    // the folder and not by a remembered list.
    check(outbox.waiting() == std::vector<std::string>{"two", "three"}, "after the kill: " + joined(outbox.waiting()));
    std::vector<std::string> offered;
    outbox.deliver([&](const std::string& name, const std::string& bytes) {
        offered.push_back(name);
        // Written under the same name and cut first, so the second offer of "two" replaces the
        // first copy and adds no other.
        std::ofstream(target / name, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    });
    check(offered == std::vector<std::string>{"two", "three"}, "repeated from the killed one: " + joined(offered));
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(target)) {
        names.insert(e.path().filename().string());
        std::ifstream in(e.path(), std::ios::binary);
        check(std::string(std::istreambuf_iterator<char>(in), {}) == "bytes of " + e.path().filename().string(),
              "whole: " + e.path().filename().string());
    }
    check(names == std::set<std::string>{"one", "two", "three"}, "each delivered once");
    check(outbox.waiting().empty(), "nothing waits");
}
#endif

}  // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("outbox_checks_" + std::to_string(thisProcess()));
    std::error_code ignored;
    // An earlier run may have had the same process number and left its folder behind, and old
    // items would upset the counts.
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
    // Each check works under names of its own in the folder, so none depends on what another left.
    oldestFirst(dir);
    sameNameTwice(dir);
    othersFilesLeft(dir);
    refusals(dir);
#ifndef _WIN32
    killDuringDelivery(dir);
#endif
    fs::remove_all(dir, ignored);
    std::printf("%s: %d failed\n", failures ? "FAIL" : "PASS", failures);
    return failures ? 1 : 0;
}
