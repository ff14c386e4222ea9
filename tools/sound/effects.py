"""The sound effects. Each function gives a mono signal and is the clip of its own name."""

import numpy as np

import instruments as band
from dsp import burst, chance, clock, layer, noise, phase_of, ring, shaped, wander
from score import read_notes

EFFECTS = {}


def effect(function):
    EFFECTS[function.__name__] = function
    return function


def _phrase(instrument, passage, step_seconds):
    return layer(*[(start, 1, instrument(note)) for start, note in read_notes(passage, step_seconds)])


def _cut(sound, seconds):
    return shaped(sound[:len(clock(seconds))], 0, seconds / 2)


def _whoosh(seconds, first, last):
    """Rushing air whose pitch travels from one frequency to another."""
    progress = clock(seconds) / seconds
    bands = zip(np.linspace(0, 1, 6), np.geomspace(first, last, 6))
    air = sum(noise(seconds, 0.75 * centre, 1.3 * centre) * np.exp(-(5 * (progress - at)) ** 2) for at, centre in bands)
    return shaped(air, 0.55 * seconds, 0.45 * seconds)


def _rustle(seconds, low, high, roughness=90):
    return shaped(noise(seconds, low, high) * np.abs(wander(seconds, roughness)) ** 1.5, seconds / 4, seconds / 2)


def _crackle(seconds, count, low, high):
    return layer(*[(chance.uniform(0, seconds), chance.uniform(0.2, 1), burst(chance.uniform(0.001, 0.004), low, high))
                   for _ in range(count)])


def _thud(frequency, decay=0.05):
    return ring(frequency, [(1, 1, decay), (1.7, 0.5, decay / 2), (2.6, 0.3, decay / 3)], bend=0.7, bend_time=0.015)


def _clink(frequency, decay=0.07):
    modes = [(1, 1, decay), (1.73, 0.6, decay * 0.7), (2.33, 0.45, decay * 0.6), (3.9, 0.15, decay * 0.3)]
    return layer((0, 0.5, ring(frequency, modes)), (0, 0.15, burst(0.0015, 3000, 9000)))


def _drop(frequency):
    return ring(frequency, [(1, 1, 0.035)], bend=-0.55, bend_time=0.03)


def _brush_strokes(*strokes):
    return layer(*[(start, 1, _whoosh(seconds, first, last) * (1 + 0.35 * wander(seconds, 160)))
                   for start, seconds, first, last in strokes])


@effect
def attack():
    return layer((0, 0.2, _whoosh(0.06, 2600, 900)), (0.04, 0.9, _thud(125)), (0.04, 0.55, burst(0.022, 500, 3800)),
                 (0.042, 0.22, _clink(1750, 0.05)))


@effect
def touch_card():
    return layer((0, 0.5, _rustle(0.07, 1500, 5500)), (0.03, 0.6, _thud(330, 0.018)))


@effect
def battle_end():
    return layer((0, 0.8, band.small_drum()), (0.14, 1, band.big_drum()), (0.14, 0.6, band.opera_gong()))


@effect
def coin():
    return layer((0, 0.8, _clink(2217)), (0.055, 0.5, _clink(2640)), (0.11, 1, _clink(2960, 0.1)),
                 (0.17, 0.25, _clink(2490)))


@effect
def refresh_market():
    def flick(frequency):
        return layer((0, 0.4, burst(0.009, 1200, 5500)), (0, 0.5, band.wood_block(frequency)))
    flicks = [(0.042 * i, 0.5 + 0.07 * i, flick(520 + 75 * i)) for i in range(7)]
    return layer((0, 0.09, _whoosh(0.34, 700, 3000)), *flicks)


@effect
def eat():
    def bite():
        return layer((0, 0.5, _crackle(0.07, 16, 900, 5000)), (0, 0.5, _thud(190, 0.03)))
    return layer((0, 1, bite()), (0.16, 0.75, bite()), (0.34, 0.55, _drop(370)))


@effect
def change():
    sweep = _cut(_phrase(band.zither, "3 5 6 1' 3' 0 0 0", 0.04), 0.7)
    return layer((0, 0.12, _whoosh(0.25, 600, 4000)), (0.02, 0.6, sweep), (0.2, 0.25, _cut(band.hand_bell(1760), 0.6)))


@effect
def equip():
    return layer((0, 0.16, _whoosh(0.08, 2000, 5500)), (0.06, 0.8, _thud(210, 0.03)), (0.06, 0.6, _clink(1320, 0.06)),
                 (0.1, 0.3, _clink(1980, 0.08)))


@effect
def paper():
    return layer((0, 0.6, _rustle(0.26, 1200, 6500)), (0.04, 0.5, _whoosh(0.24, 700, 2400)),
                 (0.24, 0.7, burst(0.012, 400, 3000)))


