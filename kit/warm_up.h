#pragma once
// Work the first window would otherwise wait for on the main thread, done on threads of their
// own while Qt starts and the windows are built. Each thread is done before what needs it
// runs, at the latest when its object goes.

#include <thread>

namespace kit {

// fontconfig reading the system's font configuration; made before QApplication, so that Qt
// finds it read when it sets up its font database.
class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead() { wait(); }
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;
    void wait();

private:
    std::thread reading_;
};

// The session bus, which the screen readers' bridge connects to when the window is shown;
// made after QApplication and gone before it.
class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::thread connecting_;
};

}  // namespace kit
