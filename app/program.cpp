#include "app/program.h"

#include "anim/mascot_window.h"
#include "app/info_windows.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/start_up.h"
#include "app/test_choice.h"
#include "app/working_folder.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/sdl_audio.h"
#include "kit/style.h"
#include "quiz/bank.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace app {

Windows::Windows(kit::Toolkit& kit, kit::Form::Showing showing)
    : main(std::make_unique<MainWindow>(kit, MainWindow::Building::FirstScreenFirst, showing)),
      info(createInfoWindows(kit, *main)),
      mascot(std::make_unique<anim::MascotWindow>(kit, *main))
{
    main->setMenuWindows({info[0].get(), info[1].get(), info[2].get(), info[3].get()}, mascot.get());
}

Windows::~Windows() = default;

// What is not on the first frame is built once the main window is on the screen, one window
// per pass of the event loop, so that the banner's first step is not held up.
void Windows::buildTheRest()
{
    unbuilt_ = {main.get(), info[0].get(), info[1].get(), info[2].get(), info[3].get(), mascot.get()};
    buildNext();
}

void Windows::buildNext()
{
    if (unbuilt_.empty())
        return;
    unbuilt_.front()->ensureBuilt();
    unbuilt_.erase(unbuilt_.begin());
    QTimer::singleShot(0, main.get(), [this] { buildNext(); });
}

bool prepareApplication(const QString& language)
{
    installTranslations(language);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(kit::createStyle());
    const bool readable = kit::chooseCaptionFace();
    QApplication::setFont(kit::captionFont(15));
    return readable;
}

int runProgram()
{
    kit::SdlAudioBackend audio;
    BeforeTheApplication ahead(audio);
    // The program has no command line: Qt is given none of the user's arguments, so that its
    // own options (-reverse, -style, ...) cannot change the screens. The platform's
    // environment variables (QT_QPA_PLATFORM and the like) still apply.
    QByteArray name = kApplicationName.toLatin1();
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);
    // A plain Latin name for the window class (WM_CLASS); the title stays the caption of the
    // windows. Wayland desktops match the window to its menu entry and icon by the entry's name.
    QApplication::setApplicationName(kApplicationName);
    QApplication::setDesktopFileName(QStringLiteral("ru.scribbix.scribbixtest"));
    const WithTheApplication alongside;
    enterWorkingFolder(&audio);
    ahead.waitForFonts();
    const bool readable = prepareApplication(programLanguage());
    try {
        quiz::compiledInTest();
    } catch (const quiz::TestFileError& e) {
        // A broken test file is the build's fault, not the pupil's: say so and stop.
        std::fprintf(stderr, "%s\n", e.what());
        kit::QtDialogs().errorBox(QStringLiteral("Scribbix"), QString::fromUtf8(e.what()));
        return 1;
    }

    kit::SteadyClock clock;
    kit::Scheduler scheduler(clock);
    kit::QtTimerDriver driver(scheduler);
    kit::QtDialogs dialogs;
    if (!readable) {
        // Said in English too, which a font without Cyrillic letters can still show.
        const QString text = QStringLiteral(
            "No font with Cyrillic letters is installed: install Andika (package fonts-sil-andika).\n"
            "Не найден шрифт с русскими буквами: установите шрифт Andika (пакет fonts-sil-andika).");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        dialogs.errorBox(title(), text);
    }
    // Test files beside the compiled-in test are offered for the pupil to choose from.
    if (kit::Toolkit choosing{scheduler, dialogs, audio, title(), errorText}; !chooseTheTest(choosing))
        return 0;
    kit::Toolkit kit{scheduler, dialogs, audio, title(), errorText};

    Windows windows(kit, mainWindowShowing());
    windows.main->show();
    // SDL is loaded and the device opened once the first frame is drawn: while SDL loads,
    // every thread started and every library loaded elsewhere waits for it, QApplication's
    // platform plugin and the session bus's thread among them. The opening handler's cues
    // are read without it, and the music sounds from when the device is open.
    windows.main->afterNextFrame([&windows, &audio] {
        audio.openAhead();
        windows.buildTheRest();
        // Journal lines and class records that could not be kept before go now, oldest first.
        windows.main->quiz.results.addWaiting();
    });
    QApplication::exec();
    return 0;
}

}  // namespace app
