// The mixer: cues that sound together are summed and clipped, a paused voice goes on from
// the frame where it stopped, a voice that played to its end is idle and starts again from
// its beginning; and the sound files as the mixer gets them (the tune streamed to its end,
// the cues converted exactly, the readable reasons for a file that is no sound).
#include "kit/errors.h"
#include "kit/mixer.h"
#include "kit/sdl_audio.h"
#include "kit/sdl_library.h"
#include "kit/sound_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

using kit::Mixer;
using State = kit::AudioBackend::State;
using Samples = std::vector<std::int16_t>;

namespace {
// A clip of `frames` frames, each `left`, `right`.
std::unique_ptr<kit::Clip> steady(int frames, std::int16_t left, std::int16_t right)
{
    Samples s;
    for (int i = 0; i < frames; ++i)
        s.insert(s.end(), {left, right});
    return std::make_unique<kit::Clip>(kit::CueSamples{std::move(s)});
}

// A clip whose frame i is (i, -i): every frame tells where it came from.
std::unique_ptr<kit::Clip> ramp(int frames)
{
    Samples s;
    for (int i = 0; i < frames; ++i)
        s.insert(s.end(), {std::int16_t(i), std::int16_t(-i)});
    return std::make_unique<kit::Clip>(kit::CueSamples{std::move(s)});
}

// Every frame a clip of these samples plays, read a few at a time.
Samples playedWhole(kit::CueSamples cue)
{
    kit::Clip clip(std::move(cue));
    Samples all;
    std::int16_t block[2 * 3];
    while (const int frames = clip.read(block, 3))
        all.insert(all.end(), block, block + 2 * frames);
    return all;
}

Samples mixed(Mixer& mixer, int frames)
{
    Samples out(2 * std::size_t(frames), 12345);  // not silence: mix must write every sample
    mixer.mix(out.data(), frames);
    return out;
}

// Everything a voice plays, mixed in blocks of the device's size, until it ends.
Samples playToEnd(Mixer& mixer, int voice)
{
    Samples all;
    while (mixer.state(voice) == State::Playing) {
        const Samples block = mixed(mixer, 256);
        all.insert(all.end(), block.begin(), block.end());
    }
    return all;
}

// The frames of the tune up to its last sound, without the silence the last block filled in.
Samples trimmed(Samples s)
{
    while (!s.empty() && s.back() == 0)
        s.pop_back();
    return s;
}

const kit::AudioLibraries& libraries()
{
    static kit::AudioLibraries lib;
    static const bool loaded = kit::loadAudioLibraries(kit::kSdlLibrary, kit::kMpg123Library, lib);
    if (!loaded)
        qFatal("SDL or libmpg123 is not installed");
    lib.mpg123_init();
    return lib;
}

QString sound(const char* file) { return QStringLiteral(SOUNDS_DIR "/") + file; }

QByteArray littleEndian(std::uint32_t value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray out = id + littleEndian(std::uint32_t(body.size()), 4) + body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray formatChunk(int tag, int channels, int rate, int bits)
{
    const int block = channels * bits / 8;
    return chunk("fmt ", littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                             littleEndian(rate * block, 4) + littleEndian(block, 2) + littleEndian(bits, 2));
}

QByteArray riff(const QByteArray& chunks) { return "RIFF" + littleEndian(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks; }

// 16-bit samples as a WAV file holds them.
QByteArray pcm(const Samples& samples)
{
    QByteArray out;
    for (std::int16_t s : samples)
        out += littleEndian(std::uint16_t(s), 2);
    return out;
}

// The samples SDL's own loader reads from the file, stereo, for a 16-bit file.
Samples readBySdl(const QByteArray& file)
{
    const kit::AudioLibraries& lib = libraries();
    QTemporaryDir dir;
    const QString path = dir.filePath("cue.wav");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return {};
    out.close();
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!lib.SDL_LoadWAV_RW(lib.SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &format, &data, &length))
        return {};
    Samples samples;
    for (Uint32 i = 0; i + 1 < length; i += 2) {
        std::int16_t s = 0;
        std::memcpy(&s, data + i, 2);
        samples.insert(samples.end(), format.channels == 1 ? 2 : 1, s);
    }
    lib.SDL_FreeWAV(data);
    return samples;
}
}  // namespace

class TestMixer : public QObject {
    Q_OBJECT
private slots:
    // Two voices at once: their sum, clipped to the sample range, for as long as both sound;
    // then the longer alone, then silence. The lengths cross the mixer's chunks.
    void twoVoicesSumAndClip_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("sum");
        QTest::newRow("plain sum") << 1000 << 2000 << 3000;
        QTest::newRow("opposite signs") << -1000 << 500 << -500;
        QTest::newRow("clipped high") << 30000 << 10000 << 32767;
        QTest::newRow("clipped low") << -30000 << -10000 << -32768;
        QTest::newRow("at the edge") << 32767 << 0 << 32767;
    }
    void twoVoicesSumAndClip()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, sum);
        Mixer mixer;
        const int longer = mixer.add(steady(600, std::int16_t(a), std::int16_t(-a)));
        const int shorter = mixer.add(steady(400, std::int16_t(b), std::int16_t(-b)));
        mixer.start(longer);
        mixer.start(shorter);
        const Samples out = mixed(mixer, 700);
        const auto negated = [](int v) { return std::clamp(-v, -32768, 32767); };
        for (int f = 0; f < 700; ++f) {
            const int left = f < 400 ? sum : f < 600 ? a : 0;
            const int right = f < 400 ? std::clamp(-a - b, -32768, 32767) : f < 600 ? negated(a) : 0;
            QCOMPARE(std::pair(int(out[2 * f]), int(out[2 * f + 1])), std::pair(left, right));
        }
        QCOMPARE(mixer.state(longer), State::Idle);
        QCOMPARE(mixer.state(shorter), State::Idle);
        QVERIFY(mixer.quiet());
    }

    // A paused voice writes silence and resumes at the frame after the last it played, while
    // another voice goes on meanwhile.
    void pauseKeepsThePosition_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("at once") << 0;
        QTest::newRow("inside a chunk") << 100;
        QTest::newRow("at a chunk's edge") << 256;
        QTest::newRow("after a few chunks") << 777;
    }
    void pauseKeepsThePosition()
    {
        QFETCH(int, before);
        Mixer mixer;
        const int voice = mixer.add(ramp(2000));
        const int other = mixer.add(steady(5000, 1, 1));
        mixer.start(voice);
        mixer.start(other);
        const Samples first = mixed(mixer, before);
        for (int f = 0; f < before; ++f)
            QCOMPARE(int(first[2 * f]), f + 1);
        mixer.pause(voice);
        QCOMPARE(mixer.state(voice), State::Paused);
        QVERIFY(!mixer.quiet());
        for (std::int16_t s : mixed(mixer, 300))
            QCOMPARE(s, std::int16_t(1));  // only the other voice
        mixer.pause(other);
        QVERIFY(mixer.quiet());
        mixer.resume(voice);
        QCOMPARE(mixer.state(voice), State::Playing);
        const Samples after = mixed(mixer, 100);
        for (int f = 0; f < 100; ++f)
            QCOMPARE(std::pair(int(after[2 * f]), int(after[2 * f + 1])), std::pair(before + f, -(before + f)));
    }

    // A voice that played to its end is idle, stays silent, and a start plays it again from
    // its first frame; a start while it sounds starts it over too.
    void endedVoiceStartsFromTheBeginning()
    {
        Mixer mixer;
        const int voice = mixer.add(ramp(300));
        QCOMPARE(mixer.state(voice), State::Idle);
        QVERIFY(mixer.start(voice));
        QCOMPARE(playToEnd(mixer, voice).size(), size_t(2 * 512));  // two blocks, the second part silence
        QCOMPARE(mixer.state(voice), State::Idle);
        for (std::int16_t s : mixed(mixer, 256))
            QCOMPARE(s, std::int16_t(0));
        mixer.resume(voice);  // an ended voice is not resumed
        QCOMPARE(mixer.state(voice), State::Idle);
        mixer.start(voice);
        QCOMPARE(int(mixed(mixer, 10)[2 * 9]), 9);
        mixer.start(voice);
        QCOMPARE(int(mixed(mixer, 1)[0]), 0);
    }

    // Sixteen voices at most; a removed voice is silent at once and its place is free again.
    void voicesAreLimitedAndReused()
    {
        Mixer mixer;
        std::vector<int> voices;
        for (int i = 0; i < Mixer::kVoices; ++i)
            voices.push_back(mixer.add(steady(10, 1, 1)));
        QCOMPARE(mixer.add(steady(10, 1, 1)), -1);
        mixer.start(voices[3]);
        mixer.remove(voices[3]);
        QVERIFY(!mixer.holds(voices[3]));
        QVERIFY(!mixer.start(voices[3]));
        QCOMPARE(mixer.state(voices[3]), State::Idle);
        QCOMPARE(mixed(mixer, 5), Samples(10, 0));
        QCOMPARE(mixer.add(steady(10, 2, 2)), voices[3]);
    }

    // The tune streams from its file to its end (27 s, the mono tune on both sides), and a
    // start after the end, or in the middle, plays it again from its first frame. Paused and
    // resumed, it continues without a frame lost or repeated.
    void tuneStreamsToItsEnd_data()
    {
        QTest::addColumn<int>("rate");
        QTest::newRow("at the tune's rate") << kit::kSoundRate;
        QTest::newRow("48 kHz sound card") << 48000;
        QTest::newRow("22.05 kHz sound card") << 22050;
    }
    void tuneStreamsToItsEnd()
    {
        QFETCH(int, rate);
        Mixer mixer;
        const int tune = mixer.add(kit::openSoundFile(libraries(), sound("first.mp3"), rate));
        mixer.start(tune);
        const Samples whole = trimmed(playToEnd(mixer, tune));
        const double seconds = double(whole.size()) / 2 / rate;
        QVERIFY2(seconds > 26.5 && seconds < 27.5, qPrintable(QString::number(seconds)));
        for (std::size_t i = 0; i < whole.size(); i += 2)
            QCOMPARE(whole[i], whole[i + 1]);
        mixer.start(tune);
        QCOMPARE(trimmed(playToEnd(mixer, tune)), whole);

        mixer.start(tune);
        Samples played = mixed(mixer, rate);
        mixer.start(tune);  // over again from the middle
        played = mixed(mixer, 30000);
        mixer.pause(tune);
        QCOMPARE(mixed(mixer, 4000), Samples(8000, 0));
        mixer.resume(tune);
        const Samples rest = playToEnd(mixer, tune);
        played.insert(played.end(), rest.begin(), rest.end());
        QCOMPARE(trimmed(played), whole);
    }

    // A WAV cue is converted once to the mixer's format: each 16-bit mono sample of the file
    // on both sides, nothing added or lost.
    void cueIsConvertedExactly_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"next.wav", "no.wav", "yes.wav"})
            QTest::newRow(f) << sound(f);
    }
    void cueIsConvertedExactly()
    {
        QFETCH(QString, file);
        QFile wav(file);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        const qsizetype data = bytes.indexOf("data");
        QVERIFY(data > 0);
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.constData() + data + 4, 4);
        Samples expected;
        for (std::uint32_t i = 0; i < length / 2; ++i) {
            std::int16_t s = 0;
            std::memcpy(&s, bytes.constData() + data + 8 + 2 * i, 2);
            expected.insert(expected.end(), {s, s});
        }
        Mixer mixer;
        const int cue = mixer.add(kit::openSoundFile(libraries(), file, kit::kSoundRate));
        mixer.start(cue);
        Samples played = playToEnd(mixer, cue);
        played.resize(expected.size() + 2);
        QCOMPARE(played.back(), std::int16_t(0));
        played.resize(expected.size());
        QCOMPARE(played, expected);
    }

    // A plain WAV file (16-bit PCM, mono or stereo, at the rate asked for) is read without
    // SDL, and played as the same samples SDL's loader gives; any other file is left to SDL.
    void plainWavIsReadWithoutSdl_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("plain");
        const Samples mono{1, -2, 300, -32768, 32767};
        const Samples stereo{1, -1, 2, -2, 30000, -30000};
        const int rate = kit::kSoundRate;
        QTest::newRow("mono") << riff(formatChunk(1, 1, rate, 16) + chunk("data", pcm(mono))) << true;
        QTest::newRow("stereo") << riff(formatChunk(1, 2, rate, 16) + chunk("data", pcm(stereo))) << true;
        QTest::newRow("other chunks first, one of odd size")
            << riff(chunk("LIST", "abc") + formatChunk(1, 1, rate, 16) + chunk("fact", "wxyz") + chunk("data", pcm(mono)))
            << true;
        QTest::newRow("a half frame at the end") << riff(formatChunk(1, 2, rate, 16) + chunk("data", pcm(stereo) + "\x01"))
                                                 << true;
        QTest::newRow("another rate") << riff(formatChunk(1, 1, 22050, 16) + chunk("data", pcm(mono))) << false;
        QTest::newRow("8-bit") << riff(formatChunk(1, 1, rate, 8) + chunk("data", "\x80\x90\xa0")) << false;
        QTest::newRow("floating point") << riff(formatChunk(3, 1, rate, 32) + chunk("data", QByteArray(8, '\0'))) << false;
        QTest::newRow("three channels") << riff(formatChunk(1, 3, rate, 16) + chunk("data", pcm(stereo))) << false;
        QTest::newRow("samples before the format") << riff(chunk("data", pcm(mono)) + formatChunk(1, 1, rate, 16)) << false;
        QTest::newRow("samples past the end")
            << riff(formatChunk(1, 1, rate, 16) + "data" + littleEndian(1000, 4) + pcm(mono)) << false;
        QTest::newRow("no samples") << riff(formatChunk(1, 1, rate, 16)) << false;
        QTest::newRow("not RIFF") << QByteArray("this is not a sound") << false;
    }
    void plainWavIsReadWithoutSdl()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, plain);
        std::optional<kit::CueSamples> cue = kit::plainWavSamples(file, kit::kSoundRate);
        QCOMPARE(cue.has_value(), plain);
        if (plain)
            QCOMPARE(playedWhole(std::move(*cue)), readBySdl(file));
    }

    // On a sound card of another rate a cue is converted to it at load: as long in time, on
    // both sides.
    void cueFollowsTheOutputsRate_data()
    {
        QTest::addColumn<int>("rate");
        QTest::newRow("48 kHz") << 48000;
        QTest::newRow("22.05 kHz") << 22050;
    }
    void cueFollowsTheOutputsRate()
    {
        QFETCH(int, rate);
        Mixer mixer;
        const int cue = mixer.add(kit::openSoundFile(libraries(), sound("no.wav"), rate));
        mixer.start(cue);
        const Samples played = trimmed(playToEnd(mixer, cue));
        const double seconds = double(played.size()) / 2 / rate;
        QVERIFY2(std::abs(seconds - 0.7) < 0.01, qPrintable(QString::number(seconds)));
        for (std::size_t i = 0; i + 1 < played.size(); i += 2)
            QCOMPARE(played[i], played[i + 1]);
    }

    // A file that is no sound, or a damaged one, fails with the file's name and a reason in
    // the decoder's words, whatever its name says.
    void brokenFileGivesItsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text as a click") << "junk.wav" << QByteArray("this is not a sound");
        QTest::newRow("text as the tune") << "junk.mp3" << QByteArray("this is not a sound");
        QTest::newRow("empty click") << "empty.wav" << QByteArray();
        QTest::newRow("empty tune") << "empty.mp3" << QByteArray();
        QTest::newRow("WAV header cut short") << "short.wav" << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
        QTest::newRow("WAV without samples") << "nodata.wav"
                                             << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
    }
    void brokenFileGivesItsReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            kit::openSoundFile(libraries(), path, kit::kSoundRate);
            QFAIL("a broken file opened");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::SoundFileBroken);
            QCOMPARE(e.details().value(0), path);
            const QString why = e.details().value(1);
            QVERIFY2(why.size() > 8 && why.contains(QRegularExpression("[a-z]{4}")), qPrintable(why));
        }
    }
};

QTEST_GUILESS_MAIN(TestMixer)
#include "test_mixer.moc"
