"""The band. A melodic instrument takes a Note and a percussion instrument nothing; both give a mono signal."""

import numpy as np

from dsp import RATE, burst, chance, clock, layer, noise, phase_of, ring, shaped, wander

HIGHEST_PARTIAL = 11000


def _pitch_curve(note, t, slide_time, vibrato, vibrato_rate):
    """The note's frequency over time, with its slide and a vibrato (a share of the pitch) that sets in late."""
    arrival = 1 / (1 + np.exp(-(t - slide_time) / (slide_time / 5)))
    frequency = note.starts_at + (note.frequency - note.starts_at) * arrival
    depth = vibrato * np.clip((t - 0.22) / 0.4, 0, 1)
    return frequency * (1 + depth * np.sin(2 * np.pi * vibrato_rate * t))


def _string(frequency, decay, damping, brightness, pluck_point, body):
    """A plucked string whose frequency is given for every sample. Higher partials die sooner, by `damping`."""
    t = clock(len(frequency) / RATE)
    phase, pitch = phase_of(frequency), frequency[-1]
    sound = np.zeros(len(t))
    for n in range(1, min(int(HIGHEST_PARTIAL / pitch), 28) + 1):
        level = np.sin(np.pi * n * pluck_point) / n ** (2 - brightness)
        level *= 1 + sum(gain / (1 + (4 * np.log(n * pitch / centre)) ** 2) for centre, gain in body)
        life = decay / (1 + damping * (n * pitch / 1000) ** 1.4)
        stiffness = np.sqrt(1 + 0.00006 * n * n)
        # A string swings in two planes: one gives the quick attack, the other the long, slightly beating tail.
        sound += level * 0.6 * np.exp(-t / (0.3 * life)) * np.sin(n * stiffness * phase)
        sound += level * 0.4 * np.exp(-t / life) * np.sin(n * stiffness * 1.0006 * phase)
    return shaped(sound / np.abs(sound).max(), 0.0015, 0.09)


def zither(note):
    """A guzheng: the string rings on after the note, and the left hand bends it."""
    t = clock(max(note.seconds, 0.9) + 0.9)
    frequency = _pitch_curve(note, t, 0.13, 0.012 if note.shaken else 0, 5.2)
    string = _string(frequency, 1.5, 1.1, 0.85, chance.uniform(0.12, 0.16), [(240, 0.8), (620, 0.6), (1900, 0.5)])
    return layer((0, 1, shaped(string, 0, 0.7)), (0, 0.04, burst(0.004, 1500, 6000)))


def _pipa_stroke(frequency, seconds):
    t = clock(seconds + 0.1)
    tension = 1 + 0.006 * np.exp(-t / 0.03)  # A hard stroke starts a little sharp.
    string = _string(frequency * tension, 0.6, 0.7, 1.05, chance.uniform(0.09, 0.13), [(480, 1.0), (2400, 0.8)])
    return layer((0, 1, string), (0, 0.07, burst(0.003, 1800, 7000)))


def pipa(note):
    """A pipa: short and bright. A shaken note is the rolling tremolo of all five fingers."""
    if not note.shaken:
        return _pipa_stroke(note.frequency, note.seconds + 0.12)
    gap = 0.072
    starts = np.arange(gap, note.seconds - gap / 2, gap)
    roll = [(start + chance.uniform(-0.005, 0.005),
             chance.uniform(0.45, 0.6) * (0.75 + 0.25 * np.sin(np.pi * start / note.seconds)),
             _pipa_stroke(note.frequency, gap)) for start in starts]
    return layer((0, 1, _pipa_stroke(note.frequency, gap)), *roll)


def bass_lute(note):
    """A large ruan: round and low."""
    frequency = np.full(len(clock(note.seconds + 0.15)), note.frequency)
    return _string(frequency, 1.1, 5, 0.6, 0.22, [(190, 0.8)])


