#pragma once
// Sound cues: media players that open a file by a name relative to the current folder
// and play it in the background, over an audio backend (SDL and our own mixer in the program, a
// recording fake in tests).

#include <QString>

#include <optional>

namespace kit {

class AudioBackend {
public:
    enum class State { Idle, Playing, Paused };  // Idle: not started yet, or played to its end
    using Handle = int;

    virtual ~AudioBackend() = default;
    // Loads a WAV or MP3 file; throws PlatformError saying which file failed and why.
    virtual Handle load(const QString& path) = 0;
    virtual void unload(Handle h) = 0;
    // Starts from the beginning; false when the audio system refuses.
    virtual bool start(Handle h) = 0;
    virtual void pause(Handle h) = 0;
    virtual bool resume(Handle h) = 0;
    virtual State state(Handle h) const = 0;
};

class SoundCue {
public:
    SoundCue(AudioBackend& backend, QString name) : backend_(backend), name_(std::move(name)) {}
    ~SoundCue() { close(); }
    SoundCue(const SoundCue&) = delete;
    SoundCue& operator=(const SoundCue&) = delete;

    const QString& name() const { return name_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }

    // Opening an open player closes it first, so it starts again at the beginning.
    void open();
    // Closing silences it and releases the file.
    void close();
    bool isOpen() const { return handle_.has_value(); }

    // Plays from where it stands: a cue that played to its end starts again, a cue
    // still sounding just goes on, a stopped one continues. Refusals are ignored.
    void play();
    // Stops playback where it stands.
    void stop();
    bool sounding() const;

    // The sound-on flag, asked before playing or stopping.
    bool enabled = true;

private:
    void requireOpen() const;

    AudioBackend& backend_;
    QString name_;
    QString fileName_;
    std::optional<AudioBackend::Handle> handle_;
};

}  // namespace kit
