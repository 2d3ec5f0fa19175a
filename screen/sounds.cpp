/*
 * Keeps one player per cue in an array indexed by the number of the Cue, in the order of
 * kCueFiles. Playing and stopping look at the player's own enabled flag, which the sound switch
 * changes for all of them together.
 */
#include "screen/sounds.h"

namespace screen {

Sounds::Sounds(kit::AudioBackend& audio)
    : players_{{{audio, kCueFiles[0].player}, {audio, kCueFiles[1].player}, {audio, kCueFiles[2].player},
                {audio, kCueFiles[3].player}}}
{
    for (const CueFile& c : kCueFiles)
        player(c.cue).setFileName(QString::fromUtf8(c.file));
}

void Sounds::play(Cue cue)
{
    if (player(cue).enabled)
        player(cue).play();
}

void Sounds::stop(Cue cue)
{
    if (player(cue).enabled)
        player(cue).stop();
}

void Sounds::switchOff()
{
    for (kit::SoundCue* cue : all())
        cue->close();
    for (kit::SoundCue* cue : all())
        cue->enabled = false;
    on_ = false;
}

void Sounds::switchOn()
{
    // All players are opened before the first is enabled, so a failure part of the way leaves none
    // newly enabled.
    for (kit::SoundCue* cue : all())
        cue->open();
    for (kit::SoundCue* cue : all())
        cue->enabled = true;
    on_ = true;
}

std::array<kit::SoundCue*, 4> Sounds::all()
{
    return {&players_[0], &players_[1], &players_[2], &players_[3]};
}

}  // namespace screen
