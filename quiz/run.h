#pragma once
// The run of ten questions: "Начать тест" draws the first, each "Следующий вопрос" resets
// the question area and draws the next one not yet asked; after the tenth answer the same
// button shows the results.

#include "quiz/random.h"
#include "screen/context.h"

#include <functional>
#include <memory>

namespace quiz {

struct BankUi;

// One draw of a bank entry 1..n, n the number of asked flags: seed from the clock, draw; with `skipAsked`, repeat the
// whole attempt, seeding included, while the entry drawn has been asked already.
int drawQuestion(const State& state, RandomSource& random, bool skipAsked);

class Run {
public:
    Run(const screen::Context& c, const BankUi& bank);
    // Finds the run's own components; the bank's are found by its owner.
    void resolve();

    void btn5Click();
    void btn1Click();
    // Resets the question area: all answers enabled again, the verdict and every question
    // panel hidden. The argument has no effect.
    void clean(int k);

    void setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }
    std::function<void()> showResults;

private:
    void showQuestion(int k);
    void nextQuestion();
    void prepareQuestionsToCome() const;

    screen::Context c_;
    const BankUi& bank_;
    kit::Panel* pnl_third_ = nullptr;
    kit::Button* btn5_ = nullptr;
    std::unique_ptr<RandomSource> random_;
};

}  // namespace quiz