@effect
def click():
    return layer((0, 1, band.wood_block(880)), (0, 0.35, _thud(440, 0.02)))


@effect
def blood():
    return layer((0, 0.4, _whoosh(0.09, 4200, 1200)), (0.06, 1, _thud(98, 0.08)),
                 (0.06, 0.35, _rustle(0.2, 350, 1800, 60)), (0.2, 0.3, _drop(620)), (0.3, 0.6, _thud(82, 0.08)))


@effect
def air_bubble():
    return layer((0, 1, _drop(740)), (0.08, 0.6, _drop(1110)))


@effect
def bell_ring():
    swings = [(0, 1, 1760), (0.11, 0.6, 2217), (0.22, 0.75, 1760), (0.35, 0.35, 2217)]
    return _cut(layer(*[(start, gain, band.hand_bell(frequency)) for start, gain, frequency in swings]), 1.6)


@effect
def battle_finish():
    # It closes won and lost battles alike, so it ends on a bare fifth.
    fifth = [(0.3 + 0.015 * i, 0.3, _phrase(band.zither, f"{note} - - - 0 0 0 0", 0.2))
             for i, note in enumerate(["6,,", "3,", "6,", "3", "6"])]
    roll = [(0.1 * i, 0.6 + 0.1 * i, band.small_drum()) for i in range(3)]
    crash = [(0.3, 1, band.big_drum()), (0.3, 0.6, band.cymbal()), (0.3, 0.6, band.gong(185, 0.55))]
    return _cut(layer(*roll, *crash, *fifth), 2.2)


@effect
def gong():
    return _cut(band.gong(147, 1.0), 3.0)


@effect
def error():
    def knock(frequency):
        return ring(frequency, [(1, 1, 0.05), (1.06, 0.6, 0.045), (2.1, 0.5, 0.025), (3.3, 0.25, 0.012)])
    return layer((0, 1, knock(311)), (0.12, 1, knock(220)))


@effect
def drum_beat():
    return layer((0, 1, band.big_drum()), (0, 0.55, band.small_drum()), (0, 0.15, band.clapper()))


@effect
def write0():
    return _brush_strokes((0, 0.14, 1800, 3400), (0.17, 0.1, 3000, 2000), (0.3, 0.22, 1600, 4000))


@effect
def write1():
    return _brush_strokes((0, 0.09, 3200, 2200), (0.12, 0.24, 3600, 1500))


@effect
def door():
    seconds = 0.6
    t = clock(seconds)
    # A hinge sticks and slips: a train of tiny knocks that speeds up.
    turns = phase_of(55 + 75 * (t / seconds) ** 1.5 + 6 * wander(seconds, 14)) // (2 * np.pi)
    wood = ring(410, [(1, 1, 0.008), (1.9, 0.7, 0.006), (3.1, 0.5, 0.004), (5.2, 0.2, 0.002)])
    creak = shaped(np.convolve(np.diff(turns), wood), 0.15, 0.2)
    return layer((0, 0.7, band.wood_block(440)), (0.05, 0.4, band.clapper()), (0.1, 0.25, creak),
                 (0.7, 0.9, _thud(95, 0.08)), (0.7, 0.2, burst(0.02, 200, 1500)))


@effect
def luggage():
    return layer((0, 0.25, _rustle(0.3, 500, 3200, 45)), (0.14, 0.9, _thud(140)), (0.17, 0.2, _clink(2350)),
                 (0.24, 0.4, band.wood_block(500)), (0.27, 0.12, _clink(2790)))


@effect
def move_on():
    def footstep(frequency):
        return layer((0, 1, _thud(frequency, 0.03)), (0.005, 0.2, burst(0.02, 700, 3500)))
    return layer(*[(0.17 * i, 1 - 0.17 * i, footstep(150 + 25 * (i % 2))) for i in range(4)])


@effect
def burn_item():
    return layer((0, 0.5, _whoosh(0.3, 250, 1500)), (0.12, 0.3, _rustle(0.6, 200, 1400, 30)),
                 (0.1, 0.5, shaped(_crackle(0.65, 30, 1800, 7500), 0, 0.3)))


@effect
def roll_dice():
    bounces = np.cumsum([0, 0.05, 0.07, 0.05, 0.06, 0.16, 0.12, 0.09, 0.07, 0.05, 0.04, 0.03])
    bowl = [(1, 1, 0.03), (2.4, 0.5, 0.015)]
    return layer(*[(start, chance.uniform(0.7, 1) * (1 - 0.8 * start),
                    layer((0, 1, band.wood_block(chance.uniform(1300, 2100))), (0, 0.25, ring(1110, bowl))))
                   for start in bounces])
