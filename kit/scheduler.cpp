#include "kit/scheduler.h"

#include <algorithm>

namespace kit {

Timer::Timer(Scheduler& scheduler, QString name, int intervalMs, std::function<void()> onTick)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs), onTick_(std::move(onTick))
{
}

Timer::~Timer() { scheduler_.forget(this); }

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        due_ = scheduler_.now() + interval_;
    scheduler_.changed();
}

void Timer::settle(const std::function<void(qint64 owed)>& catchUp)
{
    const qint64 at = scheduler_.now();
    if (enabled_ && due_ <= at) {
        const qint64 owed = (at - due_) / interval_ + 1;
        const qint64 lastDue = due_ + (owed - 1) * interval_;
        setEnabled(false);
        const Scheduler::Pin pin(scheduler_, lastDue);
        catchUp(owed);
    }
    scheduler_.changed();  // it may have stopped resting: the driver wakes for it again
}

std::unique_ptr<Timer> Scheduler::createTimer(QString name, int intervalMs, std::function<void()> onTick)
{
    std::unique_ptr<Timer> t(new Timer(*this, std::move(name), intervalMs, std::move(onTick)));
    t->serial_ = nextSerial_++;
    timers_.push_back(t.get());
    t->setEnabled(true);
    return t;
}

void Scheduler::forget(Timer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

std::optional<qint64> Scheduler::nextDue() const
{
    std::optional<qint64> best;
    for (const Timer* t : timers_)
        if (wakesFor(t) && (!best || t->due_ < *best))
            best = t->due_;
    return best;
}

bool Scheduler::deliverDueTick()
{
    const auto due = nextDue();
    const qint64 t = now();
    if (!due || *due > t)
        return false;
    std::vector<Timer*> together;
    for (Timer* timer : timers_)
        if (wakesFor(timer) && timer->due_ == *due)
            together.push_back(timer);
    Timer* chosen = together.size() > 1 && tieBreak_ ? tieBreak_(together) : together.front();
    // The next tick is scheduled before the handler runs, so that the handler's own
    // enable leaves the rhythm alone and its disable cancels the next tick.
    chosen->due_ += chosen->interval_;
    if (chosen->due_ <= t)  // delivered late by more than an interval: no burst of catch-up ticks
        chosen->due_ = t + chosen->interval_;
    // Inside the tick "now" is the moment it fell due, so a timer the handler switches on
    // counts its interval from there and hand-overs add up no lateness. A tick late by a
    // whole interval or more (the program was held up) counts from the real time instead.
    {
        const Pin pin(*this, t - *due < chosen->interval_ ? *due : t);
        auto onTick = chosen->onTick_;  // the handler may destroy the timer's owner
        onTick();
    }
    changed();
    return true;
}

void ManualClock::advance(Scheduler& scheduler, qint64 ms)
{
    const qint64 end = now_ + ms;
    for (;;) {
        const auto due = scheduler.nextDue();
        if (!due || *due + lateness_ > end)
            break;
        now_ = std::max(now_, *due + lateness_);
        scheduler.deliverDueTick();
    }
    now_ = end;
}

Scheduler::TieBreak preferOrder(std::vector<const Timer*> order)
{
    return [order = std::move(order)](const std::vector<Timer*>& due) {
        for (const Timer* wanted : order)
            for (Timer* t : due)
                if (t == wanted)
                    return t;
        return due.front();
    };
}

QtTimerDriver::QtTimerDriver(Scheduler& scheduler) : scheduler_(scheduler)
{
    scheduler_.letTimersRest(true);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtTimerDriver::fire);
    scheduler_.setOnChange([this] { arm(); });
    arm();
}

void QtTimerDriver::arm()
{
    const auto due = scheduler_.nextDue();
    if (due == armedFor_ && timer_.isActive())
        return;  // a handler's switches that leave the earliest tick alone cost no new Qt timer
    armedFor_ = due;
    if (!due) {
        timer_.stop();
        return;
    }
    // Armed on the real clock: inside a tick, now() stands at the moment the tick fell due.
    timer_.start(int(std::max<qint64>(0, *due - scheduler_.clockNow())));
}

void QtTimerDriver::fire()
{
    // One tick per event-loop pass; arm() runs again through the change callback.
    if (!scheduler_.deliverDueTick())
        arm();
}

}  // namespace kit
