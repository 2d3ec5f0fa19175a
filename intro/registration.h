#pragma once
// Registration and instructions: the pupil types first name, surname, class number and
// class letter into four filtered fields; "Далее" checks them, stores them and greets the
// pupil by name on the instructions screen.

#include "kit/form.h"

namespace app { class MainWindow; }

namespace intro {

class Registration {
public:
    explicit Registration(app::MainWindow& w);
    void addComponents(kit::Description& d) const;
    void wire();

    // Key filters: true lets the typed character into the box, false refuses it.
    static bool edt1KeyPress(char16_t code);
    static bool edt2KeyPress(char16_t code);
    static bool edt3KeyPress(char16_t code);
    static bool edt4KeyPress(char16_t code);

    void btn4Click();

private:
    app::MainWindow& w_;
};

}  // namespace intro
