/*
 * Starts slow preparations beside the main thread's work, and decides from the state of the sound
 * files when the main window is shown.
 */
#include "app/start_up.h"

#include "app/working_folder.h"
#include "kit/sound_files.h"
#include "quiz/bank.h"

#include <algorithm>
#include <clocale>

namespace app {

// Members are made in the order they are declared, so the locale is set before fontConfig_ starts
// its work.
BeforeTheApplication::BeforeTheApplication(kit::SdlAudioBackend& audio)
    : localeSet_(std::setlocale(LC_ALL, "") != nullptr)
{
    audio.openLater();
}

WithTheApplication::WithTheApplication()
    : testRead_([] {
          try {
              quiz::compiledInTest();
          } catch (const quiz::TestFileError&) {
          }
      }, kit::HelperThread::WithoutThread::Skip)
{
    kit::Form::prepareIcon();
}

kit::Form::Showing mainWindowShowing()
{
    // One file with a problem is enough to choose Later. The check needs the working folder
    // entered first.
    const bool soundsThere = std::none_of(soundFileNames().begin(), soundFileNames().end(),
                                          [](const QString& file) { return kit::soundFileProblem(file).has_value(); });
    return soundsThere ? kit::Form::Showing::WhileBuilding : kit::Form::Showing::Later;
}

}  // namespace app
