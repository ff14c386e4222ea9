#!/usr/bin/python3
"""Measures the decoded files of assets/audio: length, peak, loudness, ends and loop seams. Fails on any fault."""

import json
import sys

import numpy as np
import soundfile
from scipy import signal

import dsp
from make_sounds import ASSETS, EFFECT_LUFS, MUSIC_LUFS
from music import PIECES

HIGHEST_PEAK = -1  # Decibels, between the samples too.
LOUDNESS_TOLERANCE = 1
LOUDEST_END = -45  # Decibels, of an effect's first and last sample.
SHORTEST_MUSIC = 45
HIGHEST_SEAM = 1.5


def seam_click(sound):
    """The sharpest bend of the wave where the loop closes, over the sharpest in the 25 ms on either side of that.

    An unbroken wave gives about 1 or less; a click stands far above its surroundings.
    """
    reach = dsp.samples(0.025)
    bends = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0)).max(axis=1)
    seam = [reach - 2, reach - 1]
    return bends[seam].max() / np.delete(bends, seam).max()


def check(name):
    """Prints the clip's line of the table and returns its faults."""
    sound, rate = soundfile.read(ASSETS / "audio" / f"{name}.ogg", always_2d=True)
    seconds = len(sound) / rate
    peak = dsp.to_decibels(np.abs(signal.resample_poly(sound, 4, 1)).max())
    if name in PIECES:
        loudness, target, seam = dsp.music_loudness(sound), MUSIC_LUFS, seam_click(sound)
        edges = f"seam {seam:.2f}"
        faults = {"too short": seconds < SHORTEST_MUSIC, "clicks at the seam": seam > HIGHEST_SEAM}
    else:
        loudness, target = dsp.effect_loudness(sound), EFFECT_LUFS
        ends = dsp.to_decibels(max(np.abs(sound[[0, -1]]).max(), 1e-6))
        edges = f"ends {ends:.0f} dB"
        faults = {"clicks at an end": ends > LOUDEST_END}
    faults |= {"peaks too high": peak > HIGHEST_PEAK, "off level": abs(loudness - target) > LOUDNESS_TOLERANCE}
    print(f"{name:16}{seconds:7.2f} s   peak {peak:5.1f} dB   {loudness:5.1f} LUFS   {edges}")
    return [f"{name}: {fault}" for fault, found in faults.items() if found]


def main():
    details = json.loads((ASSETS / "data" / "SoundDetailsList_SO.json").read_text())["soundDetailsList"]
    listed = {entry["soundClip"] for entry in details}
    files = {file.stem for file in (ASSETS / "audio").glob("*.ogg")}
    faults = [f"{name}: listed, but there is no file" for name in sorted(listed - files)]
    faults += [f"{name}: not in the sound list" for name in sorted(files - listed)]
    volumes = {entry["soundClip"]: entry["soundVolume"] for entry in details if entry["soundClip"] not in PIECES}
    quietest, loudest = min(volumes, key=volumes.get), max(volumes, key=volumes.get)
    spread = dsp.to_decibels(volumes[loudest] / volumes[quietest])
    print(f"effect volumes in the sound list differ by {spread:.1f} dB")
    if spread > LOUDNESS_TOLERANCE:
        faults.append(f"{quietest}, {loudest}: the sound list plays them {spread:.1f} dB apart")
    for name in sorted(files):
        faults += check(name)
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
