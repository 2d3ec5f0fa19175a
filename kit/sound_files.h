#pragma once
// The four sound files as voices of the mixer. A file is read by what it holds, not by its
// name: a WAV cue is read whole and converted to the output's format once, at load; anything
// else goes to the MP3 decoder, which streams it from its file as it plays and never decodes
// it whole.

#include "kit/mixer.h"

#include <QString>

#include <memory>

namespace kit {

struct AudioLibraries;

// The sounds of the program were made at this rate.
inline constexpr int kSoundRate = 44100;

// The file as a voice whose frames come at `rate`. Throws PlatformError (SoundFileBroken)
// with the decoder's own reason.
std::unique_ptr<SampleSource> openSoundFile(const AudioLibraries& lib, const QString& path, int rate);

}  // namespace kit
