"""Signals and what is done to them. A signal is a numpy array of samples, mono (n) or stereo (n, 2)."""

import numpy as np
from scipy import fft, ndimage, signal

RATE = 44100

# All chance comes from here and is seeded for each sound, so the same scripts give the same files.
chance = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def from_decibels(level):
    return 10 ** (level / 20)


def to_decibels(gain):
    return 20 * np.log10(gain)


def phase_of(frequency):
    """The phase of a tone whose frequency is given for every sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def shaped(sound, attack, release):
    """The sound with a soft start and end."""
    gain = np.ones(len(sound))
    rise, fall = min(samples(attack), len(gain)), min(samples(release), len(gain))
    gain[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    gain[len(gain) - fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return (sound.T * gain).T


def noise(seconds, low, high):
    """Noise between two frequencies, with a power of one."""
    band = signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos")
    sound = signal.sosfilt(band, chance.randn(samples(seconds)))
    return sound / sound.std()


def burst(decay, low, high):
    """Noise that dies away with the time constant `decay`."""
    seconds = 7 * decay
    return shaped(noise(seconds, low, high) * np.exp(-clock(seconds) / decay), 0.0005, decay)


def wander(seconds, speed):
    """A smooth random curve around zero that turns about `speed` times a second."""
    knots = chance.randn(int(seconds * speed) + 2)
    return np.interp(clock(seconds) * speed, np.arange(len(knots)), knots)


def ring(frequency, modes, bend=0.0, bend_time=0.05):
    """A struck body. Each mode is (frequency ratio, level, decay); the pitch starts off by `bend` and settles."""
    t = clock(6 * max(decay for _, _, decay in modes))
    phase = phase_of(frequency * (1 + bend * np.exp(-t / bend_time)))
    sound = sum(level * np.sin(ratio * phase) * np.exp(-t / decay) for ratio, level, decay in modes)
    return shaped(sound, 0.0005, t[-1] / 5)


def layer(*parts):
    """The sum of mono parts, each (start in seconds, gain, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        total[samples(start):samples(start) + len(sound)] += gain * sound
    return total


def panned(sound, position):
    """Stereo from mono; -1 is left and 1 is right."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def reverberated(sound, seconds, amount):
    """The stereo sound in a room. The echo wraps around from the end to the start, as a loop needs."""
    t = clock(seconds)
    bands = [(150, 900, 1.0, 1.0), (900, 3500, 0.9, 0.7), (3500, 9000, 0.5, 0.35)]  # Highs die first.
    wet = np.empty_like(sound)
    for side in range(2):
        room = sum(level * noise(seconds, low, high) * np.exp(-6.9 * t / (seconds * life))
                   for low, high, level, life in bands)
        room = shaped(room, 0.03, 0.05)
        room /= np.linalg.norm(room)
        source = 0.7 * sound[:, side] + 0.3 * sound[:, 1 - side]
        wet[:, side] = fft.irfft(fft.rfft(source) * fft.rfft(room, len(sound)), len(sound))
    return sound + amount * wet


def limited(sound, ceiling):
    """The stereo sound with its gain eased down around every peak above `ceiling` decibels."""
    width = samples(0.006) | 1
    gain = np.minimum(1, from_decibels(ceiling) / np.maximum(np.abs(sound).max(axis=1), 1e-9))
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, width, mode="wrap"), width, mode="wrap")
    return sound * gain[:, None]


def _loudness_over_time(sound, window):
    """The K-weighted power of ITU-R BS.1770 in a sliding window. The two filters are those for 44.1 kHz."""
    sound = signal.lfilter([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595], sound, axis=0)
    sound = signal.lfilter([1, -2, 1], [1, -1.989170, 0.989199], sound, axis=0)
    return ndimage.uniform_filter1d((sound ** 2).sum(axis=1), samples(window), mode="constant")


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def music_loudness(sound):
    """Loudness of a whole piece in LUFS, pauses left out."""
    power = _loudness_over_time(sound, 0.4)
    return _lufs(power[power > power.mean() / 10].mean())


def effect_loudness(sound):
    """Loudness in LUFS of the loudest fifth of a second, which is about what the ear makes of a short sound."""
    return _lufs(_loudness_over_time(sound, 0.2).max())
