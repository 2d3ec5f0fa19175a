#pragma once
// The test itself: the bank of twenty questions, the run of ten and the results.

#include "kit/form.h"

namespace app { class MainWindow; }

namespace quiz {

class Quiz {
public:
    explicit Quiz(app::MainWindow& w) : w_(w) {}
    void addComponents(kit::Description& d) const;
    void wire();

private:
    app::MainWindow& w_;
};

}  // namespace quiz
