// The program's windows on whatever platform Qt is given (Wayland, for tests/wayland.sh): the
// main window, then each window the menu opens and a message box, each clicked beneath, as
// the pupil would click the held-off main window, then closed. It prints "shot NAME" when a
// step is on the screen and waits a moment for the picture to be taken before the next.
#include "app/program.h"
#include "testing/rig.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Step {
    std::string shot;
    std::function<void(testing_rig::Rig&)> act;
};

QWidget* modalBox() { return QApplication::activeModalWidget(); }

std::vector<Step> steps()
{
    std::vector<Step> all{{"main", [](testing_rig::Rig&) {}}};
    const char* names[] = {"about", "test", "authors", "conditions", "mascot"};
    for (int i = 0; i < 5; ++i) {
        const int window = i < 4 ? i : -1;
        const std::string name = names[i];
        all.push_back({name, [window](testing_rig::Rig& r) { r.menuWindow(window).show(); }});
        all.push_back({name + "-clicked-beneath", [](testing_rig::Rig& r) { r.clickWidget(r.main().client()); }});
        all.push_back({name + "-closed", [window](testing_rig::Rig& r) { r.menuWindow(window).close(); }});
    }
    all.push_back({"box", [](testing_rig::Rig&) {
                       // Modal: the steps go on in the box's own event loop.
                       QTimer::singleShot(0, [] { kit::QtDialogs().message("Error", "Введи свое имя"); });
                   }});
    all.push_back({"box-clicked-beneath", [](testing_rig::Rig& r) { r.clickWidget(r.main().client()); }});
    all.push_back({"box-closed", [](testing_rig::Rig&) { modalBox()->close(); }});
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::prepareApplication();
    testing_rig::Rig rig;
    const std::vector<Step> all = steps();
    constexpr int kStepMs = 1500;  // drawn, and photographed
    for (size_t i = 0; i < all.size(); ++i)
        QTimer::singleShot(int(i + 1) * kStepMs, [&rig, &all, i] {
            all[i].act(rig);
            QTimer::singleShot(kStepMs / 2, [&all, i] {
                std::printf("shot %s\n", all[i].shot.c_str());
                std::fflush(stdout);
            });
        });
    QTimer::singleShot(int(all.size() + 1) * kStepMs, [] { QApplication::quit(); });
    return QApplication::exec();
}
