#include "quiz/quiz.h"

#include "app/main_window.h"

namespace quiz {

void Quiz::addComponents(kit::Description&) const {}

void Quiz::wire() {}

}  // namespace quiz
