/*
 * Turns a count of right answers into a rank, which picks both the test's grade and its look on
 * screen.
 */
#include "quiz/grades.h"

#include <array>

namespace quiz {

namespace {

// The worst first, as the test's grades.
const std::array<GradeLook, kGrades> kLooks{{
    {"pnl21", "img_bad"},
    {"pnl_wait", "img_norm", 200},
    {"pnl22", "img_good"},
    {"pnl23", "img_best"},
}};

}  // namespace

const Grade& gradeFor(int rightCount) { return test().grades[gradeRank(rightCount)]; }

size_t gradeRank(int rightCount) { return gradeRank(test(), rightCount); }

size_t gradeRank(const Test& t, int rightCount)
{
    size_t rank = 0;
    // Multiplying out avoids rounding: at 50 percent of 15 questions, 8 right reach it (800 >=
    // 750), 7 do not.
    while (rank + 1 < kGrades && 100 * rightCount >= t.grades[rank + 1].fromPercent * t.questionsPerTest)
        ++rank;
    return rank;
}

const GradeLook& gradeLook(size_t rank) { return kLooks.at(rank); }

}  // namespace quiz
