/*
 * Holds sources in fixed slots and sums the playing ones into one stereo buffer. A slot's index is
 * its voice number; holds() and find() screen the numbers callers pass, so an empty or
 * out-of-range one is ignored. mix() splits a request into chunks that fit the scratch arrays, and
 * mixChunk() reads each playing source and idles a voice that runs short.
 */
#include "kit/mixer.h"

#include <algorithm>
#include <limits>

namespace kit {

int Clip::read(std::int16_t* out, int frames)
{
    // Whole frames left: 20 stereo samples make 10 frames, so with next_ at 8 a request for 256
    // gives 2.
    const std::size_t count = std::min(std::size_t(frames), samples_.size() / channels_ - next_);
    const auto from = samples_.begin() + std::ptrdiff_t(next_ * channels_);
    if (channels_ == 2)
        std::copy_n(from, 2 * count, out);
    else
        for (std::size_t i = 0; i < count; ++i)
            out[2 * i] = out[2 * i + 1] = from[std::ptrdiff_t(i)];
    next_ += count;
    return int(count);
}

int Mixer::add(std::unique_ptr<SampleSource> source)
{
    // The lowest free slot wins, so a removed voice's number is handed out again; with none free,
    // the source is destroyed on return.
    for (int voice = 0; voice < kVoices; ++voice)
        if (!voices_[voice].source) {
            voices_[voice] = {std::move(source), State::Idle};
            return voice;
        }
    return -1;
}

bool Mixer::holds(int voice) const
{
    return voice >= 0 && voice < kVoices && voices_[voice].source;
}

Mixer::Voice* Mixer::find(int voice)
{
    return holds(voice) ? &voices_[voice] : nullptr;
}

void Mixer::remove(int voice)
{
    if (Voice* v = find(voice))
        *v = {};
}

bool Mixer::start(int voice)
{
    Voice* v = find(voice);
    if (!v)
        return false;
    v->source->rewind();
    v->state = State::Playing;
    return true;
}

void Mixer::pause(int voice)
{
    if (Voice* v = find(voice); v && v->state == State::Playing)
        v->state = State::Paused;
}

void Mixer::resume(int voice)
{
    if (Voice* v = find(voice); v && v->state == State::Paused)
        v->state = State::Playing;
}

AudioBackend::State Mixer::state(int voice) const
{
    return holds(voice) ? voices_[voice].state : State::Idle;
}

bool Mixer::quiet() const
{
    return std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state == State::Playing; });
}

void Mixer::mix(std::int16_t* out, int frames)
{
    // 600 frames go as 256, 256 and 88.
    for (int done = 0; done < frames; done += kChunkFrames)
        mixChunk(out + 2 * done, std::min(kChunkFrames, frames - done));
}

// Sums first and clips once, so that two loud cues together saturate instead of wrapping.
void Mixer::mixChunk(std::int16_t* out, int frames)
{
    const int samples = 2 * frames;
    std::fill_n(sum_.begin(), samples, 0);
    for (Voice& voice : voices_) {
        if (voice.state != State::Playing)
            continue;
        const int got = voice.source->read(voiceSamples_.data(), frames);
        // Beyond `got` frames the scratch still holds older samples, which must not be added.
        for (int i = 0; i < 2 * got; ++i)
            sum_[i] += voiceSamples_[i];
        // A source ending exactly on a chunk's edge stays Playing until the next read returns 0.
        if (got < frames)
            voice.state = State::Idle;  // played to its end: the next start rewinds it
    }
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    for (int i = 0; i < samples; ++i)
        out[i] = std::int16_t(std::clamp(sum_[i], low, high));
}

}  // namespace kit
