#include "intro/registration.h"

#include "kit/fonts.h"

#include <QCoreApplication>

#include <array>

namespace intro {

using kit::Kind;
namespace colour = kit::colour;

namespace {

// The greeting keeps this far from the window's right edge.
constexpr int kEdgeMargin = 8;

struct Field {
    const char* edit;
    const char* message;  // shown when this is the first empty field
    const char* spoken;   // what a screen reader calls the box
};

constexpr std::array<Field, 4> kFields{{
    {"edt1", QT_TRANSLATE_NOOP("form1", "Введи свое имя"), QT_TRANSLATE_NOOP("form1", "Имя")},
    {"edt2", QT_TRANSLATE_NOOP("form1", "Введи свою фамилию"), QT_TRANSLATE_NOOP("form1", "Фамилия")},
    {"edt3", QT_TRANSLATE_NOOP("form1", "Введи свой класс"), QT_TRANSLATE_NOOP("form1", "Номер класса")},
    {"edt4", QT_TRANSLATE_NOOP("form1", "Введи свой класс"), QT_TRANSLATE_NOOP("form1", "Буква класса")},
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

// The class prompt's "<<" and ">>" frame the letter's box: each stands in a gap of its own
// beside it, the width of the gap between the two boxes, clear of both boxes, whatever the
// width of the spaces and the signs in the font the text is set in.
void placeClassSigns(kit::Label& intro, const QRect& digit, const QRect& letter)
{
    const int line = int(intro.lines().size()) - 1;
    const int gap = letter.left() - (digit.right() + 1);
    const int before = digit.right() + 1 - intro.x(), after = letter.right() + 1 - intro.x();
    intro.placeRunBetween(line, QStringLiteral("<<"), before, before + gap);
    intro.placeRunBetween(line, QStringLiteral(">>"), after, after + gap);
}

}  // namespace

Registration::Registration(const screen::Context& c) : c_(c) {}

void Registration::addComponents(kit::Description& d) const
{
    const kit::Description rows{
        {.name = "lbl96", .kind = Kind::Label, .parent = "pnl_second", .at = {347, 20, 273, 80},
         .caption = QT_TRANSLATE_NOOP("form1", "Привет, дружок!\r\nДавай знакомиться!"), .fontPx = 29, .colour = colour::blue, .centred = true},
        // The introduction's text comes from the test file. Its prompts stand on its fifth,
        // seventh and ninth lines; the edit boxes sit on those lines, right of their prompts.
        {.name = "lbl97", .kind = Kind::Label, .parent = "pnl_second", .at = {128, 120, 708, 297},
         .fontPx = 24, .colour = colour::windowText},
        {.name = "edt1", .kind = Kind::Edit, .parent = "pnl_second", .at = {343, 256, 153, 34},
         .fontPx = 19, .colour = colour::red},
        {.name = "edt2", .kind = Kind::Edit, .parent = "pnl_second", .at = {423, 321, 176, 34},
         .fontPx = 19, .colour = colour::red},
        {.name = "edt3", .kind = Kind::Edit, .parent = "pnl_second", .at = {487, 386, 45, 34},
         .fontPx = 19, .colour = colour::red, .maxLength = 1},
        {.name = "edt4", .kind = Kind::Edit, .parent = "pnl_second", .at = {561, 386, 32, 34},
         .fontPx = 19, .colour = colour::red, .maxLength = 1, .upperCase = true},
        {.name = "pnl24", .kind = Kind::Panel, .parent = "pnl_second", .at = {696, 232, 313, 305}},
        // The instructions, from the test file, begin with a comma: the name goes in front.
        {.name = "lbl99", .kind = Kind::Label, .parent = "pnl_third", .at = {275, 67, 704, 363},
         .fontPx = 24, .colour = colour::windowText, .centred = true},
    };
    d.insert(d.end(), rows.begin(), rows.end());
}

void Registration::wire()
{
    const kit::Form& w = c_.form;
    for (size_t i = 0; i < kFields.size(); ++i) {
        ui_.fields[i] = w.edit(kFields[i].edit);
        ui_.fields[i]->setAccessibleName(QCoreApplication::translate("form1", kFields[i].spoken));
    }
    ui_.pnl_second = w.panel("pnl_second");
    ui_.pnl_third = w.panel("pnl_third");
    ui_.pnl_wait = w.panel("pnl_wait");
    ui_.btn4 = w.button("btn4");
    ui_.btn5 = w.button("btn5");
    ui_.lbl99 = w.label("lbl99");

    placeClassSigns(*w.label("lbl97"), ui_.fields[2]->geometry(), ui_.fields[3]->geometry());

    ui_.fields[0]->keyFilter = &Registration::edt1KeyPress;
    ui_.fields[1]->keyFilter = &Registration::edt2KeyPress;
    ui_.fields[2]->keyFilter = &Registration::edt3KeyPress;
    ui_.fields[3]->keyFilter = &Registration::edt4KeyPress;
    c_.form.onClick("btn4", [this] { btn4Click(); });

    // Tab goes round the fields, then the exit and "Далее".
    const std::array<QWidget*, 6> tabOrder{ui_.fields[0], ui_.fields[1], ui_.fields[2], ui_.fields[3],
                                           w.button("btn2"), ui_.btn4};
    for (size_t i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

bool Registration::edt1KeyPress(char16_t code) { return nameKey(code); }
bool Registration::edt2KeyPress(char16_t code) { return nameKey(code); }
bool Registration::edt3KeyPress(char16_t code) { return classDigitKey(code); }
bool Registration::edt4KeyPress(char16_t code) { return nameKey(code); }

void Registration::btn4Click()
{
    for (size_t i = 0; i < kFields.size(); ++i) {
        if (ui_.fields[i]->text().isEmpty()) {
            c_.form.kit().dialogs.message(QCoreApplication::translate("form1", "Error"),
                                          QCoreApplication::translate("form1", kFields[i].message));
            ui_.fields[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    ui_.pnl_second->hide();
    ui_.pnl_third->show();
    ui_.btn4->hide();
    ui_.btn5->show();
    c_.state.pupil_name = ui_.fields[0]->text();
    c_.state.pupil_surname = ui_.fields[1]->text();
    c_.state.class_no = ui_.fields[2]->text();
    c_.state.class_letter = ui_.fields[3]->text();
    // The greeting stays inside the window and clear of the waiting mascot at the lower left.
    kit::placeNamedCaption(ui_.lbl99, QStringLiteral("%1") + ui_.lbl99->caption(), c_.state.pupil_name,
                           c_.form.client()->width() - kEdgeMargin, ui_.pnl_wait->geometry());
    ui_.pnl_wait->show();
    c_.sounds.play(screen::Cue::Click);
}

}  // namespace intro
