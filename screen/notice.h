#pragma once
// What keeping a finished test besides its result file has to tell the teacher or the pupil.
// The quiz reports what happened, with the file failure and the files concerned; the program
// puts it into words (the screens' context carries the wording), so that every text about a
// file the program writes is worded in one place.

#include "kit/file_failure.h"

#include <QString>

#include <functional>
#include <vector>

namespace quiz {

struct Notice {
    enum Kind {
        JournalNotWritten,           // the line could not be added to `file`, for `failure`
        JournalNotWrittenLineWaits,  // the same, the line kept on this computer for a later test or start
        PageNotUpdated,              // the line is in `file`, but the page could not be made anew, for `failure`
        JournalStartedBeside,        // `file` could not be added to safely; `started` was begun beside it
        JournalBusy,                 // another program holds the journal; the line waits on this computer
        ClassRecordWaits,            // the record waits on this computer until the class folder is reached
        ClassRecordNotSent,          // neither this computer nor the class folder took the record
    };
    Kind kind;
    kit::FileFailure failure = {};
    QString file = {};     // the journal concerned
    QString started = {};  // the journal begun beside `file`
    QString folder = {};   // the folder the journal lies in
};

// What one box tells: its notices, each a paragraph of its own; nothing for no box.
using Told = std::vector<Notice>;

// News that asks nothing of the reader, told calmly: the result waits, or will not arrive by
// itself; the rest is trouble the teacher should see to.
inline bool calm(const Notice& n)
{
    return n.kind == Notice::JournalBusy || n.kind == Notice::ClassRecordWaits || n.kind == Notice::ClassRecordNotSent;
}

// Puts what one box tells into its text.
using Telling = std::function<QString(const Told&)>;

}  // namespace quiz
