#pragma once
// Program entry: the title, the six windows in order, the event loop, exit code 0.

#include "kit/form.h"


#include <array>
#include <memory>
#include <vector>

namespace anim { class MascotWindow; }

namespace app {

class MainWindow;

// The six windows of one run, created in order: the main window, the four information
// windows, the mascot window. Only the main window is shown.
struct Windows {
    explicit Windows(kit::Toolkit& kit, kit::Form::Showing showing = kit::Form::Showing::Later);
    ~Windows();
    // Builds the components of the windows that are not shown yet.
    void buildTheRest();
    std::unique_ptr<MainWindow> main;
    std::array<std::unique_ptr<kit::Form>, 4> info;
    std::unique_ptr<anim::MascotWindow> mascot;

private:
    void buildNext();
    std::vector<kit::Form*> unbuilt_;
};

// Sets up the application-wide look and language: the texts' translation, the caption font,
// the style. False when no font that can draw the captions is installed. Tests and tools
// that compare what they see with Russian texts keep the default.
bool prepareApplication(const QString& language = QStringLiteral("ru"));

// The name the desktop knows the program by: its window class and its desktop entry.
inline const QString kApplicationName = QStringLiteral("scribbix-test");

int runProgram();

}  // namespace app
