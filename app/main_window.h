#pragma once
// The main window: its screens are panels shown and hidden in turn, the bottom strip holds
// the buttons, and the menu offers the sound switch, the exit, the information windows and
// the mascot window. Each screen is a part of its own that adds its components to the
// window's description and wires its handlers.

#include "anim/cycles.h"
#include "app/messages.h"
#include "intro/banner.h"
#include "intro/registration.h"
#include "kit/form.h"
#include "quiz/quiz.h"
#include "screen/context.h"

#include <array>
#include <functional>

namespace app {

// The application title: the task-bar text, the main window's caption, the error box's caption.
QString title();

// Puts the captions the test file gives for a window's components into its description.
void applyTestTexts(kit::Description& d, const QString& window);

// The components of the window itself, bottom strip and screen panels (one per bank
// entry), in creation order.
kit::Description shellComponents();

class MainWindow : public kit::Form {
public:
    explicit MainWindow(kit::Toolkit& kit, Building building = Building::FirstScreenFirst,
                        Showing showing = Showing::Later);

    // Every component of the window, in creation order.
    kit::Description components() const;

    screen::Sounds sounds;
    quiz::State state;

    // The windows the menu opens: the four information windows and the mascot window.
    void setMenuWindows(std::array<kit::Form*, 4> infoWindows, kit::Form* mascotWindow);

    // Lets the event loop return, so that the program ends with exit code 0.
    std::function<void()> endEventLoop;
    // Ends the process at once with this code, without returning to the event loop.
    std::function<void(int)> endProcess;

    void FormCreate();
    void btn2Click();
    // The menu's commands; the menu table ties each to its item (N3, N9, N5, N4, N6, N7, N8).
    void switchSound();
    void exitProgram();
    void showAboutScribbix();
    void showAboutTest();
    void showAuthors();
    void showConditions();
    void showMascotWindow();

    screen::Context context{*this, sounds, state, toldText};
    intro::Banner banner{context};
    intro::Registration registration{context};
    quiz::Quiz quiz{context};
    anim::Cycles cycles{*this};

private:
    // The window's own components, found once it is built.
    struct Ui {
        void resolve(const kit::Form& w);
        kit::Panel *pnl_first, *pnl_second, *pnl_third, *pnl_last, *pnl_no, *pnl_yes, *pnl_wait;
        kit::Button *btn1, *btn2, *btn3, *btn4, *btn5;
        kit::Label *lbl_no, *lbl_yes, *lbl104, *lbl105;
        QAction *N3, *N8;
    };

    void buildMenu();

    Ui ui_{};

    std::array<kit::Form*, 4> infoWindows_{};
    kit::Form* mascotWindow_ = nullptr;
};

}  // namespace app
