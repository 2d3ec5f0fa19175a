// Renders every screen and state of the program, and every picture alone, to PNG files
// for review. Runs on Qt's offscreen platform with virtual time and silent sound, inside
// OUTDIR, so that everything it writes (the results screens' result file too) lies there.
//   screenshots OUTDIR [SCALE]
#include "testing/rig.h"

#include "anim/cycles.h"
#include "anim/mascot_window.h"
#include "app/language.h"
#include "kit/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QPainter>

#include <cstdio>
#include <functional>

using testing_rig::Rig;

namespace {

QString outDir;
int written = 0;

void save(const QImage& image, const QString& name)
{
    const QString path = outDir + "/" + name + ".png";
    QDir().mkpath(QFileInfo(path).path());
    image.save(path);
    ++written;
}

void saveWindow(QWidget& w, const QString& name)
{
    QApplication::processEvents();
    save(w.grab().toImage(), name);
}

// Frames side by side, each the panel grabbed at one step of its cycle.
void contactSheet(const QList<QImage>& frames, const QString& name)
{
    if (frames.isEmpty())
        return;
    const QSize f = frames.front().size() / frames.front().devicePixelRatio();
    QImage sheet(QSize(f.width() * int(frames.size()) + 4 * int(frames.size() - 1), f.height()) *
                     frames.front().devicePixelRatio(),
                 QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(frames.front().devicePixelRatio());
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    for (int i = 0; i < frames.size(); ++i)
        p.drawImage(QPoint(i * (f.width() + 4), 0), frames[i]);
    p.end();
    save(sheet, name);
}

QList<QImage> grabSteps(Rig& rig, QWidget* panel, int intervalMs, int steps)
{
    QList<QImage> frames;
    for (int i = 0; i < steps; ++i) {
        QApplication::processEvents();
        frames << panel->grab().toImage();
        rig.advance(intervalMs);
    }
    return frames;
}

// From a showing of the mascot window until Kwibo walks in its middle.
constexpr int kWalkToMiddleMs = 14000;

// The walk one step after another, each shot the stage cut out round the walker as he
// moves on, so that the sheet shows the steps and not the way across.
QList<QImage> walkSteps(Rig& rig, anim::MascotWindow& mascot, int steps)
{
    const anim::Cycle& walk = anim::MascotWindow::walk();
    QWidget* stage = mascot.panel(walk.panel);
    QList<QImage> frames;
    for (int i = 0; i < steps; ++i) {
        QApplication::processEvents();
        const QWidget* walker = mascot.widget(walk.frames.front().picture);
        frames << stage->grab(QRect(walker->x() - 20, 0, walker->width() + 40, stage->height())).toImage();
        rig.advance(walk.intervalMs);
    }
    return frames;
}

// A shot that needs a screen not built yet is left out, with a note.
void shot(const QString& what, const std::function<void()>& take)
{
    try {
        take();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "left out %s: %s\n", qPrintable(what), e.what());
    }
}

void pictures(qreal scale)
{
    QDirIterator it(":/pictures", QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.isDir())
            continue;
        const QString window = file.dir().dirName();
        const QPixmap p = kit::loadPicture(window, file.completeBaseName(), scale);
        save(p.toImage(), QString("pictures/%1/%2@%3x").arg(window, file.completeBaseName()).arg(scale));
    }
}

// The bank entry on screen and the answer labels of it, top to bottom.
QList<kit::Label*> answers(app::MainWindow& w)
{
    QList<kit::Label*> labels;
    for (QWidget* child : w.panel(QString::fromUtf8(quiz::panelName(w.state.question_id)))->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<kit::Label*>(child);
            l && l->caption().size() > 2 && l->caption().at(1) == '.' && l->caption().at(0).isDigit())
            labels << l;
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return labels;
}

