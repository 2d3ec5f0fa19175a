#pragma once
// The four information windows of the "Справка" menu: about the drawing program, about
// the test, the authors and the conditions of use. Each disables the main window while
// it is shown.

#include "kit/form.h"

#include <array>
#include <memory>

namespace app {

class MainWindow;

// TForm2 to TForm5, in that order, created hidden.
std::array<std::unique_ptr<kit::Form>, 4> createInfoWindows(kit::Toolkit& kit, MainWindow& main);

}  // namespace app
