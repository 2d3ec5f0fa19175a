#pragma once
// The test itself: the bank from the test file, the run and the results.

#include "screen/context.h"
#include "quiz/bank.h"
#include "quiz/results.h"
#include "quiz/run.h"

#include <functional>

namespace quiz {

class Quiz {
    BankUi ui_;  // found by wire(), shared by the run and the answers

public:
    explicit Quiz(const screen::Context& c);
    void addComponents(kit::Description& d) const;
    // Finds the components of the bank, the run and the results, and connects the clicks.
    void wire();

    // An answer handler by its name ("lbla1_1Click" … "lbl95Click", "lbl8Click0" …), as the
    // label calls it; empty for a name that is none.
    std::function<void()> handler(const QString& name);

    Run run;
    Results results;

private:
    screen::Context c_;
};

}  // namespace quiz
