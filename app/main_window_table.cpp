/*
 * Lists the main window's own components as plain data: labels, screen panels, one panel per bank
 * entry and the bottom strip. MainWindow::components() starts from this list, lets the banner,
 * registration, quiz and cycles append theirs, and finally has applyTestTexts() replace the
 * captions the test file gives by component name. The names act as keys: Ui::resolve() and the
 * cycle table use the same strings, so a rename here must be made there too.
 */
#include "app/main_window.h"

#include "kit/fonts.h"
#include "quiz/bank.h"

namespace app {

using kit::Kind;
namespace colour = kit::colour;

kit::Description shellComponents()
{
    kit::Description d{
        {.name = "lbl_no", .kind = Kind::Label, .at = {40, 288, 184, 33}, .visible = false,
         .caption = QT_TRANSLATE_NOOP("form1", "Нет, ты ошибся!"), .fontPx = 24, .colour = colour::red},
        {.name = "lbl_yes", .kind = Kind::Label, .at = {40, 288, 173, 33}, .visible = false,
         .caption = QT_TRANSLATE_NOOP("form1", "Да, правильно!"), .fontPx = 24, .colour = colour::red},
        {.name = "lbl104", .kind = Kind::Label, .at = {10, 256, 237, 58}, .visible = false,
         .caption = QT_TRANSLATE_NOOP("form1", "Щелкни мышкой \r\nпо правильному ответу"), .fontPx = 21, .colour = colour::red, .centred = true},
        {.name = "lbl103", .kind = Kind::Label, .at = {11, 582, 121, 29},
         .caption = QT_TRANSLATE_NOOP("form1", "Пропустить"), .fontPx = 21, .colour = colour::blue, .hand = true},
        {.name = "pnl_no", .kind = Kind::Panel, .at = {26, 330, 229, 316}, .visible = false},
        {.name = "pnl_first", .kind = Kind::Panel, .at = {-292, 0, 1325, 545}},
        {.name = "pnl_second", .kind = Kind::Panel, .at = {0, 0, 1017, 545}, .visible = false},
        {.name = "pnl_last", .kind = Kind::Panel, .at = {5, 0, 1009, 545}, .visible = false},
        {.name = "pnl_third", .kind = Kind::Panel, .at = {0, 0, 1025, 545}, .visible = false},
    };
    // The entries' panels share one rectangle and start hidden, so one can take another's place;
    // an empty bank adds none.
    for (const quiz::Entry& e : quiz::bank())
        d.push_back({.name = e.panel.constData(), .kind = Kind::Panel, .at = {quiz::kPanelAt, quiz::kPanelSize},
                     .visible = false});
    // btn3 and btn4 have the same rectangle; btn5 is 40 wider and starts 40 further left, so all
    // three end at 783 (632 + 151 = 592 + 191), 9 short of btn2. They carry no visible flag here:
    // FormCreate() hides them.
    const kit::Description strip{
        {.name = "btn1", .kind = Kind::Button, .at = {556, 584, 225, 33}, .visible = false,
         .caption = QT_TRANSLATE_NOOP("form1", "Следующий вопрос"), .fontPx = 19, .picture = "btn_arrow"},
        {.name = "btn2", .kind = Kind::Button, .at = {792, 584, 225, 33},
         .caption = QT_TRANSLATE_NOOP("form1", "Выход из программы"), .fontPx = 19, .picture = "btn_cross"},
        {.name = "btn3", .kind = Kind::Button, .at = {632, 584, 151, 33},
         .caption = QT_TRANSLATE_NOOP("form1", "Далее"), .fontPx = 19, .picture = "btn_arrow"},
        {.name = "btn4", .kind = Kind::Button, .at = {632, 584, 151, 33},
         .caption = QT_TRANSLATE_NOOP("form1", "Далее"), .fontPx = 19, .picture = "btn_arrow"},
        {.name = "btn5", .kind = Kind::Button, .at = {592, 584, 191, 33},
         .caption = QT_TRANSLATE_NOOP("form1", "Начать тест"), .fontPx = 19, .picture = "btn_arrow"},
        {.name = "pnl_yes", .kind = Kind::Panel, .at = {22, 333, 225, 326}, .visible = false},
        {.name = "pnl_wait", .kind = Kind::Panel, .at = {-8, 320, 282, 299}, .visible = false},
    };
    // Appended only after the loop, because list order is creation order and the strip follows the
    // bank's panels.
    d.insert(d.end(), strip.begin(), strip.end());
    return d;
}

}  // namespace app
