// The timer rules on virtual time.
#include "kit/scheduler.h"

#include <QTest>

class TestTimers : public QObject {
    Q_OBJECT
private slots:
    // An enabled timer ticks one interval after it was switched on, then every interval.
    void ticksEveryIntervalFromCreation()
    {
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        QList<qint64> at;
        auto t = s.createTimer("t", 250, [&] { at << clock.now(); });
        clock.advance(s, 1000);
        QCOMPARE(at, (QList<qint64>{250, 500, 750, 1000}));
    }

    // Enabling an enabled timer does not restart its rhythm.
    void enablingAnEnabledTimerChangesNothing()
    {
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        QList<qint64> at;
        auto t = s.createTimer("t", 250, [&] { at << clock.now(); });
        clock.advance(s, 200);
        t->setEnabled(true);
        clock.advance(s, 100);
        QCOMPARE(at, (QList<qint64>{250}));
    }

    // Enabling a stopped timer starts a full interval at that moment.
    void enablingAStoppedTimerStartsAFullInterval()
    {
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        QList<qint64> at;
        auto t = s.createTimer("t", 250, [&] { at << clock.now(); });
        clock.advance(s, 100);
        t->setEnabled(false);
        clock.advance(s, 100);
        t->setEnabled(true);
        clock.advance(s, 600);
        QCOMPARE(at, (QList<qint64>{450, 700}));
    }

    // Disabling cancels a tick that is already due but not yet delivered.
    void disablingCancelsADueTick()
    {
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        QStringList ticks;
        std::unique_ptr<kit::Timer> a, b;
        a = s.createTimer("a", 100, [&] { ticks << "a"; b->setEnabled(false); });
        b = s.createTimer("b", 100, [&] { ticks << "b"; });
        clock.advance(s, 100);
        QCOMPARE(ticks, QStringList{"a"});
        QVERIFY(!b->enabled());
    }

    // Ticks due together are delivered one at a time in the chosen order; a handler that
    // enables an already running timer leaves its due tick to run right after.
    void dueTicksOneAtATimeInChosenOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a first") << "a" << QStringList{"a", "b"};
        QTest::newRow("b first") << "b" << QStringList{"b", "a"};
    }
    void dueTicksOneAtATimeInChosenOrder()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, expected);
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        QStringList ticks;
        std::unique_ptr<kit::Timer> a, b;
        a = s.createTimer("a", 100, [&] { ticks << "a"; a->setEnabled(false); });
        b = s.createTimer("b", 100, [&] { ticks << "b"; b->setEnabled(false); });
        s.setTieBreak(kit::preferOrder({first == "a" ? a.get() : b.get()}));
        clock.advance(s, 500);
        QCOMPARE(ticks, expected);
    }

    // Two timers handing over to each other, every tick delivered late: a timer switched on
    // inside a tick counts from the moment that tick fell due, so the lateness never adds
    // up; a tick late by a whole interval or more counts from when it came, with no burst
    // of catch-up ticks after it.
    void handOversKeepTheirRhythmWhenTicksComeLate_data()
    {
        QTest::addColumn<int>("lateness");
        QTest::addColumn<QList<qint64>>("delivered");
        QTest::addColumn<QList<qint64>>("nowInside");
        QTest::newRow("on time") << 0 << QList<qint64>{250, 500, 750, 1000, 1250} << QList<qint64>{250, 500, 750, 1000, 1250};
        QTest::newRow("3 ms late") << 3 << QList<qint64>{253, 503, 753, 1003, 1253} << QList<qint64>{250, 500, 750, 1000, 1250};
        QTest::newRow("249 ms late") << 249 << QList<qint64>{499, 749, 999, 1249} << QList<qint64>{250, 500, 750, 1000};
        QTest::newRow("300 ms late") << 300 << QList<qint64>{550, 1100} << QList<qint64>{550, 1100};
    }
    void handOversKeepTheirRhythmWhenTicksComeLate()
    {
        QFETCH(int, lateness);
        QFETCH(QList<qint64>, delivered);
        QFETCH(QList<qint64>, nowInside);
        kit::ManualClock clock;
        clock.setLateness(lateness);
        kit::Scheduler s(clock);
        QList<qint64> at, inside;
        std::unique_ptr<kit::Timer> a, b;
        const auto handOver = [&](std::unique_ptr<kit::Timer>& from, std::unique_ptr<kit::Timer>& to) {
            at << clock.now();
            inside << s.now();
            from->setEnabled(false);
            to->setEnabled(true);
        };
        a = s.createTimer("a", 250, [&] { handOver(a, b); });
        b = s.createTimer("b", 250, [&] { handOver(b, a); });
        b->setEnabled(false);
        clock.advance(s, 1300);
        QCOMPARE(at, delivered);
        QCOMPARE(inside, nowInside);
        QCOMPARE(s.now(), qint64(1300));  // outside a tick, now is the clock's
    }

    // Timers started together are due in the same instant even when real time passes between.
    void startTogetherPinsTheStart()
    {
        kit::ManualClock clock;
        kit::Scheduler s(clock);
        std::unique_ptr<kit::Timer> a, b;
        {
            kit::Scheduler::StartTogether together(s);
            a = s.createTimer("a", 100, [] {});
            clock.advance(s, 7);
            b = s.createTimer("b", 100, [] {});
        }
        QCOMPARE(s.nextDue(), std::optional<qint64>(100));
        a->setEnabled(false);
        QCOMPARE(s.nextDue(), std::optional<qint64>(100));
    }
};

QTEST_GUILESS_MAIN(TestTimers)
#include "test_timers.moc"
