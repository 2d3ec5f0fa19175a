#pragma once
// What the desktop itself is doing, as far as a program may read it, and the program's
// windows' answer to a window manager that minimises them.

#include <vector>

class QWidget;

namespace kit {

// Whether the desktop is being shown in place of the windows ("show desktop", which an X11
// desktop announces as _NET_SHOWING_DESKTOP on the root window). False where the platform
// does not say (Wayland, Windows).
bool desktopShowing();

// The windows a window owns that are shown: owned windows and message boxes alike.
std::vector<QWidget*> shownWindowsOf(const QWidget& owner);

// Puts a window that was minimised back at once, with its owners and the windows they own
// as they stood, unless the desktop is being shown. For the program's windows and boxes,
// which ask for no minimise box.
void refuseMinimising(QWidget& window);

}  // namespace kit
