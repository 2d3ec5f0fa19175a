#pragma once
// The mascot window "Пингвин Kwibo": Kwibo walks through tall grass from left to right,
// over and over, whether the window is shown or not.

#include "kit/form.h"

namespace app { class MainWindow; }

namespace anim {

class MascotWindow : public kit::Form {
public:
    MascotWindow(kit::Toolkit& kit, app::MainWindow& main);

private:
    app::MainWindow& main_;
};

}  // namespace anim
