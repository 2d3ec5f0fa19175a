#pragma once
// The bank of twenty questions as one table, and the one rule every answer click follows.
// Entry k lives on panel "pnl<k>": a question label, four answer labels (answer j begins
// with the digit j) and one to four illustrations, each drawn unscaled in its frame.

#include "screen/context.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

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

// Entry k's components on the window.
struct EntryUi {
    kit::Panel* panel;
    kit::Label* question;
    std::array<kit::Label*, 4> answers;
};

// The bank's components and the window's that an answer click touches, found once the
// window is built.
struct BankUi {
    void resolve(const kit::Form& w);
    const EntryUi& entry(int k) const { return entries.at(size_t(k - 1)); }

    std::vector<EntryUi> entries;  // entry k at k - 1
    kit::Panel* pnl_yes = nullptr;
    kit::Panel* pnl_no = nullptr;
    kit::Label* lbl_yes = nullptr;
    kit::Label* lbl_no = nullptr;
    kit::Button* btn1 = nullptr;
    kit::Panel* pnl_wait = nullptr;
    kit::Label* lbl104 = nullptr;
};

// A click on answer j of entry k: the four answers grey, the verdict and its mascot show,
// "Следующий вопрос" appears, a right answer counts; the verdict's sound comes last.
void answerClick(const screen::Context& c, const BankUi& ui, int k, int j);

}  // namespace quiz
