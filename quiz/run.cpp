#include "quiz/run.h"

#include "quiz/bank.h"

namespace quiz {

int drawQuestion(const State& state, RandomSource& random, bool skipAsked)
{
    int k = 0;
    do {
        random.seedFromClock();
        k = random.below(kBankSize) + 1;
    } while (skipAsked && state.asked[size_t(k - 1)] != 0);
    return k;
}

Run::Run(const screen::Context& c) : c_(c), w_(c.form), random_(std::make_unique<ClockSeededRandom>()) {}

void Run::btn5Click()
{
    w_.hide("pnl_third");
    w_.hide("btn5");
    w_.show("lbl104");
    clean(0);
    c_.state.question_no = 1;
    c_.state.question_id = drawQuestion(c_.state, *random_, false);
    c_.state.asked[size_t(c_.state.question_id - 1)] = 1;
    showQuestion(c_.state.question_id);
    c_.sounds.play(screen::Cue::Click);
}

// The results leave question_no at 10, so the second test fails after them.
void Run::btn1Click()
{
    if (c_.state.question_no == kQuestionsPerTest)
        showResults();
    if (c_.state.question_no < kQuestionsPerTest)
        nextQuestion();
}

void Run::nextQuestion()
{
    clean(0);
    w_.show("lbl104");
    w_.hide("btn1");
    ++c_.state.question_no;
    if (c_.state.question_no == kQuestionsPerTest)
        w_.button("btn1")->setText(QStringLiteral("Результат"));
    c_.state.question_id = drawQuestion(c_.state, *random_, true);
    c_.state.asked[size_t(c_.state.question_id - 1)] = 1;
    showQuestion(c_.state.question_id);
    c_.sounds.play(screen::Cue::Click);
}

void Run::showQuestion(int k)
{
    w_.show(entry(k).panel);
    w_.show("pnl_wait");
}

void Run::clean(int)
{
    for (const Entry& e : bank()) {
        w_.label(e.questionLabel)->setEnabled(true);
        for (const Answer& a : e.answers)
            w_.label(a.label)->setEnabled(true);
    }
    for (const char* name : {"pnl_yes", "pnl_no", "lbl_no", "lbl_yes"})
        w_.hide(name);
    for (const Entry& e : bank())
        w_.hide(e.panel);
}

}  // namespace quiz
