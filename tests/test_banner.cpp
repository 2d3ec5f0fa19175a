// The opening banner: the slide, its end, the skip and the way on to registration.
#include "testing/rig.h"

using testing_rig::Rig;

namespace {
QStringList shownDrawings(app::MainWindow& w)
{
    QStringList shown;
    for (const char* d : {"img36", "img37", "img38"})
        if (w.shown(d))
            shown << d;
    return shown;
}
int left(app::MainWindow& w) { return w.widget("img36")->x(); }
bool drawingsTogether(app::MainWindow& w)
{
    return w.widget("img37")->x() == left(w) && w.widget("img38")->x() == left(w);
}
}  // namespace

class TestBanner : public QObject {
    Q_OBJECT
private slots:
    // Whichever banner timer the first tick delivers first, two steps run at once (a jump of
    // 20 px leaving one drawing), and the train arrives at the Left and time that order implies.
    void slideForEachDeliveryOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("afterJump");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("finalLeft");
        QTest::addColumn<int>("endMs");
        QTest::newRow("tmr1") << "tmr1" << "img37" << 87 << 370 << 21500;
        QTest::newRow("tmr2") << "tmr2" << "img38" << 86 << 360 << 21250;
        QTest::newRow("tmr3") << "tmr3" << "img36" << 85 << 350 << 21000;
    }
    void slideForEachDeliveryOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, afterJump);
        QFETCH(int, steps);
        QFETCH(int, finalLeft);
        QFETCH(int, endMs);
        Rig rig([&](Rig& r) {
            r.scheduler.setTieBreak([first](const std::vector<kit::Timer*>& due) {
                for (kit::Timer* t : due)
                    if (t->name() == first)
                        return t;
                return due.front();
            });
        });
        auto& w = rig.main();
        QCOMPARE(shownDrawings(w), (QStringList{"img36", "img37", "img38"}));
        QCOMPARE(left(w), -500);

        rig.advance(250);  // the first tick, one interval after the window was created
        QCOMPARE(left(w), -480);
        QCOMPARE(shownDrawings(w), QStringList{afterJump});
        QVERIFY(drawingsTogether(w));

        // Step on until the end of the slide shows "Далее"; the first tick came at 250 ms.
        qint64 t = 250;
        while (!w.shown("btn3") && t < 30000) {
            rig.advance(250);
            t += 250;
        }
        QCOMPARE(t - 250, qint64(endMs));
        QCOMPARE(left(w), finalLeft);
        QCOMPARE((left(w) + 500) / 10, steps);
        QVERIFY(drawingsTogether(w));
        QCOMPARE(shownDrawings(w), QStringList{"img38"});
        QVERIFY(w.shown("lbl105"));
        QVERIFY(w.action("N8")->isEnabled());
        QVERIFY(rig.audio.sounding("first.mp3"));  // the music plays on to its own end

        // After the end no banner step happens any more.
        rig.advance(5000);
        QCOMPARE(left(w), finalLeft);
        for (const char* timer : {"tmr1", "tmr2", "tmr3"})
            QVERIFY(!w.timer(timer)->enabled());
    }

    // Every tick handled a few milliseconds late, as on a busy computer: each hand-over
    // still counts from the moment its tick fell due, so "Далее" comes when the timers
    // say, not 87 lateness later.
    void lateTicksDoNotDelayTheEnd_data()
    {
        QTest::addColumn<int>("latenessMs");
        QTest::newRow("1 ms late") << 1;
        QTest::newRow("5 ms late") << 5;
        QTest::newRow("200 ms late") << 200;
    }
    void lateTicksDoNotDelayTheEnd()
    {
        QFETCH(int, latenessMs);
        Rig rig([&](Rig& r) { r.clock.setLateness(latenessMs); });
        auto& w = rig.main();
        rig.advance(21750 + latenessMs - 1);  // the end of the slide is due at 21750
        QVERIFY(!w.shown("btn3"));
        QCOMPARE(left(w), 370);
        rig.advance(1);
        QVERIFY(w.shown("btn3"));
        QCOMPARE(left(w), 370);
    }

    // After the opening double step exactly one banner timer runs at any moment.
    void oneTimerRunsAfterTheFirstTick()
    {
        Rig rig;
        rig.advance(250);
        for (int i = 0; i < 40; ++i) {
            int running = 0;
            for (const char* timer : {"tmr1", "tmr2", "tmr3"})
                running += rig.main().timer(timer)->enabled();
            QCOMPARE(running, 1);
            rig.advance(125);
        }
    }

    // The skip before the first tick leaves all three drawings shown and stacked at 350;
    // during the slide it leaves the current drawing; both stop the music and hide the label.
    void skip_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<int>("drawingsShown");
        QTest::newRow("before the first tick") << 100 << 3;
        QTest::newRow("during the slide") << 5100 << 1;
    }
    void skip()
    {
        QFETCH(int, afterMs);
        QFETCH(int, drawingsShown);
        Rig rig;
        auto& w = rig.main();
        rig.advance(afterMs);
        const QStringList before = shownDrawings(w);
        rig.click("lbl103");
        QCOMPARE(left(w), 350);
        QVERIFY(drawingsTogether(w));
        QCOMPARE(shownDrawings(w), before);
        QCOMPARE(int(before.size()), drawingsShown);
        QVERIFY(w.shown("btn3"));
        QVERIFY(w.shown("lbl105"));
        QVERIFY(w.action("N8")->isEnabled());
        QVERIFY(!w.shown("lbl103"));
        QVERIFY(!rig.audio.sounding("first.mp3"));
        QCOMPARE(rig.audio.log.last(), QString("pause first.mp3"));
        rig.advance(3000);
        QCOMPARE(left(w), 350);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // With the sound switched off the skip sends no stop and shows no box.
    void skipWithSoundOffSendsNoStop()
    {
        Rig rig;
        rig.main().switchSound();
        const auto logged = rig.audio.log.size();
        rig.click("lbl103");
        QCOMPARE(rig.audio.log.size(), logged);
        QVERIFY(rig.dialogs.shown.empty());
        QVERIFY(!rig.main().shown("lbl103"));
    }

    // "Далее" shows registration and clicks, the music goes on, and the skip label is gone.
    void onToRegistration()
    {
        Rig rig;
        auto& w = rig.main();
        rig.click("lbl103");
        rig.audio.log.clear();
        rig.main().sounds.player(screen::Cue::Music).play();  // music still sounding when "Далее" is clicked
        rig.click("btn3");
        QVERIFY(!w.shown("pnl_first"));
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(!w.shown("btn3"));
        QVERIFY(w.shown("btn4"));
        QVERIFY(!w.shown("lbl103"));
        QVERIFY(rig.audio.sounding("next.wav"));
        QVERIFY(rig.audio.sounding("first.mp3"));
    }

    // When the slide ends by itself nothing is left to skip: the skip label hides at the
    // arrival, and a click where it stood neither moves the train back nor stops the music.
    void skipLabelHidesAtTheArrival()
    {
        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint where = w.widget("lbl103")->mapTo(&w, w.widget("lbl103")->rect().center());
        rig.advance(21000);
        QVERIFY(!w.shown("btn3"));
        QVERIFY(w.shown("lbl103"));
        while (!w.shown("btn3"))
            rig.advance(250);
        QVERIFY(!w.shown("lbl103"));
        const int arrived = left(w);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, where);
        QCOMPARE(left(w), arrived);
        QVERIFY(rig.audio.sounding("first.mp3"));
        QVERIFY(!rig.audio.log.contains("pause first.mp3"));
        rig.click("btn3");
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(rig.audio.sounding("first.mp3"));  // the music plays on into registration
    }

    // With no player opened at start-up, the skip does everything but the stop, then shows
    // the box; "Далее" changes the screen before its cue fails.
    void failedPlayersLoseNothing()
    {
        Rig rig([](Rig& r) { r.audio.missing.insert("no.wav"); });
        auto& w = rig.main();
        rig.dialogs.shown.clear();
        rig.click("lbl103");
        QVERIFY(!w.shown("lbl103"));
        QVERIFY(w.action("N8")->isEnabled());
        QCOMPARE(rig.dialogs.texts(), QStringList{"No MCI device open."});
        rig.click("btn3");
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(w.shown("btn4"));
        QCOMPARE(rig.dialogs.texts(), (QStringList{"No MCI device open.", "No MCI device open."}));
    }
};

QTEST_MAIN(TestBanner)
#include "test_banner.moc"
