"""Reads numbered notation and plays it into a loop.

A bar is eight steps, an eighth note each, and bars are separated by "|".

    1 2 3 5 6   the pentatonic scale, 1 being A at 440 Hz
    1'  1,      an octave up, an octave down
    -   0       hold the note, rest
    56          several notes share the step
    /3  \\3      slide into the note from the scale's next one below, above
    3~          shake it: vibrato, or tremolo on the pipa

A drum pattern is sixteen characters to the bar: X hard, x medium, o soft, . nothing.
"""

import re
from dataclasses import dataclass

import numpy as np

from dsp import chance, from_decibels, panned, samples

SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
STROKES = {"X": 1.0, "x": 0.62, "o": 0.33}
STEPS_PER_BAR = 8
SYMBOL = re.compile(r"([/\\]?)([-012356])([',]*)(~?)")

# The loop is cut this long before the first beat, whose attack then hides the seam without lying across it.
LEAD_IN = 0.01


@dataclass
class Note:
    frequency: float
    seconds: float
    starts_at: float  # The frequency that it slides from.
    shaken: bool = False


def _frequency(rung):
    """The pitch of a scale note, counted in rungs from 1."""
    octave, degree = divmod(rung, len(SEMITONES))
    return 440 * 2 ** (octave + list(SEMITONES.values())[degree] / 12)


def _bars(text, length, split):
    bars = [split(bar) for bar in text.split("|") if bar.strip()]
    for bar in bars:
        if len(bar) != length:
            raise ValueError(f"a bar needs {length} steps: {bar}")
    return bars


def read_notes(text, step_seconds, octave=0):
    """The notes of a passage, each as (start in seconds, Note)."""
    notes, sounding = [], None
    steps = [step for bar in _bars(text, STEPS_PER_BAR, str.split) for step in bar]
    for index, step in enumerate(steps):
        symbols = SYMBOL.findall(step)
        if "".join(map("".join, symbols)) != step:
            raise ValueError(f"cannot read {step}")
        seconds = step_seconds / len(symbols)
        for part, (slide, degree, marks, shake) in enumerate(symbols):
            if degree == "0":
                sounding = None
            elif degree != "-":
                rung = list(SEMITONES).index(degree) + len(SEMITONES) * (octave + marks.count("'") - marks.count(","))
                origin = rung + {"/": -1, "\\": 1, "": 0}[slide]
                sounding = Note(_frequency(rung), seconds, _frequency(origin), bool(shake))
                notes.append((index * step_seconds + part * seconds, sounding))
            elif sounding:
                sounding.seconds += seconds
    return notes


def broken_chords(roots, chords, figure):
    """A passage of one bar for each root: `figure`, with a, b, c... standing for the notes of that root's chord."""
    return "|".join(re.sub("[a-z]", lambda letter: chords[root].split()[ord(letter[0]) - ord("a")], figure)
                    for root in roots.split())


class Loop:
    """A piece being played. What rings past its last bar comes back in at its first."""

    def __init__(self, beats_per_minute, bars):
        self.step_seconds = 30 / beats_per_minute
        self.bar_seconds = STEPS_PER_BAR * self.step_seconds
        self.sound = np.zeros((samples(bars * self.bar_seconds), 2))

    def play(self, bar, instrument, passage, level, pan=0.0, octave=0):
        """Plays a passage from `bar` (the first is 0) at `level` decibels."""
        for start, note in read_notes(passage, self.step_seconds, octave):
            on_beat = round(start / self.step_seconds * 2) % 4 == 0
            self._add(bar, start, instrument(note) * (1 if on_beat else 0.85), level, pan)

    def beat(self, bar, instrument, pattern, level, pan=0.0, times=1):
        strokes = "".join(_bars(pattern, 2 * STEPS_PER_BAR, str.strip)) * times
        for index, stroke in enumerate(strokes):
            if stroke != ".":
                self._add(bar, index * self.step_seconds / 2, instrument() * STROKES[stroke], level, pan)

    def _add(self, bar, start, sound, level, pan):
        # No player is exactly on time or exactly as loud twice.
        start += LEAD_IN + bar * self.bar_seconds + chance.uniform(-0.005, 0.005)
        gain = from_decibels(level + chance.uniform(-0.8, 0.8))
        self.sound[(samples(start) + np.arange(len(sound))) % len(self.sound)] += gain * panned(sound, pan)
