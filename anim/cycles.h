#pragma once
// The mascot's frame cycles on the main window: one mechanism, a table of cycles.

#include "kit/form.h"

namespace app { class MainWindow; }

namespace anim {

class Cycles {
public:
    explicit Cycles(app::MainWindow& w) : w_(w) {}
    void addComponents(kit::Description& d) const;
    void addTimers();

private:
    app::MainWindow& w_;
};

}  // namespace anim
