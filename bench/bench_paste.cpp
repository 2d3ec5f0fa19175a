// A huge paste into the first-name field, on the way to the results: how long each step
// holds the window (the paste with its repaint, "Далее" with the greeting's repaint, the
// results with their repaint), for a short name and for 300 000 and 1 000 000 characters,
// with each step's time as a ratio to the short name's.
//
//   bench_paste [text]     (the text repeated, "ж" if none; with a display for the real
//                           window, else offscreen)

#include "quiz/bank.h"
#include "testing/rig.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using testing_rig::Rig;

namespace {

// Milliseconds that `step` and the window's repaint after it take.
double timed(QWidget& window, const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    window.repaint();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

struct Times {
    double paste, greeting, results;
};

QString pasted = QStringLiteral("ж");  // repeated to the length

Times run(int length)
{
    Rig rig;
    auto& w = rig.main();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the window did not show\n");
    rig.toRegistration();
    QApplication::clipboard()->setText(pasted.repeated(length / int(pasted.size())));
    Times times{};
    times.paste = timed(w, [&] { QTest::keyClick(w.edit("edt1"), Qt::Key_V, Qt::ControlModifier); });
    w.edit("edt2")->setText("Петров");
    w.edit("edt3")->setText("3");
    w.edit("edt4")->setText("А");
    times.greeting = timed(w, [&] { rig.click("btn4"); });
    rig.click("btn5");
    for (int n = 1; n < 10; ++n) {
        rig.clickWidget(w.widget(quiz::entry(w.state.question_id).answers[0].label));
        rig.click("btn1");
    }
    rig.clickWidget(w.widget(quiz::entry(w.state.question_id).answers[0].label));
    times.results = timed(w, [&] { rig.click("btn1"); });
    return times;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    if (argc > 1)
        pasted = QString::fromUtf8(argv[1]);
    app::prepareApplication();
    QTemporaryDir folder;  // the results write their file here
    QDir::setCurrent(folder.path());
    const Times reference = run(4);
    std::printf("%10s %12s %12s %12s\n", "characters", "paste ms", "greeting ms", "results ms");
    for (int length : {4, 300000, 1000000}) {
        const Times t = run(length);
        std::printf("%10d %12.1f %12.1f %12.1f   (x%.0f, x%.0f, x%.0f the short name's)\n", length, t.paste, t.greeting,
                    t.results, t.paste / reference.paste, t.greeting / reference.greeting, t.results / reference.results);
    }
    return 0;
}
