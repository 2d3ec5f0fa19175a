#include "anim/mascot_window.h"

#include <QCoreApplication>

namespace anim {

using kit::Kind;

const Cycle& MascotWindow::walk()
{
    // The design positions of the four frames differ a little; from the first showing on
    // they are only ever moved together, so they walk as one.
    static const Cycle cycle{"pnl1", 250,
                             {{"img1", {3, 9, 193, 288}},
                              {"img2", {-10, 5, 193, 289}},
                              {"img3", {-30, 5, 193, 289}},
                              {"img4", {-19, 8, 193, 289}}},
                             {{"tmr1", "img1"}, {"tmr2", "img2"}, {"tmr3", "img3"}, {"tmr4", "img4"}}};
    return cycle;
}

MascotWindow::MascotWindow(kit::Toolkit& kit, kit::Form& owner)
    : kit::Form(kit, QStringLiteral("form6"), QSize(974, 297), QCoreApplication::translate("form6", "Пингвин Kwibo"),
                &owner),
      owner_(owner)
{
    // The stage's width, 993, is where the walk ends; the grass lies above the walkers' feet.
    kit::Description d{{.name = "pnl1", .kind = Kind::Panel, .at = {-8, -8, 993, 313}}};
    addFrames(d, walk());
    d.push_back({.name = "Image1", .kind = Kind::Picture, .parent = "pnl1", .at = {1, 238, 992, 73}});
    buildLater(d);  // the walk's timers below run from now on all the same
    {
        // The walk runs from the window's creation on, seen or not.
        kit::Scheduler::StartTogether together(kit.scheduler);
        addTimer("tmr1", walk().intervalMs, [this] { tmr1Timer(); });
        addTimer("tmr2", walk().intervalMs, [this] { tmr2Timer(); });
        addTimer("tmr3", walk().intervalMs, [this] { tmr3Timer(); });
        addTimer("tmr4", walk().intervalMs, [this] { tmr4Timer(); });
    }
    walk_ = std::make_unique<CycleUi>(*this, walk());
    stage_ = panel("pnl1");
    setPlacement(Placement::CentredOnDesktop);
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
}

void MascotWindow::tmr1Timer() { walkStep(0, kRestartLeft); }
void MascotWindow::tmr2Timer() { walkStep(1, kRestartLeft); }
void MascotWindow::tmr3Timer() { walkStep(2, kStep3RestartLeft); }
void MascotWindow::tmr4Timer() { walkStep(3, kRestartLeft); }

// Only img1 is tested against the stage's width; then all four move on and the frame
// changes as in every cycle.
void MascotWindow::walkStep(std::size_t step, int restartLeft)
{
    if (walk_->frames.front()->x() >= stage_->width())
        setWalkersLeft(restartLeft);
    for (QWidget* walker : walk_->frames)
        walker->move(walker->x() + kStepPx, walker->y());
    runStep(*walk_, step);
}

void MascotWindow::setWalkersLeft(int left)
{
    for (QWidget* walker : walk_->frames)
        walker->move(left, walker->y());
}

// The frame that is current goes on: neither the timers nor the pictures are touched.
void MascotWindow::FormShow()
{
    owner_.setInputEnabled(false);
    setWalkersLeft(kShowLeft);
}

void MascotWindow::FormClose() { owner_.setInputEnabled(true); }

}  // namespace anim
