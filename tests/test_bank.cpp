// The bank: a test file on the window, its checker and loader, the shipped test's file with
// the spot cases of its texts and its grades, and the one rule an answer click follows; on
// the shipped test with a 21st question, as it stands in tests/fixtures/.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/grades.h"

#include <QTemporaryDir>

using testing_rig::Rig;

namespace {

// The entry on screen as the run puts it there: panel, waiting mascot and hint shown.
void putOnScreen(app::MainWindow& w, int k)
{
    w.show(QString::fromUtf8(quiz::panelName(k)));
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

Q_DECLARE_METATYPE(std::function<void(quiz::Test&)>)

class TestBank : public QObject {
    Q_OBJECT
    std::unique_ptr<Rig> shared_;  // the rows of the table only look

private slots:
    void initTestCase()
    {
        testing_rig::useFixture("twenty_one_questions");
        shared_ = std::make_unique<Rig>();
    }
    void cleanupTestCase() { shared_.reset(); }

    // Every entry of the test file stands on its panel as the file says: the question and
    // the four answers with their captions, places and fonts, each answer wired to its
    // handler, the pictures in their frames, the children back to front in the entry's
    // picture order, and the panel hidden in its place.
    void entriesOnTheWindow_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= int(quiz::bank().size()); ++k)
            QTest::addRow("entry %d", k) << k;
    }
    void entriesOnTheWindow()
    {
        QFETCH(int, k);
        auto& w = shared_->main();
        const quiz::Entry& e = quiz::entry(k);
        QWidget* panel = w.widget(e.panel);
        QVERIFY(!w.shown(e.panel));
        QCOMPARE(panel->geometry(), QRect(250, 0, 761, 545));

        kit::Label* q = w.label(e.questionLabel);
        QCOMPARE(q->parentWidget(), panel);
        QCOMPARE(q->caption(), QString::fromUtf8(e.question));
        QCOMPARE(q->pos(), e.questionAt.topLeft());
        QCOMPARE(q->height(), 33 * int(q->caption().count("\r\n") + 1));
        QCOMPARE(q->font().pixelSize(), 24);
        QVERIFY(!q->onClick);
        QStringList answers;
        for (int j = 1; j <= 4; ++j) {
            const quiz::Answer& a = e.answers[size_t(j - 1)];
            kit::Label* l = w.label(a.label);
            answers << a.label;
            QCOMPARE(l->parentWidget(), panel);
            QCOMPARE(l->caption(), QString::fromUtf8(a.caption));
            QCOMPARE(l->pos(), QPoint(40, a.top));
            QCOMPARE(l->height(), l->caption().endsWith("\r\n") ? 52 : 26);
            QCOMPARE(l->font().pixelSize(), 19);
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(l->isEnabled() && l->onClick);
        }
        QStringList pictures;
        for (const quiz::Illustration& p : e.pictures) {
            pictures << p.name;
            QCOMPARE(w.widget(p.name)->parentWidget(), panel);
            QCOMPARE(w.widget(p.name)->geometry(), p.frame);
        }
        const QStringList question{e.questionLabel};
        const QStringList order = e.order == quiz::PictureOrder::AfterAnswers  ? question + answers + pictures
                                  : e.order == quiz::PictureOrder::AfterQuestion ? question + pictures + answers
                                                                                : pictures + question + answers;
        QCOMPARE(w.stackingOrder(e.panel), order);
    }

    // The shipped test keeps every rule, its pictures among them, and gives ten questions
    // the grades for 0–4, 5–6, 7–8 and 9–10 right.
    void shippedTest()
    {
        const quiz::Test shipped = quiz::loadTest(SHIPPED_TEST);
        QCOMPARE(quiz::checkTest(shipped), QStringList{});
        QCOMPARE(shipped.questionsPerTest, 10);
        QList<size_t> ranks;
        for (int right = 0; right <= 10; ++right)
            ranks << quiz::gradeRank(shipped, right);
        QCOMPARE(ranks, (QList<size_t>{0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3}));
    }

