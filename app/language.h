#pragma once
// The program's texts in the language it speaks.

#include <QLocale>
#include <QString>

namespace app {

// The language the program speaks: the one the build fixes (SCRIBBIX_LANGUAGE), or with
// "auto" the first of the desktop's languages there is a translation for; Russian, the
// language the texts are written in, where none is.
QString programLanguage();
// The language for a desktop's: the first of its languages with a translation, else Russian.
QString languageFor(const QLocale& desktop);

// Installs the translation of the program's texts, written in Russian, and of Qt's own
// texts into the language given; nothing for Russian or a language without one.
void installTranslations(const QString& language);

}  // namespace app
