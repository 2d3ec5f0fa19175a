#pragma once
// The folder the program runs in. It reads its four sounds from, and writes the result file
// into, the current folder. Started in a folder that holds any of the four sounds (a build
// folder, a teacher's own copy) it stays there, and a sound missing there is reported as in
// any folder. Started in a folder that holds none (from the desktop menu in the home) it moves
// into a folder of its own in the user's documents, "Тест Scribbix", and copies any sound
// missing there from the installed program's data, so the pupil hears the sounds and the
// teacher finds the result file in one known place.

#include <QString>
#include <QStringList>

#include <functional>

namespace kit {
class AudioBackend;
}

namespace app {

inline const QString kWorkingFolderName = QStringLiteral("Тест Scribbix");

// The four files the sound cues open from the current folder.
const QStringList& soundFileNames();

// The folders the choice depends on; the program takes them from the system.
struct FolderPlaces {
    QString current;    // where the program was started
    QString data;       // the installed sounds
    QString documents;  // the user's documents folder
};

// Whether a sound file is there and its decoder reads it.
using SoundCheck = std::function<bool(const QString& path)>;

// The folder to run in: `current` when it holds any sound or when the installed data does
// not (an uninstalled program behaves as it always has), otherwise the per-user folder, made
// and filled with the sounds it lacks; a copy there that no longer plays is replaced by the
// installed sound when that one plays. Falls back to `current` when that folder cannot be made.
QString prepareWorkingFolder(const FolderPlaces& places, const SoundCheck& plays);

// Chooses the folder for this run from the system's places and makes it the current folder;
// the audio's own decoders tell whether a sound plays. Without audio (the teacher's command,
// which plays nothing) every copy there is taken to play.
void enterWorkingFolder(kit::AudioBackend* audio = nullptr);

}  // namespace app
