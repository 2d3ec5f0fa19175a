// The mascot window: the walk from start-up, its course from a showing, the restarts,
// the placement and the main window it disables while it is open.
#include "testing/rig.h"

#include <QMenuBar>
#include <QScreen>

using testing_rig::Rig;

namespace {

const QStringList kWalkers{"img1", "img2", "img3", "img4"};
const QStringList kTimers{"tmr1", "tmr2", "tmr3", "tmr4"};

QList<int> lefts(const kit::Form& w)
{
    QList<int> l;
    for (const QString& name : kWalkers)
        l << w.widget(name)->x();
    return l;
}

QList<int> tops(const kit::Form& w)
{
    QList<int> t;
    for (const QString& name : kWalkers)
        t << w.widget(name)->y();
    return t;
}

QStringList shownWalkers(const kit::Form& w)
{
    QStringList shown;
    for (const QString& name : kWalkers)
        if (w.shown(name))
            shown << name;
    return shown;
}

QStringList enabledTimers(const kit::Form& w)
{
    QStringList on;
    for (const QString& name : kTimers)
        if (w.timer(name)->enabled())
            on << name;
    return on;
}

QList<int> all(int left) { return {left, left, left, left}; }

// Advances past the first tick and on, a tick at a time, until the step `step` (1..4) is
// the next to run; returns with 200 ms left before that tick.
void waitUntilNextStepIs(Rig& rig, int step)
{
    rig.advance(300);
    for (int i = 0; i < 4 && !rig.mascot().timer(kTimers[step - 1])->enabled(); ++i)
        rig.advance(250);
    QVERIFY(rig.mascot().timer(kTimers[step - 1])->enabled());
}

// A click on a command of the main window's menu bar, as the pupil makes it.
void clickBarItem(app::MainWindow& w, const QString& item)
{
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.action(item)).center());
}

}  // namespace

class TestMascotWindow : public QObject {
    Q_OBJECT
private slots:
    // The walk runs from start-up with the window hidden: its first tick runs two steps,
    // which move all four walkers by 20 px from their design positions.
    void walkRunsUnseenFromStartUp()
    {
        Rig rig;
        auto& m = rig.mascot();
        QCOMPARE(lefts(m), (QList<int>{3, -10, -30, -19}));
        QCOMPARE(shownWalkers(m), kWalkers);
        rig.advance(249);
        QCOMPARE(lefts(m), (QList<int>{3, -10, -30, -19}));
        rig.advance(1);
        QVERIFY(!m.isVisible());
        QCOMPARE(lefts(m), (QList<int>{23, 10, -10, 1}));
        QCOMPARE(tops(m), (QList<int>{9, 5, 5, 8}));
        rig.advance(2500);
        QCOMPARE(lefts(m), (QList<int>{123, 110, 90, 101}));
        QCOMPARE(shownWalkers(m).size(), qsizetype(1));
        QCOMPARE(enabledTimers(m).size(), qsizetype(1));
    }

    // The program lets the walk rest while its window is closed. Opened again after any time,
    // and at every moment while open, the window shows the frame, the walkers' places and
    // the timer of a program that walked every step; closed, the walk is really left behind.
    void restingWalkShowsWhatStepsWouldHaveLeft_data()
    {
        QTest::addColumn<qint64>("closedMs");
        QTest::newRow("a moment") << qint64(1);
        QTest::newRow("a whole walk cycle") << qint64(1000);
        QTest::newRow("past a restart") << qint64(47 * 250 + 130);
        QTest::newRow("ten minutes") << qint64(600000 + 77);
    }
    void restingWalkShowsWhatStepsWouldHaveLeft()
    {
        QFETCH(qint64, closedMs);
        Rig resting;
        Rig walking;
        resting.scheduler.letTimersRest(true);
        const auto both = [&](const std::function<void(Rig&)>& act) {
            act(resting);
            act(walking);
        };
        const auto alike = [&] {
            const auto& r = resting.mascot();
            const auto& w = walking.mascot();
            QCOMPARE(lefts(r), lefts(w));
            QCOMPARE(shownWalkers(r), shownWalkers(w));
            QCOMPARE(enabledTimers(r), enabledTimers(w));
        };
        both([](Rig& rig) {
            rig.advance(1000);
            rig.click("lbl103");
            rig.main().action("N8")->trigger();
        });
        for (int ms = 0; ms < 5000; ms += 9) {
            alike();
            both([](Rig& rig) { rig.advance(9); });
        }
        both([](Rig& rig) { rig.mascot().close(); });
        bool leftBehind = false;
        for (qint64 left = closedMs; left > 0; left -= std::min<qint64>(left, 131)) {
            both([&](Rig& rig) { rig.advance(std::min<qint64>(left, 131)); });
            leftBehind = leftBehind || lefts(resting.mascot()) != lefts(walking.mascot());
        }
        QCOMPARE(leftBehind, closedMs >= 250);
        both([](Rig& rig) { rig.main().action("N8")->trigger(); });
        for (int ms = 0; ms < 35000; ms += 9) {
            alike();
            both([](Rig& rig) { rig.advance(9); });
        }
    }

