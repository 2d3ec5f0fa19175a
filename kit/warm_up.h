#pragma once
// Work the first window would otherwise wait for on the main thread, started on threads of
// their own while Qt starts and the windows are built:
// - fontconfig reading the system's font configuration, before QApplication exists;
// - the session bus, which the screen readers' bridge connects to when the first widget is
//   named, once QApplication exists.
// Each thread is done before what needs it runs, at the latest when the object goes.

#include <thread>

namespace kit {

class WarmUp {
public:
    WarmUp();  // starts reading the font configuration
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    // Waits until the font configuration is read, so that Qt does not read it a second time.
    void waitForFonts();
    // Starts connecting the session bus; QApplication must exist.
    void connectSessionBus();

private:
    std::thread fonts_;
    std::thread bus_;
};

}  // namespace kit
