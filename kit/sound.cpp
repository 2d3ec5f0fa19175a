/*
 * Turns a cue's play and stop into calls on a backend handle held from open to close; what each
 * call does depends on the state the backend reports at that moment.
 */
#include "kit/sound.h"

#include "kit/errors.h"

namespace kit {

void SoundCue::open()
{
    // Closing first means that when load throws, the cue is left closed, not on its old file.
    close();
    handle_ = backend_.load(fileName_);
}

void SoundCue::close()
{
    if (handle_) {
        backend_.unload(*handle_);
        handle_.reset();
    }
}

void SoundCue::requireOpen() const
{
    if (!handle_)
        throw PlatformError(Failure::PlayerNotOpen, {});
}

void SoundCue::play()
{
    requireOpen();
    switch (backend_.state(*handle_)) {
    case AudioBackend::State::Playing:
        return;
    case AudioBackend::State::Paused:
        backend_.resume(*handle_);
        return;
    case AudioBackend::State::Idle:
        backend_.start(*handle_);
        return;
    }
}

void SoundCue::stop()
{
    requireOpen();
    if (backend_.state(*handle_) == AudioBackend::State::Playing)
        backend_.pause(*handle_);
}

bool SoundCue::sounding() const
{
    return handle_ && backend_.state(*handle_) == AudioBackend::State::Playing;
}

}  // namespace kit
