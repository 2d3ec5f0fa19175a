#pragma once
// Work the first window would otherwise wait for on the main thread, done on threads of their
// own while Qt starts and the windows are built. Each thread is done before what needs it
// runs, at the latest when its object goes.

#include <functional>
#include <thread>

namespace kit {

// Gives every thread started from here on (the program's, Qt's, SDL's) a stack of 1 MiB, as
// threads get on Windows, instead of one as large as the main thread's limit (8 MiB as a
// rule): under a limit on address space, a dozen such stacks took what Qt's own threads needed.
void limitThreadStacks();

// Work started on a thread of its own, waited for at the latest when the object goes. Where
// the system gives no thread (no address space left for its stack, a limit on threads), work
// done ahead only to save time later is left to be done when it is needed, and other work is
// done at once on the thread that asked: slower, but the program goes on.
class HelperThread {
public:
    enum class WithoutThread { Skip, DoHere };
    HelperThread() = default;
    HelperThread(const std::function<void()>& work, WithoutThread without);
    ~HelperThread() { wait(); }
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    HelperThread& operator=(HelperThread&& other) noexcept;
    void wait();

private:
    std::thread thread_;
};

// fontconfig reading the system's font configuration; made before QApplication, so that Qt
// finds it read when it sets up its font database.
class FontConfigAhead {
public:
    FontConfigAhead();
    void wait() { reading_.wait(); }

private:
    HelperThread reading_;
};

// The session bus, which the screen readers' bridge connects to when the window is shown;
// made after QApplication and gone before it.
class SessionBusAhead {
public:
    SessionBusAhead();

private:
    HelperThread connecting_;
};

}  // namespace kit
