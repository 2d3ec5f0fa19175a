// The frame cycles: the first tick's double step, the steady run, and panels that are
// hidden, shown and moved without disturbing their cycles.
#include "kit/pictures.h"
#include "kit/widgets.h"
#include "testing/rig.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPaintEvent>

#include <map>

using testing_rig::PaintCounter;
using testing_rig::Rig;

namespace {

// A window with all seven cycle panels, laid out as on the main window, running the
// cycle table on virtual time.
struct Stage {
    explicit Stage(const std::function<kit::Timer*(Stage&, const std::vector<kit::Timer*>&)>& order = {})
    {
        kit::Description d{
            {.name = "pnl_no", .kind = kit::Kind::Panel, .at = {26, 330, 229, 316}, .visible = false},
            {.name = "pnl_second", .kind = kit::Kind::Panel, .at = {0, 0, 1017, 545}, .visible = false},
            {.name = "pnl24", .kind = kit::Kind::Panel, .parent = "pnl_second", .at = {696, 232, 313, 305}},
            {.name = "pnl_last", .kind = kit::Kind::Panel, .at = {5, 0, 1009, 545}, .visible = false},
            {.name = "pnl21", .kind = kit::Kind::Panel, .parent = "pnl_last", .at = {56, 200, 241, 313}, .visible = false},
            {.name = "pnl22", .kind = kit::Kind::Panel, .parent = "pnl_last", .at = {0, 192, 353, 313}, .visible = false},
            {.name = "pnl23", .kind = kit::Kind::Panel, .parent = "pnl_last", .at = {0, 184, 377, 329}, .visible = false},
            {.name = "pnl_yes", .kind = kit::Kind::Panel, .at = {22, 333, 225, 326}, .visible = false},
            {.name = "pnl_wait", .kind = kit::Kind::Panel, .at = {-8, 318, 282, 299}, .visible = false},
        };
        cycles.addComponents(d);
        form.build(d);
        kit::Scheduler::StartTogether together(scheduler);
        cycles.addTimers();
        if (order)
            scheduler.setTieBreak([this, order](const std::vector<kit::Timer*>& due) { return order(*this, due); });
    }
    void advance(qint64 ms) { clock.advance(scheduler, ms); }

    kit::ManualClock clock;
    kit::Scheduler scheduler{clock};
    kit::testing::FakeAudioBackend audio;
    kit::testing::RecordingDialogs dialogs;
    kit::Toolkit kit{scheduler, dialogs, audio, QStringLiteral("Стенд")};
    kit::Form form{kit, QStringLiteral("form1"), {1022, 623}, QStringLiteral("Стенд")};
    anim::Cycles cycles{form};
};

const anim::Cycle& cycleOf(const QString& panel)
{
    for (const anim::Cycle& c : anim::mainWindowCycles())
        if (panel == c.panel)
            return c;
    qFatal("no cycle on %s", qPrintable(panel));
}

QStringList shownPictures(const kit::Form& w, const anim::Cycle& c)
{
    QStringList shown;
    for (const anim::Frame& f : c.frames)
        if (w.shown(f.picture))
            shown << f.picture;
    return shown;
}

QStringList enabledTimers(const kit::Form& w, const anim::Cycle& c)
{
    QStringList on;
    for (const anim::Step& s : c.steps)
        if (w.timer(s.timer)->enabled())
            on << s.timer;
    return on;
}

// Where a cycle stands: its one shown picture and its one enabled timer.
QString position(const kit::Form& w, const anim::Cycle& c)
{
    return shownPictures(w, c).join('+') + '/' + enabledTimers(w, c).join('+');
}

kit::Timer* lastCreated(const std::vector<kit::Timer*>& due) { return due.back(); }

}  // namespace

class TestCycles : public QObject {
    Q_OBJECT
private slots:
    // Before the first tick every picture of every cycle is shown and every step timer runs,
    // each with the interval of its cycle.
    void beforeTheFirstTickEverythingIsOn()
    {
        Stage s;
        for (const anim::Cycle& c : anim::mainWindowCycles()) {
            QCOMPARE(shownPictures(s.form, c).size(), qsizetype(c.frames.size()));
            QCOMPARE(enabledTimers(s.form, c).size(), qsizetype(c.steps.size()));
            for (const anim::Step& step : c.steps)
                QCOMPARE(s.form.timer(step.timer)->interval(), c.intervalMs);
        }
    }

