// The run: the start, the step to the next question, the draw without repeats, the caption
// "Результат", clean, and the draw's fairness; ten questions of a bank of twenty-one, and a
// test of three.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/testing/scripted_random.h"


using quiz::testing::ScriptedRandom;
using testing_rig::Rig;

namespace {

// Registration done, the instructions on screen, the draw scripted.
ScriptedRandom* toInstructions(Rig& rig, std::vector<int> numbers)
{
    auto& w = rig.main();
    auto random = std::make_unique<ScriptedRandom>(std::move(numbers));
    ScriptedRandom* script = random.get();
    w.quiz.run.setRandom(std::move(random));
    rig.toRegistration();
    rig.fillRegistration("Иван", "Петров", "3", "А");
    rig.click("btn4");
    return script;
}

QStringList shownQuestionPanels(app::MainWindow& w)
{
    QStringList shown;
    for (const quiz::Entry& e : quiz::bank())
        if (w.shown(e.panel))
            shown << e.panel;
    return shown;
}

int flagsSet(const quiz::State& s) { return int(std::count(s.asked.begin(), s.asked.end(), 1)); }

}  // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void init() { testing_rig::useFixture("twenty_one_questions"); }

    // "Начать тест" hides the instructions, shows the drawn question with the waiting
    // mascot and the hint, sets question_no to 1 and one flag, and clicks last.
    void start()
    {
        Rig rig;
        auto& w = rig.main();
        ScriptedRandom* script = toInstructions(rig, {16});
        rig.audio.finish("next.wav");
        rig.audio.log.clear();
        rig.click("btn5");
        QVERIFY(!w.shown("pnl_third"));
        QVERIFY(!w.shown("btn5"));
        QVERIFY(w.shown("lbl104"));
        QVERIFY(w.shown("pnl_wait"));
        QVERIFY(!w.shown("btn1"));
        QCOMPARE(w.state.question_no, 1);
        QCOMPARE(w.state.question_id, 17);
        QCOMPARE(shownQuestionPanels(w), QStringList{"entry17"});
        QCOMPARE(flagsSet(w.state), 1);
        QCOMPARE(w.state.asked[16], 1);
        QCOMPARE(script->log, (QStringList{"seed", "draw 16"}));
        QCOMPARE(rig.audio.log, QStringList{"start next.wav"});
    }

    // Ten different entries, the draw seeded anew before every attempt and an entry asked
    // already drawn again; question_no goes 1..10 with exactly n flags at question n; the
    // caption turns to "Результат" at the ninth click; the tenth click shows the results.
    void wholeRun()
    {
        Rig rig;
        auto& w = rig.main();
        testing_rig::InTemporaryFolder folder;  // the results write their file here
        // Repeats (4, 4, 7) are rejected until a new entry comes up.
        ScriptedRandom* script = toInstructions(rig, {4, 4, 7, 4, 7, 0, 19, 0, 1, 2, 3, 5, 6, 8});
        const QList<int> expected{5, 8, 1, 20, 2, 3, 4, 6, 7, 9};
        QList<int> shown;
        rig.click("btn5");
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(w.state.question_no, n);
            QCOMPARE(flagsSet(w.state), n);
            QCOMPARE(w.state.asked[size_t(w.state.question_id - 1)], 1);
            QCOMPARE(shownQuestionPanels(w), QStringList{QString::fromUtf8(quiz::panelName(w.state.question_id))});
            QVERIFY(w.shown("pnl_wait") && w.shown("lbl104") && !w.shown("btn1"));
            QCOMPARE(w.button("btn1")->text(), QString(n == 10 ? "Результат" : "Следующий вопрос"));
            shown << w.state.question_id;
            rig.answer(n % 2 == 0);
            QVERIFY(w.shown("btn1"));
            rig.click("btn1");
        }
        QCOMPARE(shown, expected);
        QCOMPARE(QSet<int>(shown.begin(), shown.end()).size(), 10);
        QCOMPARE(script->drawn(), 14);
        QStringList seededEachTime;
        for (int i = 0; i < 14; ++i)
            seededEachTime << "seed" << script->log[2 * i + 1];
        QCOMPARE(script->log, seededEachTime);
        // The results: no further draw, question_no stays 10, ten flags, the last entry kept.
        QVERIFY(w.shown("pnl_last"));
        QCOMPARE(w.state.question_no, 10);
        QCOMPARE(w.state.question_id, 9);
        QCOMPARE(flagsSet(w.state), 10);
        QVERIFY(shownQuestionPanels(w).isEmpty());
        QVERIFY(!w.shown("btn1"));
        QCOMPARE(w.button("btn1")->text(), QString("Результат"));
        QCOMPARE(w.state.right_count, 5);
        QVERIFY(QFile::exists(quiz::kResultFileName));
    }

    // The 21st entry is drawn and shown like any other: its own panel with its question.
    void lastEntryOfALargerBank()
    {
        Rig rig;
        auto& w = rig.main();
        toInstructions(rig, {20});
        rig.click("btn5");
        QCOMPARE(w.state.question_id, 21);
        QCOMPARE(shownQuestionPanels(w), QStringList{"entry21"});
        QVERIFY(w.widget("entry21_question")->isVisible());
        QCOMPARE(w.label("entry21_question")->caption(), QString("Сколько месяцев в году?"));
        rig.click("entry21_answer2");
        QCOMPARE(w.state.right_count, 1);
    }

    // A test of three asks three: the caption turns to "Результат" at the second click, the
    // third shows the results out of three.
    void runOfThree()
    {
        testing_rig::useFixture("three_questions");
        Rig rig;
        auto& w = rig.main();
        testing_rig::InTemporaryFolder folder;
        toInstructions(rig, {1, 1, 0, 2});
        QCOMPARE(w.state.asked.size(), size_t(3));
        rig.click("btn5");
        QList<int> shown;
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(w.state.question_no, n);
            QCOMPARE(w.button("btn1")->text(), QString(n == 3 ? "Результат" : "Следующий вопрос"));
            shown << w.state.question_id;
            rig.answer(n != 2);
            rig.click("btn1");
        }
        QCOMPARE(shown, (QList<int>{2, 1, 3}));
        QVERIFY(w.shown("pnl_last"));
        QCOMPARE(w.label("lbl98")->caption(), QString("2 из 3 правильных ответов"));
    }

    // The first draw does not look at the flags; the later ones do.
    void firstDrawIgnoresAsked()
    {
        Rig rig;
        auto& w = rig.main();
        ScriptedRandom* script = toInstructions(rig, {2, 2, 3});
        w.state.asked[2] = 1;  // as if entry 3 had been asked
        rig.click("btn5");
        QCOMPARE(w.state.question_id, 3);
        rig.answer(true);
        rig.click("btn1");
        QCOMPARE(w.state.question_id, 4);
        QCOMPARE(script->drawn(), 3);
    }

    // "Следующий вопрос" resets the feedback, hides itself, and clicks last: with a player
    // that never opened, the next question is already on screen when the box shows.
    void stepClicksLast_data()
    {
        QTest::addColumn<bool>("playersOpen");
        QTest::newRow("sound working") << true;
        QTest::newRow("players never opened") << false;
    }
    void stepClicksLast()
    {
        QFETCH(bool, playersOpen);
        Rig rig([&](Rig& r) {
            if (!playersOpen)
                r.audio.missing.insert("no.wav");
        });
        auto& w = rig.main();
        toInstructions(rig, {0, 1});
        rig.click("btn5");
        rig.answer(false);
        rig.dialogs.shown.clear();
        rig.audio.finish("next.wav");
        rig.audio.log.clear();
        rig.click("btn1");
        QCOMPARE(w.state.question_no, 2);
        QCOMPARE(shownQuestionPanels(w), QStringList{"entry2"});
        QVERIFY(w.shown("pnl_wait") && w.shown("lbl104"));
        for (const char* hidden : {"btn1", "pnl_no", "lbl_no", "pnl_yes", "lbl_yes"})
            QVERIFY2(!w.shown(hidden), hidden);
        for (const char* label : {"entry1_answer1", "entry1_answer2", "entry1_answer3", "entry1_answer4"})
            QVERIFY(w.widget(label)->isEnabled());
        if (playersOpen) {
            QCOMPARE(rig.audio.log, QStringList{"start next.wav"});
            QVERIFY(rig.dialogs.shown.empty());
        } else {
            QCOMPARE(rig.dialogs.texts(), QStringList{"No MCI device open."});
        }
    }

    // With the sound switched off no click plays and the run goes on as before.
    void soundOff()
    {
        Rig rig;
        auto& w = rig.main();
        toInstructions(rig, {0, 1});
        w.switchSound();
        rig.audio.log.clear();
        rig.click("btn5");
        rig.answer(true);
        rig.click("btn1");
        QCOMPARE(w.state.question_no, 2);
        QCOMPARE(w.state.question_id, 2);
        QVERIFY(rig.audio.log.isEmpty());
        QVERIFY(rig.dialogs.shown.empty());
    }

    // clean, whatever its argument, enables every question and answer label again, hides the
    // feedback and all twenty panels, and leaves the hint, the mascot, btn1 and the state.
    void clean_data()
    {
        QTest::addColumn<int>("argument");
        QTest::addColumn<bool>("othersShown");
        QTest::newRow("0, others shown") << 0 << true;
        QTest::newRow("7, others hidden") << 7 << false;
        QTest::newRow("-1, others shown") << -1 << true;
    }
    void clean()
    {
        QFETCH(int, argument);
        QFETCH(bool, othersShown);
        Rig rig;
        auto& w = rig.main();
        for (const quiz::Entry& e : quiz::bank()) {
            w.show(e.panel);
            w.widget(e.questionLabel)->setEnabled(false);
            for (const quiz::Answer& a : e.answers)
                w.widget(a.label)->setEnabled(false);
        }
        for (const char* name : {"pnl_yes", "pnl_no", "lbl_no", "lbl_yes"})
            w.show(name);
        for (const char* name : {"lbl104", "pnl_wait", "btn1"})
            w.widget(name)->setVisible(othersShown);
        w.state.question_no = 4;
        w.state.right_count = 2;
        const quiz::State before = w.state;
        w.quiz.run.clean(argument);
        for (const quiz::Entry& e : quiz::bank()) {
            QVERIFY(!w.shown(e.panel));
            QVERIFY(w.widget(e.questionLabel)->isEnabled());
            for (const quiz::Answer& a : e.answers)
                QVERIFY(w.widget(a.label)->isEnabled());
        }
        for (const char* name : {"pnl_yes", "pnl_no", "lbl_no", "lbl_yes"})
            QVERIFY2(!w.shown(name), name);
        for (const char* name : {"lbl104", "pnl_wait", "btn1"})
            QCOMPARE(w.shown(name), othersShown);
        QCOMPARE(w.state.question_no, before.question_no);
        QCOMPARE(w.state.right_count, before.right_count);
        QCOMPARE(w.state.asked, before.asked);
    }

    // Over many runs seeded from a scripted clock every entry is drawn about equally often,
    // as the first question and over all ten.
    void drawIsFair()
    {
        std::uint32_t counter = 0;
        int seeds = 0;
        quiz::ClockSeededRandom random([&] {
            ++seeds;
            return counter += 7919;
        });
        const int runs = 4000;
        std::array<int, 20> all{}, first{};
        int attempts = 0;
        for (int run = 0; run < runs; ++run) {
            quiz::State s;
            s.asked.assign(20, 0);
            for (int n = 0; n < 10; ++n) {
                const int before = seeds;
                const int k = quiz::drawQuestion(s, random, n > 0);
                attempts += seeds - before;
                QVERIFY(k >= 1 && k <= 20);
                QVERIFY(n == 0 || s.asked[size_t(k - 1)] == 0);
                s.asked[size_t(k - 1)] = 1;
                ++all[size_t(k - 1)];
                if (n == 0)
                    ++first[size_t(k - 1)];
            }
        }
        const double expectAll = runs * 10 / 20.0, expectFirst = runs / 20.0;
        for (int k = 0; k < 20; ++k) {
            QVERIFY2(std::abs(all[size_t(k)] - expectAll) < 0.06 * expectAll,
                     qPrintable(QString("entry %1 drawn %2 times").arg(k + 1).arg(all[size_t(k)])));
            QVERIFY2(std::abs(first[size_t(k)] - expectFirst) < 0.25 * expectFirst,
                     qPrintable(QString("entry %1 first %2 times").arg(k + 1).arg(first[size_t(k)])));
        }
        // Each attempt succeeds with a chance of at least 11/20: about 1.3 attempts a draw.
        QVERIFY(attempts > runs * 10 && attempts < runs * 10 * 1.5);
    }

    // A clock that has not advanced repeats the rejected number; the draw goes on until it
    // advances and then finds an entry not asked.
    void stuckClockWaits()
    {
        int calls = 0;
        quiz::ClockSeededRandom random([&] { return std::uint32_t(++calls < 50 ? 12345 : 12345 + calls); });
        quiz::ClockSeededRandom probe([] { return std::uint32_t(12345); });
        probe.seedFromClock();
        const int stuck = probe.below(20) + 1;
        quiz::State s;
        s.asked.assign(20, 0);
        s.asked[size_t(stuck - 1)] = 1;
        const int k = quiz::drawQuestion(s, random, true);
        QVERIFY(k != stuck);
        QVERIFY(calls >= 50);
    }

    // The generator seeded from the real counter gives numbers in range only.
    void realCounterInRange()
    {
        quiz::ClockSeededRandom random;
        for (int i = 0; i < 1000; ++i) {
            random.seedFromClock();
            const int r = random.below(20);
            QVERIFY(r >= 0 && r < 20);
        }
    }
};

QTEST_MAIN(TestRun)
#include "test_run.moc"
