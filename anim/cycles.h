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
//
// While a cycle's panel cannot be seen, its steps change nothing on the screen: its timer
// rests, and when the panel is shown again the steps it owes are taken in one go, leaving
// the picture and the timer that the steps one by one would have left.

#include "kit/form.h"

#include <QRect>

#include <cstddef>
#include <functional>
#include <optional>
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

// A cycle with its names resolved on its window, once its timers exist; its frames are each
// other's fellows, keeping only where they differ from one held whole (kit::Picture).
struct CycleUi {
    CycleUi(const kit::Form& w, const Cycle& cycle);
    QWidget* panel;
    std::vector<QWidget*> frames;       // as in Cycle::frames
    std::vector<kit::Timer*> timers;    // as in Cycle::steps
    std::vector<QWidget*> shownAtStep;  // the picture each step shows
};

// The step rule, the same for every step of every cycle: show the step's picture and hide
// the panel's others, then switch on the next step's timer and every other timer off.
void runStep(const CycleUi& cycle, std::size_t step);

// The step a cycle runs next: that of its one running timer; none before the first tick,
// while all of them run.
std::optional<std::size_t> nextStep(const CycleUi& cycle);

// The steps a resting cycle owes up to now, if any, handed to `take` as the first of them
// and their number, with now() at the last one's due time.
void settleSteps(const CycleUi& cycle, const std::function<void(std::size_t first, qint64 owed)>& take);

// The step in the cycle `count` steps on from `step`.
std::size_t stepsOn(const CycleUi& cycle, std::size_t step, qint64 count);

// Takes the steps a resting cycle owes as one step, the last of them: every step sets the
// whole state of its cycle, so the last alone leaves what all of them would have left.
void settle(const CycleUi& cycle);

// Lets the cycle's timer rest while its panel cannot be seen, once the cycle runs one step
// at a time; `settle` runs when the panel is shown again.
void restWhileHidden(const CycleUi& cycle, std::function<void()> settle);

class Cycles {
public:
    explicit Cycles(kit::Form& w) : w_(w) {}

    // The pictures of every cycle, all shown, inside panels the description already holds.
    void addComponents(kit::Description& d) const;
    // The step timers of every cycle, all running; call inside
    // the window's StartTogether so that a cycle's timers share their first tick. Their
    // components are found once the window has built them, before any tick.
    void addTimers();

    // The step handler of every step timer (tmr44Timer and all the others).
    void stepTimer(std::size_t cycle, std::size_t step);

    // The cycles that run on this window.
    const std::vector<const Cycle*>& running() const { return running_; }

private:
    void resolve();

    kit::Form& w_;
    std::vector<const Cycle*> running_;
    std::vector<CycleUi> resolved_;  // as in running_
};

}  // namespace anim
