#pragma once
// The result file a teacher reads: three lines in Windows-1251, each ended by CR LF,
// replacing an earlier one whole through the platform's safe file writer.

#include "screen/state.h"

#include <QByteArray>
#include <QString>

namespace quiz {

inline const QString kResultFileName = QStringLiteral("Result_of_test.txt");

// Windows-1251; a character the code page lacks is "?".
QByteArray toWindows1251(const QString& text);

// The three lines: the heading, "surname name, class"letter"", "count из N", N the number
// of questions the test asks. A line break
// inside a value is written as one space, so the file keeps its three lines.
QByteArray resultFileBytes(const State& state);

// Replaces the file at `path` with `bytes` through kit::platformFileWriter(); a failure
// throws kit::PlatformError of kind FileNotWritten with the file's failure (the box says
// "File access denied" or "I/O error N").
void writeFileSafely(const QString& path, const QByteArray& bytes);

}  // namespace quiz
