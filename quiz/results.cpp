#include "quiz/results.h"

#include "app/main_window.h"
#include "quiz/journal.h"

#include <climits>

namespace quiz {

namespace {

const std::array<Grade, 4> kGrades{{
    {INT_MIN, 4, "pnl21", "img_bad",
     {{{"", true, ", может ты волнуешься"}, {"и забываешь правильные ответы?"}, {"Нужно будет пройти тест ещё раз!"}}},
     "Нужно будет пройти тест ещё раз"},
    {9, INT_MAX, "pnl23", "img_best",
     {{{"", true, ", да ты просто умница!"}, {"Тебе присваивается звание \"СуперЗнайка\""}, {}}},
     "Просто умница"},
    {7, 8, "pnl22", "img_good", {{{"У тебя хороший результат, ", true, "!"}, {}, {}}},
     "Хороший результат"},
    {5, 6, "pnl_wait", "img_norm",
     {{{"Неплохо, ", true, "!"}, {"Если будешь тестироваться ещё раз,"}, {"то постарайся ответить лучше!"}}},
     "Неплохо", 200},
}};

}  // namespace

QString VerdictLine::text(const QString& pupilName) const
{
    return QString::fromUtf8(before) + (name ? pupilName : QString()) + QString::fromUtf8(after);
}

const Grade& gradeFor(int rightCount)
{
    for (const Grade& g : kGrades)
        if (rightCount >= g.lowest && rightCount <= g.highest)
            return g;
    return kGrades.front();
}

void Results::show()
{
    w_.show("pnl_last");
    w_.quiz.run.clean(0);
    w_.hide("pnl_wait");
    w_.hide("btn1");

    const State& s = w_.state;
    const Grade& g = gradeFor(s.right_count);
    if (g.mascotTop)
        w_.widget(g.mascot)->move(w_.widget(g.mascot)->x(), *g.mascotTop);
    w_.show(g.mascot);
    w_.label("lbl98")->setCaption(QString::number(s.right_count) + QStringLiteral(" из 10 правильных ответов"));
    w_.label("lbl100")->setCaption(g.lines[0].text(s.pupil_name));
    w_.label("lbl101")->setCaption(g.lines[1].text(s.pupil_name));
    w_.label("lbl102")->setCaption(g.lines[2].text(s.pupil_name));
    w_.show(g.bubble);

    writeFileSafely(kResultFileName, resultFileBytes(s));
    if (const QString trouble = keepInJournal(s, now()); !trouble.isEmpty())
        w_.kit().dialogs.message(w_.kit().title, trouble);
    kit::playIfEnabled(w_.sounds.mp_click);
}

}  // namespace quiz
