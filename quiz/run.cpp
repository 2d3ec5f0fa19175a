/*
 * Leads the pupil through the questions by way of the shared state: question_no counts them,
 * question_id is the bank entry on show, and asked flags the entries used. Starting and moving on
 * follow the same sequence: reset the area, draw, flag the entry, show it. Before the first click,
 * resolve() must have run and the owner must have filled the bank's components.
 */
#include "quiz/run.h"

#include "quiz/bank.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace quiz {

int drawQuestion(const State& state, RandomSource& random, bool skipAsked)
{
    int k = 0;
    // With skipAsked at least one flag must still be 0, or the loop would not end.
    do {
        random.seedFromClock();
        // below() gives 0..n-1 while entries count from 1: a draw of 0 is entry 1, whose flag is
        // asked[0].
        k = random.below(int(state.asked.size())) + 1;
    } while (skipAsked && state.asked[size_t(k - 1)] != 0);
    return k;
}

Run::Run(const screen::Context& c, const BankUi& bank)
    : c_(c), bank_(bank), random_(std::make_unique<ClockSeededRandom>())
{
}

void Run::resolve()
{
    pnl_third_ = c_.form.panel("pnl_third");
    btn5_ = c_.form.button("btn5");
}

void Run::btn5Click()
{
    pnl_third_->hide();
    btn5_->hide();
    bank_.lbl104->show();
    clean(0);
    c_.state.started = QDateTime::currentDateTime();
    c_.state.question_no = 1;
    c_.state.question_id = drawQuestion(c_.state, *random_, false);
    c_.state.asked[size_t(c_.state.question_id - 1)] = 1;
    showQuestion(c_.state.question_id);
    c_.sounds.play(screen::Cue::Click);
}

// The results leave question_no at 10, so the second test fails after them.
void Run::btn1Click()
{
    if (c_.state.question_no == test().questionsPerTest)
        showResults();
    if (c_.state.question_no < test().questionsPerTest)
        nextQuestion();
}

void Run::nextQuestion()
{
    // Must come before showQuestion, since it hides every question panel.
    clean(0);
    bank_.lbl104->show();
    bank_.btn1->hide();
    ++c_.state.question_no;
    // Tested after the count is raised: with ten questions, the step from 9 to 10 renames the
    // button.
    if (c_.state.question_no == test().questionsPerTest)
        bank_.btn1->setText(QCoreApplication::translate("form1", "Результат"));
    c_.state.question_id = drawQuestion(c_.state, *random_, true);
    c_.state.asked[size_t(c_.state.question_id - 1)] = 1;
    showQuestion(c_.state.question_id);
    c_.sounds.play(screen::Cue::Click);
}

void Run::showQuestion(int k)
{
    bank_.entry(k).panel->show();
    bank_.pnl_wait->show();
    // Once this question is drawn, the texts of those to come are laid out and their letters
    // made, so that the click that shows one of them need not.
    QMetaObject::invokeMethod(bank_.pnl_wait, [this] { prepareQuestionsToCome(); }, Qt::QueuedConnection);
}

void Run::prepareQuestionsToCome() const
{
    for (std::size_t k = 0; k < bank_.entries.size(); ++k) {
        // The question on show is skipped too, as its flag is set before showQuestion is called.
        if (c_.state.asked[k] != 0)
            continue;
        bank_.entries[k].question->prepareToShow();
        for (const kit::Label* answer : bank_.entries[k].answers)
            answer->prepareToShow();
    }
}

void Run::clean(int)
{
    for (const EntryUi& e : bank_.entries) {
        e.question->setEnabled(true);
        for (kit::Label* answer : e.answers)
            answer->setEnabled(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{bank_.pnl_yes, bank_.pnl_no, bank_.lbl_no, bank_.lbl_yes})
        w->hide();
    for (const EntryUi& e : bank_.entries)
        e.panel->hide();
}

}  // namespace quiz
