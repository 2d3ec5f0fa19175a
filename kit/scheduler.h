#pragma once
// Timers with the rules the screens rely on, all driven by one scheduler:
//  1. an enabled timer ticks one interval after it was last switched on, then every interval;
//  2. enabling an enabled timer changes nothing (its rhythm is not restarted);
//  3. enabling a stopped timer starts a full interval now; disabling cancels a pending
//     tick, even one already due;
//  4. ticks are delivered one at a time, between other events.
// A timer whose ticks change nothing anyone can see at the moment (the steps of a cycle whose
// panel is hidden) may rest: a scheduler that lets timers rest does not wake for it, and its
// owner settles the ticks it owes in one go before they can be seen.
// The program drives the scheduler from the real clock (QtTimerDriver); tests drive it from
// a ManualClock that advances virtual time and chooses the order of ticks due together.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 now() const = 0;  // milliseconds
};

class Scheduler;

class Timer {
public:
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    const QString& name() const { return name_; }

    // While `rests` says so, a scheduler that lets timers rest leaves this timer's ticks owed.
    void setRestsWhile(std::function<bool()> rests) { rests_ = std::move(rests); }
    // Settles the ticks owed up to now, if any: the timer is switched off and `catchUp` is
    // given their number, with now() at the last one's due time, to leave the state those
    // ticks would have left one by one.
    void settle(const std::function<void(qint64 owed)>& catchUp);

private:
    friend class Scheduler;
    Timer(Scheduler& scheduler, QString name, int intervalMs, std::function<void()> onTick);

    Scheduler& scheduler_;
    QString name_;
    int interval_;
    std::function<void()> onTick_;
    std::function<bool()> rests_;
    bool enabled_ = false;
    qint64 due_ = 0;
    quint64 serial_ = 0;  // creation order, the default among ticks due together
};

class Scheduler {
public:
    // Chooses which of several ticks that fall due at the same moment is delivered first.
    using TieBreak = std::function<Timer*(const std::vector<Timer*>& dueTogether)>;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A timer is enabled from its creation on; the scheduler keeps no ownership.
    std::unique_ptr<Timer> createTimer(QString name, int intervalMs, std::function<void()> onTick);

    // Inside a tick, the moment it fell due; otherwise the clock's time.
    qint64 now() const { return pinned_ ? *pinned_ : clock_.now(); }
    qint64 clockNow() const { return clock_.now(); }
    // The earliest tick to wake for: resting timers left out when timers may rest.
    std::optional<qint64> nextDue() const;
    // Delivers the earliest tick that is due now; false when none is.
    bool deliverDueTick();

    // The program lets timers rest, so that idling costs only what can be seen; tests on the
    // manual clock deliver every tick unless they choose otherwise.
    void letTimersRest(bool on) { letRest_ = on; }

    void setTieBreak(TieBreak tieBreak) { tieBreak_ = std::move(tieBreak); }
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    // While a Pin lives, now() is the given instant.
    class Pin {
    public:
        Pin(Scheduler& s, qint64 at) : s_(s), previous_(s.pinned_) { s_.pinned_ = at; }
        ~Pin() { s_.pinned_ = previous_; }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
    private:
        Scheduler& s_;
        std::optional<qint64> previous_;
    };

public:
    // While a StartTogether lives, every timer created or enabled counts from one instant,
    // so the timers of a window all start "at the same time".
    class StartTogether {
    public:
        explicit StartTogether(Scheduler& s) : pin_(s, s.now()) {}
    private:
        Pin pin_;
    };

private:
    friend class Timer;
    void changed() { if (onChange_) onChange_(); }
    void forget(Timer* t);
    bool wakesFor(const Timer* t) const { return t->enabled_ && !(letRest_ && t->rests_ && t->rests_()); }

    const Clock& clock_;
    std::optional<qint64> pinned_;
    std::vector<Timer*> timers_;
    quint64 nextSerial_ = 0;
    bool letRest_ = false;
    TieBreak tieBreak_;
    std::function<void()> onChange_;
};

// Virtual time for tests.
class ManualClock : public Clock {
public:
    qint64 now() const override { return now_; }
    // Advances to now + ms, delivering every tick that falls due on the way, in time order.
    void advance(Scheduler& scheduler, qint64 ms);
    // Delivers every tick this long after it falls due, as a busy event loop does.
    void setLateness(qint64 ms) { lateness_ = ms; }
private:
    qint64 now_ = 0;
    qint64 lateness_ = 0;
};

// Ties broken in the order of the given timers, then in creation order.
Scheduler::TieBreak preferOrder(std::vector<const Timer*> order);

class SteadyClock : public Clock {
public:
    SteadyClock() { started_.start(); }
    qint64 now() const override { return started_.elapsed(); }
private:
    QElapsedTimer started_;
};

// Drives a scheduler from the event loop with one precise single-shot Qt timer.
class QtTimerDriver : public QObject {
public:
    explicit QtTimerDriver(Scheduler& scheduler);
private:
    void arm();
    void fire();
    Scheduler& scheduler_;
    QTimer timer_;
    std::optional<qint64> armedFor_;  // the due time the Qt timer is running for
};

}  // namespace kit
