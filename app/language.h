#pragma once
// The program's texts in the language it speaks.

#include <QString>

namespace app {

// Installs the translation of the program's texts, written in Russian, and of Qt's own
// texts into the language given; nothing for Russian or a language without one.
void installTranslations(const QString& language);

}  // namespace app
