#pragma once
// The result file a teacher reads: three lines in Windows-1251, each ended by CR LF,
// written so that a crash or a full disk never leaves a half-written file behind.

#include "quiz/state.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace quiz {

inline const QString kResultFileName = QStringLiteral("Result_of_test.txt");

// Windows-1251 through the C library's encoder; a character the code page lacks is "?".
QByteArray toWindows1251(const QString& text);

// The three lines: the heading, "surname name, class"letter"", "count из 10". A line break
// inside a value is written as one space, so the file keeps its three lines.
QByteArray resultFileBytes(const State& state);

// For tests: runs once the new contents are on disk in the temporary file, before it
// replaces the earlier file.
struct WriteHooks {
    std::function<void()> beforeRename;
};

// Replaces the file at `path` (a relative path is taken in the current folder) with `bytes`:
//  - the bytes go to a temporary file in the target's folder, are flushed and synced, and
//    the temporary file is renamed over the target, so the target is whole, old or new;
//  - a symbolic link is followed and its target written; the target keeps its permissions;
//  - an existing file that may not be written is not replaced ("File access denied");
//  - where the folder refuses a temporary file but the existing target may be written, or
//    the target is not a regular file, the target is written in place; a regular file
//    written in place gets its earlier contents back if the write fails;
//  - a failure throws kit::PlatformError, "File access denied" or "I/O error N" with the
//    system's error number, and leaves no temporary file behind.
void writeFileSafely(const QString& path, const QByteArray& bytes, const WriteHooks& hooks = {});

}  // namespace quiz
