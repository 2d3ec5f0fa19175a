#pragma once
// The opening banner: a train with the test's title slides in from the left, three
// drawings taking turns, 10 px every 250 ms, until it arrives or the pupil skips it.

#include "screen/context.h"

#include <array>

namespace intro {

class Banner {
public:
    explicit Banner(const screen::Context& c) : c_(c) {}
    void addComponents(kit::Description& d) const;
    void addTimers();
    // Finds the components and timers (call after addTimers) and connects the clicks.
    void wire();

    void tmr1Timer();
    void tmr2Timer();
    void tmr3Timer();
    void lbl103Click();
    void btn3Click();

    // The train stops once the first drawing's Left reaches this.
    static constexpr int kArrival = 350;

private:
    // The banner's components and those of the window it touches, found once.
    struct Ui {
        std::array<kit::Picture*, 3> drawings;  // img36, img37, img38
        std::array<kit::Timer*, 3> timers;      // tmr1, tmr2, tmr3
        kit::Label* lbl103;
        kit::Label* lbl105;
        kit::Button* btn3;
        kit::Button* btn4;
        kit::Panel* pnl_first;
        kit::Panel* pnl_second;
        QAction* N8;
    };
    // One step of the slide, its names resolved: the drawing shown, those hidden, the timers
    // switched in order.
    struct Step {
        kit::Picture* shown;
        std::array<kit::Picture*, 2> hidden;
        std::array<std::pair<kit::Timer*, bool>, 3> timers;
    };

    // One step: show one drawing and hide the others, move all three 10 px, hand over.
    void step(int timerIndex);
    void endOfSlide();
    void stopTimers();

    screen::Context c_;
    Ui ui_{};
    std::array<Step, 3> steps_{};
};

}  // namespace intro
