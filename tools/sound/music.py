"""The three pieces. score.py explains the notation."""

from dsp import reverberated
from instruments import (bass_lute, big_drum, chime, choked_cymbal, clapper, cymbal, flute, gong, hand_bell, low_block,
                         low_flute, mouth_organ, opera_gong, pipa, shaker, small_drum, wood_block, zither)
from score import Loop, broken_chords

# Open chords that stay inside the scale, by their root, lowest note first.
CHORDS = {
    "1": "1, 5, 1 2 3",
    "2": "2, 6, 2 3 6",
    "3": "3,, 3, 5, 6, 3",
    "5": "5,, 2, 5, 6, 2",
    "6": "6,, 3, 6, 1 3",
}

ONE_STROKE = "X..............."
SWEEP_UP = "0 0 0 0 0 0 5,6,12 3561'"


def hold_chords(loop, bar, roots, level):
    loop.play(bar, mouth_organ, broken_chords(roots, CHORDS, "b - - - - - - -"), level, pan=-0.5)
    loop.play(bar, mouth_organ, broken_chords(roots, CHORDS, "c - - - - - - -"), level, pan=0.5)


# Night Market: a strolling tune, heard twice, a wistful middle, two stallholders haggling, and the tune again.

MARKET_TUNE = r"""
    3 - 5 6 /1' - 6 5    | 6 - - 1'6 5 - 3 -   | 2 - 3 5 \6 5 3 1 | 2 - - 32 2~ - - 0 |
    3 - 5 6 /1' - 2' 3'  | \2' - 1' 6 5 - 6 1' | 5 6 5 3 2 - 3 2  | 1 - - 6,1 1~ - - 0 """
MARKET_TUNE_PLUCKED = """
    3 33 5 6 1'~ - 6 5   | 6~ - - 1'6 5 56 3 - | 2 23 5 3 6 5 3 1 | 2~ - - - - - 5, 12 |
    3 33 5 6 1' 61' 2' 3' | 2'~ - 1' 6 5~ - 6 1' | 5 61' 5 3 2 23 5 2 | 1~ - - - - - 0 0 """
MARKET_DESCANT = r"""
    0 0 0 0 0 0 0 0      | 0 0 /3' - - - 1' -  | 6~ - - - - - - - | 5 - 6 1' 5 - - 0 |
    0 0 0 0 5 - - -      | 6~ - - - /3' - - -  | 2'~ - - - - - 6 5 | /1'~ - - - - - - 0 """
MARKET_ROOTS = "1 6 2 5 1 6 5 1"
MOON_TUNE = r"""
    /6 - - 1' 3' - 2' 1' | 2' - - 3'2' 1' - 6 - | 5 - 6 1' \2' - 1' 6 | 5 - 3 5 6~ - - 0 |
    6 - - 1' /3' - 5' 3' | \2' - 3' 2' 1' - 6 5 | 3 - 5 6 1' 6 5 3    | 2 - 3 6 5~ - - 0 """
MOON_ROOTS = "6 2 5 6 6 2 1 5"
HAGGLE_CALL = """
    5 56 5 3 2 3 5 0     | 0 0 0 0 0 0 0 35    | 6 61' 6 5 3 5 6 0 | 0 0 0 0 0 0 0 0 |
    3 5 3 2 0 0 0 0      | 2 3 2 1 0 0 0 0     | 3 5 6 1' 5 6 3 1  | 2~ - - - 5, 6, 1 2 """
HAGGLE_ANSWER = """
    0 0 0 0 0 0 0 0      | 1' 1'2' 1' 6 5 6 1' 0 | 0 0 0 0 0 0 0 0 | 2' 2'3' 2' 1' 6 1' 2' 0 |
    0 0 0 0 3' 2' 1' 6   | 0 0 0 0 2' 1' 6 5   | 3 5 6 1' 5 6 1' 3' | 2'~ - - - - - 0 0 """
HAGGLE_ROOTS = "1 1 6 2 6 2 1 5"


