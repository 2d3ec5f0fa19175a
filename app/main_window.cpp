#include "app/main_window.h"

#include "quiz/bank.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

MainWindow::MainWindow(kit::Toolkit& kit)
    : kit::Form(kit, QStringLiteral("form1"), QSize(1022, 623), title()), sounds(kit.audio)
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
    applyTestTexts(d, QStringLiteral("form1"));
    build(d);
    buildMenu();
    {
        // Every timer of the window runs from its creation on, all from the same instant.
        kit::Scheduler::StartTogether together(kit.scheduler);
        banner.addTimers();
        cycles.addTimers();
    }
    ui_.resolve(*this);
    banner.wire();
    registration.wire();
    quiz.wire();
    onClick("btn2", [this] { btn2Click(); });
    onClose = [this] { endEventLoop(); };  // closing the main window ends the program
    kit.guard.run([this] { FormCreate(); });
}

QString title() { return quiz::test().title; }

void applyTestTexts(kit::Description& d, const QString& window)
{
    const auto texts = quiz::test().texts.find(window);
    if (texts == quiz::test().texts.end())
        return;
    for (kit::Component& c : d)
        if (const auto it = texts->second.find(QString::fromUtf8(c.name)); it != texts->second.end())
            c.caption = it->second.constData();
}

void MainWindow::Ui::resolve(const kit::Form& w)
{
    pnl_first = w.panel("pnl_first");
    pnl_second = w.panel("pnl_second");
    pnl_third = w.panel("pnl_third");
    pnl_last = w.panel("pnl_last");
    pnl_no = w.panel("pnl_no");
    pnl_yes = w.panel("pnl_yes");
    pnl_wait = w.panel("pnl_wait");
    btn1 = w.button("btn1");
    btn2 = w.button("btn2");
    btn3 = w.button("btn3");
    btn4 = w.button("btn4");
    btn5 = w.button("btn5");
    lbl_no = w.label("lbl_no");
    lbl_yes = w.label("lbl_yes");
    lbl104 = w.label("lbl104");
    lbl105 = w.label("lbl105");
    N3 = w.action("N3");
    N8 = w.action("N8");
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
    state.asked.assign(quiz::bank().size(), 0);
    ui_.pnl_first->show();
    ui_.pnl_second->hide();
    ui_.pnl_third->hide();
    ui_.btn2->show();
    ui_.btn1->hide();
    ui_.btn3->hide();
    ui_.btn4->hide();
    ui_.btn5->hide();
    ui_.pnl_no->hide();
    ui_.pnl_yes->hide();
    ui_.lbl_no->hide();
    ui_.lbl_yes->hide();
    ui_.pnl_last->hide();
    ui_.pnl_wait->hide();
    sounds.player(screen::Cue::No).open();
    sounds.player(screen::Cue::Yes).open();
    sounds.player(screen::Cue::Click).open();
    ui_.lbl104->hide();
    ui_.lbl105->hide();
    sounds.player(screen::Cue::Music).open();
    sounds.player(screen::Cue::Music).play();  // the opening music starts without asking the sound-on flag
    ui_.pnl_wait->move(ui_.pnl_wait->x(), 318);
    ui_.N8->setEnabled(false);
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
