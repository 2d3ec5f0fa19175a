// The sound switch N3: off closes and disables the four players, on reopens and enables
// them without playing any; a player that cannot be reopened leaves the sound off.
#include "testing/rig.h"

#include "kit/sdl_audio.h"

#include <QDir>
#include <QFile>

#include <cstdint>

using testing_rig::Rig;

namespace {

const QString kOff = QStringLiteral("Выключить звук");
const QString kOn = QStringLiteral("Включить звук");
const QStringList kFiles{"no.wav", "yes.wav", "next.wav", "first.mp3"};

// The sound switch as the pupil uses it: through the menu command, under the error box guard.
void switchSound(app::MainWindow& w) { w.action("N3")->trigger(); }

QList<bool> openFlags(Rig& rig)
{
    QList<bool> open;
    for (const QString& f : kFiles)
        open << rig.audio.isOpen(f);
    return open;
}

QList<bool> enabledFlags(app::MainWindow& w)
{
    QList<bool> on;
    for (kit::SoundCue* cue : w.sounds.all())
        on << cue->enabled;
    return on;
}

QStringList logSince(const Rig& rig, qsizetype from) { return rig.audio.log.mid(from); }

const QList<bool> kAll{true, true, true, true};
const QList<bool> kNone{false, false, false, false};

}  // namespace

class TestSoundSwitch : public QObject {
    Q_OBJECT
private slots:
    // Off closes the four players and then disables them, in the order no, yes, click,
    // music; on opens them again in that order, plays nothing and enables them; two clicks
    // bring back the start state.
    void offAndOnAgain()
    {
        Rig rig;
        auto& w = rig.main();
        QCOMPARE(w.action("N3")->text(), kOff);
        QCOMPARE(openFlags(rig), kAll);
        QCOMPARE(enabledFlags(w), kAll);

        auto from = rig.audio.log.size();
        switchSound(w);
        QCOMPARE(w.action("N3")->text(), kOn);
        QCOMPARE(openFlags(rig), kNone);
        QCOMPARE(enabledFlags(w), kNone);
        QCOMPARE(logSince(rig, from),
                 (QStringList{"close no.wav", "close yes.wav", "close next.wav", "close first.mp3"}));

        from = rig.audio.log.size();
        switchSound(w);
        QCOMPARE(w.action("N3")->text(), kOff);
        QCOMPARE(openFlags(rig), kAll);
        QCOMPARE(enabledFlags(w), kAll);
        QCOMPARE(logSince(rig, from), (QStringList{"open no.wav", "open yes.wav", "open next.wav", "open first.mp3"}));
        QVERIFY(!rig.audio.sounding("first.mp3"));  // the opening music does not start again
        QVERIFY(rig.dialogs.shown.empty());
    }

    // Switching off while a cue sounds cuts it at once; with the sound off no cue is requested
    // at all, and none can fail.
    void offSilencesASoundingCue_data()
    {
        QTest::addColumn<int>("cue");  // index in no, yes, click, music
        QTest::newRow("wrong answer") << 0;
        QTest::newRow("right answer") << 1;
        QTest::newRow("click") << 2;
        QTest::newRow("opening music") << 3;
    }
    void offSilencesASoundingCue()
    {
        QFETCH(int, cue);
        Rig rig;
        auto& w = rig.main();
        w.sounds.play(screen::kCueFiles[size_t(cue)].cue);
        QVERIFY(rig.audio.sounding(kFiles[cue]));
        switchSound(w);
        for (const QString& f : kFiles)
            QVERIFY(!rig.audio.sounding(f));
        const auto from = rig.audio.log.size();
        for (const screen::CueFile& each : screen::kCueFiles)
            w.sounds.play(each.cue);
        QCOMPARE(logSince(rig, from), QStringList{});
        QVERIFY(rig.dialogs.shown.empty());
    }

    // Off during the banner stops the music; on again does not restart it, but the cues that
    // follow sound again.
    void musicStaysOffButLaterCuesSound()
    {
        Rig rig;
        auto& w = rig.main();
        rig.advance(2000);
        QVERIFY(rig.audio.sounding("first.mp3"));
        switchSound(w);
        switchSound(w);
        rig.advance(25000);  // the banner arrives
        QVERIFY(!rig.audio.sounding("first.mp3"));
        rig.click("btn3");
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(rig.audio.sounding("next.wav"));
        w.sounds.play(screen::Cue::Yes);
        QVERIFY(rig.audio.sounding("yes.wav"));
        QVERIFY(!rig.audio.sounding("first.mp3"));
    }

