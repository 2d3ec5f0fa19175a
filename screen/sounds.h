#pragma once
// The four sound cues of the main window, with the files they play from the current folder.

#include "kit/sound.h"

#include <array>

namespace screen {

struct Sounds {
    explicit Sounds(kit::AudioBackend& audio)
        : mp_no(audio, "mp_no"), mp_yes(audio, "mp_yes"), mp_click(audio, "mp_click"), mp1(audio, "mp1")
    {
    }
    kit::SoundCue mp_no;     // "no.wav", the wrong answer
    kit::SoundCue mp_yes;    // "yes.wav", the right answer
    kit::SoundCue mp_click;  // "next.wav", the click of every button that moves on
    kit::SoundCue mp1;       // "first.mp3", the opening music

    // In the order the sound switch and start-up treat them.
    std::array<kit::SoundCue*, 4> all() { return {&mp_no, &mp_yes, &mp_click, &mp1}; }
};

}  // namespace screen
