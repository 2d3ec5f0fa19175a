// The menu's own commands: the sound switch and the windows it opens.
#include "app/main_window.h"

namespace app {

namespace {
const QString kSoundOff = QStringLiteral("Выключить звук");
const QString kSoundOn = QStringLiteral("Включить звук");
}  // namespace

// The caption names what the item will do. Switching on opens all four players again
// without playing any; a player that fails to open ends it with the sound still off.
void MainWindow::N3Click()
{
    QAction* n3 = action("N3");
    if (n3->text() == kSoundOff) {
        for (kit::SoundCue* cue : sounds.all())
            cue->close();
        for (kit::SoundCue* cue : sounds.all())
            cue->enabled = false;
        n3->setText(kSoundOn);
    } else {
        for (kit::SoundCue* cue : sounds.all())
            cue->open();
        for (kit::SoundCue* cue : sounds.all())
            cue->enabled = true;
        n3->setText(kSoundOff);
    }
}

void MainWindow::N5Click() { infoWindows_[0]->show(); }
void MainWindow::N4Click() { infoWindows_[1]->show(); }
void MainWindow::N6Click() { infoWindows_[2]->show(); }
void MainWindow::N7Click() { infoWindows_[3]->show(); }
void MainWindow::N8Click() { mascotWindow_->show(); }

}  // namespace app
