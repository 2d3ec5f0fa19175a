#include "app/main_window.h"

#include "quiz/bank.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// The menu: a bar item with a submenu (no handler), a command in the submenu above it, or
// a command on the bar itself (no parent). The names are the menu's component names.
struct MenuItem {
    const char* name;
    const char* parent;
    const char* caption;
    void (MainWindow::*handler)();
};

const MenuItem kMenu[] = {
    {"N1", nullptr, QT_TRANSLATE_NOOP("form1", "Файл"), nullptr},
    {"N3", "N1", QT_TRANSLATE_NOOP("form1", "Выключить звук"), &MainWindow::switchSound},
    {"N9", "N1", QT_TRANSLATE_NOOP("form1", "Выход"), &MainWindow::exitProgram},
    {"N2", nullptr, QT_TRANSLATE_NOOP("form1", "Справка"), nullptr},
    {"N5", "N2", QT_TRANSLATE_NOOP("form1", "О программе Scribbix"), &MainWindow::showAboutScribbix},
    {"N4", "N2", QT_TRANSLATE_NOOP("form1", "Описание теста"), &MainWindow::showAboutTest},
    {"N6", "N2", QT_TRANSLATE_NOOP("form1", "Авторы"), &MainWindow::showAuthors},
    {"N7", "N2", QT_TRANSLATE_NOOP("form1", "Использование программы"), &MainWindow::showConditions},
    {"N8", nullptr, QT_TRANSLATE_NOOP("form1", "Пингвин Kwibo"), &MainWindow::showMascotWindow},
};

}  // namespace

// The opening screen is built and wired at once; the other screens and the handlers that
// need them follow once it is drawn, or as soon as anything reaches for them.
MainWindow::MainWindow(kit::Toolkit& kit, Building building, Showing showing)
    : kit::Form(kit, QStringLiteral("form1"), QSize(1022, 623), title()), sounds(kit.audio)
{
    endEventLoop = [] { qApp->quit(); };
    endProcess = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    // The menu bar is part of the window's size, which the window manager needs first.
    buildMenu();
    if (showing == Showing::WhileBuilding)
        show();
    build(components(), building);
    const Composing composing(*this);
    {
        // Every timer of the window runs from its creation on, all from the same instant.
        kit::Scheduler::StartTogether together(kit.scheduler);
        banner.addTimers();
        cycles.addTimers();
    }
    ui_.resolve(*this);
    banner.wire();
    whenBuilt([this] {
        registration.wire();
        quiz.wire();
    });
    onClick("btn2", [this] { btn2Click(); });
    onClose = [this] { endEventLoop(); };  // closing the main window ends the program
    // A failure of the creation step is reported before the window is on the screen: shown
    // while building, it goes off the screen again for the box, to be shown after it.
    kit.guard.run([this] {
        try {
            FormCreate();
        } catch (...) {
            hide();
            throw;
        }
    });
}

kit::Description MainWindow::components() const
{
    kit::Description d = shellComponents();
    banner.addComponents(d);
    registration.addComponents(d);
    quiz.addComponents(d);
    cycles.addComponents(d);
    applyTestTexts(d, QStringLiteral("form1"));
    return d;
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
    QHash<QString, QMenu*> menus;
    for (const MenuItem& item : kMenu) {
        const QString caption = QCoreApplication::translate("form1", item.caption);
        const auto handler = [this, item] { (this->*item.handler)(); };
        if (!item.handler)
            menus.insert(item.name, addMenu(item.name, caption));
        else if (item.parent)
            addCommand(menus.value(item.parent), item.name, caption, handler);
        else
            addBarCommand(item.name, caption, handler);
    }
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

void MainWindow::exitProgram()
{
    close();
    endProcess(0);
}

}  // namespace app
