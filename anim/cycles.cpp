#include "anim/cycles.h"

#include "app/main_window.h"

namespace anim {

void Cycles::addComponents(kit::Description&) const {}

void Cycles::addTimers() {}

}  // namespace anim