    // A player that cannot be reopened shows the error box and ends the switch there: the
    // players before it are open but disabled, it and those after it stay closed, the caption
    // stays "Включить звук" and every cue keeps silent; once the file is back, the next try works.
    void onWithAFileMissing_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QList<bool>>("open");
        QTest::newRow("no.wav") << "no.wav" << QList<bool>{false, false, false, false};
        QTest::newRow("yes.wav") << "yes.wav" << QList<bool>{true, false, false, false};
        QTest::newRow("next.wav") << "next.wav" << QList<bool>{true, true, false, false};
        QTest::newRow("first.mp3") << "first.mp3" << QList<bool>{true, true, true, false};
    }
    void onWithAFileMissing()
    {
        QFETCH(QString, missing);
        QFETCH(QList<bool>, open);
        Rig rig;
        auto& w = rig.main();
        switchSound(w);
        rig.audio.missing.insert(missing);
        switchSound(w);
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].kind, QString("error"));
        QCOMPARE(rig.dialogs.shown[0].caption, app::title());
        QCOMPARE(rig.dialogs.shown[0].text, QString("Звуковой файл «%1» не найден.").arg(missing));
        QCOMPARE(w.action("N3")->text(), kOn);
        QCOMPARE(openFlags(rig), open);
        QCOMPARE(enabledFlags(w), kNone);

        const auto from = rig.audio.log.size();
        rig.click("lbl103");
        rig.click("btn3");
        for (const screen::CueFile& each : screen::kCueFiles)
            w.sounds.play(each.cue);
        QCOMPARE(logSince(rig, from), QStringList{});
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));

        rig.audio.missing.clear();
        switchSound(w);
        QCOMPARE(w.action("N3")->text(), kOff);
        QCOMPARE(openFlags(rig), kAll);
        QCOMPARE(enabledFlags(w), kAll);
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
    }

    // With the real mixer on SDL's disk driver, switching off cuts the sounding music and the
    // right-answer cue: what the device writes from then on, if anything, is silence. Left on,
    // they go on.
    void offCutsRealSamples_data()
    {
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("switched off") << true;
        QTest::newRow("left on") << false;
    }
    void offCutsRealSamples()
    {
        QFETCH(bool, switchOff);
        testing_rig::InTemporaryFolder dir;
        for (const QString& f : kFiles)
            QVERIFY2(QFile::copy(QStringLiteral(SOUNDS_DIR "/") + f, dir.filePath(f)), qPrintable(f));
        const QString raw = dir.filePath("out.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
        qunsetenv("SDL_DISKAUDIODELAY");  // the device keeps real time

        QFile out(raw);
        const auto samplesFrom = [&](qint64 offset) {
            QByteArray bytes;
            if (out.isOpen() || out.open(QIODevice::ReadOnly)) {
                out.seek(offset);
                bytes = out.readAll();
            }
            return bytes;
        };
        const auto loudestIn = [](const QByteArray& bytes) {
            const auto* s = reinterpret_cast<const std::int16_t*>(bytes.constData());
            int loudest = 0;
            for (qsizetype i = 0; i < bytes.size() / 2; ++i)
                loudest = std::max(loudest, std::abs(int(s[i])));
            return loudest;
        };
        // Samples still in the device's and the file's buffers when the switch is made.
        constexpr qint64 kInFlight = 64 * 1024;
        constexpr qint64 kAfter = 96 * 1024;  // about half a second of stereo 16-bit audio
        {
            kit::ManualClock clock;
            kit::Scheduler scheduler(clock);
            kit::SdlAudioBackend audio;
            kit::testing::RecordingDialogs dialogs;
            kit::Toolkit kit{scheduler, dialogs, audio, app::title(), app::errorText};
            app::Windows windows(kit);
            auto& w = *windows.main;
            QVERIFY2(dialogs.shown.empty(), qPrintable(dialogs.texts().join("; ")));
            QVERIFY(w.sounds.player(screen::Cue::Music).sounding());  // the opening music, started by FormCreate
            w.sounds.play(screen::Cue::Yes);
            QTRY_VERIFY_WITH_TIMEOUT(loudestIn(samplesFrom(0)) > 1000, 5000);
            if (switchOff)
                switchSound(w);
            const qint64 cut = QFileInfo(raw).size();
            // Switched off, the mixer soon rests and writes nothing more: what it wrote after
            // the samples in flight must be silence.
            if (switchOff)
                QTest::qWait(700);
            else
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(raw).size() >= cut + kInFlight + kAfter, 5000);
            const int after = loudestIn(samplesFrom(cut + kInFlight).left(kAfter));
            if (switchOff)
                QCOMPARE(after, 0);
            else
                QVERIFY2(after > 1000, qPrintable(QString::number(after)));
            QVERIFY(dialogs.shown.empty());
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_MAIN(TestSoundSwitch)
#include "test_sound_switch.moc"
