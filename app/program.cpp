#include "app/program.h"

#include "anim/mascot_window.h"
#include "app/info_windows.h"
#include "app/main_window.h"
#include "kit/fonts.h"
#include "kit/sdl_audio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

namespace app {

Windows::Windows(kit::Toolkit& kit)
    : main(std::make_unique<MainWindow>(kit)), info(createInfoWindows(kit, *main)),
      mascot(std::make_unique<anim::MascotWindow>(kit, *main))
{
    main->setMenuWindows({info[0].get(), info[1].get(), info[2].get(), info[3].get()}, mascot.get());
}

Windows::~Windows() = default;

bool prepareApplication()
{
    // Qt's own texts (the edit boxes' context menu, the boxes' buttons) in Russian too.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool readable = kit::installFontSubstitute();
    QApplication::setFont(kit::captionFont(15));
    return readable;
}

int runProgram()
{
    // The program has no command line: Qt is given none of the user's arguments, so that its
    // own options (-reverse, -style, ...) cannot change the screens. The platform's
    // environment variables (QT_QPA_PLATFORM and the like) still apply.
    QByteArray name = kApplicationName.toLatin1();
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);
    // A plain Latin name for the window class (WM_CLASS) and the desktop entry; the title
    // stays the caption of the windows.
    QApplication::setApplicationName(kApplicationName);
    QApplication::setDesktopFileName(kApplicationName);
    const bool readable = prepareApplication();

    kit::SteadyClock clock;
    kit::Scheduler scheduler(clock);
    kit::QtTimerDriver driver(scheduler);
    kit::QtDialogs dialogs;
    kit::SdlAudioBackend audio;
    kit::Toolkit kit{scheduler, dialogs, audio, kTitle};
    if (!readable) {
        // Said in English too, which a font without Cyrillic letters can still show.
        const QString text = QStringLiteral(
            "No font with Cyrillic letters is installed: install Andika (package fonts-sil-andika).\n"
            "Не найден шрифт с русскими буквами: установите шрифт Andika (пакет fonts-sil-andika).");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        dialogs.errorBox(kTitle, text);
    }

    Windows windows(kit);
    windows.main->show();
    QApplication::exec();
    return 0;
}

}  // namespace app