    // A test breaking a rule is refused with a fault that names the entry and what is wrong:
    // the three-question test with one thing changed.
    void checkerFindsFaults_data()
    {
        using Change = std::function<void(quiz::Test&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("sound") << Change([](quiz::Test&) {}) << QStringList{};
        QTest::newRow("answer without its number") << Change([](quiz::Test& t) { t.entries[2].answers[1].caption = "2.шесть"; })
                                                   << QStringList{"вопрос 3: ответ 2 начинается не с «2. »"};
        QTest::newRow("answers out of order") << Change([](quiz::Test& t) { std::swap(t.entries[0].answers[0], t.entries[0].answers[3]); })
                                              << QStringList{"вопрос 1: ответ 1 начинается не с «1. »", "вопрос 1: ответ 4 начинается не с «4. »"};
        QTest::newRow("right answer 0") << Change([](quiz::Test& t) { t.entries[1].right = 0; })
                                        << QStringList{"вопрос 2: верный ответ 0 — не от 1 до 4"};
        QTest::newRow("right answer 5") << Change([](quiz::Test& t) { t.entries[1].right = 5; })
                                        << QStringList{"вопрос 2: верный ответ 5 — не от 1 до 4"};
        QTest::newRow("picture missing") << Change([](quiz::Test& t) { t.entries[0].pictures[0].picture = "img99"; })
                                         << QStringList{"вопрос 1: рисунка img99 нет в папке form1"};
        QTest::newRow("no picture") << Change([](quiz::Test& t) { t.entries[2].pictures.clear(); })
                                    << QStringList{"вопрос 3: нет рисунка"};
        QTest::newRow("picture out of the panel") << Change([](quiz::Test& t) { t.entries[1].pictures[0].frame.moveLeft(620); })
                                                  << QStringList{"вопрос 2: рисунок img3 выходит за край панели"};
        QTest::newRow("more questions than entries") << Change([](quiz::Test& t) { t.questionsPerTest = 4; })
                                                     << QStringList{"тест задаёт вопросов: 4, а их в нём 3"};
        QTest::newRow("topic names the right answer") << Change([](quiz::Test& t) { t.entries[2].topic = "Семь дней"; })
                                                      << QStringList{"вопрос 3: тема называет ответ 3"};
        QTest::newRow("topic names a wrong answer, quoted") << Change([](quiz::Test& t) { t.entries[0].topic = "Кошка: «Шесть»?"; })
                                                            << QStringList{"вопрос 1: тема называет ответ 4"};
        QTest::newRow("topic with answers, one inside a longer word")
            << Change([](quiz::Test& t) { t.entries[0].topic = "Две лапы или четырежды"; })
            << QStringList{"вопрос 1: тема называет ответ 1", "вопрос 1: тема называет ответ 2"};
        QTest::newRow("first grade from a share above nothing") << Change([](quiz::Test& t) { t.grades[0].fromPercent = 10; })
                                                                << QStringList{"оценка 1: ставится от 10 % вопросов, а должна от 0 %"};
        QTest::newRow("grades not rising") << Change([](quiz::Test& t) { t.grades[2].fromPercent = 50; })
                                           << QStringList{"оценка 3: ставится от 50 % вопросов, а должна от большей доли, чем оценка до неё, и не больше 100 %"};
        QTest::newRow("grade above all") << Change([](quiz::Test& t) { t.grades[3].fromPercent = 101; })
                                         << QStringList{"оценка 4: ставится от 101 % вопросов, а должна от большей доли, чем оценка до неё, и не больше 100 %"};
    }
    void checkerFindsFaults()
    {
        QFETCH(std::function<void(quiz::Test&)>, change);
        QFETCH(QStringList, faults);
        quiz::Test t = quiz::loadTest(FIXTURES_DIR "/three_questions.json");
        change(t);
        QCOMPARE(quiz::checkTest(t), faults);
    }

    // A file that is not a test is refused at loading, naming the file and the fault: the
    // three-question test with one text changed.
    void loaderRefusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        QTest::newRow("sound") << QByteArray() << QByteArray() << QString();
        QTest::newRow("no file") << QByteArray() << QByteArray("NONE") << "файл не читается";
        QTest::newRow("not JSON") << QByteArray("\"questionsPerTest\": 3,") << QByteArray("\"questionsPerTest\": 3") << "это не JSON: ошибка в байте";
        QTest::newRow("no title") << QByteArray("\"title\"") << QByteArray("\"name\"")
                                  << "строка 2, тест: неизвестный ключ «name»";
        QTest::newRow("misspelt picture order") << QByteArray("\"pictureOrder\": \"afterQuestion\"")
                                                << QByteArray("\"pictureOrdr\": \"afterQuestion\"")
                                                << "строка 16, вопрос 3: неизвестный ключ «pictureOrdr»";
        QTest::newRow("misspelt answer key") << QByteArray("{\"top\": 128, \"size\": [90, 26]")
                                             << QByteArray("{\"Top\": 128, \"size\": [90, 26]")
                                             << "строка 15, вопрос 2, ответ 2: неизвестный ключ «Top»";
        QTest::newRow("misspelt grade key") << QByteArray("{\"fromPercent\": 70") << QByteArray("{\"fromPrecent\": 70")
                                            << "строка 9, оценка 3: неизвестный ключ «fromPrecent»";
        QTest::newRow("texts of a window that is none") << QByteArray("\"texts\": {")
                                                        << QByteArray("\"texts\": {\"form9\": {}, ")
                                                        << "строка 12, texts: неизвестный ключ «form9»";
        QTest::newRow("count as text") << QByteArray("\"questionsPerTest\": 3") << QByteArray("\"questionsPerTest\": \"3\"")
                                       << "тест: «questionsPerTest» — не целое число";
        QTest::newRow("three grades") << QByteArray(R"(    {"fromPercent": 0, "word": "Нужно будет пройти тест ещё раз", "lines": ["%1, может ты волнуешься", "и забываешь правильные ответы?", "Нужно будет пройти тест ещё раз!"]},
)") << QByteArray() << "тест: оценок 3, а нужно 4";
        QTest::newRow("verdict of two lines") << QByteArray(R"("lines": ["У тебя хороший результат, %1!", "", ""])")
                                              << QByteArray(R"("lines": ["У тебя хороший результат, %1!", ""])")
                                              << "оценка 3: строк 2, а нужно 3";
        QTest::newRow("three answers") << QByteArray(R"(, {"top": 192, "size": [60, 26], "text": "4. шесть"})") << QByteArray()
                                       << "вопрос 1: ответов 3, а нужно 4";
        QTest::newRow("frame of three numbers") << QByteArray("[176, 240, 233, 169]") << QByteArray("[176, 240, 233]")
                                                << "вопрос 2: «at» — не 4 целых числа";
        QTest::newRow("unknown picture order") << QByteArray("\"afterQuestion\"") << QByteArray("\"first\"")
                                               << "вопрос 3: «pictureOrder» — не afterAnswers";
        QTest::newRow("no topic") << QByteArray(R"("topic": "Цвет неба", )") << QByteArray()
                                  << "вопрос 2: нет ключа «topic»";
        QTest::newRow("breaks a rule") << QByteArray("\"right\": 3") << QByteArray("\"right\": 7")
                                       << "вопрос 3: верный ответ 7 — не от 1 до 4";
    }
    void loaderRefusesBadFiles()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        QFile fixture(FIXTURES_DIR "/three_questions.json");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray json = fixture.readAll();
        if (!from.isEmpty()) {
            QVERIFY2(json.count(from) == 1, from.constData());
            json.replace(from, to);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("test.json");
        if (to != "NONE") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        }
        QString refused;
        try {
            const quiz::Test t = quiz::loadTest(path);
            QCOMPARE(t.entries.size(), size_t(3));
            QCOMPARE(t.title, QString("Тест \"Три вопроса\""));
        } catch (const quiz::TestFileError& e) {
            refused = QString::fromUtf8(e.what());
        }
        if (fault.isEmpty()) {
            QCOMPARE(refused, QString());
        } else {
            QVERIFY2(refused.startsWith(path + ": "), qPrintable(refused));
            QVERIFY2(refused.contains(fault), qPrintable(refused));
        }
    }

    // The shipped test: the right answers of entries 1 to 20, and the captions' hidden details: the Cyrillic
    // "С" of "Диск С:", the doubled blanks, the trailing blanks and line break.
    void details()
    {
        const std::vector<quiz::Entry> shipped = quiz::loadTest(SHIPPED_TEST).entries;
        const auto entry = [&](int k) -> const quiz::Entry& { return shipped.at(size_t(k - 1)); };
        QList<int> rights;
        for (int k = 1; k <= 20; ++k)
            rights << entry(k).right;
        QCOMPARE(rights, (QList<int>{2, 2, 1, 3, 2, 2, 2, 3, 2, 2, 2, 4, 3, 2, 3, 1, 2, 3, 3, 3}));
        const QString disk = QString::fromUtf8(entry(3).answers[3].caption);
        QVERIFY(disk.contains(QString::fromUtf8("Диск \u0421:")));
        QVERIFY(!disk.contains('C'));
        QCOMPARE(QString::fromUtf8(entry(3).answers[1].caption), QString("2. Пуск -  поиск - Scribbix"));
        QCOMPARE(QString::fromUtf8(entry(11).answers[0].caption), QString("1. Новая  и  Краска "));
        QVERIFY(QString::fromUtf8(entry(9).answers[2].caption).endsWith("кисти\r\n"));
        QVERIFY(QString::fromUtf8(entry(6).question).endsWith("выбрать "));
        QCOMPARE(QString::fromUtf8(entry(17).answers[0].caption), QString("1. Краска"));
        QCOMPARE(QString::fromUtf8(entry(12).answers[0].caption), QString("1. Краска "));
        for (int k : {4, 5, 6, 13, 14, 15, 16, 18, 20}) {
            const QString q = QString::fromUtf8(entry(k).question);
            QVERIFY2(q.count(" \r\n") == q.count("\r\n") && q.count("\r\n") > 0, qPrintable(q));
        }
    }

    // For every entry: the right answer counts and shows "Да, правильно!" with its mascot and
    // sound; each wrong answer shows "Нет, ты ошибся!" with its own and counts nothing. Both
    // grey all four answers, show "Следующий вопрос" and hide the hint and the waiting
    // mascot; the cue is the last thing asked for.
    void answerRule_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= int(quiz::bank().size()); ++k)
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
        for (const char* name : {"entry20_question", "entry20_picture1", "entry20_picture4", "entry20"})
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
        w.switchSound();
        putOnScreen(w, 5);
        rig.audio.log.clear();
        rig.click("entry5_answer2");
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
        QTest::newRow("right") << "entry10_answer2" << 1;
        QTest::newRow("wrong") << "entry10_answer1" << 0;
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
        QVERIFY(!w.widget("entry10_answer3")->isEnabled());
    }
};

QTEST_MAIN(TestBank)
#include "test_bank.moc"
