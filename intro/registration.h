#pragma once
// Registration and instructions: the pupil types first name, surname, class number and
// class letter into four filtered fields; "Далее" checks them, stores them and greets the
// pupil by name on the instructions screen.

#include "screen/context.h"

#include <array>

namespace intro {

class Registration {
public:
    explicit Registration(const screen::Context& c);
    void addComponents(kit::Description& d) const;
    // Finds the components and connects the fields and "Далее".
    void wire();

    // Key filters: true lets the typed character into the box, false refuses it.
    static bool edt1KeyPress(char16_t code);
    static bool edt2KeyPress(char16_t code);
    static bool edt3KeyPress(char16_t code);
    static bool edt4KeyPress(char16_t code);

    void btn4Click();

private:
    struct Ui {
        std::array<kit::Edit*, 4> fields;  // edt1 … edt4
        kit::Panel* pnl_second;
        kit::Panel* pnl_third;
        kit::Panel* pnl_wait;
        kit::Button* btn4;
        kit::Button* btn5;
        kit::Label* lbl99;
    };

    screen::Context c_;
    Ui ui_{};
};

}  // namespace intro
