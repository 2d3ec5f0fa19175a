// The results screen: the count, the four grades with their verdicts, bubbles and mascots,
// the file written after the screen is complete, and the click last.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/grades.h"
#include "quiz/journal.h"
#include "quiz/testing/scripted_random.h"

#include <QPixmapCache>

#include <numeric>

using quiz::testing::ScriptedRandom;
using testing_rig::Rig;
using testing_rig::InTemporaryFolder;

namespace {

const QStringList kMascots{"pnl21", "pnl22", "pnl23", "pnl_wait"};
const QStringList kBubbles{"img_bad", "img_norm", "img_good", "img_best"};

// A whole test by the pupil Иван Петров, 3 А, the first `right` answers right; stops before
// the last click on "Результат". The entries are drawn in the bank's order.
void answerAll(Rig& rig, int right, const QString& name = "Иван")
{
    auto& w = rig.main();
    const int asked = quiz::test().questionsPerTest;
    std::vector<int> draws(static_cast<size_t>(asked));
    std::iota(draws.begin(), draws.end(), 0);
    w.quiz.run.setRandom(std::make_unique<ScriptedRandom>(draws));
    rig.startTest(name);
    for (int n = 0; n < asked; ++n) {
        rig.answer(n < right);
        if (n < asked - 1)
            rig.click("btn1");
    }
    QCOMPARE(w.button("btn1")->text(), QString("Результат"));
}

// Horizontal extent of the ink of one line of a label as it is drawn, in its coordinates.
std::pair<int, int> inkOfLine(kit::Label* label, int line)
{
    const QImage img = label->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    const int lineHeight = label->height() / int(label->lines().size());
    const auto [left, right] =
        testing_rig::inkExtent(img, int(line * lineHeight * dpr), int((line + 1) * lineHeight * dpr), 128);
    return {int(left / dpr), int(right / dpr)};
}

// How wide the ink of a line is when nothing cuts it: drawn alone in a label of its own size.
int wholeInkWidth(const kit::Label* like, const QString& line)
{
    kit::Label alone(nullptr);
    alone.setFontSpec(like->font().pixelSize(), like->palette().color(QPalette::WindowText));
    alone.setCaption(line);
    const auto [left, right] = inkOfLine(&alone, 0);
    return right - left;
}

QByteArray fileBytes()
{
    QFile f(quiz::kResultFileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void init() { testing_rig::useFixture("twenty_one_questions"); }

    // Each count gets its grade: the mascot, the bubble and the three verdict lines (empty
    // where the grade has none), the count line; the file follows and the click comes last.
    void grades_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("mascot");
        QTest::addColumn<QString>("bubble");
        QTest::addColumn<QStringList>("lines");
        const QStringList bad{"Иван, может ты волнуешься", "и забываешь правильные ответы?",
                              "Нужно будет пройти тест ещё раз!"};
        const QStringList norm{"Неплохо, Иван!", "Если будешь тестироваться ещё раз,", "то постарайся ответить лучше!"};
        const QStringList good{"У тебя хороший результат, Иван!", "", ""};
        const QStringList best{"Иван, да ты просто умница!", "Тебе присваивается звание \"СуперЗнайка\"", ""};
        QTest::newRow("0 of 10") << "twenty_one_questions" << 0 << "pnl21" << "img_bad" << bad;
        QTest::newRow("4 of 10") << "twenty_one_questions" << 4 << "pnl21" << "img_bad" << bad;
        QTest::newRow("5 of 10") << "twenty_one_questions" << 5 << "pnl_wait" << "img_norm" << norm;
        QTest::newRow("6 of 10") << "twenty_one_questions" << 6 << "pnl_wait" << "img_norm" << norm;
        QTest::newRow("7 of 10") << "twenty_one_questions" << 7 << "pnl22" << "img_good" << good;
        QTest::newRow("8 of 10") << "twenty_one_questions" << 8 << "pnl22" << "img_good" << good;
        QTest::newRow("9 of 10") << "twenty_one_questions" << 9 << "pnl23" << "img_best" << best;
        QTest::newRow("10 of 10") << "twenty_one_questions" << 10 << "pnl23" << "img_best" << best;
        // Of three, by the same shares: a third is too little, two of three not bad, all best.
        QTest::newRow("0 of 3") << "three_questions" << 0 << "pnl21" << "img_bad" << bad;
        QTest::newRow("1 of 3") << "three_questions" << 1 << "pnl21" << "img_bad" << bad;
        QTest::newRow("2 of 3") << "three_questions" << 2 << "pnl_wait" << "img_norm" << norm;
        QTest::newRow("3 of 3") << "three_questions" << 3 << "pnl23" << "img_best" << best;
    }
    void grades()
    {
        QFETCH(QString, fixture);
        QFETCH(int, right);
        QFETCH(QString, mascot);
        QFETCH(QString, bubble);
        QFETCH(QStringList, lines);
        testing_rig::useFixture(fixture);
        const int asked = quiz::test().questionsPerTest;
        testing_rig::InTemporaryFolder folder;
        Rig rig;
        auto& w = rig.main();
        answerAll(rig, right);
        rig.audio.finish("next.wav");
        rig.audio.log.clear();
        rig.click("btn1");
        QVERIFY(rig.dialogs.shown.empty());
        QCOMPARE(w.state.right_count, right);
        QVERIFY(w.shown("pnl_last"));
        for (const QString& m : kMascots)
            QCOMPARE(w.shown(m), m == mascot);
        for (const QString& b : kBubbles)
            QCOMPARE(w.shown(b), b == bubble);
        QCOMPARE(w.widget("pnl_wait")->pos(), QPoint(-8, mascot == "pnl_wait" ? 200 : 318));
        QCOMPARE(w.label("lbl98")->caption(), QString("%1 из %2 правильных ответов").arg(right).arg(asked));
        QCOMPARE(w.label("lbl100")->caption(), lines[0]);
        QCOMPARE(w.label("lbl101")->caption(), lines[1]);
        QCOMPARE(w.label("lbl102")->caption(), lines[2]);
        // The labels keep their left edges and fit their widths to the new captions.
        QCOMPARE(w.label("lbl98")->pos(), QPoint(444, 190));
        QCOMPARE(w.label("lbl100")->pos(), QPoint(400, 250));
        QCOMPARE(w.label("lbl101")->pos(), QPoint(400, 293));
        QCOMPARE(w.label("lbl102")->pos(), QPoint(400, 339));
        const QFontMetrics fm(w.label("lbl100")->font());
        QCOMPARE(w.label("lbl100")->width(), fm.horizontalAdvance(lines[0]));
        QVERIFY(!w.shown("btn1"));
        for (const quiz::Entry& e : quiz::bank())
            QVERIFY(!w.shown(e.panel));
        for (const char* feedback : {"pnl_yes", "pnl_no", "lbl_yes", "lbl_no"})
            QVERIFY(!w.shown(feedback));
        QCOMPARE(fileBytes(), quiz::resultFileBytes(w.state));
        QCOMPARE(rig.audio.log, QStringList{"start next.wav"});
        QCOMPARE(w.state.question_no, asked);
    }

    // Every verdict line is drawn whole inside the results panel, clear of its right edge and
    // of the grade's mascot, and the lines do not run into each other, for first names of 3 to
    // 30 letters (ordinary and the widest letters) in every grade; short names keep the
    // designed captions and places.
    void verdictInsidePanel_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("designed");
        const QString letters = "Константиналександравикторияев";
        for (int right : {0, 5, 8, 10})
            for (int n = 3; n <= 30; ++n) {
                QTest::addRow("%d right, %d letters", right, n) << right << letters.left(n) << (n <= 6);
                QTest::addRow("%d right, %d widest letters", right, n)
                    << right << "Ж" + QString(n - 1, QChar(u'ш')) << (n <= 4);
            }
    }
    void verdictInsidePanel()
    {
        QFETCH(int, right);
        QFETCH(QString, name);
        QFETCH(bool, designed);
        testing_rig::InTemporaryFolder folder;
        Rig rig;
        auto& w = rig.main();
        answerAll(rig, right, name);
        rig.click("btn1");
        const QWidget* panel = w.widget("pnl_last");
        QWidget* mascot = nullptr;
        for (const QString& m : kMascots)
            if (w.shown(m))
                mascot = w.widget(m);
        QVERIFY(mascot);
        const QRect clear(panel->mapFrom(mascot->parentWidget(), mascot->pos()), mascot->size());
        const quiz::Grade& grade = quiz::gradeFor(right);
        const QList<QPoint> designedAt{{400, 250}, {400, 293}, {400, 339}};
        int bottom = 0;
        for (int i = 0; i < 3; ++i) {
            kit::Label* label = w.label(QString("lbl%1").arg(100 + i));
            const QString designedCaption = QString(grade.lines[size_t(i)]).replace("%1", name);
            if (designed) {
                QCOMPARE(label->caption(), designedCaption);
                QCOMPARE(label->pos(), designedAt[i]);
            } else {
                QCOMPARE(QString(label->caption()).replace(",\r\n", ", "), designedCaption);
            }
            if (label->caption().isEmpty())
                continue;
            QVERIFY2(label->y() >= bottom, qPrintable(QString("line %1 runs into the one above").arg(i)));
            bottom = label->y() + label->height();
            for (int j = 0; j < int(label->lines().size()); ++j) {
                const auto [left, right] = inkOfLine(label, j);
                const QString where = QString("lbl%1 line %2 ink %3..%4 in a label %5 wide at x %6")
                                          .arg(100 + i).arg(j).arg(left).arg(right).arg(label->width()).arg(label->x());
                QVERIFY2(right - left >= wholeInkWidth(label, label->lines().at(j)) - 1, qPrintable("cut: " + where));
                QVERIFY2(label->x() + left >= 0 && label->x() + right < panel->width() - 2,
                         qPrintable("outside: " + where));
                const int lineHeight = label->height() / int(label->lines().size());
                if (label->y() + (j + 1) * lineHeight > clear.top())
                    QVERIFY2(label->x() + left > clear.right(), qPrintable("over the mascot: " + where));
            }
        }
    }

