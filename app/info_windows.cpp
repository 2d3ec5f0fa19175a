#include "app/info_windows.h"

#include "app/main_window.h"

namespace app {

namespace {
std::unique_ptr<kit::Form> infoWindow(kit::Toolkit& kit, MainWindow& main, const QString& resource, QSize size,
                                      const QString& caption, kit::Form::Placement placement)
{
    auto form = std::make_unique<kit::Form>(kit, resource, size, caption);
    form->setPlacement(placement, &main);
    kit::Form* f = form.get();
    f->onShow = [&main] { main.setInputEnabled(false); };
    f->onClose = [&main] { main.setInputEnabled(true); };
    return form;
}
}  // namespace

std::array<std::unique_ptr<kit::Form>, 4> createInfoWindows(kit::Toolkit& kit, MainWindow& main)
{
    using P = kit::Form::Placement;
    return {
        infoWindow(kit, main, "form2", {887, 470}, "О программе Scribbix", P::CentredOverOwner),
        infoWindow(kit, main, "form3", {848, 528}, "Описание теста", P::CentredOverOwner),
        infoWindow(kit, main, "form4", {294, 273}, "Авторы", P::CentredOnDesktop),
        infoWindow(kit, main, "form5", {773, 149}, "Лицензионное соглашение", P::CentredOnDesktop),
    };
}

}  // namespace app
