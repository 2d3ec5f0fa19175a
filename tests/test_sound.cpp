// Sound cues: play from where they stand, never restart a sounding cue, stop pauses,
// reopening starts over, and the errors of a player that is not open.
#include "app/messages.h"
#include "kit/errors.h"
#include "kit/sdl_audio.h"
#include "kit/sdl_library.h"
#include "kit/sound.h"
#include "testing/helpers.h"
#include "kit/testing/fake_audio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <SDL.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using kit::testing::FakeAudioBackend;

namespace {
using testing_rig::startPlaying;

// The loudness of 16-bit samples.
double rms(const QByteArray& bytes)
{
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
    const qsizetype n = bytes.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(samples[i]) * samples[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

// A cue's 16-bit mono samples, as fractions of full scale, from its WAV file's data chunk.
std::vector<double> cueSamples(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wav = f.readAll();
    std::vector<double> out;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const auto size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "data") {
            const auto* s = reinterpret_cast<const std::int16_t*>(wav.constData() + at + 8);
            for (qsizetype i = 0; i < qsizetype(size / 2) && at + 8 + 2 * i + 1 < wav.size(); ++i)
                out.push_back(qFromLittleEndian(s[i]) / 32768.0);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

// The RMS of the loudest 400 ms, in dB of full scale; a shorter sound counts with the
// silence after it, as a loudness meter hears it.
double loudest400ms(const std::vector<double>& s, int rate)
{
    const std::size_t window = std::size_t(rate) * 2 / 5;
    double best = 0;
    for (std::size_t from = 0; from == 0 || from + window <= s.size(); from += window / 4) {
        double sum = 0;
        for (std::size_t i = from; i < std::min(s.size(), from + window); ++i)
            sum += s[i] * s[i];
        best = std::max(best, sum / double(window));
    }
    return 10 * std::log10(best);
}

// What SDL's disk driver has written so far.
QByteArray written(const QString& raw)
{
    QFile out(raw);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// SDL's disk driver, writing into `raw` as fast as it can, for the backends made after.
void onDiskDriver(const QString& raw)
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "0");
}

// One row for a click cue and one for the streamed music.
void clickAndMusic()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("click") << "next.wav";
    QTest::newRow("music") << "first.mp3";
}
}  // namespace

class TestSound : public QObject {
    Q_OBJECT
    const QString startFolder_ = QDir::currentPath();
private slots:
    // Tests that work in a folder of their own go back to where they started.
    void cleanup() { QDir::setCurrent(startFolder_); }

    // Each row is a sequence of requests and what the backend was asked.
    void cueSemantics_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("backend");
        QTest::newRow("play starts") << QStringList{"play"} << QStringList{"start a.wav"};
        QTest::newRow("sounding cue goes on") << QStringList{"play", "play"} << QStringList{"start a.wav"};
        QTest::newRow("ended cue starts again") << QStringList{"play", "end", "play"}
                                                << QStringList{"start a.wav", "start a.wav"};
        QTest::newRow("stop pauses, play resumes") << QStringList{"play", "stop", "play"}
                                                   << QStringList{"start a.wav", "pause a.wav", "resume a.wav"};
        QTest::newRow("stop when silent does nothing") << QStringList{"stop"} << QStringList{};
        QTest::newRow("reopening starts at the beginning")
            << QStringList{"play", "stop", "open", "play"}
            << QStringList{"start a.wav", "pause a.wav", "close a.wav", "open a.wav", "start a.wav"};
        QTest::newRow("close silences") << QStringList{"play", "close"} << QStringList{"start a.wav", "close a.wav"};
    }
    void cueSemantics()
    {
        QFETCH(QStringList, requests);
        QFETCH(QStringList, backend);
        FakeAudioBackend audio;
        kit::SoundCue cue(audio, "mp");
        cue.setFileName("a.wav");
        cue.open();
        audio.log.clear();
        for (const QString& r : requests) {
            if (r == "play") cue.play();
            else if (r == "stop") cue.stop();
            else if (r == "open") cue.open();
            else if (r == "close") cue.close();
            else if (r == "end") audio.finish("a.wav");
        }
        QCOMPARE(audio.log, backend);
    }

    // Several cues sound at once: one cue playing never stops another.
    void cuesSoundTogether()
    {
        FakeAudioBackend audio;
        kit::SoundCue music(audio, "mp1"), click(audio, "mp_click");
        music.setFileName("first.mp3");
        click.setFileName("next.wav");
        music.open();
        click.open();
        music.play();
        click.play();
        QVERIFY(audio.sounding("first.mp3"));
        QVERIFY(audio.sounding("next.wav"));
    }

