// The bank of twenty: every entry's captions, names, geometry, pictures and right answer,
// and the one rule an answer click follows.
#include "testing/rig.h"

#include "quiz/bank.h"

using testing_rig::Rig;

namespace {

struct Frame {
    QString picture;
    QRect at;
};

// The entry on screen as the run puts it there: panel, waiting mascot and hint shown.
void putOnScreen(app::MainWindow& w, int k)
{
    w.show(QString("pnl%1").arg(k));
    w.show("pnl_wait");
    w.show("lbl104");
}

// What the run does before the next entry: the question area reset, the hint and the
// waiting mascot back, "Следующий вопрос" hidden.
void resetForNext(app::MainWindow& w)
{
    w.quiz.run.clean(0);
    w.hide("btn1");
}

QStringList answerLabels(int k)
{
    QStringList names;
    for (const quiz::Answer& a : quiz::entry(k).answers)
        names << a.label;
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(Frame)

class TestBank : public QObject {
    Q_OBJECT
    std::unique_ptr<Rig> shared_;  // the rows of the table only look

private slots:
    void initTestCase() { shared_ = std::make_unique<Rig>(); }
    void cleanupTestCase() { shared_.reset(); }

    // Every entry on its panel: the question label and four answers with their exact
    // captions, places and handler names, the pictures in their frames, the children back
    // to front, and the right answer.
    void entries_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("questionLabel");
        QTest::addColumn<QPoint>("questionAt");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("handlers");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<Frame>>("pictures");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("entry 1") << 1 << "lblq1" << QPoint(16, 20) << QString("Графическим редактором называется")
            << QStringList{"lbla1_1", "lbla1_2", "lbla1_3", "lbla1_4"}
            << QStringList{"lbla1_1Click", "lbla1_2Click", "lbla1_3Click", "lbla1_4Click"}
            << QStringList{QString("1. устройство, подключаемое к компьютеру и позволяющее рисовать"), QString("2. программа для создания и редактирования рисунков"), QString("3. программа-игра"), QString("4. программа вывода рисунков на принтер")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img1", QRect(328, 224, 401, 289)}, {"img2", QRect(72, 264, 201, 177)}}
            << QStringList{"lblq1", "img1", "img2", "lbla1_1", "lbla1_2", "lbla1_3", "lbla1_4"};
        QTest::newRow("entry 2") << 2 << "lbl1" << QPoint(16, 20) << QString("Графикой называются")
            << QStringList{"lbl2", "lbl3", "lbl4", "lbl5"}
            << QStringList{"lbl2Click", "lbl3Click", "lbl4Click", "lbl5Click"}
            << QStringList{QString("1. только детские рисунки"), QString("2. все виды изображений, составленные с помощью инструментов рисования"), QString("3. устройства, содержащие в себе краски"), QString("4. палитра с красками")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img3", QRect(176, 240, 233, 169)}, {"img4", QRect(536, 184, 105, 129)}}
            << QStringList{"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "img3", "img4"};
        QTest::newRow("entry 3") << 3 << "lbl6" << QPoint(16, 20) << QString("Обычно графический редактор Scribbix запускается через")
            << QStringList{"lbl7", "lbl8", "lbl9", "lbl10"}
            << QStringList{"lbl7Click", "lbl8Click", "lbl9Click", "lbl10Click"}
            << QStringList{QString("1. Пуск - Все программы - Scribbix"), QString("2. Пуск -  поиск - Scribbix"), QString("3. Пуск - все программы - Игры - Scribbix"), QString("4. Мой компьютер - Диск С: - Program Files - Scribbix")}
            << QList<int>{96, 128, 160, 192} << 1
            << QList<Frame>{{"img5", QRect(192, 224, 401, 321)}}
            << QStringList{"lbl6", "img5", "lbl7", "lbl8", "lbl9", "lbl10"};
        QTest::newRow("entry 4") << 4 << "lbl11" << QPoint(16, 20) << QString("Какой из перечисленных инструментов отсутствует \r\nв графическом редакторе Scribbix")
            << QStringList{"lbl12", "lbl13", "lbl14", "lbl15"}
            << QStringList{"lbl12Click", "lbl13Click", "lbl14Click", "lbl15Click"}
            << QStringList{QString("1. Штамп"), QString("2. Формы"), QString("3. Карандаш"), QString("4. Ластик")}
            << QList<int>{96, 128, 160, 192} << 3
            << QList<Frame>{{"img6", QRect(40, 296, 233, 129)}, {"img8", QRect(240, 136, 185, 129)}, {"img7", QRect(400, 352, 145, 121)}, {"img9", QRect(568, 96, 129, 297)}}
            << QStringList{"lbl11", "lbl12", "lbl13", "lbl14", "lbl15", "img6", "img8", "img7", "img9"};
        QTest::newRow("entry 5") << 5 << "lbl16" << QPoint(16, 20) << QString("Главного героя графического редактора, дающего \r\nподсказки и советы, зовут")
            << QStringList{"lbl17", "lbl18", "lbl19", "lbl20"}
            << QStringList{"lbl17Click", "lbl18Click", "lbl19Click", "lbl20Click"}
            << QStringList{QString("1. пингвин Tim"), QString("2. пингвин Kwibo"), QString("3. пингвин Kwiba"), QString("4. птица Говорун")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img11", QRect(256, 168, 65, 81)}, {"img10", QRect(120, 296, 105, 105)}, {"img12", QRect(352, 328, 89, 81)}, {"img13", QRect(456, 152, 217, 129)}}
            << QStringList{"lbl16", "lbl17", "lbl18", "lbl19", "lbl20", "img11", "img10", "img12", "img13"};
        QTest::newRow("entry 6") << 6 << "lbl21" << QPoint(16, 20) << QString("Для того, чтобы установить цвет фона для будущей новой \r\nкартинки необходимо выбрать ")
            << QStringList{"lbl22", "lbl23", "lbl24", "lbl25"}
            << QStringList{"lbl22Click", "lbl23Click", "lbl24Click", "lbl25Click"}
            << QStringList{QString("1. команду Открыть"), QString("2. инструмент Новая"), QString("3. инструмент Магия"), QString("4. команду Откат")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img14", QRect(95, 241, 600, 209)}}
            << QStringList{"lbl21", "lbl22", "lbl23", "lbl24", "lbl25", "img14"};
        QTest::newRow("entry 7") << 7 << "lbl26" << QPoint(16, 20) << QString("Как называется данная панель?")
            << QStringList{"lbl27", "lbl28", "lbl29", "lbl30"}
            << QStringList{"lbl27Click", "lbl28Click", "lbl29Click", "lbl30Click"}
            << QStringList{QString("1. панель \"Краски\""), QString("2. панель \"Цвета\""), QString("3. панель \"Палитра\""), QString("4. панель \"Художник\"")}
            << QList<int>{198, 230, 262, 294} << 2
            << QList<Frame>{{"img15", QRect(74, 80, 600, 65)}}
            << QStringList{"lbl26", "lbl27", "lbl28", "lbl29", "lbl30", "img15"};
        QTest::newRow("entry 8") << 8 << "lbl31" << QPoint(16, 20) << QString("Используя какие инструменты, получен данный рисунок")
            << QStringList{"lbl32", "lbl33", "lbl34", "lbl35"}
            << QStringList{"lbl32Click", "lbl33Click", "lbl34Click", "lbl35Click"}
            << QStringList{QString("1. Новая и Краска"), QString("2. Новая и Магия"), QString("3. Новая и Штампы"), QString("4. Новая и Формы")}
            << QList<int>{96, 128, 160, 192} << 3
            << QList<Frame>{{"img16", QRect(248, 72, 481, 457)}}
            << QStringList{"lbl31", "lbl32", "lbl33", "lbl34", "lbl35", "img16"};
        QTest::newRow("entry 9") << 9 << "lbl36" << QPoint(16, 20) << QString("Используя какие инструменты, получен данный рисунок")
            << QStringList{"lbl37", "lbl38", "lbl39", "lbl40"}
            << QStringList{"lbl37Click", "lbl38Click", "lbl39Click", "lbl40Click"}
            << QStringList{QString("1. Новая - Формы - треугольник, прямоугольник "), QString("2. Новая - Магия - Заполнить"), QString("3. Новая - Краска - форма кисти\r\n"), QString("4. Новая - Штампы - замок")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img17", QRect(165, 192, 601, 353)}}
            << QStringList{"img17", "lbl36", "lbl37", "lbl38", "lbl39", "lbl40"};
        QTest::newRow("entry 10") << 10 << "lbl41" << QPoint(16, 20) << QString("Редактирование рисунка - это ")
            << QStringList{"lbl42", "lbl43", "lbl44", "lbl45"}
            << QStringList{"lbl42Click", "lbl43Click", "lbl44Click", "lbl45Click"}
            << QStringList{QString("1. добавление текста в рисунок"), QString("2. исправление и дополнение рисунка"), QString("3. замена одного рисунка на другой"), QString("4. это понятие мне незнакомо")}
            << QList<int>{96, 128, 160, 192} << 2
            << QList<Frame>{{"img18", QRect(160, 222, 457, 323)}}
            << QStringList{"lbl41", "lbl42", "lbl43", "lbl44", "lbl45", "img18"};
        QTest::newRow("entry 11") << 11 << "lbl46" << QPoint(16, 20) << QString("Используя какие инструменты, получен данный рисунок")
            << QStringList{"lbl47", "lbl48", "lbl49", "lbl50"}
            << QStringList{"lbl47Click", "lbl48Click", "lbl49Click", "lbl50Click"}
            << QStringList{QString("1. Новая  и  Краска "), QString("2. Новая и Линии"), QString("3. Новая и Штампы"), QString("4. Новая и Формы")}
            << QList<int>{314, 346, 378, 410} << 2
            << QList<Frame>{{"img23", QRect(200, 69, 337, 228)}}
            << QStringList{"lbl46", "lbl47", "lbl48", "lbl49", "lbl50", "img23"};
        QTest::newRow("entry 12") << 12 << "lbl51" << QPoint(16, 20) << QString("Используя какие инструменты, получен данный рисунок")
            << QStringList{"lbl52", "lbl53", "lbl54", "lbl55"}
            << QStringList{"lbl52Click", "lbl53Click", "lbl54Click", "lbl55Click"}
            << QStringList{QString("1. Краска "), QString("2. Магия"), QString("3. Линии"), QString("4. Формы")}
            << QList<int>{95, 127, 159, 191} << 4
            << QList<Frame>{{"img24", QRect(274, 75, 425, 428)}}
            << QStringList{"img24", "lbl51", "lbl52", "lbl53", "lbl54", "lbl55"};
        QTest::newRow("entry 13") << 13 << "lbl56" << QPoint(16, 20) << QString("Используя какие инструменты, из первого рисунка получен \r\nвторой рисунок")
            << QStringList{"lbl57", "lbl58", "lbl59", "lbl60"}
            << QStringList{"lbl57Click", "lbl58Click", "lbl59Click", "lbl60Click"}
            << QStringList{QString("1. Краска "), QString("2. Магия"), QString("3. Штамп"), QString("4. Формы")}
            << QList<int>{117, 149, 181, 213} << 3
            << QList<Frame>{{"img25", QRect(160, 136, 577, 209)}}
            << QStringList{"lbl56", "lbl57", "lbl58", "lbl59", "lbl60", "img25"};
        QTest::newRow("entry 14") << 14 << "lbl61" << QPoint(16, 20) << QString("Если Вы нарисовали неудачную линию и её трудно стереть \r\nластиком, то Вы можете воспользоваться командой")
            << QStringList{"lbl62", "lbl63", "lbl64", "lbl65"}
            << QStringList{"lbl62Click", "lbl63Click", "lbl64Click", "lbl65Click"}
            << QStringList{QString("1. Магия"), QString("2. Откат"), QString("3. Возврат"), QString("4. Новая")}
            << QList<int>{117, 149, 181, 213} << 2
            << QList<Frame>{{"img26", QRect(304, 104, 105, 417)}}
            << QStringList{"lbl61", "lbl62", "lbl63", "lbl64", "lbl65", "img26"};
        QTest::newRow("entry 15") << 15 << "lbl66" << QPoint(16, 20) << QString("Если Вы стирали Ластиком, а потом вдруг передумали, \r\nто Вы можете воспользоваться командой")
            << QStringList{"lbl67", "lbl68", "lbl69", "lbl70"}
            << QStringList{"lbl67Click", "lbl68Click", "lbl69Click", "lbl70Click"}
            << QStringList{QString("1. Выйти"), QString("2. Откат"), QString("3. Возврат"), QString("4. Новая")}
            << QList<int>{117, 149, 181, 213} << 3
            << QList<Frame>{{"img27", QRect(296, 112, 105, 409)}}
            << QStringList{"lbl66", "lbl67", "lbl68", "lbl69", "lbl70", "img27"};
        QTest::newRow("entry 16") << 16 << "lbl71" << QPoint(9, 20) << QString("Эффекты мозаики, размывания картинки, круги на воде, \r\nволны, добавление теней, подсветки и другие чудесные \r\nпреобразования с рисунком позволяет выполнить инструмент")
            << QStringList{"lbl72", "lbl73", "lbl74", "lbl75"}
            << QStringList{"lbl72Click", "lbl73Click", "lbl74Click", "lbl8Click0"}
            << QStringList{QString("1. Магия"), QString("2. Новая"), QString("3. Краски"), QString("4. Штамп")}
            << QList<int>{141, 173, 205, 237} << 1
            << QList<Frame>{{"img28", QRect(192, 176, 393, 297)}}
            << QStringList{"lbl71", "lbl72", "lbl73", "lbl74", "lbl75", "img28"};
        QTest::newRow("entry 17") << 17 << "lbl76" << QPoint(9, 20) << QString("Используя какой инструмент, получили данный рисунок")
            << QStringList{"lbl77", "lbl78", "lbl79", "lbl80"}
            << QStringList{"lbl8Click2", "lbl78Click", "lbl8Click4", "lbl80Click"}
            << QStringList{QString("1. Краска"), QString("2. Штамп"), QString("3. Линии"), QString("4. Магия")}
            << QList<int>{89, 121, 153, 185} << 2
            << QList<Frame>{{"img29", QRect(162, 104, 521, 393)}}
            << QStringList{"lbl76", "lbl77", "lbl78", "lbl79", "lbl80", "img29"};
        QTest::newRow("entry 18") << 18 << "lbl81" << QPoint(9, 20) << QString("Каким инструментом больше всего пользовались, чтобы \r\nполучить данный рисунок?")
            << QStringList{"lbl82", "lbl83", "lbl84", "lbl85"}
            << QStringList{"lbl82Click", "lbl83Click", "lbl84Click", "lbl85Click"}
            << QStringList{QString("1. Линии"), QString("2. Краски"), QString("3. Штамп"), QString("4. Формы")}
            << QList<int>{106, 138, 170, 202} << 3
            << QList<Frame>{{"img30", QRect(218, 136, 455, 353)}}
            << QStringList{"lbl81", "lbl82", "lbl83", "lbl84", "lbl85", "img30"};
        QTest::newRow("entry 19") << 19 << "lbl86" << QPoint(9, 20) << QString("Используя какой инструмент, получили данный рисунок")
            << QStringList{"lbl87", "lbl88", "lbl89", "lbl90"}
            << QStringList{"lbl87Click", "lbl88Click", "lbl89Click", "lbl90Click"}
            << QStringList{QString("1. Краска"), QString("2. Штамп"), QString("3. Линии"), QString("4. Магия")}
            << QList<int>{106, 138, 170, 202} << 3
            << QList<Frame>{{"img31", QRect(161, 158, 535, 257)}}
            << QStringList{"lbl86", "lbl87", "lbl88", "lbl89", "lbl90", "img31"};
        QTest::newRow("entry 20") << 20 << "lbl91" << QPoint(9, 20) << QString("Символом графического редактора Scribbix и операционной \r\nсистемы Linux является")
            << QStringList{"lbl92", "lbl93", "lbl94", "lbl95"}
            << QStringList{"lbl92Click", "lbl93Click", "lbl94Click", "lbl95Click"}
            << QStringList{QString("1. Медвежонок Vinnie Pooh"), QString("2. Воробей Jack"), QString("3. Пингвин Kwibo"), QString("4. Слонёнок Dambo")}
            << QList<int>{106, 138, 170, 202} << 3
            << QList<Frame>{{"img32", QRect(512, 96, 177, 201)}, {"img33", QRect(440, 344, 177, 137)}, {"img34", QRect(328, 120, 177, 209)}, {"img35", QRect(192, 240, 177, 225)}}
            << QStringList{"lbl91", "lbl92", "lbl93", "lbl94", "lbl95", "img32", "img33", "img34", "img35"};
    }
    void entries()
    {
        QFETCH(int, k);
        QFETCH(QString, questionLabel);
        QFETCH(QPoint, questionAt);
        QFETCH(QString, question);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, handlers);
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, tops);
        QFETCH(int, right);
        QFETCH(QList<Frame>, pictures);
        QFETCH(QStringList, children);
        auto& w = shared_->main();
        const QString panel = QString("pnl%1").arg(k);
        QCOMPARE(quiz::entry(k).right, right);
        QCOMPARE(quiz::entry(k).panel, panel);

        kit::Label* q = w.label(questionLabel);
        QCOMPARE(q->parentWidget(), w.widget(panel));
        QCOMPARE(q->caption(), question);
        QCOMPARE(q->pos(), questionAt);
        QCOMPARE(q->height(), 33 * int(question.count("\r\n") + 1));
        QCOMPARE(q->font().pixelSize(), 24);
        QVERIFY(!q->onClick);
        for (int j = 0; j < 4; ++j) {
            kit::Label* a = w.label(labels[j]);
            QCOMPARE(a->parentWidget(), w.widget(panel));
            QCOMPARE(a->caption(), answers[j]);
            QVERIFY(a->caption().startsWith(QString("%1. ").arg(j + 1)));
            QCOMPARE(a->pos(), QPoint(40, tops[j]));
            QCOMPARE(a->height(), answers[j].endsWith("\r\n") ? 52 : 26);
            QCOMPARE(a->font().pixelSize(), 19);
            QCOMPARE(a->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(a->isEnabled());
            QVERIFY(a->onClick);
            const quiz::AnswerRef byHandler = quiz::findHandler(handlers[j]);
            QCOMPARE(byHandler.k, k);
            QCOMPARE(byHandler.j, j + 1);
            QVERIFY(w.quiz.handler(handlers[j]));
        }
        for (const Frame& f : pictures) {
            QCOMPARE(w.widget(f.picture)->parentWidget(), w.widget(panel));
            QCOMPARE(w.widget(f.picture)->geometry(), f.at);
        }
        QCOMPARE(w.stackingOrder(panel), children);
        QVERIFY(!w.shown(panel));
        QCOMPARE(w.widget(panel)->geometry(), QRect(250, 0, 761, 545));
    }

    // The right answers of entries 1 to 20, and the captions' hidden details: the Cyrillic
    // "С" of "Диск С:", the doubled blanks, the trailing blanks and line break.
    void details()
    {
        QList<int> rights;
        for (const quiz::Entry& e : quiz::bank())
            rights << e.right;
        QCOMPARE(rights, (QList<int>{2, 2, 1, 3, 2, 2, 2, 3, 2, 2, 2, 4, 3, 2, 3, 1, 2, 3, 3, 3}));
        const QString disk = QString::fromUtf8(quiz::entry(3).answers[3].caption);
        QVERIFY(disk.contains(QString::fromUtf8("Диск \u0421:")));
        QVERIFY(!disk.contains('C'));
        QCOMPARE(QString::fromUtf8(quiz::entry(3).answers[1].caption), QString("2. Пуск -  поиск - Scribbix"));
        QCOMPARE(QString::fromUtf8(quiz::entry(11).answers[0].caption), QString("1. Новая  и  Краска "));
        QVERIFY(QString::fromUtf8(quiz::entry(9).answers[2].caption).endsWith("кисти\r\n"));
        QVERIFY(QString::fromUtf8(quiz::entry(6).question).endsWith("выбрать "));
        QCOMPARE(QString::fromUtf8(quiz::entry(17).answers[0].caption), QString("1. Краска"));
        QCOMPARE(QString::fromUtf8(quiz::entry(12).answers[0].caption), QString("1. Краска "));
        for (int k : {4, 5, 6, 13, 14, 15, 16, 18, 20}) {
            const QString q = QString::fromUtf8(quiz::entry(k).question);
            QVERIFY2(q.count(" \r\n") == q.count("\r\n") && q.count("\r\n") > 0, qPrintable(q));
        }
        // Eighty handler names, all different; the three that break the naming rule.
        QSet<QString> names;
        for (const quiz::Entry& e : quiz::bank())
            for (const quiz::Answer& a : e.answers)
                names << a.handler;
        QCOMPARE(names.size(), 80);
        QCOMPARE(quiz::findHandler("lbl8Click0").k, 16);
        QCOMPARE(quiz::findHandler("lbl8Click0").j, 4);
        QCOMPARE(quiz::findHandler("lbl8Click2").k, 17);
        QCOMPARE(quiz::findHandler("lbl8Click2").j, 1);
        QCOMPARE(quiz::findHandler("lbl8Click4").j, 3);
        QCOMPARE(quiz::findHandler("lbl75Click").k, 0);
        QVERIFY(!shared_->main().quiz.handler("lbl75Click"));
    }

    // For every entry: the right answer counts and shows "Да, правильно!" with its mascot and
    // sound; each wrong answer shows "Нет, ты ошибся!" with its own and counts nothing. Both
    // grey all four answers, show "Следующий вопрос" and hide the hint and the waiting
    // mascot; the cue is the last thing asked for.
    void answerRule_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 20; ++k)
            QTest::addRow("entry %d", k) << k;
    }
    void answerRule()
    {
        QFETCH(int, k);
        Rig rig;
        auto& w = rig.main();
        const quiz::Entry& e = quiz::entry(k);
        for (int j = 1; j <= 4; ++j) {
            const bool right = j == e.right;
            resetForNext(w);
            putOnScreen(w, k);
            rig.audio.finish("yes.wav");
            rig.audio.finish("no.wav");
            rig.audio.log.clear();
            const quiz::State before = w.state;
            rig.click(e.answers[size_t(j - 1)].label);
            for (const QString& name : answerLabels(k))
                QVERIFY2(!w.widget(name)->isEnabled(), qPrintable(name));
            QVERIFY(w.widget(e.questionLabel)->isEnabled());
            QCOMPARE(w.shown("pnl_yes"), right);
            QCOMPARE(w.shown("lbl_yes"), right);
            QCOMPARE(w.shown("pnl_no"), !right);
            QCOMPARE(w.shown("lbl_no"), !right);
            QVERIFY(w.shown("btn1"));
            QVERIFY(!w.shown("pnl_wait"));
            QVERIFY(!w.shown("lbl104"));
            QVERIFY(w.shown(e.panel));
            QCOMPARE(w.state.right_count, before.right_count + (right ? 1 : 0));
            QCOMPARE(w.state.question_no, before.question_no);
            QCOMPARE(w.state.question_id, before.question_id);
            QCOMPARE(w.state.asked, before.asked);
            QCOMPARE(rig.audio.log, QStringList{right ? "start yes.wav" : "start no.wav"});
        }
        QCOMPARE(w.state.right_count, 1);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // After the first click further clicks on the entry's answers change nothing: no second
    // verdict, no sound, no count; the pointer over them is the arrow.
    void secondClickChangesNothing_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("first");
        QTest::newRow("right first, entry 12") << 12 << 4;
        QTest::newRow("wrong first, entry 16") << 16 << 4;
        QTest::newRow("wrong first, entry 9") << 9 << 3;
    }
    void secondClickChangesNothing()
    {
        QFETCH(int, k);
        QFETCH(int, first);
        Rig rig;
        auto& w = rig.main();
        putOnScreen(w, k);
        const quiz::Entry& e = quiz::entry(k);
        rig.click(e.answers[size_t(first - 1)].label);
        const quiz::State after = w.state;
        const QStringList log = rig.audio.log;
        const bool yes = w.shown("lbl_yes");
        for (const quiz::Answer& a : e.answers) {
            QTest::mouseDClick(w.widget(a.label), Qt::LeftButton);
            rig.click(a.label);
            QCOMPARE(w.widget(a.label)->cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(w.state.right_count, after.right_count);
        QCOMPARE(rig.audio.log, log);
        QCOMPARE(w.shown("lbl_yes"), yes);
        QCOMPARE(w.shown("lbl_no"), !yes);
    }

    // Clicks on the question label, a picture or the panel do nothing.
    void clicksBesideTheAnswers()
    {
        Rig rig;
        auto& w = rig.main();
        putOnScreen(w, 20);
        rig.audio.log.clear();
        for (const char* name : {"lbl91", "img32", "img35", "pnl20"})
            rig.click(name);
        QVERIFY(w.shown("lbl104") && w.shown("pnl_wait") && !w.shown("btn1"));
        QVERIFY(rig.audio.log.isEmpty());
        for (const QString& name : answerLabels(20))
            QVERIFY(w.widget(name)->isEnabled());
    }

    // With the sound switched off an answer gives the same screen and count, and no sound.
    void soundOff()
    {
        Rig rig;
        auto& w = rig.main();
        w.N3Click();
        putOnScreen(w, 5);
        rig.audio.log.clear();
        rig.click("lbl18");
        QCOMPARE(w.state.right_count, 1);
        QVERIFY(w.shown("lbl_yes") && w.shown("pnl_yes") && w.shown("btn1"));
        QVERIFY(!w.shown("lbl104") && !w.shown("pnl_wait"));
        QVERIFY(rig.audio.log.isEmpty());
        QVERIFY(rig.dialogs.shown.empty());
    }

    // A player that never opened fails only after the whole answer is on screen and counted.
    void failedCueLosesNothing_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("count");
        QTest::newRow("right") << "lbl43" << 1;
        QTest::newRow("wrong") << "lbl42" << 0;
    }
    void failedCueLosesNothing()
    {
        QFETCH(QString, label);
        QFETCH(int, count);
        Rig rig([](Rig& r) { r.audio.missing.insert("no.wav"); });
        auto& w = rig.main();
        putOnScreen(w, 10);
        rig.dialogs.shown.clear();
        rig.click(label);
        QCOMPARE(rig.dialogs.texts(), QStringList{"No MCI device open."});
        QCOMPARE(w.state.right_count, count);
        QVERIFY(w.shown("btn1"));
        QVERIFY(!w.shown("lbl104"));
        QVERIFY(!w.shown("pnl_wait"));
        QVERIFY(!w.widget("lbl44")->isEnabled());
    }
};

QTEST_MAIN(TestBank)
#include "test_bank.moc"
