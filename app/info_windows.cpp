#include "app/info_windows.h"

#include "app/main_window.h"
#include "kit/fonts.h"

#include <QCoreApplication>

namespace app {

using kit::Kind;
namespace colour = kit::colour;

namespace {

// The labels' texts come from the test file (assets/tests/), by window and component.
// About the drawing program. The lines beside the screenshot end short of it; the
// screenshot lies over the label and is cut off at its component's edges.
kit::Description aboutScribbix()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {7, 5, 881, 464},
         .fontPx = 21, .colour = colour::windowText},
        {.name = "img1", .kind = Kind::Picture, .at = {520, 104, 353, 273}},
    };
}

// About the test: four paragraphs, every line centred across the window and kept short,
// so that the text stands in the middle with room on both sides.
kit::Description aboutTest()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {0, 0, 848, 528},
         .fontPx = 21, .colour = colour::windowText, .centred = true, .fitText = false},
    };
}

// The authors: who made the test, then a word to the pupil. Every label starts where the
// window's design puts it and spans the window but for 8 px each side, with its lines
// centred, so that the whole window stands on one axis; headings are in the window-text
// colour, what they announce in blue and a little larger.
kit::Description authors()
{
    const auto line = [](const char* name, QRect at, int px, const QColor& c) {
        return kit::Component{.name = name, .kind = Kind::Label, .at = at, .fontPx = px, .colour = c,
                              .centred = true, .fitText = false};
    };
    return {
        line("lbl1", {8, 6, 278, 40}, 15, colour::windowText),
        line("lbl3", {8, 46, 278, 46}, 16, colour::blue),
        line("lbl4", {8, 103, 278, 20}, 15, colour::windowText),
        line("lbl5", {8, 124, 278, 23}, 16, colour::blue),
        line("lbl6", {2, 160, 290, 60}, 15, Qt::black),
        line("lbl2", {11, 232, 270, 40}, 15, colour::windowText),
    };
}

// The conditions of use. "Запрещается:" lies over the empty fourth line, as the heading
// of the fifth.
kit::Description conditions()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {8, 0, 761, 145},
         .fontPx = 21, .colour = colour::windowText, .centred = true, .fitText = false},
        {.name = "lbl2", .kind = Kind::Label, .at = {288, 89, 154, 33},
         .fontPx = 24, .colour = colour::red},
    };
}

// Owned by the main window. Shown, it takes the main window's input; closed, it gives it
// back and hides.
std::unique_ptr<kit::Form> infoWindow(kit::Toolkit& kit, MainWindow& main, const QString& resource, QSize size,
                                      const QString& caption, kit::Form::Placement placement,
                                      const kit::Description& description)
{
    auto form = std::make_unique<kit::Form>(kit, resource, size, caption, &main);
    kit::Description d = description;
    applyTestTexts(d, resource);
    form->buildLater(std::move(d));
    form->setPlacement(placement);
    form->onShow = [&main] { main.setInputEnabled(false); };
    form->onClose = [&main] { main.setInputEnabled(true); };
    return form;
}

}  // namespace

std::array<std::unique_ptr<kit::Form>, 4> createInfoWindows(kit::Toolkit& kit, MainWindow& main)
{
    using P = kit::Form::Placement;
    return {
        infoWindow(kit, main, "form2", {887, 470}, QCoreApplication::translate("form2", "О программе Scribbix"), P::CentredOverOwner, aboutScribbix()),
        infoWindow(kit, main, "form3", {848, 528}, QCoreApplication::translate("form3", "Описание теста"), P::CentredOverOwner, aboutTest()),
        infoWindow(kit, main, "form4", {294, 273}, QCoreApplication::translate("form4", "Авторы"), P::CentredOnDesktop, authors()),
        infoWindow(kit, main, "form5", {773, 149}, QCoreApplication::translate("form5", "Лицензионное соглашение"), P::CentredOnDesktop, conditions()),
    };
}

}  // namespace app
