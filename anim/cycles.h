#pragma once
// The mascot's frame cycles on the main window: one mechanism, a table of cycles.
//
// A frame cycle is a panel with overlapping pictures of which one is shown at a time,
// advanced by one step timer per step. Every step runs the same handler: show the step's
// picture and hide the panel's others, then switch on the next step's timer and switch
// off every other timer of the cycle. The cycle keeps no state of its own: where it
// stands is only which timer is on and which picture is shown. All timers start together
// when the window is built, so the first tick runs two steps back to back (the first
// handler leaves its successor, already due, switched on) and cancels the rest.

#include "kit/form.h"

#include <QRect>

#include <cstddef>
#include <vector>

namespace anim {

// A picture of a cycle: its component name, which is also the name of its stored
// picture, and where it lies in the panel.
struct Frame {
    const char* picture;
    QRect at;
};

// One step: the timer that runs it and the picture it shows.
struct Step {
    const char* timer;
    const char* picture;
};

struct Cycle {
    const char* panel;
    int intervalMs;             // shared by every step
    std::vector<Frame> frames;  // each picture of the panel once, bottom first
    std::vector<Step> steps;    // in cycle order; after the last comes the first
};

// The seven cycles of the main window.
const std::vector<Cycle>& mainWindowCycles();

// Adds the pictures of a cycle to a description, inside its panel, all shown.
void addFrames(kit::Description& d, const Cycle& cycle);

// A cycle with its names resolved on its window, once its timers exist.
struct CycleUi {
    CycleUi(const kit::Form& w, const Cycle& cycle);
    std::vector<QWidget*> frames;       // as in Cycle::frames
    std::vector<kit::Timer*> timers;    // as in Cycle::steps
    std::vector<QWidget*> shownAtStep;  // the picture each step shows
};

// The step rule, the same for every step of every cycle: show the step's picture and hide
// the panel's others, then switch on the next step's timer and every other timer off.
void runStep(const CycleUi& cycle, std::size_t step);

class Cycles {
public:
    explicit Cycles(kit::Form& w) : w_(w) {}

    // The pictures of every cycle, all shown, inside panels the description already holds.
    void addComponents(kit::Description& d) const;
    // The step timers of every cycle, all running; call inside
    // the window's StartTogether so that a cycle's timers share their first tick.
    void addTimers();

    // The step handler of every step timer (tmr44Timer and all the others).
    void stepTimer(std::size_t cycle, std::size_t step);

    // The cycles that run on this window.
    const std::vector<const Cycle*>& running() const { return running_; }

private:
    kit::Form& w_;
    std::vector<const Cycle*> running_;
    std::vector<CycleUi> resolved_;  // as in running_
};

}  // namespace anim
