/*
 * Joins the bank's components, the run and the results into one test. The component table ui_ is
 * filled by wire() and then read by the run, through a reference, and by the handlers of the
 * answers' clicks. addComponents only describes the screen; wire() looks the components up by
 * name, so the form must have them by then.
 */
#include "quiz/quiz.h"

#include "kit/fonts.h"

namespace quiz {

using kit::Kind;

Quiz::Quiz(const screen::Context& c) : run(c, ui_), results(c, run), c_(c)
{
    // The run reaches the results through this callback alone. It keeps `this`, which cannot go
    // stale by a copy or move: Results allows neither, and so a Quiz has neither.
    run.showResults = [this] { results.show(); };
}

void Quiz::addComponents(kit::Description& d) const
{
    addBankComponents(d);
    // The captions "1" and "2" stand only until Results puts in the verdict's lines. Pictures and
    // panels start hidden; Results::show reveals the two that gradeLook names for the grade
    // reached.
    const kit::Description resultsScreen{
        {.name = "lbl98", .kind = Kind::Label, .parent = "pnl_last", .at = {444, 190, 135, 40},
         .caption = QT_TRANSLATE_NOOP("form1", "Результат"), .fontPx = 29, .colour = kit::colour::windowText, .centred = true},
        {.name = "lbl100", .kind = Kind::Label, .parent = "pnl_last", .at = {400, 250, 13, 40},
         .caption = "1", .fontPx = 29, .colour = kit::colour::blue, .centred = true},
        {.name = "lbl101", .kind = Kind::Label, .parent = "pnl_last", .at = {400, 293, 18, 40},
         .caption = "2", .fontPx = 29, .colour = kit::colour::blue, .centred = true},
        {.name = "lbl102", .kind = Kind::Label, .parent = "pnl_last", .at = {400, 339, 18, 40},
         .caption = "2", .fontPx = 29, .colour = kit::colour::blue, .centred = true},
        {.name = "img_bad", .kind = Kind::Picture, .parent = "pnl_last", .at = {152, 8, 289, 177}, .visible = false},
        {.name = "img_norm", .kind = Kind::Picture, .parent = "pnl_last", .at = {144, 8, 348, 217}, .visible = false},
        {.name = "img_good", .kind = Kind::Picture, .parent = "pnl_last", .at = {152, 8, 225, 217}, .visible = false},
        {.name = "img_best", .kind = Kind::Picture, .parent = "pnl_last", .at = {152, 8, 289, 177}, .visible = false},
        {.name = "pnl21", .kind = Kind::Panel, .parent = "pnl_last", .at = {56, 200, 241, 313}, .visible = false},
        {.name = "pnl22", .kind = Kind::Panel, .parent = "pnl_last", .at = {0, 192, 353, 313}, .visible = false},
        {.name = "pnl23", .kind = Kind::Panel, .parent = "pnl_last", .at = {0, 184, 377, 329}, .visible = false},
    };
    d.insert(d.end(), resultsScreen.begin(), resultsScreen.end());
}

void Quiz::wire()
{
    ui_.resolve(c_.form);
    run.resolve();
    results.resolve();
    c_.form.onClick("btn5", [this] { run.btn5Click(); });
    c_.form.onClick("btn1", [this] { run.btn1Click(); });
    // k and j are copied into the handler, which is called long after the loop. j counts from 1:
    // answer 1 is answers[0].
    for (const Entry& e : bank())
        for (int j = 1; j <= 4; ++j)
            c_.form.onClick(e.answers[size_t(j - 1)].label, [this, k = e.number, j] { answerClick(c_, ui_, k, j); });
}

}  // namespace quiz
