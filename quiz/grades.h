#pragma once
// The grades: which one a count of right answers earns, by its share of the questions the
// test asks, and how the results screen shows each. The results screen, the journal's page
// and the teacher's journal all take a grade from here.

#include "quiz/bank.h"

#include <optional>

namespace quiz {

// The grade a count of right answers earns, of the questions the test asks: the highest
// whose share it reaches; and its place among the grades, the worst 0.
const Grade& gradeFor(int rightCount);
size_t gradeRank(int rightCount);
size_t gradeRank(const Test& t, int rightCount);

// How the results screen shows a grade: its mascot panel and bubble picture.
struct GradeLook {
    const char* mascot;
    const char* bubble;
    std::optional<int> mascotTop{};  // the mascot is first moved up to this Top
};

// The look of the grade of this place among the test's grades, the worst 0.
const GradeLook& gradeLook(size_t rank);

}  // namespace quiz
