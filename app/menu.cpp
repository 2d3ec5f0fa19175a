// The menu's own commands: the sound switch and the windows it opens.
#include "app/main_window.h"

namespace app {

namespace {
const QString kSoundOff = QStringLiteral("Выключить звук");
const QString kSoundOn = QStringLiteral("Включить звук");
}  // namespace

// The caption names what the item will do.
void MainWindow::N3Click()
{
    if (sounds.on())
        sounds.switchOff();
    else
        sounds.switchOn();
    ui_.N3->setText(sounds.on() ? kSoundOff : kSoundOn);
}

void MainWindow::N5Click() { infoWindows_[0]->show(); }
void MainWindow::N4Click() { infoWindows_[1]->show(); }
void MainWindow::N6Click() { infoWindows_[2]->show(); }
void MainWindow::N7Click() { infoWindows_[3]->show(); }
void MainWindow::N8Click() { mascotWindow_->show(); }

}  // namespace app
