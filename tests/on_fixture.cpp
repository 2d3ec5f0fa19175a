// Every test program runs on the test of twenty-one questions under tests/fixtures/ unless it
// chooses another, so that what the build compiles in, or a question added to it, changes
// no test's result; the tests of the shipped test read its file themselves.
#include "quiz/bank.h"

namespace {
const bool onFixture = (quiz::useTestFileByDefault(QStringLiteral(FIXTURES_DIR "/twenty_one_questions.json")), true);
}  // namespace