void screens()
{
    shot("banner", [] {
        Rig rig;
        saveWindow(rig.main(), "screens/01-banner-start");
        rig.advance(10250);
        saveWindow(rig.main(), "screens/02-banner-mid-slide");
        rig.advance(12000);
        saveWindow(rig.main(), "screens/03-banner-arrived");
    });
    shot("registration", [] {
        Rig rig;
        rig.toRegistration();
        rig.advance(1000);
        saveWindow(rig.main(), "screens/04-registration-empty");
        rig.fillRegistration("Маша", "Петров", "3", "А");
        saveWindow(rig.main(), "screens/05-registration-filled");
    });
    shot("instructions", [] {
        for (const QString& name : {QString("Маша"), QString("Александра-Виктория")}) {
            Rig rig;
            rig.toRegistration();
            rig.fillRegistration(name, "Петров", "3", "А");
            rig.click("btn4");
            rig.advance(1000);
            saveWindow(rig.main(), "screens/06-instructions-" + QString::number(name.size()));
        }
    });
    shot("questions", [] {
        // Every entry waiting for its answer, then answered right and wrong. Which answer is
        // right is found the way a pupil finds it: by clicking and watching the count.
        for (int k = 1; k <= 20; ++k) {
            const QString name = QString("screens/q%1-").arg(k, 2, 10, QChar('0'));
            for (const QString how : {"waiting", "right", "wrong"}) {
                for (int j = 0; j < 4; ++j) {
                    Rig rig;
                    rig.startTest("Маша");
                    auto& w = rig.main();
                    w.hide(QString::fromUtf8(quiz::panelName(w.state.question_id)));
                    w.state.question_id = k;
                    w.show(QString::fromUtf8(quiz::panelName(k)));
                    rig.advance(1000);
                    if (how != "waiting") {
                        const QList<kit::Label*> a = answers(w);
                        if (a.size() != 4)
                            throw std::runtime_error("entry without four answers");
                        Rig::clickWidget(a[j]);
                        if ((w.state.right_count == 1) != (how == "right"))
                            continue;
                        rig.advance(600);
                    }
                    saveWindow(w, name + how);
                    break;
                }
            }
        }
    });
    shot("results", [] {
        // A whole test answered with the first answers; the count is then set to the grade's.
        for (int right : {3, 5, 7, 10}) {
            Rig rig;
            rig.startTest("Маша");
            auto& w = rig.main();
            for (int q = 0; q < 10; ++q) {
                Rig::clickWidget(answers(w).front());
                if (q == 9)
                    w.state.right_count = right;
                rig.click("btn1");
            }
            rig.advance(1000);
            saveWindow(w, QString("screens/results-%1").arg(right));
        }
    });
    shot("information windows", [] {
        Rig rig;
        for (int i = 0; i < 4; ++i) {
            rig.info(i).show();
            saveWindow(rig.info(i), QString("windows/form%1").arg(i + 2));
            rig.info(i).close();
        }
        rig.mascot().show();
        rig.advance(kWalkToMiddleMs);
        saveWindow(rig.mascot(), "windows/form6-mascot");
    });
    shot("cycles", [] {
        for (const anim::Cycle& c : anim::mainWindowCycles()) {
            Rig rig;
            rig.advance(5000);  // past the first tick of every cycle
            contactSheet(grabSteps(rig, rig.main().widget(c.panel), c.intervalMs, int(c.steps.size())),
                         QString("cycles/%1").arg(c.panel));
        }
        // Two rounds of the walk in the middle of the window, each step cut out round the walker.
        Rig rig;
        anim::MascotWindow& mascot = rig.mascot();
        mascot.show();
        rig.advance(kWalkToMiddleMs);
        contactSheet(walkSteps(rig, mascot, 2 * int(anim::MascotWindow::walk().steps.size())), "cycles/form6-walk");
    });
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication application(argc, argv);
    app::prepareApplication(app::programLanguage());
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [SCALE]\n");
        return 2;
    }
    // The results screens write the pupil's result file into the working folder: that is
    // the output folder, so that a run started in a program's folder replaces no result.
    outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(outDir) || !QDir::setCurrent(outDir)) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(outDir));
        return 1;
    }
    pictures(1);
    pictures(2);
    screens();
    std::printf("%d pictures written to %s\n", written, qPrintable(outDir));
    return 0;
}
