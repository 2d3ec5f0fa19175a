#pragma once
// The program's own mixer: a few voices, each a clip held whole or a stream decoded as it
// plays, summed into the output's buffer and clipped to the sample range. Every voice gives
// 16-bit stereo frames at the output's rate, so mixing is adding. The mixer knows nothing of
// threads: its owner calls it with the audio device locked.

#include "kit/sound.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit {

// A voice's frames (left and right samples, interleaved) from where it stands.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    // Writes up to `frames` frames into `out` and moves on by as many; fewer only at the end.
    virtual int read(std::int16_t* out, int frames) = 0;
    virtual void rewind() = 0;
};

// A cue's samples at the output's rate: mono, or stereo interleaved.
struct CueSamples {
    std::vector<std::int16_t> samples;
    int channels = 2;
};

// A short cue, converted to the output's rate once and held whole: stereo, or mono, as the
// program's cues are, held as it is and played on both sides.
class Clip final : public SampleSource {
public:
    explicit Clip(CueSamples cue) : samples_(std::move(cue.samples)), channels_(cue.channels == 1 ? 1 : 2) {}
    int read(std::int16_t* out, int frames) override;
    void rewind() override { next_ = 0; }

private:
    std::vector<std::int16_t> samples_;  // interleaved when stereo
    std::size_t channels_;
    std::size_t next_ = 0;  // the next frame to read
};

class Mixer {
public:
    using State = AudioBackend::State;
    static constexpr int kVoices = 16;
    // Every voice and the output are stereo, at the output's rate.
    static constexpr int kChannels = 2;

    // The new voice's number, or -1 when every voice is taken.
    int add(std::unique_ptr<SampleSource> source);
    void remove(int voice);
    bool holds(int voice) const;
    // From the beginning; false for a voice that is not there.
    bool start(int voice);
    // Where it stands; resuming goes on from there.
    void pause(int voice);
    void resume(int voice);
    // Idle before the first start and after the voice has played to its end.
    State state(int voice) const;
    bool quiet() const;

    // Fills `out` with `frames` frames: the sum of every playing voice, clipped.
    void mix(std::int16_t* out, int frames);

private:
    static constexpr int kChunkFrames = 256;
    static constexpr int kChunkSamples = 2 * kChunkFrames;
    struct Voice {
        std::unique_ptr<SampleSource> source;
        State state = State::Idle;
    };
    Voice* find(int voice);
    void mixChunk(std::int16_t* out, int frames);

    std::array<Voice, kVoices> voices_;
    // Scratch for one chunk, kept here so the audio thread never allocates.
    std::array<std::int32_t, kChunkSamples> sum_{};
    std::array<std::int16_t, kChunkSamples> voiceSamples_{};
};

}  // namespace kit
