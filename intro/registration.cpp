#include "intro/registration.h"

#include "app/main_window.h"

namespace intro {

void Registration::addComponents(kit::Description&) const {}

void Registration::wire() {}

}  // namespace intro
