#pragma once
// The tests this program offers: the one compiled in, and every test file an administrator
// puts in a system folder or the teacher in their own, "scribbix-test/tests/*.json" in the
// desktop's data folders (the user's first: ~/.local/share, then /usr/local/share and
// /usr/share, as XDG_DATA_HOME and XDG_DATA_DIRS name them). With more than one, the pupil
// picks one in a window before the banner.

#include "kit/form.h"
#include "quiz/bank.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace app {

struct OfferedTests {
    std::vector<quiz::Test> tests;  // the compiled-in test first, then each folder's by file name
    QStringList refused;            // for each file that is no sound test: the file and its faults
};

// The folders test files are read from, the user's first.
QStringList testFolders();
OfferedTests offeredTests();

// What the teacher is told of the files refused, in one box.
QString refusedText(const QStringList& refused);

// A button for each test, by its title; the window's close box chooses none.
class TestChooser : public kit::Form {
public:
    TestChooser(kit::Toolkit& kit, const std::vector<quiz::Test>& tests);
    // Shows the window and waits for the choice.
    std::optional<size_t> choose();

private:
    std::vector<QByteArray> names_, titles_;  // the description's texts, kept while it is built
    std::optional<size_t> chosen_;
};

// Makes the test the pupil takes the one test() gives: the compiled-in one where it is the
// only one offered, after a box for any file refused. False when the pupil chose none.
bool chooseTheTest(kit::Toolkit& kit);

}  // namespace app
