#pragma once
// A whole program for tests: the six windows on virtual time, a recording audio backend
// and recording boxes. Nothing blocks, nothing sounds, and time passes only when asked.

#include "anim/mascot_window.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/program.h"
#include "kit/testing/fake_audio.h"
#include "quiz/bank.h"
#include "testing/helpers.h"

#include <QLineEdit>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testing_rig {

struct Rig {
    // How far the program has got: its first frame drawn, so that the main window has built
    // its other screens, or only the first screen built. (The windows not shown are built
    // when first needed, in either case.)
    enum class Start { FirstFrameDrawn, BeforeFirstFrame };

    // `beforeStart` runs before the windows are created: set missing files or a tie-break there.
    explicit Rig(const std::function<void(Rig&)>& beforeStart = {}, Start start = Start::FirstFrameDrawn)
    {
        if (beforeStart)
            beforeStart(*this);
        windows = std::make_unique<app::Windows>(kit, showing);
        main().endEventLoop = [this] { ++eventLoopEnds; };
        main().endProcess = [this](int code) { processEnds.push_back(code); };
        main().show();
        if (start == Start::FirstFrameDrawn)
            main().ensureBuilt();
    }

    app::MainWindow& main() { return *windows->main; }
    kit::Form& info(int i) { return *windows->info[size_t(i)]; }
    anim::MascotWindow& mascot() { return *windows->mascot; }
    // A window the menu opens: an information window by its index, -1 the mascot window.
    kit::Form& menuWindow(int index) { return index < 0 ? static_cast<kit::Form&>(mascot()) : info(index); }

    void advance(qint64 ms) { clock.advance(scheduler, ms); }

    // The banner skipped and left: the registration screen is up.
    void toRegistration()
    {
        click("lbl103");
        click("btn3");
    }
    // The four fields filled in (as pasted, unfiltered).
    void fillRegistration(const QString& name, const QString& surname, const QString& classNo, const QString& letter)
    {
        main().edit("edt1")->setText(name);
        main().edit("edt2")->setText(surname);
        main().edit("edt3")->setText(classNo);
        main().edit("edt4")->setText(letter);
    }
    // From the start to the first question, for the pupil given.
    void startTest(const QString& name = "Иван", const QString& surname = "Петров")
    {
        toRegistration();
        fillRegistration(name, surname, "3", "А");
        click("btn4");
        click("btn5");
    }

    // A click on the right answer of the entry on screen, or on the one after it.
    void answer(bool right)
    {
        const quiz::Entry& e = quiz::entry(main().state.question_id);
        click(e.answers[size_t(right ? e.right - 1 : e.right % 4)].label);
    }

    // A left click in the middle of a component, as the pupil makes it.
    void click(const QString& name) { clickWidget(main().widget(name)); }
    static void clickWidget(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    kit::ManualClock clock;
    kit::Scheduler scheduler{clock};
    kit::testing::FakeAudioBackend audio;
    kit::testing::RecordingDialogs dialogs;
    kit::Toolkit kit{scheduler, dialogs, audio, app::title(), app::errorText};
    kit::Form::Showing showing = kit::Form::Showing::Later;  // the main window's, as the program may set it
    std::unique_ptr<app::Windows> windows;
    int eventLoopEnds = 0;
    std::vector<int> processEnds;
};

// One row per window the menu opens: its menu item, and its index for Rig::menuWindow.
inline void addMenuWindowRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("index");
    QTest::newRow("TForm2") << "N5" << 0;
    QTest::newRow("TForm3") << "N4" << 1;
    QTest::newRow("TForm4") << "N6" << 2;
    QTest::newRow("TForm5") << "N7" << 3;
    QTest::newRow("TForm6") << "N8" << -1;
}

}  // namespace testing_rig
