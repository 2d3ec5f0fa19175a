#include "kit/sound_files.h"

#include "kit/errors.h"
#include "kit/sdl_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace kit {

namespace {
constexpr int kFrameBytes = Mixer::kChannels * int(sizeof(std::int16_t));

PlatformError broken(const QString& path, const char* why)
{
    return PlatformError(Failure::SoundFileBroken, {path, QString::fromUtf8(why)});
}

// The tune, decoded as it plays, a few milliseconds at a time, from its file; libmpg123 gives
// the mixer's format itself (a mono tune on both sides). It is read on the device's thread,
// and changed (rewound) only with the device locked.
class Mp3Stream final : public SampleSource {
public:
    Mp3Stream(const AudioLibraries& lib, mpg123_handle* decoder, QByteArray file, int rate)
        : lib_(lib), decoder_(decoder), file_(std::move(file)), rate_(rate)
    {
    }
    ~Mp3Stream() override
    {
        lib_.mpg123_close(decoder_);
        lib_.mpg123_delete(decoder_);
    }
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int read(std::int16_t* out, int frames) override
    {
        auto* bytes = reinterpret_cast<unsigned char*>(out);
        const std::size_t wanted = std::size_t(frames) * kFrameBytes;
        std::size_t done = 0;
        while (done < wanted) {
            std::size_t got = 0;
            const int result = lib_.mpg123_read(decoder_, bytes + done, wanted - done, &got);
            done += got;
            // MPG123_DONE at the end of the file; a damaged frame ends the tune there too.
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                break;
        }
        return int(done / kFrameBytes);
    }
    // Opened afresh: seeking back to the start would keep some of the decoder's state, and
    // the tune's first seconds would come out a step different from the first time.
    void rewind() override
    {
        lib_.mpg123_close(decoder_);
        lib_.mpg123_open(decoder_, file_.constData());
    }
    // Opens the file, decoded to the mixer's format; the decoder's reason when the file holds
    // no tune, empty when it does.
    QString open()
    {
        lib_.mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
        lib_.mpg123_format_none(decoder_);
        lib_.mpg123_format(decoder_, rate_, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (lib_.mpg123_open(decoder_, file_.constData()) == MPG123_OK
            && lib_.mpg123_getformat(decoder_, &rate, &channels, &encoding) == MPG123_OK)
            return {};
        return QString::fromUtf8(lib_.mpg123_strerror(decoder_));
    }

private:
    const AudioLibraries& lib_;
    mpg123_handle* const decoder_;
    const QByteArray file_;
    const long rate_;
};

std::unique_ptr<SampleSource> openMp3(const AudioLibraries& lib, const QString& path, int rate)
{
    int error = MPG123_OK;
    mpg123_handle* decoder = lib.mpg123_new(nullptr, &error);
    if (!decoder)
        throw broken(path, lib.mpg123_plain_strerror(error));
    auto stream = std::make_unique<Mp3Stream>(lib, decoder, QFile::encodeName(path), rate);
    if (const QString why = stream->open(); !why.isEmpty())
        throw PlatformError(Failure::SoundFileBroken, {path, why});
    return stream;
}

using Samples = std::vector<std::int16_t>;

// 16-bit samples at the output's rate, as the program's cues are on most sound cards, are copied
// exactly, a mono cue kept mono; SDL's converter would take them through floating point and
// move some by a step.
std::optional<CueSamples> copied(const SDL_AudioSpec& wav, const Uint8* data, Uint32 length, int rate)
{
    if (wav.format != AUDIO_S16SYS || wav.freq != rate || wav.channels < 1 || wav.channels > 2)
        return std::nullopt;
    CueSamples cue{Samples(length / (2 * wav.channels) * wav.channels), wav.channels};
    std::memcpy(cue.samples.data(), data, cue.samples.size() * sizeof(std::int16_t));
    return cue;
}

// Any other format through SDL's converter.
std::optional<CueSamples> converted(const AudioLibraries& lib, const SDL_AudioSpec& wav, const Uint8* data,
                                    Uint32 length, int rate)
{
    SDL_AudioCVT cvt;
    if (lib.SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, Mixer::kChannels, rate) < 0)
        return std::nullopt;
    std::vector<Uint8> bytes(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(bytes.data(), data, length);
    cvt.buf = bytes.data();
    cvt.len = int(length);
    if (lib.SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    CueSamples cue{Samples(std::size_t(cvt.len_cvt / kFrameBytes) * Mixer::kChannels), Mixer::kChannels};
    std::memcpy(cue.samples.data(), bytes.data(), cue.samples.size() * sizeof(std::int16_t));
    return cue;
}

// A cue read whole and converted to the output's format once, here, not while it plays.
std::unique_ptr<SampleSource> readWav(const AudioLibraries& lib, const QString& path, int rate)
{
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!lib.SDL_LoadWAV_RW(lib.SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &wav, &data, &length))
        throw broken(path, lib.SDL_GetError());
    std::optional<CueSamples> cue = copied(wav, data, length, rate);
    if (!cue)
        cue = converted(lib, wav, data, length, rate);
    lib.SDL_FreeWAV(data);
    if (!cue)
        throw broken(path, lib.SDL_GetError());
    return std::make_unique<Clip>(std::move(*cue));
}

// A WAV file begins with "RIFF"; for anything else the MP3 decoder's words say why it is no tune.
bool holdsWav(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "RIFF";
}
}  // namespace

// The decoders' own texts for a missing file say nothing useful: the file and the reason.
std::optional<PlatformError> soundFileProblem(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return PlatformError(Failure::SoundFileMissing, {path, QDir::toNativeSeparators(QDir::currentPath())});
    if (!file.isFile() || !file.isReadable())
        return PlatformError(Failure::SoundFileUnreadable, {path});
    return std::nullopt;
}

std::unique_ptr<SampleSource> openSoundFile(const AudioLibraries& lib, const QString& path, int rate)
{
    if (std::unique_ptr<SampleSource> plain = openSoundFileWithoutSdl(lib, path, rate))
        return plain;
    return readWav(lib, path, rate);
}

std::unique_ptr<SampleSource> openSoundFileWithoutSdl(const AudioLibraries& lib, const QString& path, int rate)
{
    if (!holdsWav(path))
        return openMp3(lib, path, rate);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;  // SDL says why
    std::optional<CueSamples> cue = plainWavSamples(file.readAll(), rate);
    if (!cue)
        return nullptr;
    return std::make_unique<Clip>(std::move(*cue));
}

// RIFF chunks one after the other: "fmt " before "data", each of its stated size (padded
// to an even one). Anything out of the ordinary, a size past the end included, is SDL's.
std::optional<CueSamples> plainWavSamples(const QByteArray& file, int rate)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const char* bytes = file.constData();
    int channels = 0;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const char* body = bytes + at + 8;
        if (size > quint64(file.size() - (at + 8)))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || qFromLittleEndian<quint16>(body) != 1 || qFromLittleEndian<quint16>(body + 14) != 16 ||
                qFromLittleEndian<quint32>(body + 4) != quint32(rate))
                return std::nullopt;
            channels = qFromLittleEndian<quint16>(body + 2);
            if (channels < 1 || channels > Mixer::kChannels)
                return std::nullopt;
        } else if (id == "data") {
            if (channels == 0)
                return std::nullopt;
            CueSamples cue{Samples(size / (2 * std::size_t(channels)) * std::size_t(channels)), channels};
            qFromLittleEndian<qint16>(body, qsizetype(cue.samples.size()), cue.samples.data());
            return cue;
        }
        at += 8 + qsizetype(size) + qsizetype(size & 1);
    }
    return std::nullopt;
}

}  // namespace kit
