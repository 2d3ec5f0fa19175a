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
    whenBuilt([this] {
        walk_ = std::make_unique<CycleUi>(*this, walk());
        stage_ = panel("pnl1");
        restWhileHidden(*walk_, [this] { settleWalk(); });
    });
    setPlacement(Placement::CentredOnDesktop);
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
}

void MascotWindow::tmr1Timer() { walkStep(0); }
void MascotWindow::tmr2Timer() { walkStep(1); }
void MascotWindow::tmr3Timer() { walkStep(2); }
void MascotWindow::tmr4Timer() { walkStep(3); }

namespace {
// Where the walkers stand after one step: only img1 is tested against the stage's width;
// then all four move on together.
void stepWalkers(std::vector<int>& lefts, int stageWidth, int restartLeft)
{
    if (lefts.front() >= stageWidth)
        std::fill(lefts.begin(), lefts.end(), restartLeft);
    for (int& left : lefts)
        left += MascotWindow::kStepPx;
}
}  // namespace

void MascotWindow::walkStep(std::size_t step)
{
    std::vector<int> lefts = walkersLeft();
    stepWalkers(lefts, stage_->width(), kRestartLeftAtStep[step]);
    moveWalkers(lefts);
    runStep(*walk_, step);
}

// The owed steps are walked on numbers alone; the walkers move once, to where they end.
void MascotWindow::settleWalk()
{
    settleSteps(*walk_, [this](std::size_t first, qint64 owed) {
        std::vector<int> lefts = walkersLeft();
        for (qint64 i = 0; i < owed; ++i)
            stepWalkers(lefts, stage_->width(), kRestartLeftAtStep[stepsOn(*walk_, first, i)]);
        moveWalkers(lefts);
        runStep(*walk_, stepsOn(*walk_, first, owed - 1));
    });
}

std::vector<int> MascotWindow::walkersLeft() const
{
    std::vector<int> lefts;
    for (const QWidget* walker : walk_->frames)
        lefts.push_back(walker->x());
    return lefts;
}

void MascotWindow::moveWalkers(const std::vector<int>& lefts)
{
    for (std::size_t i = 0; i < lefts.size(); ++i)
        walk_->frames[i]->move(lefts[i], walk_->frames[i]->y());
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
