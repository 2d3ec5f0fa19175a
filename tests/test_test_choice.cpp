// The tests offered: the compiled-in one and the files of the system folders and the user's,
// a file that is no test refused in a Russian box while the others are still offered, the
// pictures beside a file, and the window the pupil chooses in.
#include "app/test_choice.h"
#include "kit/testing/fake_audio.h"
#include "testing/rig.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(FIXTURES_DIR "/") + name + ".json");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList titles(const std::vector<quiz::Test>& tests)
{
    QStringList t;
    for (const quiz::Test& test : tests)
        t << test.title;
    return t;
}

}  // namespace

class TestTestChoice : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString user() const { return home_.filePath("user/scribbix-test/tests"); }
    QString system() const { return home_.filePath("system/scribbix-test/tests"); }

private slots:
    void init()
    {
        QDir(home_.path()).removeRecursively();
        QDir().mkpath(home_.path());
        qputenv("XDG_DATA_HOME", home_.filePath("user").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", home_.filePath("system").toLocal8Bit());
        quiz::useTest(quiz::compiledInTest());
    }

    // The user's folder comes first, each folder's files by name; what is not a .json file
    // is passed over.
    void foldersAndOrder()
    {
        QCOMPARE(app::testFolders().first(), user());
        QVERIFY(app::testFolders().contains(system()));
        QCOMPARE(titles(app::offeredTests().tests), QStringList{quiz::compiledInTest().title});
        QByteArray other = fixture("three_questions");
        put(system() + "/a.json", QByteArray(other).replace("Три вопроса", "Системный"));
        put(user() + "/b.json", QByteArray(other).replace("Три вопроса", "Второй"));
        put(user() + "/a.json", other);
        put(user() + "/notes.txt", "not a test");
        const app::OfferedTests offered = app::offeredTests();
        QCOMPARE(titles(offered.tests), (QStringList{quiz::compiledInTest().title, "Тест \"Три вопроса\"",
                                                     "Тест \"Второй\"", "Тест \"Системный\""}));
        QVERIFY(offered.refused.isEmpty());
    }

    // A file that is no sound test is refused naming the file and its faults; the others
    // are offered all the same, and the box says so in Russian.
    void badFileRefused()
    {
        put(user() + "/good.json", fixture("three_questions"));
        put(user() + "/broken.json", fixture("three_questions").replace("\"right\": 3", "\"right\": 7"));
        put(user() + "/cut.json", fixture("three_questions").left(100));
        const app::OfferedTests offered = app::offeredTests();
        QCOMPARE(offered.tests.size(), size_t(2));
        QCOMPARE(offered.refused.size(), 2);
        QVERIFY2(offered.refused[0].startsWith(user() + "/broken.json: ") &&
                     offered.refused[0].contains("вопрос 3: верный ответ 7 — не от 1 до 4"),
                 qPrintable(offered.refused[0]));
        QVERIFY2(offered.refused[1].startsWith(user() + "/cut.json: это не JSON"), qPrintable(offered.refused[1]));
        const QString text = app::refusedText(offered.refused);
        QVERIFY2(text.startsWith("Тест из файла «" + user() + "/broken.json» не открыт: в файле есть ошибки.\n"
                                 "вопрос 3: верный ответ 7 — не от 1 до 4\n\n"
                                 "Тест из файла «" + user() + "/cut.json» не открыт"),
                 qPrintable(text));
        QVERIFY(text.endsWith("Остальные тесты можно проходить."));
    }

    // A picture folder beside the file is the file's own: its pictures are checked and
    // drawn from there.
    void picturesBesideTheFile()
    {
        QByteArray json = fixture("three_questions");
        json.replace("\"pictures\": \"form1\"", "\"pictures\": \"mine\"");
        put(user() + "/own.json", json);
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QDir().mkpath(user() + "/mine");
        for (const char* name : {"img1", "img3"})
            QVERIFY(red.save(user() + "/mine/" + name + ".png"));
        app::OfferedTests offered = app::offeredTests();
        QCOMPARE(offered.refused.size(), 1);  // img5 is not there
        QVERIFY2(offered.refused[0].contains("вопрос 3: рисунка img5 нет в папке " + user() + "/mine"),
                 qPrintable(offered.refused[0]));
        QVERIFY(red.save(user() + "/mine/img5.png"));
        offered = app::offeredTests();
        QVERIFY(offered.refused.isEmpty());
        quiz::useTest(offered.tests.at(1));
        testing_rig::Rig rig;
        const QImage drawn = rig.main().widget("entry1_picture1")->grab().toImage();
        QCOMPARE(drawn.pixelColor(20, 15), QColor(Qt::red));
        QVERIFY(drawn.pixelColor(60, 50) != QColor(Qt::red));
    }

    // With no file beside it the compiled-in test runs and nothing is asked; with others,
    // the pupil's button picks the test, and the close box none.
    void choosing_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("title");
        const QString shipped = quiz::compiledInTest().title;
        QTest::newRow("only the compiled-in test") << 0 << QString() << true << shipped;
        QTest::newRow("the second of three") << 2 << "btn2" << true << "Тест \"Три вопроса\"";
        QTest::newRow("the first of two") << 1 << "btn1" << true << shipped;
        QTest::newRow("closed") << 1 << QString() << false << shipped;
    }
    void choosing()
    {
        QFETCH(int, files);
        QFETCH(QString, click);
        QFETCH(bool, goesOn);
        QFETCH(QString, title);
        for (int i = 0; i < files; ++i)
            put(user() + QString("/%1.json").arg(i), fixture(i == 0 ? "three_questions" : "twenty_one_questions"));
        kit::ManualClock clock;
        kit::Scheduler scheduler(clock);
        kit::testing::FakeAudioBackend audio;
        kit::testing::RecordingDialogs dialogs;
        kit::Toolkit kit{scheduler, dialogs, audio, "Тест"};
        QStringList buttons;
        // As the pupil, once the window is up.
        QTimer pupil;
        pupil.setInterval(10);
        QObject::connect(&pupil, &QTimer::timeout, [&] {
            app::TestChooser* chooser = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = dynamic_cast<app::TestChooser*>(w); c && c->isVisible())
                    chooser = c;
            if (!chooser)
                return;
            pupil.stop();
            for (int i = 1; chooser->has(QString("btn%1").arg(i)); ++i)
                buttons << chooser->button(QString("btn%1").arg(i))->text();
            if (click.isEmpty())
                chooser->close();
            else
                QTest::mouseClick(chooser->button(click), Qt::LeftButton);
        });
        pupil.start();
        QCOMPARE(app::chooseTheTest(kit), goesOn);
        QCOMPARE(quiz::test().title, title);
        QVERIFY(dialogs.shown.empty());
        if (files > 0)
            QCOMPARE(buttons.size(), files + 1);
        else
            QVERIFY(buttons.isEmpty());
    }
};

QTEST_MAIN(TestTestChoice)
#include "test_test_choice.moc"
