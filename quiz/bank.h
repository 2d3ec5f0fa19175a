#pragma once
// The bank of twenty questions as one table, and the one rule every answer click follows.
// Entry k lives on panel "pnl<k>": a question label, four answer labels (answer j begins
// with the digit j) and one to four illustrations, each drawn unscaled in its frame.

#include "screen/context.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace quiz {

struct Answer {
    const char* label;
    const char* handler;  // the click handler's name
    const char* caption;
    int top;
    QSize size;  // design size; the label fits itself to its caption
};

struct Illustration {
    const char* picture;
    QRect frame;
};

// Where the pictures stand among the panel's children, back to front.
enum class PictureOrder { AfterAnswers, AfterQuestion, BeforeQuestion };

struct Entry {
    int number;
    const char* panel;
    const char* questionLabel;
    const char* question;
    QRect questionAt;  // top-left, and design size
    std::array<Answer, 4> answers;
    int right;  // 1..4
    std::array<Illustration, 4> pictures;  // unused slots have no name
    PictureOrder order = PictureOrder::AfterAnswers;

    int pictureCount() const;
};

constexpr int kAnswerLeft = 40;

const std::array<Entry, 20>& bank();
const Entry& entry(int k);  // k = 1..20

// The components of the twenty panels, in back-to-front order within each panel.
void addBankComponents(kit::Description& d);

// An answer label and its handler name, found by either: entry k and answer j.
struct AnswerRef { int k = 0; int j = 0; };
AnswerRef findHandler(const QString& handlerName);
AnswerRef findLabel(const QString& labelName);

// A click on answer j of entry k: the four answers grey, the verdict and its mascot show,
// "Следующий вопрос" appears, a right answer counts; the verdict's sound comes last.
void answerClick(const screen::Context& c, int k, int j);

}  // namespace quiz