def _pipe(note, partials, breath, attack, vibrato_rate):
    seconds = note.seconds + 0.07
    t = clock(seconds)
    frequency = _pitch_curve(note, t, 0.07, 0.011 if note.shaken else 0.006, vibrato_rate)
    frequency *= 1 + 0.0012 * wander(seconds, 7) - 0.008 * np.exp(-t / 0.03)
    swell = 0.8 + 0.2 * np.sin(np.pi * (t / seconds) ** 0.7)
    swell -= 0.3 * np.clip(note.seconds - 0.6, 0, 1) * (t / seconds) ** 2  # A long note runs out of breath.
    swell *= 1 + 0.03 * wander(seconds, 9) + 0.08 * np.clip(t - 0.25, 0, 1) * np.sin(2 * np.pi * vibrato_rate * t)
    phase = phase_of(frequency)
    # The harder it is blown, the brighter it gets.
    tone = sum(level * swell ** (1 + n / 2) * np.sin(n * phase) for n, level in enumerate(partials, 1))
    air = noise(seconds, 0.85 * note.frequency, 1.2 * note.frequency) + 0.45 * noise(seconds, 1500, 6500)
    sound = tone + breath * air * (swell + 2 * np.exp(-t / 0.05))
    return shaped(0.5 * sound, attack, min(0.1 + 0.1 * note.seconds, seconds / 2))


def flute(note):
    """A dizi, with the slight buzz of its membrane."""
    return _pipe(note, [1, 0.34, 0.26, 0.09, 0.08, 0.03, 0.025, 0.012], 0.035, 0.035, 5.4)


def low_flute(note):
    """A xiao: dark and breathy."""
    return _pipe(note, [1, 0.2, 0.13, 0.03, 0.015], 0.06, 0.11, 4.6)


def mouth_organ(note):
    """A sheng, for soft held chords."""
    seconds = note.seconds + 0.5
    t = clock(seconds)
    sound = sum(np.sin(2 * np.pi * n * note.frequency * detune * t + chance.uniform(0, 6)) / n ** 1.7
                for n in range(1, 8) for detune in (0.999, 1.001))
    return shaped(0.25 * sound, 0.5, 0.7)


def chime(note):
    return hand_bell(note.frequency)


def hand_bell(frequency=2637):
    return 0.6 * ring(frequency, [(1, 1, 0.33), (1.003, 0.4, 0.4), (2.71, 0.3, 0.12), (5.1, 0.08, 0.05)])


def _drum(frequency, decay):
    modes = [(1, 1, decay), (1.59, 0.55, decay * 0.5), (2.14, 0.4, decay * 0.35), (2.65, 0.28, decay * 0.25),
             (3.6, 0.18, decay * 0.15)]
    skin = ring(frequency * chance.uniform(0.985, 1.015), modes, bend=0.35, bend_time=0.02)
    return layer((0, 0.55, skin), (0, 0.16, burst(0.012, 250, 2500)))


def big_drum():
    return _drum(74, 0.2)


def small_drum():
    return _drum(185, 0.085)


def wood_block(frequency=880):
    return layer((0, 0.7, ring(frequency, [(1, 1, 0.024), (1.58, 0.4, 0.013), (2.9, 0.25, 0.007)])),
                 (0, 0.12, burst(0.002, 1200, 6000)))


def low_block():
    return wood_block(587)


def clapper():
    return layer((0, 0.5, wood_block(1480)), (0, 0.2, burst(0.006, 1500, 5000)))


def shaker():
    return 0.3 * shaped(burst(0.022, 4000, 9500), 0.012, 0)


def cymbal(decay=0.3):
    modes = [(ratio, chance.uniform(0.3, 1), decay * chance.uniform(0.4, 1)) for ratio in chance.uniform(1, 9, 60)]
    return layer((0, 0.05, ring(900, modes)), (0, 0.14, burst(decay * 0.6, 3000, 10000)))


def choked_cymbal():
    return cymbal(0.05)


def gong(frequency=110, decay=0.9):
    """A large gong: the pitch sinks after the blow, and the shimmer blooms a moment later."""
    ratios = [1, 1.51, 2.0, 2.47, 3.02, 3.71, 4.4, 5.35]
    hum = ring(frequency, [(ratio, ratio ** -0.55, decay / ratio ** 0.35) for ratio in ratios], 0.05, 0.25)
    shimmer = ring(frequency, [(ratio, 4 / ratio, decay * chance.uniform(0.3, 0.6))
                               for ratio in chance.uniform(5, 34, 70)], 0.03, 0.25)
    return layer((0, 0.25, hum), (0, 0.07, shaped(shimmer, 0.09, 0)), (0, 0.12, burst(0.015, 100, 1200)))


def opera_gong():
    """The small gong of the opera, whose pitch leaps upward."""
    return 0.5 * ring(740, [(1, 1, 0.22), (1.52, 0.3, 0.12), (2.3, 0.3, 0.1), (3.4, 0.15, 0.05)], -0.14, 0.06)
