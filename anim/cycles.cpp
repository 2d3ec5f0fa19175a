#include "anim/cycles.h"

#include "kit/widgets.h"

#include <QEvent>

namespace anim {

const std::vector<Cycle>& mainWindowCycles()
{
    static const std::vector<Cycle> table{
        // Kwibo shakes his head after a wrong answer.
        {"pnl_no", 500,
         {{"img19", {0, 1, 217, 265}}, {"img20", {0, 3, 217, 265}}},
         {{"tmr19", "img19"}, {"tmr20", "img20"}}},
        // He nods after a right answer.
        {"pnl_yes", 500,
         {{"img21", {1, -10, 209, 273}}, {"img22", {6, 3, 209, 273}}},
         {{"tmr21", "img21"}, {"tmr22", "img22"}}},
        // Waiting, flippers raised, he slowly closes his eyes and opens them again.
        {"pnl_wait", 1000,
         {{"img44", {16, 11, 257, 265}},
          {"img45", {14, 11, 257, 265}},
          {"img46", {14, 11, 257, 265}},
          {"img47", {16, 7, 257, 265}},
          {"img48", {15, 8, 257, 265}},
          {"img49", {16, 10, 257, 260}}},
         {{"tmr44", "img44"},
          {"tmr45", "img45"},
          {"tmr46", "img46"},
          {"tmr47", "img47"},
          {"tmr48", "img48"},
          {"tmr49", "img49"},
          {"tmr48_1", "img48"},
          {"tmr47_1", "img47"},
          {"tmr46_1", "img46"},
          {"tmr45_1", "img45"}}},
        // He cries.
        {"pnl21", 1000,
         {{"img1_42", {15, 20, 217, 273}},
          {"img2_42", {17, 22, 217, 273}},
          {"img3_42", {18, 18, 217, 273}},
          {"img4_42", {23, 21, 217, 273}},
          {"img5_42", {22, 21, 217, 273}}},
         {{"tmr1_42", "img1_42"},
          {"tmr2_42", "img2_42"},
          {"tmr3_42", "img3_42"},
          {"tmr4_42", "img4_42"},
          {"tmr5_42", "img5_42"}}},
        // He flaps his flippers up and down again.
        {"pnl22", 200,
         {{"img42", {47, 29, 257, 281}},
          {"img43", {37, 30, 280, 281}},
          {"img50", {17, 34, 318, 281}},
          {"img51", {15, 29, 320, 281}},
          {"img52", {52, 30, 257, 281}}},
         {{"tmr42", "img42"},
          {"tmr43", "img43"},
          {"tmr50", "img50"},
          {"tmr51", "img51"},
          {"tmr52", "img52"},
          {"tmr51_1", "img51"},
          {"tmr50_1", "img50"},
          {"tmr43_1", "img43"}}},
        // He jumps for joy: the figure climbs from Top 68 to Top 1.
        {"pnl23", 200,
         {{"img53", {49, 68, 257, 281}},
          {"img54", {38, 16, 257, 305}},
          {"img55", {6, 14, 335, 305}},
          {"img56", {10, 1, 335, 305}}},
         {{"tmr53", "img53"}, {"tmr54", "img54"}, {"tmr55", "img55"}, {"tmr56", "img56"}}},
        // He waves: the flipper goes out, up, straight up, and back to the first picture.
        {"pnl24", 200,
         {{"img58", {36, 41, 254, 257}}, {"img59", {53, 48, 222, 257}}, {"img57", {13, 48, 277, 257}}},
         {{"tmr57", "img57"}, {"tmr58", "img58"}, {"tmr59", "img59"}}},
    };
    return table;
}

void Cycles::addComponents(kit::Description& d) const
{
    for (const Cycle& cycle : mainWindowCycles())
        addFrames(d, cycle);
}

void addFrames(kit::Description& d, const Cycle& cycle)
{
    for (const Frame& f : cycle.frames)
        d.push_back({.name = f.picture, .kind = kit::Kind::Picture, .parent = cycle.panel, .at = f.at});
}

void Cycles::addTimers()
{
    for (const Cycle& cycle : mainWindowCycles()) {
        const std::size_t index = running_.size();
        for (std::size_t k = 0; k < cycle.steps.size(); ++k)
            w_.addTimer(QString::fromUtf8(cycle.steps[k].timer), cycle.intervalMs,
                        [this, index, k] { stepTimer(index, k); });
        running_.push_back(&cycle);
    }
    w_.whenBuilt([this] { resolve(); });
}

void Cycles::resolve()
{
    for (const Cycle* cycle : running_)
        resolved_.emplace_back(w_, *cycle);
    // Resolved only now: the closures find their cycle by its place, which no longer moves.
    for (std::size_t index = 0; index < resolved_.size(); ++index)
        restWhileHidden(resolved_[index], [this, index] { settle(resolved_[index]); });
}

CycleUi::CycleUi(const kit::Form& w, const Cycle& cycle) : panel(w.widget(QString::fromUtf8(cycle.panel)))
{
    for (const Frame& f : cycle.frames)
        frames.push_back(w.widget(QString::fromUtf8(f.picture)));
    // The frames of a cycle mostly show the same figure at the same place: each keeps only
    // where it differs from one held whole.
    for (QWidget* frame : frames)
        if (auto* picture = qobject_cast<kit::Picture*>(frame)) {
            std::vector<const kit::Picture*> fellows;
            for (QWidget* other : frames)
                if (auto* fellow = qobject_cast<const kit::Picture*>(other); fellow && other != frame)
                    fellows.push_back(fellow);
            picture->setFellowFrames(std::move(fellows));
        }
    for (const Step& s : cycle.steps) {
        timers.push_back(w.timer(QString::fromUtf8(s.timer)));
        shownAtStep.push_back(w.widget(QString::fromUtf8(s.picture)));
    }
}

// Both settings are made before anything is redrawn, so their order cannot be seen.
// Setting a flag to the value it has changes nothing: the successor that is already on
// keeps its running interval, and a hidden picture that stays hidden costs nothing.
void runStep(const CycleUi& cycle, std::size_t step)
{
    const QWidget* shown = cycle.shownAtStep[step];
    for (QWidget* frame : cycle.frames)
        frame->setVisible(frame == shown);
    const std::size_t next = (step + 1) % cycle.timers.size();
    for (std::size_t k = 0; k < cycle.timers.size(); ++k)
        cycle.timers[k]->setEnabled(k == next);
}

void Cycles::stepTimer(std::size_t cycle, std::size_t step) { runStep(resolved_[cycle], step); }

std::optional<std::size_t> nextStep(const CycleUi& cycle)
{
    std::optional<std::size_t> next;
    for (std::size_t k = 0; k < cycle.timers.size(); ++k)
        if (cycle.timers[k]->enabled()) {
            if (next)
                return std::nullopt;
            next = k;
        }
    return next;
}

void settleSteps(const CycleUi& cycle, const std::function<void(std::size_t first, qint64 owed)>& take)
{
    if (const auto next = nextStep(cycle))
        cycle.timers[*next]->settle([&](qint64 owed) { take(*next, owed); });
}

std::size_t stepsOn(const CycleUi& cycle, std::size_t step, qint64 count)
{
    const auto n = qint64(cycle.timers.size());
    return std::size_t((qint64(step) + count % n) % n);
}

void settle(const CycleUi& cycle)
{
    settleSteps(cycle, [&](std::size_t first, qint64 owed) { runStep(cycle, stepsOn(cycle, first, owed - 1)); });
}

namespace {
// Runs a function when the widget it watches is shown, before anything of it is painted.
class OnShow : public QObject {
public:
    OnShow(QWidget* watched, std::function<void()> run) : QObject(watched), run_(std::move(run))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            run_();
        return false;
    }
private:
    std::function<void()> run_;
};
}  // namespace

void restWhileHidden(const CycleUi& cycle, std::function<void()> settle)
{
    QWidget* panel = cycle.panel;
    const CycleUi* ui = &cycle;
    for (kit::Timer* t : cycle.timers)
        t->setRestsWhile([panel, ui] { return !panel->isVisible() && nextStep(*ui).has_value(); });
    new OnShow(panel, std::move(settle));
}

}  // namespace anim