    // Whichever walk timer the first tick delivers first, its successor's frame is shown
    // after the double step and the step after that is the one timer left on.
    void firstTickForEveryDeliveryOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("tmr1") << "tmr1" << "img2" << "tmr3";
        QTest::newRow("tmr2") << "tmr2" << "img3" << "tmr4";
        QTest::newRow("tmr3") << "tmr3" << "img4" << "tmr1";
        QTest::newRow("tmr4") << "tmr4" << "img1" << "tmr2";
    }
    void firstTickForEveryDeliveryOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, shown);
        QFETCH(QString, enabled);
        Rig rig;
        rig.scheduler.setTieBreak(kit::preferOrder({rig.mascot().timer(first)}));
        rig.advance(250);
        QCOMPARE(shownWalkers(rig.mascot()), QStringList{shown});
        QCOMPARE(enabledTimers(rig.mascot()), QStringList{enabled});
        QCOMPARE(lefts(rig.mascot()), (QList<int>{23, 10, -10, 1}));
    }

    // From a showing the n-th tick puts all four walkers at -200 + 10n, until the tick that
    // finds img1 at 1000 (at least the stage width 993) restarts them: at -200, or at -100
    // when it is step 3's; after a step-3 restart the next restart is step 1's, at -200.
    void courseFromAShowing_data()
    {
        QTest::addColumn<int>("firstStep");  // the step of the first tick after the showing
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("left");
        QTest::newRow("one tick") << 1 << 1 << -190;
        QTest::newRow("just out of view") << 2 << 1 << -190;
        QTest::newRow("coming into view") << 2 << 2 << -180;
        QTest::newRow("half way") << 4 << 50 << 300;
        QTest::newRow("gone right") << 3 << 119 << 990;
        QTest::newRow("at 1000, no restart yet") << 1 << 120 << 1000;
        QTest::newRow("restart by step 1") << 1 << 121 << -190;
        QTest::newRow("restart by step 2") << 2 << 121 << -190;
        QTest::newRow("restart by step 4") << 4 << 121 << -190;
        QTest::newRow("restart by step 3") << 3 << 121 << -90;
        QTest::newRow("after step 3, at 1000") << 3 << 230 << 1000;
        QTest::newRow("after step 3, step 1 restarts") << 3 << 231 << -190;
        QTest::newRow("second restart by step 1") << 1 << 240 << 1000;
        QTest::newRow("second restart, again step 1") << 1 << 241 << -190;
    }
    void courseFromAShowing()
    {
        QFETCH(int, firstStep);
        QFETCH(int, ticks);
        QFETCH(int, left);
        Rig rig;
        auto& m = rig.mascot();
        waitUntilNextStepIs(rig, firstStep);
        m.show();
        QCOMPARE(lefts(m), all(-200));
        rig.advance(200);  // the first tick after the showing
        for (int i = 1; i < ticks; ++i)
            rig.advance(250);
        QCOMPARE(lefts(m), all(left));
        QCOMPARE(tops(m), (QList<int>{9, 5, 5, 8}));
    }

    // At a showing the current frame stays; the frames then follow 1, 2, 3, 4, 1.
    void framesGoOnFromTheCurrentOne()
    {
        Rig rig;
        auto& m = rig.mascot();
        waitUntilNextStepIs(rig, 2);
        const QStringList before = shownWalkers(m);
        QCOMPARE(before, QStringList{"img1"});
        m.show();
        QCOMPARE(shownWalkers(m), before);
        QStringList seen;
        rig.advance(200);
        for (int i = 0; i < 5; ++i) {
            seen << shownWalkers(m).join('+');
            rig.advance(250);
        }
        QCOMPARE(seen, (QStringList{"img2", "img3", "img4", "img1", "img2"}));
    }

    // Showing disables the main window and puts the walkers at -200; closing enables it again
    // and hides the window; the walk goes on unseen, and the next showing starts at -200 again.
    void showCloseAndReopen()
    {
        Rig rig;
        auto& m = rig.mascot();
        auto& w = rig.main();
        rig.advance(1000);
        rig.click("lbl103");  // the banner skipped: N8 is available
        w.action("N8")->trigger();
        QVERIFY(m.isVisible());
        QVERIFY(!w.inputEnabled());
        QCOMPARE(lefts(m), all(-200));
        rig.advance(30 * 250);
        QCOMPARE(lefts(m), all(-200 + 300));
        m.close();
        QVERIFY(!m.isVisible());
        QVERIFY(w.inputEnabled());
        rig.advance(50 * 250);
        QCOMPARE(lefts(m), all(-200 + 800));
        w.action("N8")->trigger();
        QVERIFY(!w.inputEnabled());
        QCOMPARE(lefts(m), all(-200));
        QVERIFY(rig.dialogs.shown.empty());
    }

    // The window: caption, client size, a stage as wide as the walk's limit with the grass
    // above the four walkers, and no way to resize it.
    void windowAndStage()
    {
        Rig rig;
        auto& m = rig.mascot();
        QCOMPARE(m.windowTitle(), QString("Пингвин Kwibo"));
        QCOMPARE(m.client()->size(), QSize(974, 297));
        QCOMPARE(m.panel("pnl1")->geometry(), QRect(-8, -8, 993, 313));
        QCOMPARE(m.widget("Image1")->geometry(), QRect(1, 238, 992, 73));
        QCOMPARE(m.stackingOrder("pnl1"), (QStringList{"img1", "img2", "img3", "img4", "Image1"}));
        m.show();
        QCOMPARE(m.minimumSize(), m.maximumSize());
        QVERIFY(!(m.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Centred on the desktop the first time; later it opens where it was left.
    void centredFirstThenWhereLeft()
    {
        Rig rig;
        auto& m = rig.mascot();
        m.show();
        const QPoint centre = m.screen()->availableGeometry().center();
        QVERIFY((m.frameGeometry().center() - centre).manhattanLength() <= 2);
        m.move(m.pos() + QPoint(37, 21));
        const QPoint left = m.pos();
        m.close();
        m.show();
        QCOMPARE(m.pos(), left);
    }

    // N8 on the menu bar opens nothing until the banner has been skipped; while the window is
    // open a second click on N8 does nothing, so the walkers are not put back.
    void n8FromTheMenuBar()
    {
        Rig rig;
        auto& w = rig.main();
        auto& m = rig.mascot();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickBarItem(w, "N8");
        QVERIFY(!m.isVisible());
        QVERIFY(w.inputEnabled());
        rig.click("lbl103");
        clickBarItem(w, "N8");
        QVERIFY(m.isVisible());
        rig.advance(10 * 250);
        const QList<int> walked = lefts(m);
        QVERIFY(walked != all(-200));
        clickBarItem(w, "N8");
        QCOMPARE(lefts(m), walked);
        m.close();
        clickBarItem(w, "N8");
        QCOMPARE(lefts(m), all(-200));
    }

    // N8 stays greyed while the banner slides, and only its end (by itself or by the skip)
    // makes it available.
    void n8GreyedUntilTheBannerEnds_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<int>("endsAtMs");
        QTest::newRow("arrives by itself") << false << 22000;  // the last step at 21.75 s
        QTest::newRow("skipped") << true << 8000;
    }
    void n8GreyedUntilTheBannerEnds()
    {
        QFETCH(bool, skip);
        QFETCH(int, endsAtMs);
        Rig rig;
        auto& w = rig.main();
        for (int ms = 0; ms < endsAtMs; ms += 500) {
            QVERIFY2(!w.action("N8")->isEnabled(), qPrintable(QString::number(ms)));
            rig.advance(500);
        }
        if (skip)
            rig.click("lbl103");
        QVERIFY(w.action("N8")->isEnabled());
        QVERIFY(!rig.mascot().isVisible());
    }
};

QTEST_MAIN(TestMascotWindow)
#include "test_mascot_window.moc"
