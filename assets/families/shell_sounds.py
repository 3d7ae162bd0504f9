"""The shell's sounds: short, soft and each one distinct, so a child hears what happened."""

from spotlight_assets import pack, synth
from spotlight_assets.synth import Clip, hz, voice, noise, BELL, SOFT, PLUCK, FLUTE, ORGAN

S = "sound/"


def click():
    """A bright wooden tick with a little pitch on top."""
    c = Clip.of_seconds(0.12)
    c.add(noise(0.05, decay=90, smooth=0.2, seed=4), gain=0.5)
    c.add(voice(1800, 0.08, SOFT, decay=45), gain=0.6)
    return c.normalised(0.7)


def chime():
    """Two bell notes a fifth apart: something good appeared."""
    c = Clip.of_seconds(1.1)
    c.add(voice(hz("E6"), 0.9, BELL, decay=4), at=0.0)
    c.add(voice(hz("B6"), 0.9, BELL, decay=4), at=0.09, gain=0.8)
    return c.normalised(0.75)


def pop():
    """A bubble pop: a quick upward glide."""
    c = Clip.of_seconds(0.16)
    c.add(voice(420, 0.12, SOFT, attack=0.002, decay=28, glide_to=980))
    return c.normalised(0.75)


def drop():
    """A soft plop downwards, as something settles back."""
    c = Clip.of_seconds(0.3)
    c.add(voice(700, 0.24, SOFT, attack=0.003, decay=16, glide_to=240))
    c.add(noise(0.06, decay=60, smooth=0.85, seed=9), gain=0.3)
    return c.normalised(0.7)


def dialog_opens():
    """A rising whoosh and a twinkle: a panel arrives."""
    c = Clip.of_seconds(0.7)
    c.add(noise(0.35, attack=0.2, release=0.12, decay=2, smooth=0.92, seed=2), gain=0.6)
    c.add(voice(hz("C6"), 0.4, BELL, decay=6), at=0.28, gain=0.5)
    c.add(voice(hz("G6"), 0.35, BELL, decay=6), at=0.34, gain=0.4)
    return c.normalised(0.7)


def accepted():
    """A happy rising arpeggio."""
    c = Clip.of_seconds(1.0)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        c.add(voice(hz(n), 0.45, PLUCK, decay=5), at=i * 0.09, gain=0.8)
    return c.normalised(0.75)


def tune(bpm, chords, melody, bass_timbre, lead_timbre, swing=0.0):
    """A loop of bars: a pad on each chord, a bass on the beats, a lead line on eighths.

    chords: one chord (list of notes) per bar; melody: one string of eighth notes per bar,
    '.' a rest. The clip is exactly the bars long and wraps the tails of its last notes round to
    its start, so it loops without a seam.
    """
    beat = 60.0 / bpm
    bar = 4 * beat
    c = Clip.of_seconds(bar * len(chords), loop=True)
    for b, chord in enumerate(chords):
        t0 = b * bar
        for n in chord:
            c.add(voice(hz(n), bar, ORGAN, attack=0.25, release=0.4, decay=0.4), at=t0, gain=0.12)
        root = hz(chord[0]) / 2
        for k in range(4):
            c.add(voice(root, beat * 0.9, bass_timbre, decay=4), at=t0 + k * beat, gain=0.35)
        for k, n in enumerate(melody[b].split()):
            if n != ".":
                late = swing * beat / 2 if k % 2 else 0.0
                c.add(voice(hz(n), beat * 0.9, lead_timbre, attack=0.01, decay=3.5, vibrato=5),
                      at=t0 + k * beat / 2 + late, gain=0.32)
    return c.normalised(0.7)


def home_tune():
    """The tune of the map and most steps: gentle, in C major, 104 beats a minute."""
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2
    melody = ["E5 G5 C6 G5 E5 . D5 E5", "C5 E5 A5 E5 C5 . B4 C5", "A4 C5 F5 C5 A4 . G4 A4",
              "B4 D5 G5 F5 D5 . B4 D5", "E5 G5 C6 D6 E6 . D6 C6", "A5 G5 E5 . C5 D5 E5 .",
              "F5 A5 C6 A5 F5 E5 D5 C5", "D5 . B4 . G4 . . ."]
    return tune(104, chords, melody, PLUCK, FLUTE)


def practice_tune():
    """The practice tune: brighter and quicker for dancing, 124 beats a minute, with a swing."""
    chords = [["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]] * 2
    melody = ["F#5 A5 D6 A5 F#5 A5 D6 .", "D5 F#5 B5 F#5 D5 F#5 B5 .", "B4 D5 G5 D5 B4 D5 G5 A5",
              "A5 . E5 . C#5 E5 A5 .", "F#5 E5 D5 E5 F#5 A5 F#5 .", "D5 E5 F#5 . B4 D5 F#5 .",
              "G5 F#5 E5 D5 B4 D5 G5 .", "A5 G5 F#5 E5 C#5 . A4 ."]
    return tune(124, chords, melody, PLUCK, PLUCK, swing=0.3)


pack.sound(S + "click_btn.mp3", click)
pack.sound(S + "lingling.mp3", chime)
pack.sound(S + "doudou.mp3", pop)
pack.sound(S + "drop_music.mp3", drop)
pack.sound(S + "yinsizhengce_res/tanchukuang.mp3", dialog_opens)
pack.sound(S + "yinsizhengce_res/tanjinkuang.mp3", accepted)
pack.sound(S + "bg.mp3", home_tune)
pack.sound(S + "bg1.mp3", practice_tune)