    // The screen's starting captions: the placeholders of the form before any grade.
    void placeholders()
    {
        Rig rig;
        auto& w = rig.main();
        QCOMPARE(w.label("lbl98")->caption(), QString("Результат"));
        QCOMPARE(w.label("lbl100")->caption(), QString("1"));
        QCOMPARE(w.label("lbl101")->caption(), QString("2"));
        QCOMPARE(w.label("lbl102")->caption(), QString("2"));
        const std::pair<const char*, QRect> frames[] = {
            {"img_bad", {152, 8, 289, 177}}, {"img_norm", {144, 8, 348, 217}}, {"img_good", {152, 8, 225, 217}},
            {"img_best", {152, 8, 289, 177}}, {"pnl21", {56, 200, 241, 313}},  {"pnl22", {0, 192, 353, 313}},
            {"pnl23", {0, 184, 377, 329}}};
        for (const auto& [name, at] : frames) {
            QCOMPARE(w.widget(name)->geometry(), at);
            QCOMPARE(w.widget(name)->parentWidget(), w.widget("pnl_last"));
            QVERIFY(!w.shown(name));
        }
        // The waiting mascot lies above the results panel.
        const QStringList top = w.stackingOrder({});
        QVERIFY(top.indexOf("pnl_wait") > top.indexOf("pnl_last"));
    }

