#pragma once
// The journal as a page for the teacher: one self-contained HTML file, without scripts or
// anything fetched from elsewhere, large enough to read on a projector. It shows the
// pupils, newest first, and how often each of the twenty questions was answered right,
// so that a topic the class has not learnt stands out.

#include "quiz/journal.h"

#include <QByteArray>

#include <vector>

namespace quiz {

// Text made safe to stand in HTML, in an element or in an attribute.
QString htmlEscaped(const QString& text);

// The page for the tests of a journal, given oldest first; UTF-8.
QByteArray journalPage(const std::vector<JournalRow>& rows);

}  // namespace quiz
