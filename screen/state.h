#pragma once
// The values that outlive a handler: who the pupil is and how the test stands.
// One run of the program is one test, so nothing here is ever reset. It is the quiz's state
// (its namespace says so), kept with the context every screen is handed.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace quiz {

// One answered question, as the pupil met it: the bank entry, the answer clicked (1..4)
// and whether it was the right one.
struct Answered {
    std::int32_t question_id = 0;
    std::int32_t chosen = 0;
    bool right = false;
};

struct State {
    QString pupil_name;
    QString pupil_surname;
    QString class_no;
    QString class_letter;
    QDateTime started;               // when the first question was drawn
    std::int32_t question_no = 0;   // 1..10 while the test runs
    std::int32_t question_id = 0;   // 1..20: the bank entry on screen
    std::vector<std::int32_t> asked;  // asked[k - 1] is entry k's flag, one per bank entry
    std::int32_t right_count = 0;
    std::vector<Answered> answered;  // one per question, in the order asked
};

}  // namespace quiz
