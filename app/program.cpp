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
#include <QTimer>
#include <QTranslator>

namespace app {

Windows::Windows(kit::Toolkit& kit)
    : main(std::make_unique<MainWindow>(kit)), info(createInfoWindows(kit, *main)),
      mascot(std::make_unique<anim::MascotWindow>(kit, *main))
{
    main->setMenuWindows({info[0].get(), info[1].get(), info[2].get(), info[3].get()}, mascot.get());
}

Windows::~Windows() = default;

// The windows not yet shown are built once the main window is on the screen, one window
// per pass of the event loop, so that the banner's first step is not held up.
void Windows::buildTheRest()
{
    unbuilt_ = {info[0].get(), info[1].get(), info[2].get(), info[3].get(), mascot.get()};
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

void prepareApplication()
{
    // Qt's own texts (the edit boxes' context menu, the boxes' buttons) in Russian too.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kit::installFontSubstitute();
    QApplication::setFont(kit::captionFont(15));
}

int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kTitle);
    prepareApplication();

    kit::SteadyClock clock;
    kit::Scheduler scheduler(clock);
    kit::QtTimerDriver driver(scheduler);
    kit::QtDialogs dialogs;
    kit::SdlAudioBackend audio;
    kit::Toolkit kit{scheduler, dialogs, audio, kTitle};

    Windows windows(kit);
    windows.main->show();
    windows.main->afterFirstFrame([&windows] { windows.buildTheRest(); });
    QApplication::exec();
    return 0;
}

}  // namespace app
