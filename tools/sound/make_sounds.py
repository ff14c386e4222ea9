#!/usr/bin/python3
"""Synthesises assets/audio: make_sounds.py [CLIP...], all clips by default. Needs the [sound] packages."""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import dsp
from effects import EFFECTS
from music import PIECES

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Every file of a kind is equally loud. The sound list plays every effect at one volume, so that they stay level in
# the game too; it balances the music against them.
MUSIC_LUFS = -17
EFFECT_LUFS = -17
CEILING = -2.5  # Decibels. Encoding adds a little to the peaks.


def levelled(sound, loudness_of, target):
    # Limiting takes some loudness away again, so the two take turns.
    for _ in range(4):
        sound = dsp.limited(sound * dsp.from_decibels(target - loudness_of(sound)), CEILING)
    return sound


def render_effect(name):
    room_seconds = 0.3
    dry = np.pad(EFFECTS[name](), (dsp.samples(0.003), dsp.samples(room_seconds)))
    sound = levelled(dsp.reverberated(dsp.panned(dry, 0), room_seconds, 0.12), dsp.effect_loudness, EFFECT_LUFS)
    end = np.flatnonzero(np.abs(sound).max(axis=1) > dsp.from_decibels(-60))[-1]
    return dsp.shaped(sound[:end], 0.002, 0.03)


def render_piece(name):
    # The piece is already one unbroken loop, its echoes and the limiter wrapping from the end to the start. Fading
    # the ends would leave a dip at the seam; the codec's error there is no larger than anywhere else.
    return levelled(PIECES[name](), dsp.music_loudness, MUSIC_LUFS)


def write_ogg(sound, file):
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={dsp.RATE}", "--quality=5", "--serial=1"]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run([*command, f"--output={file}", "-"], input=pcm, check=True)


def main(names):
    for name in names or [*EFFECTS, *PIECES]:
        if name not in EFFECTS and name not in PIECES:
            sys.exit(f"There is no clip named {name}")
        dsp.chance.seed(zlib.crc32(name.encode()))
        write_ogg(render_piece(name) if name in PIECES else render_effect(name), ASSETS / "audio" / f"{name}.ogg")
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
