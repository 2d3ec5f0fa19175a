#pragma once
// The four sound cues of the main window, with the files they play from the current folder.
// A screen plays a cue by its name; whether the sound is on is the cues' own business.

#include "kit/sound.h"

#include <array>

namespace screen {

enum class Cue { No, Yes, Click, Music };

// Each cue's player, by its component name, and the file it plays. In this order the sound
// switch and start-up treat them.
struct CueFile {
    Cue cue;
    const char* player;
    const char* file;
};
inline constexpr std::array<CueFile, 4> kCueFiles{{
    {Cue::No, "mp_no", "no.wav"},         // the wrong answer
    {Cue::Yes, "mp_yes", "yes.wav"},      // the right answer
    {Cue::Click, "mp_click", "next.wav"}, // the click of every button that moves on
    {Cue::Music, "mp1", "first.mp3"},     // the opening music
}};
static_assert([] {
    for (std::size_t i = 0; i < kCueFiles.size(); ++i)
        if (kCueFiles[i].cue != Cue(i))
            return false;
    return true;
}(), "kCueFiles lists the cues in the order of Cue");

class Sounds {
public:
    explicit Sounds(kit::AudioBackend& audio);

    // Plays or stops the cue if its player is enabled; otherwise nothing.
    void play(Cue cue);
    void stop(Cue cue);

    // The sound switch: off closes and disables every player; on opens every player again
    // without playing any and enables them. A player that fails to open ends switching on
    // there, with the sound still off.
    bool on() const { return on_; }
    void switchOff();
    void switchOn();

    kit::SoundCue& player(Cue cue) { return players_[index(cue)]; }
    std::array<kit::SoundCue*, 4> all();

private:
    static std::size_t index(Cue cue) { return std::size_t(cue); }

    std::array<kit::SoundCue, 4> players_;
    bool on_ = true;
};

}  // namespace screen
