// The menu's own commands: the sound switch and the windows it opens.
#include "app/main_window.h"

#include <QCoreApplication>

namespace app {

namespace {
const char* const kSoundOff = QT_TRANSLATE_NOOP("form1", "Выключить звук");
const char* const kSoundOn = QT_TRANSLATE_NOOP("form1", "Включить звук");
}  // namespace

// The caption names what the item will do.
void MainWindow::switchSound()
{
    if (sounds.on())
        sounds.switchOff();
    else
        sounds.switchOn();
    ui_.N3->setText(QCoreApplication::translate("form1", sounds.on() ? kSoundOff : kSoundOn));
}

void MainWindow::showAboutScribbix() { infoWindows_[0]->show(); }
void MainWindow::showAboutTest() { infoWindows_[1]->show(); }
void MainWindow::showAuthors() { infoWindows_[2]->show(); }
void MainWindow::showConditions() { infoWindows_[3]->show(); }
void MainWindow::showMascotWindow() { mascotWindow_->show(); }

}  // namespace app
