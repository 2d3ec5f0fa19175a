// The sound's libraries leave memory once their work is done: what SDL's loading and opening
// read, once the device is open; the tune's decoder, while nothing sounds. Calling into them
// again maps back what they run. The first test must be the first to load SDL in this
// process, as the program's opening is: it runs first, in a process of its own.
#include "kit/sdl_audio.h"
#include "kit/sound.h"
#include "testing/helpers.h"

#include <QFile>
#include <QTest>

namespace {
using testing_rig::startPlaying;

// How much of a library's read-only parts (its code, its tables) this process holds in
// memory, as the file's pages: not what the loader wrote into.
int residentReadOnlyKiB(const QByteArray& library)
{
    QFile maps("/proc/self/smaps");
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int kib = 0;
    bool counted = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[0].contains('-') && fields[1].size() == 4)
            counted = fields[5].contains(library) && !fields[1].contains('w');
        else if (counted && (line.startsWith("Private_Clean:") || line.startsWith("Shared_Clean:")))
            kib += fields.value(1).toInt();
    }
    return kib;
}
}  // namespace

class TestSoundMemory : public QObject {
    Q_OBJECT
private slots:
    // SDL brings two dozen libraries (its sound servers', its video systems', their codecs')
    // that loading and opening read and nothing runs again: once the device is open their
    // pages are let go of. ALSA's library stands for them: the dummy driver never runs it.
    // The cues are loaded first and the device opened ahead, as the program does.
    void openingLetsGoOfTheLibrariesItRead()
    {
        kit::SdlAudioBackend audio;
        audio.openLater();
        kit::SoundCue cue(audio, "cue");
        startPlaying(cue, QStringLiteral(SOUNDS_DIR "/next.wav"));
        audio.openAhead();
        QTRY_VERIFY(!cue.sounding());
        const int alsa = residentReadOnlyKiB("libasound");
        QVERIFY2(alsa >= 0 && alsa <= 8, qPrintable(QString("%1 KiB").arg(alsa)));
    }

    // The tune's decoder is in memory while it plays; once the tune is stopped and the device
    // rests, its code is let go of, and decoding maps it back when the tune plays on.
    void tuneDecoderLeavesMemoryWhileTheDeviceRests()
    {
        kit::SdlAudioBackend audio;
        kit::SoundCue tune(audio, "tune");
        startPlaying(tune, QStringLiteral(SOUNDS_DIR "/first.mp3"));
        QTRY_VERIFY(residentReadOnlyKiB("libmpg123") > 100);
        const int playing = residentReadOnlyKiB("libmpg123");
        tune.stop();
        QTRY_VERIFY(residentReadOnlyKiB("libmpg123") < playing / 4);
        tune.play();
        QVERIFY(tune.sounding());
        QTRY_VERIFY(residentReadOnlyKiB("libmpg123") > 100);
    }
};

QTEST_GUILESS_MAIN(TestSoundMemory)
#include "test_sound_memory.moc"