    // The screen is complete before the file is touched: when the file cannot be written
    // the box shows over the finished screen, and the journal still gets its line.
    void fileFailsAfterTheScreen_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only earlier file") << "read-only" << "File access denied.";
        QTest::newRow("full disk") << "/dev/full" << QString("I/O error %1.").arg(ENOSPC);
    }
    void fileFailsAfterTheScreen()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        testing_rig::InTemporaryFolder folder;
        if (obstacle == "read-only") {
            QFile f(quiz::kResultFileName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier");
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            QVERIFY(QFile::link(obstacle, quiz::kResultFileName));
        }
        Rig rig;
        auto& w = rig.main();
        answerAll(rig, 7);
        rig.dialogs.shown.clear();
        bool screenComplete = false;
        rig.dialogs.afterShown = [&] {
            screenComplete = w.shown("pnl_last") && w.shown("pnl22") && w.shown("img_good") &&
                             w.label("lbl100")->caption() == "У тебя хороший результат, Иван!" &&
                             w.label("lbl102")->caption().isEmpty();
        };
        rig.click("btn1");
        QCOMPARE(rig.dialogs.texts(), QStringList{message});
        QCOMPARE(rig.dialogs.shown[0].kind, QString("error"));
        QVERIFY(screenComplete);
        if (obstacle == "read-only")
            QCOMPARE(fileBytes(), QByteArray("earlier"));
        // The journal and its page are kept all the same.
        w.quiz.results.waitUntilKept();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 (QStringList{"Result_of_test.txt", quiz::kJournalFileName, quiz::kJournalPageName}));
    }

    // With players that never opened every cue shows its box, and the test still reaches
    // its results and its file; the results' box comes once the file is written.
    void failedPlayersStillGiveTheFile()
    {
        testing_rig::InTemporaryFolder folder;
        Rig rig([](Rig& r) { r.audio.missing.insert("no.wav"); });
        auto& w = rig.main();
        answerAll(rig, 9);
        rig.dialogs.shown.clear();
        QByteArray fileWhenBoxShown;
        rig.dialogs.afterShown = [&] { fileWhenBoxShown = fileBytes(); };
        rig.click("btn1");
        QCOMPARE(rig.dialogs.texts(), QStringList{"No MCI device open."});
        QVERIFY(w.shown("pnl23") && w.shown("img_best"));
        QCOMPARE(fileWhenBoxShown, quiz::resultFileBytes(w.state));
        QVERIFY(fileWhenBoxShown.endsWith("9 \xe8\xe7 10\r\n"));
    }

    // With the sound switched off the same screen and file, and no cue.
    void soundOff()
    {
        testing_rig::InTemporaryFolder folder;
        Rig rig;
        auto& w = rig.main();
        answerAll(rig, 3);
        w.switchSound();
        rig.audio.log.clear();
        rig.click("btn1");
        QVERIFY(rig.audio.log.isEmpty());
        QVERIFY(rig.dialogs.shown.empty());
        QVERIFY(w.shown("pnl21") && w.shown("img_bad"));
        QCOMPARE(fileBytes(), quiz::resultFileBytes(w.state));
    }

    // Whatever was pasted as the name is greeted with and written without a crash; a line
    // break in it becomes one space in the file only, which keeps its three lines.
    void pastedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("line breaks") << "Ан\r\nна\nМария" << quiz::toWindows1251("Ан на Мария");
        QTest::newRow("emoji and Latin") << QString::fromUtf8("Kate 😀") << QByteArray("Kate ?");
        QTest::newRow("a megabyte") << QString(1 << 20, QChar(u'ы')) << QByteArray(1 << 20, '\xfb');
    }
    void pastedNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        testing_rig::InTemporaryFolder folder;
        Rig rig;
        auto& w = rig.main();
        answerAll(rig, 8, name);
        rig.click("btn1");
        QCOMPARE(w.state.pupil_name, name);
        // A name too long for one line gets a line of its own.
        QCOMPARE(QString(w.label("lbl100")->caption()).replace(",\r\n", ", "), "У тебя хороший результат, " + name + "!");
        const QByteArray bytes = fileBytes();
        QCOMPARE(bytes.count("\r\n"), 3);
        QCOMPARE(bytes.count('\n'), 3);
        QVERIFY(bytes.contains("\xcf\xe5\xf2\xf0\xee\xe2 " + written + ", 3\"\xc0\"\r\n8 \xe8\xe7 10\r\n"));
    }

    // The pixmaps kept for drawing the test's controls again are let go of once the results
    // screen has been drawn, and not before.
    void spareMemoryGoesOnceTheScreenIsDrawn()
    {
        testing_rig::InTemporaryFolder folder;
        Rig rig;
        answerAll(rig, 6);
        const QString kept = QStringLiteral("a control drawn during the test");
        QPixmapCache::insert(kept, QPixmap(8, 8));
        QPixmap found;
        rig.click("btn1");
        QVERIFY(QPixmapCache::find(kept, &found));
        rig.main().repaint();
        QTRY_VERIFY(!QPixmapCache::find(kept, &found));
    }

    // A second test in the same folder replaces the file of the first.
    void secondTestReplacesTheFile()
    {
        testing_rig::InTemporaryFolder folder;
        for (int right : {10, 2}) {
            Rig rig;
            answerAll(rig, right, right == 10 ? "Маша" : "Иван");
            rig.click("btn1");
        }
        const QByteArray bytes = fileBytes();
        QVERIFY(bytes.contains(quiz::toWindows1251("Петров Иван, 3\"А\"\r\n2 из 10\r\n")));
        QVERIFY(!bytes.contains(quiz::toWindows1251("Маша")));
    }
};

QTEST_MAIN(TestResults)
#include "test_results.moc"