    // Whichever timer of a cycle the first tick delivers first, its successor runs right
    // after it: the successor's picture is shown and the step after it is the one timer on.
    void firstTickRunsTwoSteps_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("enabled");
        const char* rows[][4] = {
            {"pnl_no", "tmr19", "img20", "tmr19"},       {"pnl_no", "tmr20", "img19", "tmr20"},
            {"pnl_yes", "tmr21", "img22", "tmr21"},      {"pnl_yes", "tmr22", "img21", "tmr22"},
            {"pnl_wait", "tmr44", "img45", "tmr46"},     {"pnl_wait", "tmr45", "img46", "tmr47"},
            {"pnl_wait", "tmr46", "img47", "tmr48"},     {"pnl_wait", "tmr47", "img48", "tmr49"},
            {"pnl_wait", "tmr48", "img49", "tmr48_1"},   {"pnl_wait", "tmr49", "img48", "tmr47_1"},
            {"pnl_wait", "tmr48_1", "img47", "tmr46_1"}, {"pnl_wait", "tmr47_1", "img46", "tmr45_1"},
            {"pnl_wait", "tmr46_1", "img45", "tmr44"},   {"pnl_wait", "tmr45_1", "img44", "tmr45"},
            {"pnl21", "tmr1_42", "img2_42", "tmr3_42"},  {"pnl21", "tmr2_42", "img3_42", "tmr4_42"},
            {"pnl21", "tmr3_42", "img4_42", "tmr5_42"},  {"pnl21", "tmr4_42", "img5_42", "tmr1_42"},
            {"pnl21", "tmr5_42", "img1_42", "tmr2_42"},  {"pnl22", "tmr42", "img43", "tmr50"},
            {"pnl22", "tmr43", "img50", "tmr51"},        {"pnl22", "tmr50", "img51", "tmr52"},
            {"pnl22", "tmr51", "img52", "tmr51_1"},      {"pnl22", "tmr52", "img51", "tmr50_1"},
            {"pnl22", "tmr51_1", "img50", "tmr43_1"},    {"pnl22", "tmr50_1", "img43", "tmr42"},
            {"pnl22", "tmr43_1", "img42", "tmr43"},      {"pnl23", "tmr53", "img54", "tmr55"},
            {"pnl23", "tmr54", "img55", "tmr56"},        {"pnl23", "tmr55", "img56", "tmr53"},
            {"pnl23", "tmr56", "img53", "tmr54"},        {"pnl24", "tmr57", "img58", "tmr59"},
            {"pnl24", "tmr58", "img59", "tmr57"},        {"pnl24", "tmr59", "img57", "tmr58"},
        };
        for (const auto& r : rows)
            QTest::addRow("%s %s first", r[0], r[1]) << r[0] << r[1] << r[2] << r[3];
    }
    void firstTickRunsTwoSteps()
    {
        QFETCH(QString, panel);
        QFETCH(QString, first);
        QFETCH(QString, shown);
        QFETCH(QString, enabled);
        // The chosen timer first, then the others of every cycle in reverse creation order,
        // so that no result leans on the default order.
        Stage s([first](Stage& st, const std::vector<kit::Timer*>& due) {
            for (kit::Timer* t : due)
                if (t == st.form.timer(first))
                    return t;
            return lastCreated(due);
        });
        const anim::Cycle& c = cycleOf(panel);
        s.advance(c.intervalMs - 1);
        QCOMPARE(shownPictures(s.form, c).size(), qsizetype(c.frames.size()));
        s.advance(1);
        QCOMPARE(shownPictures(s.form, c), QStringList{shown});
        QCOMPARE(enabledTimers(s.form, c), QStringList{enabled});
        // The timer left on counts a full interval from the double step.
        s.advance(c.intervalMs - 1);
        QCOMPARE(shownPictures(s.form, c), QStringList{shown});
        s.advance(1);
        QVERIFY(shownPictures(s.form, c) != QStringList{shown});
        QCOMPARE(s.dialogs.shown.size(), size_t(0));
    }

    // After the first tick each step shows its picture for exactly one interval, in the
    // cycle's order; over one full cycle every picture is shown for the time its steps add up to.
    void steadyRun_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QString>("perCycle");  // milliseconds shown in one full cycle
        QTest::newRow("pnl_no") << "pnl_no" << QStringList{"img19", "img20"} << "img19=500 img20=500";
        QTest::newRow("pnl_yes") << "pnl_yes" << QStringList{"img21", "img22"} << "img21=500 img22=500";
        QTest::newRow("pnl_wait") << "pnl_wait"
                                  << QStringList{"img44", "img45", "img46", "img47", "img48",
                                                 "img49", "img48", "img47", "img46", "img45"}
                                  << "img44=1000 img45=2000 img46=2000 img47=2000 img48=2000 img49=1000";
        QTest::newRow("pnl21") << "pnl21" << QStringList{"img1_42", "img2_42", "img3_42", "img4_42", "img5_42"}
                               << "img1_42=1000 img2_42=1000 img3_42=1000 img4_42=1000 img5_42=1000";
        QTest::newRow("pnl22") << "pnl22"
                               << QStringList{"img42", "img43", "img50", "img51", "img52", "img51", "img50", "img43"}
                               << "img42=200 img43=400 img50=400 img51=400 img52=200";
        QTest::newRow("pnl23") << "pnl23" << QStringList{"img53", "img54", "img55", "img56"}
                               << "img53=200 img54=200 img55=200 img56=200";
        QTest::newRow("pnl24") << "pnl24" << QStringList{"img57", "img58", "img59"}
                               << "img57=200 img58=200 img59=200";
    }
    void steadyRun()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, sequence);
        QFETCH(QString, perCycle);
        const anim::Cycle& c = cycleOf(panel);
        const qint64 interval = c.intervalMs;
        const qint64 n = sequence.size();
        Stage s;
        s.advance(interval);  // the first tick

        // Record every showing, to the millisecond, over two full cycles.
        std::vector<std::pair<QString, qint64>> showings;
        QString current = shownPictures(s.form, c).join('+');
        qint64 since = s.clock.now();
        for (qint64 t = 0; t < 2 * n * interval; ++t) {
            s.advance(1);
            const QString now = shownPictures(s.form, c).join('+');
            if (now != current) {
                showings.emplace_back(current, s.clock.now() - since);
                current = now;
                since = s.clock.now();
            }
        }
        QCOMPARE(qint64(showings.size()), 2 * n);
        for (const auto& [picture, ms] : showings)
            QCOMPARE(ms, interval);

        // The showings follow the sequence from some point of it.
        bool followed = false;
        for (qint64 start = 0; start < n && !followed; ++start) {
            followed = true;
            for (qint64 i = 0; i < 2 * n; ++i)
                followed = followed && showings[size_t(i)].first == sequence[(start + i) % n];
        }
        QVERIFY2(followed, qPrintable(panel));

        std::map<QString, qint64> shownFor;
        for (qint64 i = 0; i < n; ++i)
            shownFor[showings[size_t(i)].first] += showings[size_t(i)].second;
        std::map<QString, qint64> expected;
        for (const QString& item : perCycle.split(' ')) {
            const QStringList kv = item.split('=');
            expected[kv[0]] = kv[1].toLongLong();
        }
        QCOMPARE(shownFor, expected);
    }

    // After the first tick, at any moment, each cycle has one picture shown and one timer on,
    // whatever order the ticks due together are delivered in.
    void onePictureAndOneTimerAtAnyMoment_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("creation order") << false;
        QTest::newRow("reverse creation order") << true;
    }
    void onePictureAndOneTimerAtAnyMoment()
    {
        QFETCH(bool, reverse);
        Stage s(reverse ? [](Stage&, const std::vector<kit::Timer*>& due) { return lastCreated(due); }
                        : std::function<kit::Timer*(Stage&, const std::vector<kit::Timer*>&)>{});
        s.advance(1000);  // the longest interval: every cycle has had its first tick
        for (int i = 0; i < 1100; ++i) {
            for (const anim::Cycle& c : anim::mainWindowCycles()) {
                QCOMPARE(shownPictures(s.form, c).size(), qsizetype(1));
                QCOMPARE(enabledTimers(s.form, c).size(), qsizetype(1));
            }
            s.advance(i % 3 == 0 ? 7 : 11);
        }
    }

    // Hiding, showing and moving a panel neither pauses nor restarts its cycle: a stage whose
    // panels are handled so stands at every moment where an untouched one stands.
    void panelsHandledLikeUntouchedOnes()
    {
        Stage touched;
        Stage untouched;
        kit::Form& w = touched.form;
        for (int ms = 0; ms <= 25000; ms += 50) {
            switch (ms % 3700) {
            case 600: w.show("pnl_wait"); w.show("pnl_no"); break;
            case 1250: w.hide("pnl_wait"); w.show("pnl_yes"); w.show("pnl_last"); w.show("pnl22"); break;
            case 2100: w.widget("pnl_wait")->move(-8, 200); w.show("pnl_wait"); w.hide("pnl_yes"); break;
            case 2900: w.hide("pnl_last"); w.show("pnl_second"); w.widget("pnl_wait")->move(-8, 318); break;
            case 3450: w.hide("pnl_second"); w.hide("pnl_no"); w.show("pnl21"); w.show("pnl23"); break;
            default: break;
            }
            for (const anim::Cycle& c : anim::mainWindowCycles())
                QCOMPARE(position(w, c), position(untouched.form, c));
            touched.advance(50);
            untouched.advance(50);
        }
    }

    // The program lets the cycles of hidden panels rest. Shown again after any time hidden,
    // a panel shows at once, and from then on at every moment, the picture and the timer of
    // a stage that stepped every cycle tick by tick; a hidden cycle is really left behind.
    void restingCycleShowsWhatStepsWouldHaveLeft_data()
    {
        QTest::addColumn<QString>("panel");   // the panel hidden and shown again
        QTest::addColumn<QString>("cycle");   // the cycle's panel, in it or the same
        QTest::addColumn<qint64>("hiddenMs");
        QTest::newRow("pnl_wait, a moment") << "pnl_wait" << "pnl_wait" << qint64(1);
        QTest::newRow("pnl_wait, one step") << "pnl_wait" << "pnl_wait" << qint64(1000);
        QTest::newRow("pnl_wait, a whole cycle") << "pnl_wait" << "pnl_wait" << qint64(10000);
        QTest::newRow("pnl_wait, a cycle less 1 ms") << "pnl_wait" << "pnl_wait" << qint64(9999);
        QTest::newRow("pnl_no, two cycles and a half step") << "pnl_no" << "pnl_no" << qint64(2250);
        QTest::newRow("pnl22, ten minutes") << "pnl22" << "pnl22" << qint64(600000 + 130);
        QTest::newRow("pnl24 inside pnl_second") << "pnl_second" << "pnl24" << qint64(7777);
        QTest::newRow("pnl21 inside pnl_last") << "pnl_last" << "pnl21" << qint64(4321);
    }
    void restingCycleShowsWhatStepsWouldHaveLeft()
    {
        QFETCH(QString, panel);
        QFETCH(QString, cycle);
        QFETCH(qint64, hiddenMs);
        const anim::Cycle& c = cycleOf(cycle);
        Stage resting;
        Stage stepping;
        resting.scheduler.letTimersRest(true);
        for (Stage* s : {&resting, &stepping}) {
            s->form.show("pnl21");
            s->form.show("pnl24");
            s->form.show();
            s->advance(1000);  // every cycle has had its first tick
            s->form.show(panel);
        }
        const auto bothAt = [&](qint64 ms) {
            resting.advance(ms);
            stepping.advance(ms);
        };
        const auto shownAlike = [&] {
            for (const anim::Cycle& shown : anim::mainWindowCycles())
                if (resting.form.widget(shown.panel)->isVisible())
                    QCOMPARE(position(resting.form, shown), position(stepping.form, shown));
        };
        bothAt(1234);
        shownAlike();
        resting.form.hide(panel);
        stepping.form.hide(panel);
        bool leftBehind = false;
        const qint64 chunk = c.intervalMs / 2 + 3;  // at least once in every step
        for (qint64 left = hiddenMs; left > 0; left -= std::min(left, chunk)) {
            bothAt(std::min(left, chunk));
            leftBehind = leftBehind || position(resting.form, c) != position(stepping.form, c);
        }
        QCOMPARE(leftBehind, hiddenMs >= c.intervalMs);
        resting.form.show(panel);
        stepping.form.show(panel);
        for (int ms = 0; ms < 2 * 10000; ms += 7) {
            shownAlike();
            bothAt(7);
        }
    }

    // The main window runs all seven cycles, on the panels the screens give them, with the
    // timers named after their pictures.
    void mainWindowRunsItsCycles()
    {
        Rig rig;
        auto& w = rig.main();
        QStringList running;
        for (const anim::Cycle* c : w.cycles.running())
            running << c->panel;
        for (const anim::Cycle& c : anim::mainWindowCycles())
            QCOMPARE(running.contains(c.panel), w.has(c.panel));
        QCOMPARE(running, (QStringList{"pnl_no", "pnl_yes", "pnl_wait", "pnl21", "pnl22", "pnl23", "pnl24"}));
        QCOMPARE(w.widget("pnl21")->parentWidget(), w.widget("pnl_last"));
        QCOMPARE(w.widget("pnl24")->parentWidget(), w.widget("pnl_second"));
        QCOMPARE(w.widget("img3_42")->parentWidget(), w.widget("pnl21"));
        QCOMPARE(w.widget("img56")->geometry(), QRect(10, 1, 335, 305));
        QCOMPARE(w.timer("tmr48_1")->interval(), 1000);
        QCOMPARE(w.timer("tmr20")->interval(), 500);
        QCOMPARE(w.widget("img48")->parentWidget(), w.widget("pnl_wait"));
        QCOMPARE(w.widget("img21")->geometry(), QRect(1, -10, 209, 273));
        QCOMPARE(w.widget("img49")->geometry(), QRect(16, 10, 257, 260));
    }

    // Unseen since start-up, pnl_wait has gone on stepping: shown for the first time at
    // 3.5 s it reveals the step reached (the first tick at 1 s ran tmr44 and tmr45), not img44.
    void firstShowingRevealsTheStepReached()
    {
        Rig rig;
        auto& w = rig.main();
        rig.advance(3500);
        w.show("pnl_wait");
        QCOMPARE(shownPictures(w, cycleOf("pnl_wait")), QStringList{"img47"});
        QVERIFY(w.widget("img47")->isVisible());
        rig.advance(500);
        QCOMPARE(shownPictures(w, cycleOf("pnl_wait")), QStringList{"img48"});
    }

    // Hidden by an answer, moved to Top 200 and shown again for the results, pnl_wait goes on
    // where an untouched program's stands; the feedback panels alternate every 500 ms.
    void mainWindowPanelsKeepTheirCycles()
    {
        Rig touched;
        Rig untouched;
        auto& w = touched.main();
        for (int ms = 0; ms <= 30000; ms += 100) {
            if (ms == 4000) { w.show("pnl_wait"); }
            if (ms == 7300) { w.hide("pnl_wait"); w.show("pnl_yes"); }
            if (ms == 9100) { w.hide("pnl_yes"); w.show("pnl_wait"); }
            if (ms == 15000) { w.hide("pnl_wait"); w.show("pnl_no"); }
            if (ms == 21000) { w.hide("pnl_no"); w.widget("pnl_wait")->move(-8, 200); w.show("pnl_wait"); }
            for (const anim::Cycle* c : w.cycles.running())
                QCOMPARE(position(w, *c), position(untouched.main(), *c));
            touched.advance(100);
            untouched.advance(100);
        }
        QCOMPARE(w.widget("pnl_wait")->y(), 200);
        w.show("pnl_yes");
        const QStringList before = shownPictures(w, cycleOf("pnl_yes"));
        touched.advance(500);
        QVERIFY(shownPictures(w, cycleOf("pnl_yes")) != before);
        touched.advance(500);
        QCOMPARE(shownPictures(w, cycleOf("pnl_yes")), before);
    }

    // A cycle whose panel is hidden costs no repaint: while the main window is on screen
    // the pictures of hidden cycle panels get no paint event; pnl_wait, once shown, does.
    void hiddenCycleCostsNoRepaint()
    {
        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PaintCounter paints;
        for (int i = 0; i < 60; ++i) {
            rig.advance(100);
            QCoreApplication::processEvents();
        }
        for (const anim::Cycle* c : w.cycles.running())
            for (const anim::Frame& f : c->frames)
                QCOMPARE(paints.count(w.widget(f.picture)), 0);
        QVERIFY(paints.total() > 0);  // the banner went on being painted meanwhile

        w.show("pnl_wait");
        for (int i = 0; i < 30; ++i) {
            rig.advance(100);
            QCoreApplication::processEvents();
        }
        int waitPaints = 0;
        for (const anim::Frame& f : cycleOf("pnl_wait").frames)
            waitPaints += paints.count(w.widget(f.picture));
        QVERIFY(waitPaints >= 3);
        for (const char* panel : {"pnl_no", "pnl_yes"})
            for (const anim::Frame& f : cycleOf(panel).frames)
                QCOMPARE(paints.count(w.widget(f.picture)), 0);
    }

    // While a cycle's panel is shown its pictures are made once, however many other pictures
    // come and go meanwhile; once the panel hides they are let go of, and when it is shown
    // again they come back exactly as they were.
    void aShownCycleKeepsItsPicturesAndAHiddenOneLetsGo()
    {
        Stage s;
        s.form.show();
        s.form.show("pnl_wait");
        const anim::Cycle& wait = cycleOf("pnl_wait");
        std::map<QString, QImage> looks;
        std::map<QString, qint64> made;
        for (std::size_t step = 0; step < wait.steps.size(); ++step) {
            s.advance(wait.intervalMs);  // steps the cycle: its other frames are hidden alone
            const QString name = QString::fromUtf8(wait.steps[step].picture);
            looks[name] = s.form.widget(name)->grab().toImage();
            made[name] = picture(s.form, name).kept().cacheKey();
        }
        QCOMPARE(looks.size(), wait.frames.size());

        drawEveryOtherPicture();
        for (const auto& [name, key] : made)
            QVERIFY2(picture(s.form, name).kept().cacheKey() == key, qPrintable(name + " was made again while shown"));

        QStringList wholes;  // the frames that held their whole pictures, and the cache with them
        for (const auto& [name, key] : made)
            if (picture(s.form, name).kept().deviceIndependentSize().toSize() == kit::storedPictureSize("form1", name))
                wholes << name;
        QVERIFY(!wholes.isEmpty());
        s.form.hide("pnl_wait");
        for (const auto& [name, key] : made)
            QVERIFY2(picture(s.form, name).kept().isNull(), qPrintable(name + " was kept after its panel hid"));
        drawEveryOtherPicture();
        for (const QString& name : wholes)
            QVERIFY2(picture(s.form, name).picture().cacheKey() != made[name], qPrintable("the cache kept " + name));

        s.form.show("pnl_wait");
        for (const auto& [name, look] : looks)
            QVERIFY2(s.form.widget(name)->grab().toImage() == look, qPrintable(name));
    }

    // A picture drawn over a fellow frame keeps only the rectangle where the two differ, in
    // the widget's own area: the fellow may reach where this one's picture does not. A fellow
    // not yet drawn is not made only to be compared with.
    void aPictureDrawnOverAFellowKeepsWhereTheyDiffer_data()
    {
        QTest::addColumn<QImage>("mine");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("fellowDrawn");
        QTest::addColumn<QRect>("kept");
        const QImage fellow = figure(QSize(30, 30), {0, 0});
        QImage eyes = figure(QSize(30, 30), {2, 0});
        eyes.setPixel(12, 12, qRgb(0, 0, 255));
        QTest::newRow("the same figure at the same place, one pixel changed")
            << eyes << QPoint(8, 5) << true << QRect(12, 12, 1, 1);
        QTest::newRow("the fellow reaches past this one's picture")
            << figure(QSize(24, 30), {2, 0}) << QPoint(8, 5) << true << QRect(24, 0, 6, 30);
        QTest::newRow("the very same pixels") << fellow << QPoint(10, 5) << true << QRect();
        QTest::newRow("another figure") << figure(QSize(30, 30), {-7, 3}) << QPoint(10, 5) << true
                                        << QRect(0, 0, 30, 30);
        QTest::newRow("the fellow not yet drawn") << eyes << QPoint(8, 5) << false << QRect(0, 0, 30, 30);
    }
    void aPictureDrawnOverAFellowKeepsWhereTheyDiffer()
    {
        QFETCH(QImage, mine);
        QFETCH(QPoint, at);
        QFETCH(bool, fellowDrawn);
        QFETCH(QRect, kept);
        kit::Panel panel(nullptr);
        panel.resize(60, 40);
        kit::Picture fellow(&panel), frame(&panel), whole(&panel);
        int fellowMade = 0;
        fellow.setGeometry(10, 5, 30, 30);
        fellow.setSource([&fellowMade](qreal) {
            ++fellowMade;
            return QPixmap::fromImage(figure(QSize(30, 30), {0, 0}));
        });
        for (kit::Picture* p : {&frame, &whole}) {
            p->setGeometry(QRect(at, QSize(30, 30)));
            p->setSource([mine](qreal) { return QPixmap::fromImage(mine); });
        }
        frame.setFellowFrames({&fellow});
        panel.show();
        if (fellowDrawn)
            fellow.grab();
        QCOMPARE(frame.grab().toImage(), whole.grab().toImage());
        QCOMPARE(frame.kept().rect().translated(kept.topLeft()), kept);
        QCOMPARE(fellowMade, fellowDrawn ? 1 : 0);
    }

    // Every frame of every cycle, drawn over a fellow, looks exactly as the whole picture
    // drawn alone; the waiting Kwibo, who only closes his eyes, keeps well under half of his
    // six pictures.
    void framesDrawnOverFellowsLookAsTheWholePictures()
    {
        Stage s;
        s.form.show();
        std::map<QString, qint64> waitKept, waitWhole;
        for (const anim::Cycle& c : anim::mainWindowCycles()) {
            showWithParents(s.form, QString::fromUtf8(c.panel));
            for (std::size_t step = 0; step <= c.steps.size(); ++step) {
                s.advance(c.intervalMs);
                const QStringList shown = shownPictures(s.form, c);
                QCOMPARE(shown.size(), qsizetype(1));
                kit::Picture& frame = picture(s.form, shown.front());
                const QImage look = frame.grab().toImage();
                kit::Picture whole(frame.parentWidget());
                whole.setGeometry(frame.geometry());
                whole.setSource([name = shown.front()](qreal ratio) { return kit::loadPicture("form1", name, ratio); });
                whole.show();
                QVERIFY2(look == whole.grab().toImage(), qPrintable(shown.front()));
                if (QStringLiteral("pnl_wait") == c.panel) {
                    waitKept[shown.front()] = area(frame.kept());
                    waitWhole[shown.front()] = area(whole.kept());
                }
            }
        }
        QCOMPARE(waitKept.size(), cycleOf("pnl_wait").frames.size());
        qint64 kept = 0, whole = 0;
        for (const auto& [name, pixels] : waitKept) {
            kept += pixels;
            whole += waitWhole[name];
        }
        QVERIFY2(kept * 2 < whole, qPrintable(QString("%1 of the pictures' %2 pixels kept").arg(kept).arg(whole)));
    }

