#include "app/info_windows.h"

#include "app/main_window.h"
#include "kit/fonts.h"

namespace app {

using kit::Kind;
namespace colour = kit::colour;

namespace {

// About the drawing program. The lines beside the screenshot end short of it; the
// screenshot lies over the label and is cut off at its component's edges.
kit::Description aboutScribbix()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {7, 5, 881, 464},
         .caption = "Scribbix — свободно распространяемая программа для рисования, созданная\r\n"
                    "для детей младшего школьного возраста. У неё простой и понятный интерфейс\r\n"
                    "и забавные звуковые эффекты. Рисунки открываются и сохраняются щелчком по\r\n"
                    "значкам, и знать файловую систему не нужно.\r\n"
                    "\r\n"
                    "Scribbix работает в нескольких\r\n"
                    "операционных системах. Программа\r\n"
                    "хорошо идёт на старых медленных\r\n"
                    "компьютерах и даже на некоторых\r\n"
                    "карманных компьютерах.\r\n"
                    "Как и во многих программах такого\r\n"
                    "рода, панель инструментов находится\r\n"
                    "слева, а настройки выбранного\r\n"
                    "инструмента показываются справа.\r\n"
                    "Внизу расположена палитра цветов. Под ней, пока ребёнок рисует, появляется\r\n"
                    "нарисованный пингвин Kwibo и даёт полезные советы и подсказки.",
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
         .caption = "Электронный тест проверяет, как младшие школьники\r\n"
                    "усвоили тему \"Графический редактор Scribbix\".\r\n"
                    "\r\n"
                    "Простой и весёлый интерфейс с анимацией помогает\r\n"
                    "даже маленькому ребёнку легко справиться с тестом.\r\n"
                    "Управлять им просто: \"Далее\", \"Начать тест\",\r\n"
                    "\"Следующий вопрос\" и \"Выход из программы\".\r\n"
                    "\r\n"
                    "Во время теста пингвин Kwibo подсказывает,\r\n"
                    "что нужно щёлкнуть мышкой по правильному ответу,\r\n"
                    "и сообщает, верно ли выбран ответ. Вопросы\r\n"
                    "выбираются случайно, поэтому у детей за соседними\r\n"
                    "компьютерами они почти наверняка будут разными.\r\n"
                    "  \r\n"
                    "Результат виден сразу после последнего ответа:\r\n"
                    "это не оценка, а число правильных ответов.\r\n"
                    "Если правильных ответов много, пингвин радуется,\r\n"
                    "а если мало, то плачет.",
         .fontPx = 21, .colour = colour::windowText, .centred = true, .fitText = false},
    };
}

// The authors: who made the program, how its pictures and sounds were made, and the
// libraries and the font it is built with, each with its licence. SDL2_mixer comes with
// the decoders it is linked against on Debian.
kit::Description authors()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {8, 6, 161, 40},
         .caption = "Программу сделала\r\nкоманда проекта.", .fontPx = 15, .colour = colour::windowText},
        {.name = "lbl3", .kind = Kind::Label, .at = {8, 46, 233, 46},
         .caption = "Рисунки — наши генераторы SVG,\r\nзвуки — наш сценарий с sox и lame.",
         .fontPx = 16, .colour = colour::blue},
        {.name = "lbl4", .kind = Kind::Label, .at = {8, 103, 104, 20},
         .caption = "Библиотеки и шрифт:", .fontPx = 15, .colour = colour::windowText},
        {.name = "lbl5", .kind = Kind::Label, .at = {8, 124, 211, 23},
         .caption = "Qt 6 — LGPL v3, SDL2 — zlib,", .fontPx = 16, .colour = colour::blue},
        {.name = "lbl6", .kind = Kind::Label, .at = {2, 160, 290, 60},
         .caption = "SDL2_mixer — zlib, его декодеры:\r\nmpg123, FluidSynth — LGPL 2.1,\r\nFLAC, Vorbis, Opus — BSD, ModPlug —",
         .fontPx = 15, .colour = Qt::black, .centred = true, .fitText = false},
        {.name = "lbl2", .kind = Kind::Label, .at = {11, 232, 270, 40},
         .caption = "общественное достояние;\r\nшрифт Andika — SIL OFL 1.1.",
         .fontPx = 15, .colour = colour::windowText, .centred = true, .fitText = false},
    };
}

// The conditions of use. "Запрещается:" lies over the empty fourth line, as the heading
// of the fifth.
kit::Description conditions()
{
    return {
        {.name = "lbl1", .kind = Kind::Label, .at = {8, 0, 761, 145},
         .caption = "Тест \"Графический редактор Scribbix\" можно свободно использовать\r\n"
                    "в некоммерческих целях при условии сохранения авторства.\r\n"
                    "\r\n"
                    "\r\n"
                    "извлекать прибыль из его продажи или любого другого использования.",
         .fontPx = 21, .colour = colour::windowText, .centred = true, .fitText = false},
        {.name = "lbl2", .kind = Kind::Label, .at = {288, 89, 154, 33},
         .caption = "Запрещается:", .fontPx = 24, .colour = colour::red},
    };
}

// Owned by the main window. Shown, it takes the main window's input; closed, it gives it
// back and hides.
std::unique_ptr<kit::Form> infoWindow(kit::Toolkit& kit, MainWindow& main, const QString& resource, QSize size,
                                      const QString& caption, kit::Form::Placement placement,
                                      const kit::Description& description)
{
    auto form = std::make_unique<kit::Form>(kit, resource, size, caption, &main);
    form->build(description);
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
        infoWindow(kit, main, "form2", {887, 470}, "О программе Scribbix", P::CentredOverOwner, aboutScribbix()),
        infoWindow(kit, main, "form3", {848, 528}, "Описание теста", P::CentredOverOwner, aboutTest()),
        infoWindow(kit, main, "form4", {294, 273}, "Авторы", P::CentredOnDesktop, authors()),
        infoWindow(kit, main, "form5", {773, 149}, "Лицензионное соглашение", P::CentredOnDesktop, conditions()),
    };
}

}  // namespace app
