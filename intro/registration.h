#pragma once
// Registration and instructions: the pupil types first name, surname, class number and
// class letter; "Далее" checks them and greets the pupil by name.

#include "kit/form.h"

namespace app { class MainWindow; }

namespace intro {

class Registration {
public:
    explicit Registration(app::MainWindow& w) : w_(w) {}
    void addComponents(kit::Description& d) const;
    void wire();

private:
    app::MainWindow& w_;
};

}  // namespace intro