def _stroll(loop, bar, roots, figure):
    """The market's accompaniment: zither, bass and wood."""
    bars = len(roots.split())
    loop.play(bar, zither, broken_chords(roots, CHORDS, figure), -10.5, pan=-0.4)
    loop.play(bar, bass_lute, broken_chords(roots, CHORDS, "a - - a b - a -"), -8.5, octave=-1)
    loop.beat(bar, low_block, "....x.......x...", -15, pan=0.5, times=bars)
    loop.beat(bar, wood_block, "..........o...o.|......o...o..o.o", -17, pan=0.6, times=bars // 2)


def _bustle(loop, bar, bars):
    loop.beat(bar, small_drum, "x.....o.x.......|x.....o.x...o.o.", -12, pan=-0.15, times=bars // 2)
    loop.beat(bar, shaker, "o.x.o.xoo.x.o.xo", -22, pan=-0.6, times=bars)


def night_market():
    loop = Loop(beats_per_minute=92, bars=44)
    tune, plucked, moon, haggle, reprise, close = 2, 10, 18, 26, 34, 42

    _stroll(loop, 0, "1 5", "a b c d e d c b")
    _stroll(loop, tune, MARKET_ROOTS, "a b c b e c d b")
    loop.play(tune, flute, MARKET_TUNE, -5, pan=0.1)

    _stroll(loop, plucked, MARKET_ROOTS, "a c b c 0 e b c")
    _bustle(loop, plucked, 8)
    loop.play(plucked, pipa, MARKET_TUNE_PLUCKED, -3, pan=0.3)
    loop.play(plucked, flute, MARKET_DESCANT, -12, pan=-0.15)

    loop.play(moon - 1, zither, SWEEP_UP, -14, pan=-0.3)
    loop.play(moon, flute, MOON_TUNE, -6.5, pan=0.1)
    loop.play(moon, zither, broken_chords(MOON_ROOTS, CHORDS, "ab cd e~ - 0 d c b"), -10.5, pan=-0.4)
    loop.play(moon, bass_lute, broken_chords(MOON_ROOTS, CHORDS, "a - - - - - b -"), -9, octave=-1)
    hold_chords(loop, moon, MOON_ROOTS, -19)

    _stroll(loop, haggle, HAGGLE_ROOTS, "0 c 0 e 0 c 0 b")
    _bustle(loop, haggle, 8)
    loop.play(haggle, pipa, HAGGLE_CALL, -3, pan=0.45)
    loop.play(haggle, flute, HAGGLE_ANSWER, -6.5, pan=-0.25)

    _stroll(loop, reprise, MARKET_ROOTS, "a bc d c e dc d b")
    _bustle(loop, reprise, 8)
    loop.play(reprise, flute, MARKET_TUNE, -5, pan=0.1)
    loop.play(reprise, pipa, MARKET_TUNE_PLUCKED, -8, pan=0.4, octave=-1)
    hold_chords(loop, reprise, MARKET_ROOTS, -21)

    _stroll(loop, close, "6 5", "a b c - 0 0 0 0")
    loop.play(close, zither, "3' - 2' 1' /6~ - 5 3 | 5 - 3 2 /2~ - - -", -7, pan=0.2)
    for bar in (tune, plucked, moon, moon + 4, haggle, reprise, close):
        loop.beat(bar, hand_bell, ONE_STROKE, -23, pan=0.6)
    return reverberated(loop.sound, seconds=1.9, amount=0.3)


# Ambush at the Pass: the pipa over war drums. Battles are short, so the theme comes at once.

AMBUSH_THEME = """
    6 - 6 66 1' 6 5 3 | 6 - 6 66 2' 1' 6 5   | 3 33 5 3 2 22 3 2     | 1 2 3 5 3~ - - - |
    6 - 6 66 1' 6 5 3 | 6 - 1' 2' 3'~ - - -  | 2' 2'2' 1' 6 5 55 3 5 | 6~ - - - - - 0 0 """
AMBUSH_ROOTS = "6 6 2 3 6 1 5 6"
BANNER_TUNE = r"""
    /3'~ - - - 2'~ - 1'~ - | 2'~ - - - 6~ - - -    | /1'~ - - - 6~ - 5~ - | 6~ - - - 3~ - - - |
    5~ - - 6 1'~ - - 2'    | /3'~ - - 5' 3'~ - 2'~ - | 1'~ - 2'~ - 1'~ - 5~ - | /6~ - - - - - - 0 """
BANNER_ROOTS = "6 2 1 6 5 1 5 6"
FLURRY = """
    6,1 23 12 35 23 56 35 61' | 2'1' 65 1'6 53 65 32 53 21 |
    6,6, 66 6,6, 55 6,6, 33 22 33 | 12 35 61' 2'1' 3'~ - - - """


def _charge(loop, bar, roots):
    """The battle's engine: a galloping bass over drums, with a fill in every fourth bar."""
    phrases = len(roots.split()) // 4
    loop.play(bar, bass_lute, broken_chords(roots, CHORDS, "a aa a c a aa b a"), -9, octave=-1)
    loop.play(bar, pipa, broken_chords(roots, CHORDS, "b 0 0 c 0 0 b 0"), -12, pan=-0.5)
    loop.beat(bar, big_drum, "X.....x.X.......|X.....x.X.x.....|X.....x.X.......|X..x..x.X...X.x.", -3, times=phrases)
    loop.beat(bar, small_drum, "..ooX..o..ooX.o.|..ooX..o..ooX.xo|..ooX..o..ooX.o.|..ooX.ooxoxoXxXx", -6, pan=-0.25,
              times=phrases)
    loop.beat(bar, clapper, "x.o.x.oox.o.x.oo", -14, pan=0.55, times=4 * phrases)
    loop.beat(bar, cymbal, ONE_STROKE, -10, pan=-0.45)


def ambush():
    loop = Loop(beats_per_minute=142, bars=42)
    theme, echo, banner, drums, flurry, reprise = 2, 10, 18, 26, 30, 34

    loop.beat(0, big_drum, "X.....X.X.......|X..x..X.X.x.XxXx", -3)
    loop.beat(0, small_drum, "............o.o.|o.o.oooxoxoxxxXX", -6, pan=-0.25)
    loop.play(0, pipa, "6,~ - - - - - - - | 6,~ - - - 1 2 3 5", -4, pan=0.25)

    for bar in (theme, echo, reprise):
        _charge(loop, bar, AMBUSH_ROOTS)
        loop.play(bar, pipa, AMBUSH_THEME, -2, pan=0.25)
    for bar in (echo, reprise):
        loop.play(bar, zither, AMBUSH_THEME, -10, pan=-0.35, octave=-1)
        loop.beat(bar, choked_cymbal, "....x.......x...", -11, pan=-0.5, times=8)
    loop.play(reprise, flute, AMBUSH_THEME, -9, pan=-0.1)

    _charge(loop, banner, BANNER_ROOTS)
    loop.play(banner, flute, BANNER_TUNE, -6.5, pan=-0.1)
    loop.play(banner, pipa, BANNER_TUNE, -6, pan=0.35, octave=-1)
    hold_chords(loop, banner, BANNER_ROOTS, -17)

    loop.beat(drums, big_drum, "X..X..X.........|X..X..X.........|X.x.X.x.X.x.X.x.|XxoxXxoxXxXxX...", -2)
    loop.beat(drums, small_drum, "........XoxoX.x.|........XoxoXxXx|.o.o.o.o.x.x.x.x|..............XX", -4, pan=-0.25)
    loop.beat(drums, opera_gong, "............X...|............X.x.|..x...x...x...x.|............X...", -12, pan=0.4)
    loop.beat(drums, choked_cymbal, "X..x..x.........", -9, pan=-0.5, times=4)

    _charge(loop, flurry, "6 2 6 3")
    loop.play(flurry, pipa, FLURRY, -3, pan=0.25)
    for bar in (0, banner, drums, reprise):
        loop.beat(bar, gong, ONE_STROKE, -6, pan=0.15)
    return reverberated(loop.sound, seconds=1.4, amount=0.22)


# The Road Home: a low flute alone with a zither, which takes over for the middle.

ROAD_TUNE = r"""
    /6,~ - - - 1 - 2 -  | /3~ - - - - - 5 3 | 2 - - 32 1 - 6, -   | /2~ - - - - - - 0 |
    3 - - 5 /6~ - - -   | \5 - 3 - 2 - - 3  | 1 - - 21 6, - 5, -  | /6,~ - - - - - - 0 """
ROAD_ROOTS = "6 1 2 5 6 1 5 6"
MEMORY = r"""
    6 - 1' 2' /3'~ - - - | 2' 3'2' 1' 6 /1'~ - - - | 6 - 5 3 /6~ - 5 - | 3 53 2 1 /3~ - - - """
MEMORY_ROOTS = "6 1 2 3"
HOMECOMING = r"""
    /6~ - - - 1' - 6 5  | /6 - - 5 3~ - - 0 | 2 - 3 5 \3 - 2 1 | /2~ - - - - - 3 2 |
    1 - - 2 6, - 5, -   | /6,~ - - - - - - 0 """
HOMECOMING_ROOTS = "6 1 2 5 1 6"


def road_home():
    loop = Loop(beats_per_minute=58, bars=19)
    tune, memory, homecoming = 1, 9, 13

    loop.play(0, zither, "6,,3, 6,1 /3~ - - 2 1 5,", -8, pan=-0.3)
    loop.play(tune, low_flute, ROAD_TUNE, -10, pan=0.15)
    loop.play(tune, zither, broken_chords(ROAD_ROOTS, CHORDS, "a - b c - e~ - -"), -10, pan=-0.35)

    loop.play(memory - 1, zither, SWEEP_UP, -15, pan=-0.2)
    loop.play(memory, zither, MEMORY, -5, pan=-0.1)
    loop.play(memory, zither, broken_chords(MEMORY_ROOTS, CHORDS, "a - b - c - b -"), -11, pan=-0.45)

    loop.play(homecoming, low_flute, HOMECOMING, -10, pan=0.15)
    loop.play(homecoming, zither, broken_chords(HOMECOMING_ROOTS, CHORDS, "a b c d e~ - c b"), -11, pan=-0.35)

    roots = f"6 {ROAD_ROOTS} {MEMORY_ROOTS} {HOMECOMING_ROOTS}"
    hold_chords(loop, 0, roots, -24)
    loop.play(0, bass_lute, broken_chords(roots, CHORDS, "a - - - - - - -"), -11, octave=-1)
    for bar in (tune + 3, tune + 7, homecoming + 5):
        loop.play(bar, chime, "0 0 0 0 6' 0 3' 0", -23, pan=0.6)
    return reverberated(loop.sound, seconds=3.2, amount=0.45)


PIECES = {"prepare_bgm": night_market, "battle_bgm": ambush, "story_bgm": road_home}
