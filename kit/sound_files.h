#pragma once
// The four sound files as voices of the mixer. A file is read by what it holds, not by its
// name: a WAV cue is read whole and converted to the output's format once, at load; anything
// else goes to the MP3 decoder, which streams it from its file as it plays and never decodes
// it whole.

#include "kit/errors.h"
#include "kit/mixer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

struct AudioLibraries;

// The sounds of the program were made at this rate.
inline constexpr int kSoundRate = 44100;

// Why a sound file cannot be read, before any decoder looks at it: it is missing, or it is
// not a file one may read. Nothing when it is there to be read.
std::optional<PlatformError> soundFileProblem(const QString& path);

// The file as a voice whose frames come at `rate`. Throws PlatformError (SoundFileBroken)
// with the decoder's own reason.
std::unique_ptr<SampleSource> openSoundFile(const AudioLibraries& lib, const QString& path, int rate);

// The same without SDL, for the MP3 decoder's files and plain WAV cues (16-bit PCM, mono or
// stereo, at `rate`, as the program's own are); empty for a WAV file only SDL reads.
std::unique_ptr<SampleSource> openSoundFileWithoutSdl(const AudioLibraries& lib, const QString& path, int rate);

// The samples of a plain WAV file, mono or stereo as it holds them; none for any other file.
std::optional<CueSamples> plainWavSamples(const QByteArray& file, int rate);

}  // namespace kit
