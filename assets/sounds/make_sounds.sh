#!/bin/bash
# Makes the program's four sounds from scratch with sox and lame (ffmpeg measures their
# loudness), into this folder:
#   no.wav     a falling "uh-oh" for a wrong answer (about 0.7 s)
#   yes.wav    a rising bell arpeggio for a right answer (about 1 s)
#   next.wav   a short soft pop for a button click (under 0.1 s)
#   first.mp3  the opening tune played while the train drives in (about 27 s):
#              a bouncy melody in C major over a bass line, off-beat chords
#              and a light drum beat
# WAV files: 16-bit PCM, 44.1 kHz, mono.  Run: bash make_sounds.sh [no yes next first]
# (no names: all four).  The output is the same on every run (sox runs in repeatable mode, -R).
# The three cues are set to one loudness, -16 LUFS over their loudest 400 ms (EBU R128
# momentary loudness, measured by ffmpeg's ebur128 filter), so that no cue jumps out; the
# tune, which plays under nothing, sits at about -16 LUFS integrated as it is.
# Every cue starts and ends with a smooth fade (no click) and is made of symmetric
# waveforms through a high-pass, so that it has no DC offset.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

RATE=44100
SOX=(sox -R -q)
FMT=(-r "$RATE" -c 1 -b 16)
GEN=(-r "$RATE" -c 1 -n)   # the null input that synth draws on, already at the right rate

# ---------------------------------------------------------------- helpers
# Times inside the helpers are whole milliseconds (bash arithmetic); sec turns
# them into the seconds that sox reads.

# sec MS: milliseconds as seconds, e.g. 1250 -> 1.250
sec() {
    printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 ))
}

# silence FILE MS
silence() {
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$1" trim 0 "$(sec "$2")"
}

# bell FILE MS NOTE VOLUME: a struck bell / glockenspiel tone, quick decay; it swells in over
# 8 ms (a half sine), so the strike is soft, with no click reaching up the spectrum
bell() {
    local out=$1 len=$2 note=$3 vol=$4
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$out" synth "$(sec "$len")" sine "$note" synth "$(sec "$len")" sine mix "%$(semis "$note" 12)" \
        fade h 0.008 fade l 0 "$(sec "$len")" "$(sec $(( len - 8 )))" gain -n -1 vol "$vol"
}

# momentary FILE: the loudest 400 ms of FILE in LUFS (a cue shorter than that counts
# with the silence after it, as the ear hears a short sound)
momentary() {
    ffmpeg -nostats -hide_banner -i "$1" -af apad=pad_dur=0.5,ebur128 -f null - 2>&1 |
        grep -o 'M: *-\?[0-9.]*' | awk '{print $2}' | sort -g | tail -1
}

# level IN OUT: IN brought to the cues' loudness, with the high-pass that keeps it free
# of any DC offset
CUE_LUFS=-16
level() {
    local gain
    "${SOX[@]}" "$1" "$WORK/hp.wav" highpass 40
    gain=$(awk -v m="$(momentary "$WORK/hp.wav")" -v t="$CUE_LUFS" 'BEGIN { printf "%.2f", t - m }')
    "${SOX[@]}" "$WORK/hp.wav" "${FMT[@]}" "$2" gain "$gain"
}

# wanted NAME: whether the sound NAME was asked for
wanted() {
    [ ${#ASKED[@]} -eq 0 ] || [[ " ${ASKED[*]} " == *" $1 "* ]]
}
ASKED=("$@")

# semis NOTE SHIFT: semitones of NOTE relative to A4 plus SHIFT (for the % notation)
semis() {
    local n=$1 shift=$2 name oct base
    name=${n%%[0-9]*}
    oct=${n#"$name"}
    case $name in
        C) base=-9 ;; C#|Db) base=-8 ;; D) base=-7 ;; D#|Eb) base=-6 ;; E) base=-5 ;;
        F) base=-4 ;; F#|Gb) base=-3 ;; G) base=-2 ;; G#|Ab) base=-1 ;; A) base=0 ;;
        A#|Bb) base=1 ;; B) base=2 ;; *) echo "bad note $n" >&2; exit 1 ;;
    esac
    echo $(( base + 12 * (oct - 4) + shift ))
}

# lead FILE MS NOTE: the melody voice, a soft square lead with a plucked edge;
# the note sounds for 92 % of its time and dies away over the second half of that
lead() {
    local out=$1 len=$2 note=$3
    local hold=$(( len * 92 / 100 ))
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$out" synth "$(sec "$hold")" square "$note" 0 0 30 \
        synth "$(sec "$hold")" triangle mix "$note" \
        lowpass 3200 fade t 0.008 "$(sec "$hold")" "$(sec $(( hold * 55 / 100 )))" \
        pad 0 "$(sec $(( len - hold )))" gain -n vol 0.55
}

# bassnote FILE MS NOTE: a round plucked bass
bassnote() {
    local out=$1 len=$2 note=$3
    local hold=$(( len * 85 / 100 ))
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$out" synth "$(sec "$hold")" triangle "$note" \
        synth "$(sec "$hold")" sine mix "$note" \
        fade l 0.006 "$(sec "$hold")" "$(sec $(( hold * 70 / 100 )))" \
        pad 0 "$(sec $(( len - hold )))" gain -n vol 0.9
}

# stab FILE MS CHORD: a soft strummed chord (C, F, G or G7), for the off-beats
stab() {
    local out=$1 len=$2 chord=$3 notes
    case $chord in
        C) notes="E4 G4 C5" ;; F) notes="F4 A4 C5" ;; G) notes="D4 G4 B4" ;; G7) notes="D4 F4 B4" ;;
        *) echo "bad chord $chord" >&2; exit 1 ;;
    esac
    local hold=$(( len * 90 / 100 ))
    # shellcheck disable=SC2086
    "${SOX[@]}" -r "$RATE" -c 3 -n "${FMT[@]}" "$out" synth "$(sec "$hold")" $(printf 'pluck %s ' $notes) \
        remix - lowpass 2500 fade l 0.003 "$(sec "$hold")" "$(sec $(( hold * 80 / 100 )))" \
        pad 0 "$(sec $(( len - hold )))" gain -n vol 0.5
}

