// The program idling on a question screen: every frame cycle and the walk running, the
// waiting Kwibo on screen. Measures the CPU time the process takes (per thread) and the
// paint events per second, and checks that no picture of a hidden panel is painted.
//
//   bench_idle [seconds] [--mascot]     (default 60 s; --mascot also opens the walking window)
//
// It runs on the real clock, the real event loop and the real audio backend, as the program
// does; without a display it uses Qt's offscreen platform.

#include "anim/cycles.h"
#include "anim/mascot_window.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/program.h"
#include "kit/sdl_audio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

// Boxes go to the terminal: a benchmark must not wait for a click.
class PrintedDialogs : public kit::Dialogs {
public:
    void errorBox(const QString& title, const QString& text) override { print(title, text); }
    void message(const QString& caption, const QString& text) override { print(caption, text); }
    void note(const QString& caption, const QString& text) override { print(caption, text); }
private:
    static void print(const QString& caption, const QString& text)
    {
        std::fprintf(stderr, "box [%s]: %s\n", qPrintable(caption), qPrintable(text));
    }
};

class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count(const QObject* o) const
    {
        const auto it = counts_.find(o);
        return it == counts_.end() ? 0 : it->second;
    }
    int total = 0;
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++counts_[o];
            ++total;
        }
        return false;
    }
private:
    std::map<const QObject*, int> counts_;
};

// CPU seconds of every thread of the process, by thread id, with its name.
struct ThreadTime {
    QString name;
    double seconds = 0;
};
std::map<QString, ThreadTime> threadTimes()
{
    std::map<QString, ThreadTime> times;
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString& tid : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/self/task/" + tid + "/stat");
        QFile comm("/proc/self/task/" + tid + "/comm");
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // The fields after the name in parentheses: utime and stime are the 12th and 13th.
        const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 13)
            continue;
        times[tid] = {QString::fromUtf8(comm.readAll()).trimmed(), (f[11].toDouble() + f[12].toDouble()) / tick};
    }
    return times;
}

double processSeconds()
{
    double total = 0;
    for (const auto& [tid, t] : threadTimes())
        total += t.seconds;
    return total;
}

// The pupil's way to the first question: skip the banner, register, start the test.
bool toQuestionScreen(app::MainWindow& w)
{
    const auto click = [&w](const char* name) {
        QWidget* c = w.widget(name);
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    };
    click("lbl103");
    click("btn3");
    w.edit("edt1")->setText(QStringLiteral("Маша"));
    w.edit("edt2")->setText(QStringLiteral("Иванова"));
    w.edit("edt3")->setText(QStringLiteral("2"));
    w.edit("edt4")->setText(QStringLiteral("А"));
    click("btn4");
    click("btn5");
    return w.state.question_no == 1 && w.widget("pnl_wait")->isVisible();
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 60;
    bool mascot = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--mascot") == 0)
            mascot = true;
        else
            seconds = std::max(1, atoi(argv[i]));
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    QApplication application(argc, argv);
    QApplication::setApplicationName(app::title());
    app::prepareApplication();
    QDir::setCurrent(QStringLiteral(SOUNDS_DIR));

    kit::SteadyClock clock;
    kit::Scheduler scheduler(clock);
    kit::QtTimerDriver driver(scheduler);
    PrintedDialogs dialogs;
    kit::SdlAudioBackend audio;
    kit::Toolkit kit{scheduler, dialogs, audio, app::title(), app::errorText};

    app::Windows windows(kit);
    app::MainWindow& w = *windows.main;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    if (!toQuestionScreen(w)) {
        std::fprintf(stderr, "could not reach the first question\n");
        return 1;
    }
    QString question;
    for (const quiz::Entry& e : quiz::bank())
        if (w.widget(QString::fromUtf8(e.panel))->isVisible())
            question = QString::fromUtf8(e.panel);
    if (mascot)
        windows.mascot->show();
    QTest::qWait(1500);  // the click has sounded, the screen has been painted once

    PaintCounter paints;
    const double cpuBefore = processSeconds();
    const auto threadsBefore = threadTimes();
    QElapsedTimer wall;
    wall.start();
    double elapsed = 0, cpu = 0;
    std::map<QString, ThreadTime> threadsAfter;
    int hiddenPaints = 0, hiddenPictures = 0, shownPaints = 0;
    QStringList shownPanels;
    // Everything is read while the program still idles. The loop is left with exit(), which
    // closes no window: the main window refuses to close while the walking window is open.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &application, [&] {
        elapsed = double(wall.elapsed()) / 1000.0;
        cpu = processSeconds() - cpuBefore;
        threadsAfter = threadTimes();
        const auto tally = [&](const kit::Form& form, const anim::Cycle& c, const QString& name) {
            const bool seen = form.widget(c.panel)->isVisible();
            if (seen)
                shownPanels << name;
            for (const anim::Frame& f : c.frames) {
                const int n = paints.count(form.widget(f.picture));
                if (seen) {
                    shownPaints += n;
                } else {
                    hiddenPaints += n;
                    ++hiddenPictures;
                }
            }
        };
        for (const anim::Cycle* c : w.cycles.running())
            tally(w, *c, c->panel);
        tally(*windows.mascot, anim::MascotWindow::walk(), QStringLiteral("the walk"));
        QCoreApplication::exit(0);
    });
    QApplication::exec();

    std::printf("idle %.1f s on %s, platform %s, audio %s%s\n", elapsed, qPrintable(question),
                qPrintable(QGuiApplication::platformName()), qgetenv("SDL_AUDIODRIVER").constData(),
                mascot ? ", walking window open" : ", walking window hidden");
    std::printf("CPU %.3f s = %.3f %% of one core\n", cpu, 100.0 * cpu / elapsed);
    for (const auto& [tid, t] : threadsAfter) {
        const auto before = threadsBefore.find(tid);
        const double used = t.seconds - (before == threadsBefore.end() ? 0 : before->second.seconds);
        if (used > 0)
            std::printf("  thread %-16s %.3f s\n", qPrintable(t.name), used);
    }
    std::printf("paint events %d = %.2f per second\n", paints.total, paints.total / elapsed);
    std::printf("  on the pictures of shown cycle panels (%s): %d\n", qPrintable(shownPanels.join(", ")), shownPaints);
    std::printf("  on the %d pictures of hidden cycle panels: %d\n", hiddenPictures, hiddenPaints);
    return hiddenPaints == 0 ? 0 : 2;
}
