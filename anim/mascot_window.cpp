#include "anim/mascot_window.h"

#include "app/main_window.h"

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

MascotWindow::MascotWindow(kit::Toolkit& kit, app::MainWindow& main)
    : kit::Form(kit, QStringLiteral("form6"), QSize(974, 297), QStringLiteral("Пингвин Kwibo"), &main), main_(main)
{
    // The stage's width, 993, is where the walk ends; the grass lies above the walkers' feet.
    kit::Description d{{.name = "pnl1", .kind = Kind::Panel, .at = {-8, -8, 993, 313}}};
    addFrames(d, walk());
    d.push_back({.name = "Image1", .kind = Kind::Picture, .parent = "pnl1", .at = {1, 238, 992, 73}});
    build(d);
    {
        // The walk runs from the window's creation on, seen or not.
        kit::Scheduler::StartTogether together(kit.scheduler);
        addTimer("tmr1", walk().intervalMs, [this] { tmr1Timer(); });
        addTimer("tmr2", walk().intervalMs, [this] { tmr2Timer(); });
        addTimer("tmr3", walk().intervalMs, [this] { tmr3Timer(); });
        addTimer("tmr4", walk().intervalMs, [this] { tmr4Timer(); });
    }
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
    if (widget("img1")->x() >= panel("pnl1")->width())
        setWalkersLeft(restartLeft);
    for (const Frame& f : walk().frames) {
        QWidget* walker = widget(f.picture);
        walker->move(walker->x() + kStepPx, walker->y());
    }
    runStep(*this, walk(), step);
}

void MascotWindow::setWalkersLeft(int left)
{
    for (const Frame& f : walk().frames) {
        QWidget* walker = widget(f.picture);
        walker->move(left, walker->y());
    }
}

// The frame that is current goes on: neither the timers nor the pictures are touched.
void MascotWindow::FormShow()
{
    main_.setInputEnabled(false);
    setWalkersLeft(kShowLeft);
}

void MascotWindow::FormClose() { main_.setInputEnabled(true); }

}  // namespace anim