    // Playing or stopping a player that is not open raises "No MCI device open".
    void notOpen_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("play") << false;
        QTest::newRow("stop") << true;
    }
    void notOpen()
    {
        QFETCH(bool, stop);
        FakeAudioBackend audio;
        kit::SoundCue cue(audio, "mp");
        cue.setFileName("a.wav");
        try {
            stop ? cue.stop() : cue.play();
            QFAIL("no error raised");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::PlayerNotOpen);
            QCOMPARE(app::errorText(e), QString("No MCI device open"));
        }
    }

    // The error box text gets a full stop after a letter, digit or question mark only.
    void fullStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "No MCI device open" << "No MCI device open.";
        QTest::newRow("cyrillic") << "нет доступа" << "нет доступа.";
        QTest::newRow("digit") << "I/O error 28" << "I/O error 28.";
        QTest::newRow("question") << "Что?" << "Что?.";
        QTest::newRow("full stop") << "Готово." << "Готово.";
        QTest::newRow("comma") << "а," << "а,";
        QTest::newRow("exclamation") << "Ой!" << "Ой!";
        QTest::newRow("empty") << "" << "";
    }
    void fullStop()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(kit::withFullStop(text), shown);
    }

    // The decoders' texts are replaced by the kind of failure with the file and the reason.
    void sdlOpenFailuresNameTheFile()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        kit::SdlAudioBackend audio;
        try {
            audio.load("no.wav");
            QFAIL("a missing file opened");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::SoundFileMissing);
            QCOMPARE(e.details(), (QStringList{"no.wav", QDir::toNativeSeparators(dir.path())}));
        }
        QFile junk("junk.wav");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a sound");
        junk.close();
        QString brokenWav;
        try {
            audio.load("junk.wav");
            QFAIL("a broken file opened");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::SoundFileBroken);
            QCOMPARE(e.details().value(0), QString("junk.wav"));
            brokenWav = e.details().value(1);  // the decoder's reason
            QVERIFY(!brokenWav.isEmpty());
        }
        // The streamed tune, broken the same way, is described in the same words.
        QVERIFY(QFile::copy("junk.wav", "junk.mp3"));
        try {
            audio.load("junk.mp3");
            QFAIL("a broken tune opened");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::SoundFileBroken);
            QCOMPARE(e.details(), (QStringList{"junk.mp3", brokenWav}));
        }
    }

    // Without SDL's library or the MP3 decoder's the program goes on as without a sound card:
    // every cue opens and plays on a silent output (where it ends at once), no box interrupts
    // the pupil, and a missing file still fails with its own text.
    void withoutAudioLibrariesPlaysSilently_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("sdl");
        QTest::addColumn<QByteArray>("mpg123");
        for (const char* file : {"next.wav", "first.mp3"}) {
            QTest::addRow("no SDL, %s", file) << file << QByteArray("libno-such-sdl.so.0") << QByteArray(kit::kMpg123Library);
            QTest::addRow("no decoder, %s", file) << file << QByteArray(kit::kSdlLibrary) << QByteArray("libno-such-mpg123.so.0");
        }
    }
    void withoutAudioLibrariesPlaysSilently()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, sdl);
        QFETCH(QByteArray, mpg123);
        kit::SdlAudioBackend audio(sdl.constData(), mpg123.constData());
        kit::SoundCue cue(audio, "cue");
        startPlaying(cue, QStringLiteral(SOUNDS_DIR "/") + file);
        QVERIFY(cue.isOpen());
        QVERIFY(!cue.sounding());
        cue.stop();
        cue.play();
        cue.close();
        QVERIFY(!cue.isOpen());
        kit::SoundCue missing(audio, "missing");
        missing.setFileName("no-such.wav");
        try {
            missing.open();
            QFAIL("a missing file opened");
        } catch (const kit::PlatformError& e) {
            QCOMPARE(e.kind(), kit::Failure::SoundFileMissing);
        }
    }

    // With no audio device that opens (here SDL's disk driver with a file it cannot write)
    // the cues open on a silent output and play through their length as if heard, while a
    // missing or broken file still fails with its own text.
    void sdlWithoutDevicePlaysSilently_data() { clickAndMusic(); }
    void sdlWithoutDevicePlaysSilently()
    {
        QFETCH(QString, file);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/no/such/folder/out.raw");
        {
            kit::SdlAudioBackend audio;
            kit::SoundCue cue(audio, "cue");
            startPlaying(cue, QStringLiteral(SOUNDS_DIR "/") + file);
            QVERIFY(cue.sounding());
            cue.stop();
            QVERIFY(!cue.sounding());
            cue.play();
            QVERIFY(cue.sounding());
            kit::SoundCue missing(audio, "missing");
            missing.setFileName("no-such.wav");
            QVERIFY_THROWS_EXCEPTION(kit::PlatformError, missing.open());
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // A cue ends after its length and is heard again from its start: the click on the
    // silent output (real time), the streamed music on a disk driver that runs flat out.
    void sdlCueEndsAndPlaysAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("diskFile");
        QTest::newRow("click, silent output") << "next.wav" << "/no/such/folder/out.raw";
        QTest::newRow("music, fast disk") << "first.mp3" << "/dev/null";
    }
    void sdlCueEndsAndPlaysAgain()
    {
        QFETCH(QString, file);
        QFETCH(QString, diskFile);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", diskFile.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "0");
        {
            kit::SdlAudioBackend audio;
            kit::SoundCue cue(audio, "cue");
            startPlaying(cue, QStringLiteral(SOUNDS_DIR "/") + file);
            QVERIFY(cue.sounding());
            QTRY_VERIFY_WITH_TIMEOUT(!cue.sounding(), 10000);
            cue.play();
            QVERIFY(cue.sounding());
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // The program's words for each kind of failure, as the error box shows them.
    void failuresInWords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QString>("words");
        using kit::Failure;
        QTest::newRow("plain") << int(Failure::Plain) << QStringList{"File access denied"} << "File access denied";
        QTest::newRow("device") << int(Failure::SoundDevice) << QStringList{"ALSA: no card"}
                                << "Не удалось открыть звуковое устройство компьютера (ALSA: no card). "
                                   "Проверьте, что колонки или наушники подключены";
        QTest::newRow("missing") << int(Failure::SoundFileMissing) << QStringList{"no.wav", "/home/class"}
                                 << "Звуковой файл «no.wav» не найден в папке «/home/class»";
        QTest::newRow("unreadable") << int(Failure::SoundFileUnreadable) << QStringList{"yes.wav"}
                                    << "Звуковой файл «yes.wav» нельзя прочитать: нет доступа";
        QTest::newRow("broken") << int(Failure::SoundFileBroken) << QStringList{"first.mp3", "bad header"}
                                << "Звуковой файл «first.mp3» повреждён или записан в неизвестном формате (bad header)";
        QTest::newRow("too many") << int(Failure::TooManySounds) << QStringList{}
                                  << "Слишком много открытых звуковых файлов";
        QTest::newRow("not open") << int(Failure::PlayerNotOpen) << QStringList{} << "No MCI device open";
    }
    void failuresInWords()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, details);
        QFETCH(QString, words);
        QCOMPARE(app::errorText(kit::PlatformError(kit::Failure(kind), details)), words);
    }

    // A file not written: "File access denied" where the program may not change it, the
    // system's error number for the rest.
    void fileFailuresInWords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("words");
        using kit::FileFailure;
        QTest::newRow("no right") << int(FileFailure::NoAccess) << "File access denied";
        QTest::newRow("held by another program") << int(FileFailure::InUse) << "File access denied";
        QTest::newRow("read-only disk") << int(FileFailure::ReadOnlyDisk) << "File access denied";
        QTest::newRow("disk full") << int(FileFailure::NoSpace) << "I/O error 28";
        QTest::newRow("other") << int(FileFailure::Other) << "I/O error 28";
    }
    void fileFailuresInWords()
    {
        QFETCH(int, kind);
        QFETCH(QString, words);
        QCOMPARE(app::errorText(kit::PlatformError(kit::FileFailure{kit::FileFailure::Kind(kind), 28})), words);
    }

    // On SDL's disk driver the click cue and the opening music produce real, non-silent
    // samples, whether the device was opened by the first load, ahead on a thread, or later:
    // then the cue loads before there is a device, SDL not even loaded, and sounds once
    // openAhead() has opened it.
    void sdlDiskDriverPlaysTheSounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("opening");
        for (const char* file : {"next.wav", "first.mp3"})
            for (const char* opening : {"on load", "ahead", "later"})
                QTest::addRow("%s, opened %s", file, opening) << file << opening;
    }
    void sdlDiskDriverPlaysTheSounds()
    {
        QFETCH(QString, file);
        QFETCH(QString, opening);
        const QString source = QStringLiteral(SOUNDS_DIR "/") + file;
        if (!QFile::exists(source))
            QFAIL(qPrintable("the sound file is missing: " + source));
        QTemporaryDir dir;
        const QString raw = dir.filePath("out.raw");
        onDiskDriver(raw);
        {
            kit::SdlAudioBackend audio;
            if (opening == "ahead")
                audio.openAhead();
            if (opening == "later")
                audio.openLater();
            kit::SoundCue cue(audio, "cue");
            startPlaying(cue, source);
            QVERIFY(cue.sounding());
            if (opening == "later") {
                QVERIFY2(!QFile::exists(raw), "the device opened before it was asked to");
                audio.openAhead();
            }
            // The device may write silence before the cue starts, as fast as it can.
            QTRY_VERIFY(written(raw).size() > 4 * 4410 && rms(written(raw)) > 100);
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
        const QByteArray bytes = written(raw);
        QVERIFY2(bytes.size() > 4 * 4410, "less than 0.1 s of samples was written");
        QVERIFY2(rms(bytes) > 100, qPrintable(QString("the samples are silent: rms %1").arg(rms(bytes))));
    }

    // Once nothing sounds the device rests: the disk driver, which otherwise writes silence
    // as fast as it can, writes nothing more. A cue played then wakes it and is heard.
    void cueSoundsAgainAfterTheDeviceRested()
    {
        QTemporaryDir dir;
        const QString raw = dir.filePath("out.raw");
        onDiskDriver(raw);
        {
            kit::SdlAudioBackend audio;
            kit::SoundCue cue(audio, "cue");
            startPlaying(cue, QStringLiteral(SOUNDS_DIR "/next.wav"));
            QTRY_VERIFY_WITH_TIMEOUT(!cue.sounding(), 10000);
            // Rested: nothing written for a fifth of a second.
            qint64 before = QFileInfo(raw).size();
            for (int waited = 0;; waited += 200) {
                QTest::qWait(200);
                const qint64 now = QFileInfo(raw).size();
                if (now == before)
                    break;
                QVERIFY2(waited < 5000, "the device went on writing while nothing sounded");
                before = now;
            }
            cue.play();
            QTRY_VERIFY_WITH_TIMEOUT(rms(written(raw).mid(before)) > 100, 5000);
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // A WAV file only SDL reads (8-bit here) opens the device at once to load, opened later
    // or not.
    void openedLaterFileOnlySdlReadsOpensTheDevice()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile wav("eight.wav");
        QVERIFY(wav.open(QIODevice::WriteOnly));
        QByteArray samples(4410, '\x80');
        for (qsizetype i = 0; i < samples.size(); i += 2)
            samples[i] = '\xf0';
        const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        wav.write("RIFF" + le32(quint32(36 + samples.size())) + "WAVEfmt " + le32(16));
        wav.write(QByteArray("\x01\x00\x01\x00", 4) + le32(44100) + le32(44100) + QByteArray("\x01\x00\x08\x00", 4));
        wav.write("data" + le32(quint32(samples.size())) + samples);
        wav.close();
        kit::SdlAudioBackend audio;
        audio.openLater();
        kit::SoundCue cue(audio, "cue");
        startPlaying(cue, "eight.wav");
        QVERIFY(cue.sounding());
        QTRY_VERIFY(!cue.sounding());  // 0.1 s on the dummy device, in real time
    }

    // Opened later without SDL's library, a cue started before the opening ends with it, as
    // on the silent output.
    void openedLaterWithoutSdlEndsItsCues()
    {
        kit::SdlAudioBackend audio("libno-such-sdl.so.0");
        audio.openLater();
        kit::SoundCue cue(audio, "cue");
        startPlaying(cue, QStringLiteral(SOUNDS_DIR "/next.wav"));
        QVERIFY(cue.sounding());
        audio.openAhead();
        QTRY_VERIFY(!cue.sounding());
    }

    // The three cues are made to one loudness and play without a click or a thump: each is
    // centred on zero (no DC offset), starts and ends in silence, leaves headroom, and its
    // loudest 400 ms lie within 3 dB of the others'.
    void cuesAreEvenAndSmooth()
    {
        std::vector<double> levels;
        for (const char* name : {"no.wav", "yes.wav", "next.wav"}) {
            const std::vector<double> s = cueSamples(QStringLiteral(SOUNDS_DIR "/") + name);
            QVERIFY2(s.size() > 1000, name);
            double sum = 0, peak = 0;
            for (double v : s) {
                sum += v;
                peak = std::max(peak, std::abs(v));
            }
            QVERIFY2(std::abs(sum / double(s.size())) < 1e-3, name);
            QVERIFY2(std::abs(s.front()) < 1e-3 && std::abs(s.back()) < 1e-3, name);
            QVERIFY2(peak < 0.9, name);
            levels.push_back(loudest400ms(s, 44100));
        }
        const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
        QVERIFY2(*loudest - *quietest < 3, qPrintable(QStringLiteral("%1 .. %2 dB").arg(*quietest).arg(*loudest)));
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
