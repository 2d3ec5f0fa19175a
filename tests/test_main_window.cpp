// The main window: its frame, its opening state, start-up failures, stacking and the exits.
#include "testing/rig.h"

#include <QMenuBar>

#include <utility>

using testing_rig::Rig;

namespace {
// A toolkit on virtual time with fakes, for a window built by hand.
struct Bare {
    kit::ManualClock clock;
    kit::Scheduler scheduler{clock};
    kit::testing::FakeAudioBackend audio;
    kit::testing::RecordingDialogs dialogs;
    kit::Toolkit kit{scheduler, dialogs, audio, app::title()};
};
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::prepareApplication(); }

    // A fixed window of client area 1022×623 with only the system menu and the close box.
    void windowFrame()
    {
        Rig rig;
        auto& w = rig.main();
        QCOMPARE(w.windowTitle(), QString("Тест \"Графический редактор Scribbix\""));
        QCOMPARE(w.client()->size(), QSize(1022, 623));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // After start-up only the banner, the skip label and the exit button are visible; the
    // music plays, all players are open and enabled, N8 is greyed, nothing is asked yet.
    void openingState()
    {
        Rig rig;
        auto& w = rig.main();
        const QStringList visible{"pnl_first", "lbl103", "btn2"};
        const QStringList hidden{"pnl_second", "pnl_third", "pnl_last", "btn1", "btn3", "btn4", "btn5", "pnl_no",
                                 "pnl_yes", "pnl_wait", "lbl_no", "lbl_yes", "lbl104", "lbl105"};
        for (const QString& name : visible)
            QVERIFY2(w.shown(name), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!w.shown(name), qPrintable(name));
        for (int k = 1; k <= 20; ++k)
            QVERIFY(!w.shown(QString::fromUtf8(quiz::panelName(k))));
        QCOMPARE(w.widget("pnl_wait")->pos(), QPoint(-8, 318));
        QVERIFY(!w.action("N8")->isEnabled());
        for (kit::SoundCue* cue : w.sounds.all()) {
            QVERIFY(cue->isOpen());
            QVERIFY(cue->enabled);
        }
        QCOMPARE(rig.audio.log, (QStringList{"open no.wav", "open yes.wav", "open next.wav", "open first.mp3",
                                             "start first.mp3"}));
        QCOMPARE(w.state.asked, std::vector<std::int32_t>(quiz::bank().size(), 0));  // one flag per entry
        QVERIFY(rig.dialogs.shown.empty());
    }

    // The menu bar: every item with its caption, in display order.
    void menu()
    {
        Rig rig;
        auto& w = rig.main();
        QStringList bar;
        for (QAction* a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"Файл", "Справка", "Пингвин Kwibo"}));
        QStringList file, help;
        for (QAction* a : w.action("N1")->menu()->actions())
            file << a->text();
        for (QAction* a : w.action("N2")->menu()->actions())
            help << a->text();
        QCOMPARE(file, (QStringList{"Выключить звук", "Выход"}));
        QCOMPARE(help, (QStringList{"О программе Scribbix", "Описание теста", "Авторы", "Использование программы"}));
    }

    // Shown while it is built, the window is on the screen once it is made and draws nothing
    // before the event loop runs, by when its opening state is complete.
    void shownWhileBuilding()
    {
        const testing_rig::PaintCounter paints;
        Rig rig([](Rig& r) { r.showing = kit::Form::Showing::WhileBuilding; }, Rig::Start::BeforeFirstFrame);
        QVERIFY(rig.main().isVisible());
        QCOMPARE(paints.total(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.main()));
        QTRY_VERIFY(paints.count(rig.main().client()) > 0);
    }

    // A sound file that cannot be opened shows one box at start-up, before the main window is
    // on the screen, and leaves the rest of the opening undone; the players after it stay
    // closed. A window shown while it is built goes off the screen for the box.
    void startUpFailure_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<kit::Form::Showing>("showing");
        for (const auto& [name, showing] : {std::pair{"shown after building", kit::Form::Showing::Later},
                                            std::pair{"shown while building", kit::Form::Showing::WhileBuilding}}) {
            QTest::addRow("no.wav, %s", name) << "no.wav" << QStringList{} << showing;
            QTest::addRow("first.mp3, %s", name)
                << "first.mp3" << QStringList{"no.wav", "yes.wav", "next.wav"} << showing;
        }
    }
    void startUpFailure()
    {
        QFETCH(QString, missing);
        QFETCH(QStringList, opened);
        QFETCH(kit::Form::Showing, showing);
        QStringList onScreenAtTheBox;
        Rig rig([&](Rig& r) {
            r.audio.missing.insert(missing);
            r.showing = showing;
            r.dialogs.afterShown = [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        onScreenAtTheBox << w->windowTitle();
            };
        });
        auto& w = rig.main();
        QCOMPARE(onScreenAtTheBox, QStringList());
        QVERIFY(w.isVisible());
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].kind, QString("error"));
        QCOMPARE(rig.dialogs.shown[0].caption, app::title());
        QCOMPARE(rig.dialogs.shown[0].text, QString("Звуковой файл «%1» не найден.").arg(missing));
        for (const QString file : {"no.wav", "yes.wav", "next.wav", "first.mp3"})
            QCOMPARE(rig.audio.isOpen(file), opened.contains(file));
        QVERIFY(!rig.audio.sounding("first.mp3"));
        QCOMPARE(w.widget("pnl_wait")->y(), 320);
        QVERIFY(w.action("N8")->isEnabled());
        for (kit::SoundCue* cue : w.sounds.all())
            QVERIFY(cue->enabled);
        QVERIFY(w.shown("pnl_first"));
        QVERIFY(!w.shown("btn3"));
        QVERIFY(!w.shown("lbl105"));  // the hint waits for "Далее", whatever start-up left undone
    }

    // With only the music missing the other cues still play; with no.wav missing every
    // later request shows "No MCI device open.".
    void cuesAfterAStartUpFailure_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("first.mp3") << "first.mp3" << QStringList{};
        QTest::newRow("no.wav") << "no.wav" << QStringList{"No MCI device open."};
    }
    void cuesAfterAStartUpFailure()
    {
        QFETCH(QString, missing);
        QFETCH(QStringList, boxes);
        Rig rig([&](Rig& r) { r.audio.missing.insert(missing); });
        rig.advance(22000);  // the banner arrives: "Далее" clicks
        rig.dialogs.shown.clear();
        rig.click("btn3");
        QCOMPARE(rig.dialogs.texts(), boxes);
        QCOMPARE(rig.audio.sounding("next.wav"), boxes.isEmpty());
    }

    // Labels lie beneath every panel and button of the same parent; otherwise later lies above.
    void stacking()
    {
        Rig rig;
        const QStringList order = rig.main().stackingOrder(QString());
        QCOMPARE(order.mid(0, 4), (QStringList{"lbl_no", "lbl_yes", "lbl104", "lbl103"}));
        QCOMPARE(order.mid(4, 5), (QStringList{"pnl_no", "pnl_first", "pnl_second", "pnl_last", "pnl_third"}));
        QCOMPARE(order.mid(order.size() - 7),
                 (QStringList{"btn1", "btn2", "btn3", "btn4", "btn5", "pnl_yes", "pnl_wait"}));
        rig.main().show("pnl_no");
        rig.main().hide("pnl_no");
        QCOMPARE(rig.main().stackingOrder(QString()), order);
        // Pictures lie in their creation order: the waving mascot's come raised, higher, out.
        QCOMPARE(rig.main().stackingOrder("pnl24"), (QStringList{"img58", "img59", "img57"}));
        QCOMPARE(rig.main().stackingOrder("pnl_first"), (QStringList{"img38", "img36", "img37", "lbl105"}));
    }

    // Every part finds its components once, when the window is built: a component missing
    // from the description (a misspelt name) fails there, naming it, never at a click.
    void misspeltNameFailsAtStartUp_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("nothing missing") << QString();
        for (const char* name : {"lbl105", "btn3", "edt3", "lbl99", "entry20_answer4", "entry20", "lbl102", "img_best", "img49"})
            QTest::newRow(name) << name;
    }
    void misspeltNameFailsAtStartUp()
    {
        QFETCH(QString, missing);
        Bare bare;
        kit::Toolkit& kit = bare.kit;
        auto& audio = bare.audio;
        kit::Form form(kit, "form1", {1022, 623}, app::title());
        screen::Sounds sounds(audio);
        quiz::State state;
        const screen::Context context{form, sounds, state};
        intro::Banner banner(context);
        intro::Registration registration(context);
        quiz::Quiz quiz(context);
        anim::Cycles cycles(form);

        kit::Description d = app::shellComponents();
        banner.addComponents(d);
        registration.addComponents(d);
        quiz.addComponents(d);
        cycles.addComponents(d);
        for (kit::Component& c : d)
            if (missing == c.name)
                c.name = "pnl_typo";
        QString failure;
        try {
            form.build(d);
            form.addBarCommand("N8", "Пингвин Kwibo", [] {});
            banner.addTimers();
            cycles.addTimers();
            banner.wire();
            registration.wire();
            quiz.wire();
        } catch (const std::logic_error& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (missing.isEmpty())
            QCOMPARE(failure, QString());
        else
            QVERIFY2(failure.contains(missing), qPrintable(failure));
    }

    // A table that names two components alike is refused before anything is built, naming
    // both: the later one would take the name, and a question panel named like a results
    // panel would leave its question's area empty. A name built before is taken too.
    void nameGivenTwiceIsRefused_data()
    {
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("failure");
        QTest::newRow("question panel as a results panel")
            << "entry20" << "pnl21" << "window form1 names two components pnl21: a panel on the window, and a panel on pnl_last";
        QTest::newRow("answer as a picture of its panel")
            << "entry3_answer2" << "entry3_picture1"
            << "window form1 names two components entry3_picture1: a picture on entry3, and a label on entry3";
        QTest::newRow("built before") << QString() << "btn2"
                                      << "window form1 names two components btn2: one built before, on the window, and a button on the window";
    }
    void nameGivenTwiceIsRefused()
    {
        QFETCH(QString, renamed);
        QFETCH(QString, taken);
        QFETCH(QString, failure);
        Bare bare;
        kit::Toolkit& kit = bare.kit;
        app::MainWindow w(kit);
        kit::Form form(kit, "form1", {1022, 623}, app::title());
        kit::Description d = w.components();
        const QByteArray name = taken.toUtf8();
        for (kit::Component& c : d)
            if (renamed == c.name)
                c.name = name.constData();
        if (renamed.isEmpty())
            form.build({*std::find_if(d.begin(), d.end(), [&](const kit::Component& c) { return taken == c.name; })});
        QString refused;
        try {
            form.build(d, kit::Form::Building::FirstScreenFirst);
        } catch (const std::logic_error& e) {
            refused = QString::fromUtf8(e.what());
        }
        QCOMPARE(refused, failure);
        QCOMPARE(form.has(taken), renamed.isEmpty());
    }

    // The 16×16 picture stands left of the caption with the small gap of a desktop button:
    // at least 5 clear columns between the picture's last coloured one and the caption's ink.
    void glyphGap_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* b : {"btn1", "btn2", "btn3", "btn4", "btn5"})
            QTest::newRow(b) << b;
    }
    void glyphGap()
    {
        QFETCH(QString, button);
        Rig rig;
        QWidget* b = rig.main().widget(button);
        b->show();
        // Inside the button's frame; the picture and the caption are centred together, so the
        // picture lies in the left half.
        const QImage img = b->grab().toImage().copy(4, 4, b->width() - 8, b->height() - 8);
        const auto coloured = [&](int x, int y) {
            return img.pixelColor(x, y).hsvSaturation() > 100 && img.pixelColor(x, y).value() > 60;
        };
        const auto ink = [&](int x, int y) {
            return img.pixelColor(x, y).value() < 200 && img.pixelColor(x, y).hsvSaturation() < 30;
        };
        int glyphRight = -1;
        for (int x = 0; x < img.width() / 2; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (coloured(x, y))
                    glyphRight = x;
        int textLeft = -1;
        for (int x = glyphRight + 1; x < img.width() && textLeft < 0; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (ink(x, y))
                    textLeft = x;
        QVERIFY(glyphRight > 0);
        QVERIFY(textLeft > glyphRight);
        QVERIFY2(textLeft - glyphRight - 1 >= 5, qPrintable(QString("gap %1 px").arg(textLeft - glyphRight - 1)));
    }

    // Every exit ends the program at once with exit code 0, asking nothing, from any screen.
    void exits_data()
    {
        QTest::addColumn<QString>("exit");
        QTest::addColumn<bool>("onRegistration");
        for (const char* e : {"button", "menu", "close box"}) {
            QTest::newRow(qPrintable(QString(e) + " on the banner")) << e << false;
            QTest::newRow(qPrintable(QString(e) + " on registration")) << e << true;
        }
    }
    void exits()
    {
        QFETCH(QString, exit);
        QFETCH(bool, onRegistration);
        Rig rig;
        auto& w = rig.main();
        if (onRegistration) {
            rig.click("lbl103");
            rig.click("btn3");
        }
        rig.dialogs.shown.clear();
        if (exit == "button")
            rig.click("btn2");
        else if (exit == "menu")
            w.action("N9")->trigger();
        else
            w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(rig.eventLoopEnds, 1);
        QCOMPARE(rig.processEnds, exit == "menu" ? std::vector<int>{0} : std::vector<int>{});
        QVERIFY(rig.dialogs.shown.empty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