private:
    static kit::Picture& picture(const kit::Form& w, const QString& name)
    {
        return *static_cast<kit::Picture*>(w.widget(name));
    }
    // A figure with an edge on every side that reaches the right edge of its picture, drawn
    // `shift` pixels off the spot that the fellow's, at (10, 5), is.
    static QImage figure(QSize size, QPoint shift)
    {
        QImage p(size, QImage::Format_ARGB32_Premultiplied);
        p.fill(Qt::transparent);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int fx = x - shift.x(), fy = y - shift.y();  // in the figure's own place
                if (fx >= 0 && fy >= 0 && fx < 30 && fy < 30 && (fx >= 20 || (fx > 4 && fy > 4 && fy < 25)))
                    p.setPixel(x, y, qPremultiply(qRgba(200, 40 + fy, 40 + fx, fx >= 20 ? 255 : 128)));
            }
        return p;
    }
    static qint64 area(const QPixmap& p) { return qint64(p.width()) * p.height(); }
    static void showWithParents(kit::Form& w, const QString& panel)
    {
        for (QWidget* at = w.widget(panel); at; at = at->parentWidget())
            at->show();
    }

    // Every picture of the program once, held by no one: far more than the cache keeps of
    // pictures let go of.
    static void drawEveryOtherPicture()
    {
        QDirIterator it(":/pictures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            QVERIFY(!kit::loadPicture(f.dir().dirName(), f.completeBaseName(), 1).isNull());
        }
    }
};

QTEST_MAIN(TestCycles)
#include "test_cycles.moc"
