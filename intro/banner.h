#pragma once
// The opening banner: a train with the test's title slides in from the left, three
// drawings taking turns, 10 px every 250 ms, until it arrives or the pupil skips it.

#include "screen/context.h"

namespace intro {

class Banner {
public:
    explicit Banner(const screen::Context& c) : c_(c), w_(c.form) {}
    void addComponents(kit::Description& d) const;
    void addTimers();
    void wire();

    void tmr1Timer();
    void tmr2Timer();
    void tmr3Timer();
    void lbl103Click();
    void btn3Click();

    // The train stops once the first drawing's Left reaches this.
    static constexpr int kArrival = 350;

private:
    // One step: show one drawing and hide the others, move all three 10 px, hand over.
    void step(int timerIndex);
    void endOfSlide();

    screen::Context c_;
    kit::Form& w_;
};

}  // namespace intro
