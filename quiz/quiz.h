#pragma once
// The test itself: the bank from the test file, the run and the results.

#include "screen/context.h"
#include "quiz/bank.h"
#include "quiz/results.h"
#include "quiz/run.h"

namespace quiz {

class Quiz {
    BankUi ui_;  // found by wire(), shared by the run and the answers

public:
    explicit Quiz(const screen::Context& c);
    void addComponents(kit::Description& d) const;
    // Finds the components of the bank, the run and the results, and connects the clicks.
    void wire();

    Run run;
    Results results;

private:
    screen::Context c_;
};

}  // namespace quiz
