#include "app/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

MainWindow::MainWindow(kit::Toolkit& kit)
    : kit::Form(kit, QStringLiteral("form1"), QSize(1022, 623), kTitle), sounds(kit.audio)
{
    endEventLoop = [] { qApp->quit(); };
    endProcess = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    kit::Description d = shellComponents();
    banner.addComponents(d);
    registration.addComponents(d);
    quiz.addComponents(d);
    cycles.addComponents(d);
    build(d);
    buildMenu();
    {
        // Every timer of the window runs from its creation on, all from the same instant.
        kit::Scheduler::StartTogether together(kit.scheduler);
        banner.addTimers();
        cycles.addTimers();
    }
    banner.wire();
    registration.wire();
    quiz.wire();
    onClick("btn2", [this] { btn2Click(); });
    onClose = [this] { endEventLoop(); };  // closing the main window ends the program
    kit.guard.run([this] { FormCreate(); });
}

void MainWindow::buildMenu()
{
    QMenu* file = addMenu("N1", "Файл");
    addCommand(file, "N3", "Выключить звук", [this] { N3Click(); });
    addCommand(file, "N9", "Выход", [this] { N9Click(); });
    QMenu* help = addMenu("N2", "Справка");
    addCommand(help, "N5", "О программе Scribbix", [this] { N5Click(); });
    addCommand(help, "N4", "Описание теста", [this] { N4Click(); });
    addCommand(help, "N6", "Авторы", [this] { N6Click(); });
    addCommand(help, "N7", "Использование программы", [this] { N7Click(); });
    addBarCommand("N8", "Пингвин Kwibo", [this] { N8Click(); });
}

void MainWindow::setMenuWindows(std::array<kit::Form*, 4> infoWindows, kit::Form* mascotWindow)
{
    infoWindows_ = infoWindows;
    mascotWindow_ = mascotWindow;
}

// The opening state. The order matters: a sound file that fails to open ends this
// handler there, and what comes after it is left undone.
void MainWindow::FormCreate()
{
    state.asked.fill(0);
    show("pnl_first");
    hide("pnl_second");
    hide("pnl_third");
    show("btn2");
    hide("btn1");
    hide("btn3");
    hide("btn4");
    hide("btn5");
    hide("pnl_no");
    hide("pnl_yes");
    hide("lbl_no");
    hide("lbl_yes");
    hide("pnl_last");
    hide("pnl_wait");
    sounds.player(screen::Cue::No).open();
    sounds.player(screen::Cue::Yes).open();
    sounds.player(screen::Cue::Click).open();
    hide("lbl104");
    hide("lbl105");
    sounds.player(screen::Cue::Music).open();
    sounds.player(screen::Cue::Music).play();  // the opening music starts without asking the sound-on flag
    widget("pnl_wait")->move(widget("pnl_wait")->x(), 318);
    action("N8")->setEnabled(false);
    for (kit::SoundCue* cue : sounds.all())
        cue->enabled = true;
}

void MainWindow::btn2Click() { close(); }

void MainWindow::N9Click()
{
    close();
    endProcess(0);
}

}  // namespace app
