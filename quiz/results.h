#pragma once
// The results: the count of right answers, a verdict in four grades addressed to the
// pupil by first name, the mascot's thought bubble and the mascot; then the result file.

#include "quiz/result_file.h"
#include "quiz/state.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace app { class MainWindow; }

namespace quiz {

// One verdict line: text before the first name, whether the name follows, text after it.
struct VerdictLine {
    const char* before = "";
    bool name = false;
    const char* after = "";
    QString text(const QString& pupilName) const;
};

struct Grade {
    int lowest;
    int highest;
    const char* mascot;
    const char* bubble;
    std::array<VerdictLine, 3> lines;  // lbl100, lbl101, lbl102
    const char* word;                  // the grade in a few words of the verdict, for the journal page
    std::optional<int> mascotTop{};    // the mascot is first moved up to this Top
};

// The grade for a count, tested in the order: at most 4, at least 9, 7 or 8, 5 or 6.
const Grade& gradeFor(int rightCount);

class Results {
public:
    explicit Results(app::MainWindow& w) : w_(w) {}
    // The screen first, complete; then the file, the journal and its page; the click last.
    void show();

    // When the test ended, as the journal records it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    app::MainWindow& w_;
};

}  // namespace quiz
