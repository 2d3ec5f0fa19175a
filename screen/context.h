#pragma once
// What every screen of the main window is given: the window's form with its components,
// the four sound cues, the quiz state and the words for what keeping a test tells. The
// screens know nothing of the window that composes them; the shell hands each the same
// context.

#include "kit/form.h"
#include "screen/notice.h"
#include "screen/sounds.h"
#include "screen/state.h"

namespace screen {

struct Context {
    kit::Form& form;
    Sounds& sounds;
    quiz::State& state;
    quiz::Telling words = {};  // how a box of notices is worded, as the form's kit words the error box
};

}  // namespace screen
