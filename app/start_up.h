#pragma once
// How the program starts quickly: what it reads or makes side by side with the main thread's
// work, and when its main window goes on the screen. The program's flow (runProgram) makes
// these at their places and goes on.

#include "kit/form.h"
#include "kit/sdl_audio.h"
#include "kit/warm_up.h"

namespace app {

// Made first thing, before the application: sets the locale, as Qt would set it (to the
// same) later, before any helper thread starts; reads the font configuration meanwhile, and
// has the sound device opened once the first frame is drawn (audio.openAhead()).
class BeforeTheApplication {
public:
    explicit BeforeTheApplication(kit::SdlAudioBackend& audio);
    // Waits for the font configuration, which setting up the application's fonts needs.
    void waitForFonts() { fontConfig_.wait(); }

private:
    bool localeSet_;
    kit::FontConfigAhead fontConfig_;
};

// Made once the application is made and named, and gone before it: connects to the session
// bus and reads the compiled-in test meanwhile (a fault in it is reported when the test is
// next asked for), and makes the windows' icon.
class WithTheApplication {
public:
    WithTheApplication();

private:
    kit::SessionBusAhead sessionBus_;
    kit::HelperThread testRead_;
};

// The main window goes on the screen while it is built, so that the window manager frames
// and maps it meanwhile; but after its creation step when that is sure to report a sound
// file it cannot find or read, whose box comes before the window.
kit::Form::Showing mainWindowShowing();

}  // namespace app
