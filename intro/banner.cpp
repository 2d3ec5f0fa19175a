#include "intro/banner.h"

#include "kit/fonts.h"

#include <array>
#include <utility>

namespace intro {

using kit::Kind;

namespace {

// The three drawings lie one pixel apart, img37 uppermost, all off the left edge but the
// front of the lorry.
constexpr int kStartLeft = -500;
constexpr int kStepPx = 10;
constexpr int kIntervalMs = 250;
constexpr std::array<const char*, 3> kDrawings{"img36", "img37", "img38"};

struct StepNames {
    std::array<const char*, 3> pictures;  // the first is shown, the others hidden, in this order
    std::array<std::pair<const char*, bool>, 3> timers;  // switched in this order
};

// tmr1, tmr2 and tmr3 hand over to one another in a circle.
const std::array<StepNames, 3> kSteps{{
    {{"img36", "img37", "img38"}, {{{"tmr1", false}, {"tmr2", true}, {"tmr3", false}}}},
    {{"img37", "img36", "img38"}, {{{"tmr1", false}, {"tmr3", true}, {"tmr2", false}}}},
    {{"img38", "img37", "img36"}, {{{"tmr2", false}, {"tmr1", true}, {"tmr3", false}}}},
}};

constexpr std::array<const char*, 3> kTimers{"tmr1", "tmr2", "tmr3"};

}  // namespace

void Banner::addComponents(kit::Description& d) const
{
    const kit::Description banner{
        {.name = "img38", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 100, 913, 200}},
        {.name = "img36", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 101, 913, 200}},
        {.name = "img37", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 102, 913, 200}},
        {.name = "lbl105", .kind = Kind::Label, .parent = "pnl_first", .at = {600, 360, 445, 29}, .visible = false,
         .caption = QT_TRANSLATE_NOOP("form1", "Для продолжения нажми на кнопку \"Далее\""), .fontPx = 21, .colour = kit::colour::blue},
    };
    d.insert(d.end(), banner.begin(), banner.end());
}

void Banner::addTimers()
{
    c_.form.addTimer("tmr1", kIntervalMs, [this] { tmr1Timer(); });
    c_.form.addTimer("tmr2", kIntervalMs, [this] { tmr2Timer(); });
    c_.form.addTimer("tmr3", kIntervalMs, [this] { tmr3Timer(); });
}

void Banner::wire()
{
    const kit::Form& w = c_.form;
    for (size_t i = 0; i < kDrawings.size(); ++i)
        ui_.drawings[i] = w.picture(kDrawings[i]);
    for (size_t i = 0; i < kTimers.size(); ++i)
        ui_.timers[i] = w.timer(kTimers[i]);
    ui_.lbl103 = w.label("lbl103");
    ui_.lbl105 = w.label("lbl105");
    ui_.btn3 = w.button("btn3");
    ui_.btn4 = w.button("btn4");
    ui_.pnl_first = w.panel("pnl_first");
    ui_.pnl_second = w.panel("pnl_second");
    ui_.N8 = w.action("N8");
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const StepNames& names = kSteps[i];
        Step& s = steps_[i];
        s.shown = w.picture(names.pictures[0]);
        s.hidden = {w.picture(names.pictures[1]), w.picture(names.pictures[2])};
        for (size_t t = 0; t < names.timers.size(); ++t)
            s.timers[t] = {w.timer(names.timers[t].first), names.timers[t].second};
    }
    c_.form.onClick("lbl103", [this] { lbl103Click(); });
    c_.form.onClick("btn3", [this] { btn3Click(); });
}

void Banner::tmr1Timer()
{
    if (ui_.drawings[0]->x() >= kArrival) {
        endOfSlide();
        return;
    }
    step(0);
}

void Banner::tmr2Timer() { step(1); }

void Banner::tmr3Timer() { step(2); }

void Banner::step(int timerIndex)
{
    const Step& s = steps_[size_t(timerIndex)];
    s.shown->show();
    for (kit::Picture* p : s.hidden)
        p->hide();
    for (kit::Picture* drawing : ui_.drawings)
        drawing->move(drawing->x() + kStepPx, drawing->y());
    for (const auto& [timer, on] : s.timers)
        timer->setEnabled(on);
}

void Banner::stopTimers()
{
    for (kit::Timer* timer : ui_.timers)
        timer->setEnabled(false);
}

// The drawing of the last step stays on screen; the music plays on to its own end. Nothing
// is left to skip: a late click on the skip label would move the train back and stop the
// music that plays on into registration.
void Banner::endOfSlide()
{
    stopTimers();
    ui_.btn3->show();
    ui_.lbl105->show();
    ui_.N8->setEnabled(true);
    ui_.lbl103->hide();
}

// The skip. The music stops last, so that a player that never opened cannot leave the
// banner half skipped.
void Banner::lbl103Click()
{
    for (kit::Picture* drawing : ui_.drawings)
        drawing->move(kArrival, drawing->y());
    stopTimers();
    ui_.btn3->show();
    ui_.lbl105->show();
    ui_.N8->setEnabled(true);
    ui_.lbl103->hide();
    c_.sounds.stop(screen::Cue::Music);
}

// On to registration. The skip label is gone already, hidden by the skip or by the arrival.
void Banner::btn3Click()
{
    ui_.pnl_first->hide();
    ui_.pnl_second->show();
    ui_.btn3->hide();
    ui_.btn4->show();
    c_.sounds.play(screen::Cue::Click);
}

}  // namespace intro
