#pragma once
// The program's words for what the toolkit and the quiz report: the texts of the error box,
// and of the boxes that tell what became of a finished test besides its result file.

#include "kit/errors.h"
#include "kit/file_failure.h"
#include "screen/notice.h"

namespace app {

// The error box's text for a platform error, before its full stop.
QString errorText(const kit::PlatformError& e);

// Why a file could not be written, as the clause after a colon: for every file whose
// failure the program explains.
QString fileFailureReason(const kit::FileFailure& f);

// The text of one box of notices, each a paragraph of its own.
QString toldText(const quiz::Told& told);

}  // namespace app
