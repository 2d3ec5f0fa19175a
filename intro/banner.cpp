#include "intro/banner.h"

#include "app/main_window.h"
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

struct Step {
    std::array<const char*, 3> pictures;  // the first is shown, the others hidden, in this order
    std::array<std::pair<const char*, bool>, 3> timers;  // switched in this order
};

// tmr1, tmr2 and tmr3 hand over to one another in a circle.
const std::array<Step, 3> kSteps{{
    {{"img36", "img37", "img38"}, {{{"tmr1", false}, {"tmr2", true}, {"tmr3", false}}}},
    {{"img37", "img36", "img38"}, {{{"tmr1", false}, {"tmr3", true}, {"tmr2", false}}}},
    {{"img38", "img37", "img36"}, {{{"tmr2", false}, {"tmr1", true}, {"tmr3", false}}}},
}};

}  // namespace

void Banner::addComponents(kit::Description& d) const
{
    const kit::Description banner{
        {.name = "img38", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 100, 913, 200}},
        {.name = "img36", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 101, 913, 200}},
        {.name = "img37", .kind = Kind::Picture, .parent = "pnl_first", .at = {kStartLeft, 102, 913, 200}},
        {.name = "lbl105", .kind = Kind::Label, .parent = "pnl_first", .at = {600, 360, 445, 29}, .visible = false,
         .caption = "Для продолжения нажми на кнопку \"Далее\"", .fontPx = 21, .colour = kit::colour::blue},
    };
    d.insert(d.end(), banner.begin(), banner.end());
}

void Banner::addTimers()
{
    w_.addTimer("tmr1", kIntervalMs, [this] { tmr1Timer(); });
    w_.addTimer("tmr2", kIntervalMs, [this] { tmr2Timer(); });
    w_.addTimer("tmr3", kIntervalMs, [this] { tmr3Timer(); });
}

void Banner::wire()
{
    w_.onClick("lbl103", [this] { lbl103Click(); });
    w_.onClick("btn3", [this] { btn3Click(); });
}

void Banner::tmr1Timer()
{
    if (w_.widget("img36")->x() >= kArrival) {
        endOfSlide();
        return;
    }
    step(0);
}

void Banner::tmr2Timer() { step(1); }

void Banner::tmr3Timer() { step(2); }

void Banner::step(int timerIndex)
{
    const Step& s = kSteps[size_t(timerIndex)];
    w_.show(s.pictures[0]);
    w_.hide(s.pictures[1]);
    w_.hide(s.pictures[2]);
    for (const char* name : kDrawings) {
        QWidget* drawing = w_.widget(name);
        drawing->move(drawing->x() + kStepPx, drawing->y());
    }
    for (const auto& [timer, on] : s.timers)
        w_.timer(timer)->setEnabled(on);
}

// The drawing of the last step stays on screen; the music plays on to its own end. Nothing
// is left to skip: a late click on the skip label would move the train back and stop the
// music that plays on into registration.
void Banner::endOfSlide()
{
    for (const char* timer : {"tmr1", "tmr2", "tmr3"})
        w_.timer(timer)->setEnabled(false);
    w_.show("btn3");
    w_.show("lbl105");
    w_.action("N8")->setEnabled(true);
    w_.hide("lbl103");
}

// The skip. The music stops last, so that a player that never opened cannot leave the
// banner half skipped.
void Banner::lbl103Click()
{
    for (const char* name : kDrawings)
        w_.widget(name)->move(kArrival, w_.widget(name)->y());
    for (const char* timer : {"tmr1", "tmr2", "tmr3"})
        w_.timer(timer)->setEnabled(false);
    w_.show("btn3");
    w_.show("lbl105");
    w_.action("N8")->setEnabled(true);
    w_.hide("lbl103");
    if (w_.sounds.mp1.enabled)
        w_.sounds.mp1.stop();
}

// On to registration. The skip label is gone already, hidden by the skip or by the arrival.
void Banner::btn3Click()
{
    w_.hide("pnl_first");
    w_.show("pnl_second");
    w_.hide("btn3");
    w_.show("btn4");
    kit::playIfEnabled(w_.sounds.mp_click);
}

}  // namespace intro