# seq_voice VOICE OUT EIGHTH_MS "NOTE:EIGHTHS ..."  (NOTE "r" is a rest)
seq_voice() {
    local voice=$1 out=$2 eighth=$3 notes=$4
    local parts=() i=0 tok note n len f
    for tok in $notes; do
        note=${tok%%:*}
        n=${tok##*:}
        len=$(( eighth * n ))
        f="$WORK/${voice}_$(printf %04d $i).wav"
        if [ "$note" = r ]; then silence "$f" "$len"; else "$voice" "$f" "$len" "$note"; fi
        parts+=("$f")
        i=$((i + 1))
    done
    "${SOX[@]}" "${parts[@]}" "$out"
}

# ---------------------------------------------------------------- next.wav
# a soft "pop": a round falling tone with a hollow second voice a fifth above, swelling in
# over 3 ms and dying away by the end, 0.08 s in all
if wanted next; then
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/pop.wav" synth 0.07 sine 1300/400 synth 0.07 sine mix 1950/600 \
        fade h 0.003 0.07 0.035 gain -n -3
    "${SOX[@]}" "$WORK/pop.wav" "$WORK/pop_t.wav" pad 0 0.01
    level "$WORK/pop_t.wav" "$HERE/next.wav"
fi

# ---------------------------------------------------------------- no.wav
# "uh-oh": a higher tone, then a lower one that sags from D4 to C4 with a slow wobble; round
# tones (a sine with a little triangle, softened), each swelling in and fading out, so the
# cue says "wrong" by its falling tune, not by a harsh sound
if wanted no; then
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/uh.wav" synth 0.2 sine 392 synth 0.2 triangle mix 392 \
        lowpass 1400 fade h 0.025 0.2 0.07 gain -n -3
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/oh.wav" synth 0.42 sine 294:262 synth 0.42 triangle mix 294:262 \
        synth 0.42 sine amod 6 35 lowpass 1200 fade h 0.025 0.42 0.24 gain -n -3
    silence "$WORK/gap.wav" 60
    "${SOX[@]}" "$WORK/uh.wav" "$WORK/gap.wav" "$WORK/oh.wav" "$WORK/uhoh.wav" pad 0 0.02
    level "$WORK/uhoh.wav" "$HERE/no.wav"
fi

# ---------------------------------------------------------------- yes.wav
# a rising arpeggio C5 E5 G5 C6, each bell ringing on, with a sparkle on top
if wanted yes; then
    arp=()
    start=0
    for n in C5 E5 G5 C6; do
        bell "$WORK/arp_$n.wav" 900 "$n" 1
        "${SOX[@]}" "$WORK/arp_$n.wav" "$WORK/arpd_$n.wav" pad "$(sec "$start")" 0
        arp+=(-v 0.3 "$WORK/arpd_$n.wav")
        start=$(( start + 90 ))
    done
    bell "$WORK/spark.wav" 500 E6 0.5
    "${SOX[@]}" "$WORK/spark.wav" "$WORK/sparkd.wav" pad 0.36 0
    "${SOX[@]}" -m "${arp[@]}" -v 0.15 "$WORK/sparkd.wav" "${FMT[@]}" "$WORK/bells.wav" \
        trim 0 1.05 fade t 0 1.05 0.25
    level "$WORK/bells.wav" "$HERE/yes.wav"
fi

# ---------------------------------------------------------------- first.mp3
if wanted first; then
    # 120 beats a minute, 4/4, thirteen bars (26 s), so that it plays on past the train's
    # arrival into the registration screen; an eighth note lasts 250 ms
    E=250
    MELODY="
     C5:2 E5:2 G5:2 E5:2    F5:2 A5:2 G5:4
     E5:2 G5:2 F5:2 D5:2    E5:2 D5:2 C5:2 D5:2
     C5:2 E5:2 G5:2 C6:2    A5:2 F5:2 A5:2 C6:2
     G5:1 A5:1 G5:1 F5:1 E5:2 D5:2    C5:4 r:2 G4:1 B4:1
     E5:2 G5:2 C6:2 G5:2    F5:2 A5:2 G5:2 E5:2
     C5:1 D5:1 E5:1 F5:1 G5:2 E5:2    A5:1 G5:1 F5:1 E5:1 D5:2 B4:2
     C5:2 G5:1 E5:1 C6:4
    "
    BASS="
     C3:2 G3:2 C3:2 G3:2    F2:2 C3:2 C3:2 G3:2
     C3:2 G3:2 G2:2 D3:2    C3:2 G2:2 C3:2 G2:2
     C3:2 G3:2 C3:2 G3:2    F2:2 C3:2 F2:2 C3:2
     C3:2 G3:2 G2:2 D3:2    C3:2 G3:2 G2:2 B2:2
     C3:2 G3:2 C3:2 G3:2    F2:2 C3:2 C3:2 G3:2
     C3:2 G3:2 C3:2 E3:2    F2:2 C3:2 G2:2 D3:2
     C3:2 G2:2 C3:4
    "
    # the harmony, one chord for each half bar, strummed on the off-beats
    HALF_BARS="C C  F C  C G  C G  C C  F F  C G  C G7  C C  F C  C C  F G  C"
    CHORDS=""
    for c in $HALF_BARS; do CHORDS+=" r:1 $c:1 r:1 $c:1"; done
    CHORDS+=" C:4"
    seq_voice lead "$WORK/melody.wav" "$E" "$MELODY"
    seq_voice stab "$WORK/chords.wav" "$E" "$CHORDS"
    seq_voice bassnote "$WORK/bass.wav" "$E" "$BASS"

    # drums: kick on beats 1 and 3, a brushed snare on 2 and 4, hi-hat on the off-beats
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/kick.wav" synth 0.25 sine 130/45 fade l 0.002 0.25 0.22 gain -n -1
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/snare.wav" synth 0.25 pinknoise synth 0.25 sine mix 190 \
        vol 0.5 bandpass 1800 1.2 fade l 0.001 0.25 0.23 gain -n -6
    "${SOX[@]}" "${GEN[@]}" "${FMT[@]}" "$WORK/hat.wav" synth 0.25 whitenoise vol 0.4 highpass 7000 fade l 0.001 0.25 0.24 gain -n -15
    bar=("$WORK/kick.wav" "$WORK/hat.wav" "$WORK/snare.wav" "$WORK/hat.wav"
         "$WORK/kick.wav" "$WORK/hat.wav" "$WORK/snare.wav" "$WORK/hat.wav")
    beat=()
    for _ in $(seq 12); do beat+=("${bar[@]}"); done
    # the last bar: one kick and a snare, then let the final chord ring
    beat+=("$WORK/kick.wav" "$WORK/hat.wav" "$WORK/snare.wav")
    silence "$WORK/drum_tail.wav" 1250
    beat+=("$WORK/drum_tail.wav")
    "${SOX[@]}" "${beat[@]}" "$WORK/drums.wav"

    # a final ring-out so the tune does not end abruptly
    silence "$WORK/tail.wav" 800
    "${SOX[@]}" "$WORK/melody.wav" "$WORK/tail.wav" "$WORK/melody_t.wav"
    "${SOX[@]}" "$WORK/bass.wav" "$WORK/tail.wav" "$WORK/bass_t.wav"
    "${SOX[@]}" "$WORK/drums.wav" "$WORK/tail.wav" "$WORK/drums_t.wav"
    "${SOX[@]}" "$WORK/chords.wav" "$WORK/tail.wav" "$WORK/chords_t.wav"
    "${SOX[@]}" -m -v 0.38 "$WORK/melody_t.wav" -v 0.28 "$WORK/bass_t.wav" -v 0.16 "$WORK/chords_t.wav" \
        -v 0.2 "$WORK/drums_t.wav" \
        "${FMT[@]}" "$WORK/tune.wav" gain -4 reverb 20 50 40 gain -n -1 fade t 0.01 26.8 0.9
    lame --quiet --noreplaygain -b 112 -m m "$WORK/tune.wav" "$HERE/first.mp3"
fi

for f in no.wav yes.wav next.wav first.mp3; do
    printf '%-10s %s s\n' "$f" "$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$HERE/$f")"
done
