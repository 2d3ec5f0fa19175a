#pragma once
// The mascot window "Пингвин Kwibo": Kwibo walks through tall grass from left to right,
// over and over, whether the window is shown or not. The walk is a frame cycle of four
// steps whose handlers also move the four walking pictures together.

#include "anim/cycles.h"
#include "kit/form.h"

#include <array>
#include <memory>
#include <vector>

namespace anim {

class MascotWindow : public kit::Form {
public:
    // The owner is the window whose input the mascot window takes while it is shown.
    MascotWindow(kit::Toolkit& kit, kit::Form& owner);

    // The walk, the four steps of which each timer runs one.
    static const Cycle& walk();

    // Where every showing puts the walkers, and where a restart puts them (tmr3 differs).
    static constexpr int kShowLeft = -200;
    static constexpr int kRestartLeft = -200;
    static constexpr int kStep3RestartLeft = -100;
    static constexpr int kStepPx = 10;
    // Where a restart at each step puts them.
    static constexpr std::array<int, 4> kRestartLeftAtStep{kRestartLeft, kRestartLeft, kStep3RestartLeft, kRestartLeft};

    void FormShow();
    void FormClose();
    void tmr1Timer();
    void tmr2Timer();
    void tmr3Timer();
    void tmr4Timer();

private:
    void walkStep(std::size_t step);
    void setWalkersLeft(int left);
    void settleWalk();
    std::vector<int> walkersLeft() const;
    void moveWalkers(const std::vector<int>& lefts);

    kit::Form& owner_;
    std::unique_ptr<CycleUi> walk_;  // resolved once the window is built
    QWidget* stage_ = nullptr;        // pnl1
};

}  // namespace anim
