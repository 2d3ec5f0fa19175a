#include "intro/registration.h"

#include "app/main_window.h"
#include "kit/fonts.h"

#include <array>

namespace intro {

using kit::Kind;
namespace colour = kit::colour;

namespace {

// The prompts of the introduction stand on its fifth, seventh and ninth lines; the edit
// boxes sit on those lines, right of their prompts.
const char* const kIntroduction =
    "Как меня зовут, ты уже знаешь. А если забыл, то напоминаю.\r\n"
    "                                           Меня зовут Kwibo.\r\n"
    "                                          А как зовут тебя?\r\n"
    "\r\n"
    "Напиши свое имя:\r\n"
    "\r\n"
    "Напиши свою фамилию:\r\n"
    "\r\n"
    "В каком классе ты учишься?            <<     >>";

// The name is put in front of it, so it begins with the comma.
const char* const kInstructions =
    ", в программе Scribbix я постоянно тебе подсказывал.\r\n"
    "\r\n"
    "А теперь хочу проверить, всё ли ты помнишь.\r\n"
    "\r\n"
    "Я буду задавать тебе вопрос и  предлагать 4 варианта ответа.\r\n"
    "\r\n"
    "Тебе нужно будет выбрать правильный ответ и щёлкнуть \r\n"
    "по нему мышкой.\r\n"
    "\r\n"
    "Если всё понятно, то нажимай кнопку \"Начать тест\".\r\n";

// The greeting keeps this far from the window's right edge.
constexpr int kEdgeMargin = 8;

// The greeting for `name`, inside the window (`windowWidth`) and clear of the waiting
// mascot at the lower left (`mascot`), whatever the name's length: as designed (the name
// straight before the comma, the label widening to the right) while it fits; for a longer
// name the first line is broken after the comma, so the name has a line of its own; a name
// too wide even then moves the label left, as far as the lines beside the mascot allow,
// and a name wider than that is cut at the label's edges.
void placeGreeting(kit::Label* greeting, const QString& name, const QString designed, int windowWidth,
                   const QRect& mascot)
{
    const QPoint at = greeting->pos();
    const int right = windowWidth - kEdgeMargin;
    greeting->setCaption(name + designed);
    if (at.x() + greeting->width() <= right)
        return;
    // ", в программе …" becomes the name and its comma, and "в программе …" on the next line.
    QString rest = designed.mid(1);
    if (rest.startsWith(u' '))
        rest.remove(0, 1);
    greeting->setCaption(name + u',' + QStringLiteral("\r\n") + rest);
    if (at.x() + greeting->width() <= right)
        return;
    // Right-aligned to the margin, a label W wide centres a line w wide from right - (W + w) / 2.
    const QStringList lines = greeting->lines();
    const int lineHeight = greeting->height() / int(lines.size());
    const QFontMetrics fm(greeting->font());
    int widest = right;
    for (int i = 1; i < lines.size(); ++i)
        if (at.y() + (i + 1) * lineHeight > mascot.top() && !lines[i].isEmpty())
            widest = std::min(widest, 2 * (right - mascot.right() - 1) - fm.horizontalAdvance(lines[i]));
    const int width = std::min(greeting->width(), widest);
    greeting->setGeometry(right - width, at.y(), width, greeting->height());
}

struct Field {
    const char* edit;
    const char* message;  // shown when this is the first empty field
};

constexpr std::array<Field, 4> kFields{{
    {"edt1", "Введи свое имя"},
    {"edt2", "Введи свою фамилию"},
    {"edt3", "Введи свой класс"},
    {"edt4", "Введи свой класс"},
}};

constexpr char16_t kBackspace = 8;
constexpr char16_t kPaste = 22;  // Ctrl+V

// The Russian letters from "А" to "я", Backspace and Ctrl+V; "Ё" and "ё" lie outside.
bool nameKey(char16_t code)
{
    return (code >= 1040 && code <= 1103) || code == kBackspace || code == kPaste;
}

// The digits "1" to "9" only: no "0", no Backspace, no Ctrl+V.
bool classDigitKey(char16_t code) { return code >= u'1' && code <= u'9'; }

}  // namespace

Registration::Registration(app::MainWindow& w) : w_(w) {}

void Registration::addComponents(kit::Description& d) const
{
    const kit::Description rows{
        {.name = "lbl96", .kind = Kind::Label, .parent = "pnl_second", .at = {347, 20, 273, 80},
         .caption = "Привет, дружок!\r\nДавай знакомиться!", .fontPx = 29, .colour = colour::blue, .centred = true},
        {.name = "lbl97", .kind = Kind::Label, .parent = "pnl_second", .at = {128, 120, 708, 297},
         .caption = kIntroduction, .fontPx = 24, .colour = colour::windowText},
        {.name = "edt1", .kind = Kind::Edit, .parent = "pnl_second", .at = {343, 256, 153, 34},
         .fontPx = 19, .colour = colour::red},
        {.name = "edt2", .kind = Kind::Edit, .parent = "pnl_second", .at = {423, 321, 176, 34},
         .fontPx = 19, .colour = colour::red},
        {.name = "edt3", .kind = Kind::Edit, .parent = "pnl_second", .at = {487, 386, 45, 34},
         .fontPx = 19, .colour = colour::red, .maxLength = 1},
        {.name = "edt4", .kind = Kind::Edit, .parent = "pnl_second", .at = {561, 386, 32, 34},
         .fontPx = 19, .colour = colour::red, .maxLength = 1, .upperCase = true},
        {.name = "pnl24", .kind = Kind::Panel, .parent = "pnl_second", .at = {696, 232, 313, 305}},
        {.name = "lbl99", .kind = Kind::Label, .parent = "pnl_third", .at = {275, 67, 704, 363},
         .caption = kInstructions, .fontPx = 24, .colour = colour::windowText, .centred = true},
    };
    d.insert(d.end(), rows.begin(), rows.end());
}

void Registration::wire()
{
    w_.edit("edt1")->keyFilter = &Registration::edt1KeyPress;
    w_.edit("edt2")->keyFilter = &Registration::edt2KeyPress;
    w_.edit("edt3")->keyFilter = &Registration::edt3KeyPress;
    w_.edit("edt4")->keyFilter = &Registration::edt4KeyPress;
    w_.onClick("btn4", [this] { btn4Click(); });

    // Tab goes round the fields, then the exit and "Далее".
    const std::array<const char*, 6> tabOrder{"edt1", "edt2", "edt3", "edt4", "btn2", "btn4"};
    for (size_t i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(w_.widget(tabOrder[i]), w_.widget(tabOrder[i + 1]));
}

bool Registration::edt1KeyPress(char16_t code) { return nameKey(code); }
bool Registration::edt2KeyPress(char16_t code) { return nameKey(code); }
bool Registration::edt3KeyPress(char16_t code) { return classDigitKey(code); }
bool Registration::edt4KeyPress(char16_t code) { return nameKey(code); }

void Registration::btn4Click()
{
    for (const Field& field : kFields) {
        if (w_.edit(field.edit)->text().isEmpty()) {
            w_.kit().dialogs.message(QStringLiteral("Error"), QString::fromUtf8(field.message));
            w_.edit(field.edit)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    w_.hide("pnl_second");
    w_.show("pnl_third");
    w_.hide("btn4");
    w_.show("btn5");
    w_.state.pupil_name = w_.edit("edt1")->text();
    w_.state.pupil_surname = w_.edit("edt2")->text();
    w_.state.class_no = w_.edit("edt3")->text();
    w_.state.class_letter = w_.edit("edt4")->text();
    kit::Label* greeting = w_.label("lbl99");
    placeGreeting(greeting, w_.state.pupil_name, greeting->caption(), w_.client()->width(),
                  w_.widget("pnl_wait")->geometry());
    w_.show("pnl_wait");
    kit::playIfEnabled(w_.sounds.mp_click);
}

}  // namespace intro
