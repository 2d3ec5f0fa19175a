#include "anim/mascot_window.h"

#include "app/main_window.h"

namespace anim {

MascotWindow::MascotWindow(kit::Toolkit& kit, app::MainWindow& main)
    : kit::Form(kit, QStringLiteral("form6"), QSize(974, 297), QStringLiteral("Пингвин Kwibo")), main_(main)
{
    onShow = [this] { main_.setInputEnabled(false); };
    onClose = [this] { main_.setInputEnabled(true); };
}

}  // namespace anim
