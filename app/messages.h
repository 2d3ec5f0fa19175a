#pragma once
// The program's words for what the toolkit reports: the texts of the error box.

#include "kit/errors.h"

namespace app {

// The error box's text for a platform error, before its full stop.
QString errorText(const kit::PlatformError& e);

}  // namespace app
