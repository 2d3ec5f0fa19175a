#include "quiz/bank.h"

#include "app/main_window.h"
#include "kit/fonts.h"

#include <QHash>

#include <stdexcept>

namespace quiz {

namespace {

// The twenty entries. Captions are exact, blanks and line breaks included; the "С" of
// "Диск С:" in entry 3 is the Cyrillic letter.
const std::array<Entry, 20> kBank{{
    {1, "pnl1", "lblq1",
     "Графическим редактором называется",
     {16, 20, 432, 33},
     {{
         {"lbla1_1", "lbla1_1Click", "1. устройство, подключаемое к компьютеру и позволяющее рисовать", 96, {638, 26}},
         {"lbla1_2", "lbla1_2Click", "2. программа для создания и редактирования рисунков", 128, {508, 26}},
         {"lbla1_3", "lbla1_3Click", "3. программа-игра", 160, {171, 26}},
         {"lbla1_4", "lbla1_4Click", "4. программа вывода рисунков на принтер", 192, {391, 26}},
     }},
     2,
     {{{"img1", {328, 224, 401, 289}}, {"img2", {72, 264, 201, 177}}}},
     PictureOrder::AfterQuestion},
    {2, "pnl2", "lbl1",
     "Графикой называются",
     {16, 20, 258, 33},
     {{
         {"lbl2", "lbl2Click", "1. только детские рисунки", 96, {237, 26}},
         {"lbl3", "lbl3Click", "2. все виды изображений, составленные с помощью инструментов рисования", 128, {717, 26}},
         {"lbl4", "lbl4Click", "3. устройства, содержащие в себе краски", 160, {374, 26}},
         {"lbl5", "lbl5Click", "4. палитра с красками", 192, {203, 26}},
     }},
     2,
     {{{"img3", {176, 240, 233, 169}}, {"img4", {536, 184, 105, 129}}}}},
    {3, "pnl3", "lbl6",
     "Обычно графический редактор Scribbix запускается через",
     {16, 20, 681, 33},
     {{
         {"lbl7", "lbl7Click", "1. Пуск - Все программы - Scribbix", 96, {330, 26}},
         {"lbl8", "lbl8Click", "2. Пуск -  поиск - Scribbix", 128, {250, 26}},
         {"lbl9", "lbl9Click", "3. Пуск - все программы - Игры - Scribbix", 160, {399, 26}},
         {"lbl10", "lbl10Click", "4. Мой компьютер - Диск С: - Program Files - Scribbix", 192, {499, 26}},
     }},
     1,
     {{{"img5", {192, 224, 401, 321}}}},
     PictureOrder::AfterQuestion},
    {4, "pnl4", "lbl11",
     "Какой из перечисленных инструментов отсутствует \r\nв графическом редакторе Scribbix",
     {16, 20, 603, 66},
     {{
         {"lbl12", "lbl12Click", "1. Штамп", 96, {81, 26}},
         {"lbl13", "lbl13Click", "2. Формы", 128, {84, 26}},
         {"lbl14", "lbl14Click", "3. Карандаш", 160, {111, 26}},
         {"lbl15", "lbl15Click", "4. Ластик", 192, {86, 26}},
     }},
     3,
     {{{"img6", {40, 296, 233, 129}}, {"img8", {240, 136, 185, 129}}, {"img7", {400, 352, 145, 121}}, {"img9", {568, 96, 129, 297}}}}},
    {5, "pnl5", "lbl16",
     "Главного героя графического редактора, дающего \r\nподсказки и советы, зовут",
     {16, 20, 590, 66},
     {{
         {"lbl17", "lbl17Click", "1. пингвин Tim", 96, {134, 26}},
         {"lbl18", "lbl18Click", "2. пингвин Kwibo", 128, {139, 26}},
         {"lbl19", "lbl19Click", "3. пингвин Kwiba", 160, {138, 26}},
         {"lbl20", "lbl20Click", "4. птица Говорун", 192, {158, 26}},
     }},
     2,
     {{{"img11", {256, 168, 65, 81}}, {"img10", {120, 296, 105, 105}}, {"img12", {352, 328, 89, 81}}, {"img13", {456, 152, 217, 129}}}}},
    {6, "pnl6", "lbl21",
     "Для того, чтобы установить цвет фона для будущей новой \r\nкартинки необходимо выбрать ",
     {16, 20, 680, 66},
     {{
         {"lbl22", "lbl22Click", "1. команду Открыть", 96, {177, 26}},
         {"lbl23", "lbl23Click", "2. инструмент Новая", 128, {190, 26}},
         {"lbl24", "lbl24Click", "3. инструмент Магия", 160, {192, 26}},
         {"lbl25", "lbl25Click", "4. команду Откат", 192, {156, 26}},
     }},
     2,
     {{{"img14", {95, 241, 600, 209}}}}},
    {7, "pnl7", "lbl26",
     "Как называется данная панель?",
     {16, 20, 358, 33},
     {{
         {"lbl27", "lbl27Click", "1. панель \"Краски\"", 198, {168, 26}},
         {"lbl28", "lbl28Click", "2. панель \"Цвета\"", 230, {162, 26}},
         {"lbl29", "lbl29Click", "3. панель \"Палитра\"", 262, {188, 26}},
         {"lbl30", "lbl30Click", "4. панель \"Художник\"", 294, {199, 26}},
     }},
     2,
     {{{"img15", {74, 80, 600, 65}}}}},
    {8, "pnl8", "lbl31",
     "Используя какие инструменты, получен данный рисунок",
     {16, 20, 657, 33},
     {{
         {"lbl32", "lbl32Click", "1. Новая и Краска", 96, {160, 26}},
         {"lbl33", "lbl33Click", "2. Новая и Магия", 128, {160, 26}},
         {"lbl34", "lbl34Click", "3. Новая и Штампы", 160, {179, 26}},
         {"lbl35", "lbl35Click", "4. Новая и Формы", 192, {164, 26}},
     }},
     3,
     {{{"img16", {248, 72, 481, 457}}}}},
    {9, "pnl9", "lbl36",
     "Используя какие инструменты, получен данный рисунок",
     {16, 20, 657, 33},
     {{
         {"lbl37", "lbl37Click", "1. Новая - Формы - треугольник, прямоугольник ", 96, {446, 26}},
         {"lbl38", "lbl38Click", "2. Новая - Магия - Заполнить", 128, {273, 26}},
         {"lbl39", "lbl39Click", "3. Новая - Краска - форма кисти\r\n", 160, {297, 52}},
         {"lbl40", "lbl40Click", "4. Новая - Штампы - замок", 192, {247, 26}},
     }},
     2,
     {{{"img17", {165, 192, 601, 353}}}},
     PictureOrder::BeforeQuestion},
    {10, "pnl10", "lbl41",
     "Редактирование рисунка - это ",
     {16, 20, 347, 33},
     {{
         {"lbl42", "lbl42Click", "1. добавление текста в рисунок", 96, {284, 26}},
         {"lbl43", "lbl43Click", "2. исправление и дополнение рисунка", 128, {354, 26}},
         {"lbl44", "lbl44Click", "3. замена одного рисунка на другой", 160, {329, 26}},
         {"lbl45", "lbl45Click", "4. это понятие мне незнакомо", 192, {275, 26}},
     }},
     2,
     {{{"img18", {160, 222, 457, 323}}}}},
    {11, "pnl11", "lbl46",
     "Используя какие инструменты, получен данный рисунок",
     {16, 20, 657, 33},
     {{
         {"lbl47", "lbl47Click", "1. Новая  и  Краска ", 314, {178, 26}},
         {"lbl48", "lbl48Click", "2. Новая и Линии", 346, {163, 26}},
         {"lbl49", "lbl49Click", "3. Новая и Штампы", 378, {179, 26}},
         {"lbl50", "lbl50Click", "4. Новая и Формы", 410, {164, 26}},
     }},
     2,
     {{{"img23", {200, 69, 337, 228}}}}},
    {12, "pnl12", "lbl51",
     "Используя какие инструменты, получен данный рисунок",
     {16, 20, 657, 33},
     {{
         {"lbl52", "lbl52Click", "1. Краска ", 95, {86, 26}},
         {"lbl53", "lbl53Click", "2. Магия", 127, {80, 26}},
         {"lbl54", "lbl54Click", "3. Линии", 159, {83, 26}},
         {"lbl55", "lbl55Click", "4. Формы", 191, {84, 26}},
     }},
     4,
     {{{"img24", {274, 75, 425, 428}}}},
     PictureOrder::BeforeQuestion},
    {13, "pnl13", "lbl56",
     "Используя какие инструменты, из первого рисунка получен \r\nвторой рисунок",
     {16, 20, 702, 66},
     {{
         {"lbl57", "lbl57Click", "1. Краска ", 117, {86, 26}},
         {"lbl58", "lbl58Click", "2. Магия", 149, {80, 26}},
         {"lbl59", "lbl59Click", "3. Штамп", 181, {84, 26}},
         {"lbl60", "lbl60Click", "4. Формы", 213, {84, 26}},
     }},
     3,
     {{{"img25", {160, 136, 577, 209}}}}},
    {14, "pnl14", "lbl61",
     "Если Вы нарисовали неудачную линию и её трудно стереть \r\nластиком, то Вы можете воспользоваться командой",
     {16, 20, 700, 66},
     {{
         {"lbl62", "lbl62Click", "1. Магия", 117, {77, 26}},
         {"lbl63", "lbl63Click", "2. Откат", 149, {74, 26}},
         {"lbl64", "lbl64Click", "3. Возврат", 181, {92, 26}},
         {"lbl65", "lbl65Click", "4. Новая", 213, {78, 26}},
     }},
     2,
     {{{"img26", {304, 104, 105, 417}}}}},
    {15, "pnl15", "lbl66",
     "Если Вы стирали Ластиком, а потом вдруг передумали, \r\nто Вы можете воспользоваться командой",
     {16, 20, 659, 66},
     {{
         {"lbl67", "lbl67Click", "1. Выйти", 117, {79, 26}},
         {"lbl68", "lbl68Click", "2. Откат", 149, {74, 26}},
         {"lbl69", "lbl69Click", "3. Возврат", 181, {92, 26}},
         {"lbl70", "lbl70Click", "4. Новая", 213, {78, 26}},
     }},
     3,
     {{{"img27", {296, 112, 105, 409}}}}},
    {16, "pnl16", "lbl71",
     "Эффекты мозаики, размывания картинки, круги на воде, \r\nволны, добавление теней, подсветки и другие чудесные \r\nпреобразования с рисунком позволяет выполнить инструмент",
     {9, 20, 719, 99},
     {{
         {"lbl72", "lbl72Click", "1. Магия", 141, {77, 26}},
         {"lbl73", "lbl73Click", "2. Новая", 173, {78, 26}},
         {"lbl74", "lbl74Click", "3. Краски", 205, {85, 26}},
         {"lbl75", "lbl8Click0", "4. Штамп", 237, {84, 26}},
     }},
     1,
     {{{"img28", {192, 176, 393, 297}}}}},
    {17, "pnl17", "lbl76",
     "Используя какой инструмент, получили данный рисунок",
     {9, 20, 659, 33},
     {{
         {"lbl77", "lbl8Click2", "1. Краска", 89, {80, 26}},
         {"lbl78", "lbl78Click", "2. Штамп", 121, {84, 26}},
         {"lbl79", "lbl8Click4", "3. Линии", 153, {83, 26}},
         {"lbl80", "lbl80Click", "4. Магия", 185, {80, 26}},
     }},
     2,
     {{{"img29", {162, 104, 521, 393}}}}},
    {18, "pnl18", "lbl81",
     "Каким инструментом больше всего пользовались, чтобы \r\nполучить данный рисунок?",
     {9, 20, 666, 66},
     {{
         {"lbl82", "lbl82Click", "1. Линии", 106, {80, 26}},
         {"lbl83", "lbl83Click", "2. Краски", 138, {85, 26}},
         {"lbl84", "lbl84Click", "3. Штамп", 170, {84, 26}},
         {"lbl85", "lbl85Click", "4. Формы", 202, {84, 26}},
     }},
     3,
     {{{"img30", {218, 136, 455, 353}}}}},
    {19, "pnl19", "lbl86",
     "Используя какой инструмент, получили данный рисунок",
     {9, 20, 659, 33},
     {{
         {"lbl87", "lbl87Click", "1. Краска", 106, {80, 26}},
         {"lbl88", "lbl88Click", "2. Штамп", 138, {84, 26}},
         {"lbl89", "lbl89Click", "3. Линии", 170, {83, 26}},
         {"lbl90", "lbl90Click", "4. Магия", 202, {80, 26}},
     }},
     3,
     {{{"img31", {161, 158, 535, 257}}}}},
    {20, "pnl20", "lbl91",
     "Символом графического редактора Scribbix и операционной \r\nсистемы Linux является",
     {9, 20, 722, 66},
     {{
         {"lbl92", "lbl92Click", "1. Медвежонок Vinnie Pooh", 106, {234, 26}},
         {"lbl93", "lbl93Click", "2. Воробей Jack", 138, {147, 26}},
         {"lbl94", "lbl94Click", "3. Пингвин Kwibo", 170, {144, 26}},
         {"lbl95", "lbl95Click", "4. Слонёнок Dambo", 202, {174, 26}},
     }},
     3,
     {{{"img32", {512, 96, 177, 201}}, {"img33", {440, 344, 177, 137}}, {"img34", {328, 120, 177, 209}}, {"img35", {192, 240, 177, 225}}}}},
}};

constexpr int kQuestionFontPx = 24;
constexpr int kAnswerFontPx = 19;

template <class Key>
QHash<QString, AnswerRef> indexBy(Key key)
{
    QHash<QString, AnswerRef> index;
    for (const Entry& e : kBank)
        for (int j = 1; j <= 4; ++j)
            index.insert(QString::fromUtf8(key(e.answers[size_t(j - 1)])), {e.number, j});
    return index;
}

}  // namespace

int Entry::pictureCount() const
{
    int n = 0;
    for (const Illustration& p : pictures)
        n += p.picture != nullptr;
    return n;
}

const std::array<Entry, 20>& bank() { return kBank; }

const Entry& entry(int k)
{
    if (k < 1 || k > int(kBank.size()))
        throw std::out_of_range("no bank entry " + std::to_string(k));
    return kBank[size_t(k - 1)];
}

void addBankComponents(kit::Description& d)
{
    for (const Entry& e : kBank) {
        const auto question = [&] {
            d.push_back({.name = e.questionLabel, .kind = kit::Kind::Label, .parent = e.panel, .at = e.questionAt,
                         .caption = e.question, .fontPx = kQuestionFontPx, .colour = kit::colour::windowText});
        };
        const auto answers = [&] {
            for (const Answer& a : e.answers)
                d.push_back({.name = a.label, .kind = kit::Kind::Label, .parent = e.panel,
                             .at = {QPoint(kAnswerLeft, a.top), a.size}, .caption = a.caption,
                             .fontPx = kAnswerFontPx, .colour = kit::colour::blue, .hand = true});
        };
        const auto pictures = [&] {
            for (const Illustration& p : e.pictures)
                if (p.picture)
                    d.push_back({.name = p.picture, .kind = kit::Kind::Picture, .parent = e.panel, .at = p.frame});
        };
        switch (e.order) {
        case PictureOrder::AfterAnswers:
            question();
            answers();
            pictures();
            break;
        case PictureOrder::AfterQuestion:
            question();
            pictures();
            answers();
            break;
        case PictureOrder::BeforeQuestion:
            pictures();
            question();
            answers();
            break;
        }
    }
}

AnswerRef findHandler(const QString& handlerName)
{
    static const QHash<QString, AnswerRef> byHandler = indexBy([](const Answer& a) { return a.handler; });
    return byHandler.value(handlerName);
}

AnswerRef findLabel(const QString& labelName)
{
    static const QHash<QString, AnswerRef> byLabel = indexBy([](const Answer& a) { return a.label; });
    return byLabel.value(labelName);
}

void answerClick(app::MainWindow& w, int k, int j)
{
    const Entry& e = entry(k);
    for (const Answer& a : e.answers)
        w.label(a.label)->setEnabled(false);
    const bool right = j == e.right;
    w.show(right ? "pnl_yes" : "pnl_no");
    w.show(right ? "lbl_yes" : "lbl_no");
    w.show("btn1");
    if (right)
        ++w.state.right_count;
    w.state.answered.push_back({k, j, right});
    w.hide("pnl_wait");
    w.hide("lbl104");
    kit::playIfEnabled(right ? w.sounds.mp_yes : w.sounds.mp_no);
}

}  // namespace quiz
