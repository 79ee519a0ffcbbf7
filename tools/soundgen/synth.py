"""Makes the sample world's sounds as 16-bit mono samples, by kind.

Everything is drawn from a generator seeded by the sound's name and from a sine table
rounded to a fixed grid, so the same name gives the same samples on every run. Effects
peak at -6 dBFS (held ones stay at -18 dBFS RMS) and music at -10 dBFS, with a short fade at both ends so that nothing
clicks; music loops without a seam (a note that runs past the end sounds at the start).
"""
import array
import hashlib
import math
import random
import sys

RATE = 22050
TABLE_SIZE = 8192
# Rounded to 2^-20 so that the last bit of a libm sine never reaches the samples.
SINE = [round(math.sin(2 * math.pi * i / TABLE_SIZE) * (1 << 20)) / (1 << 20) for i in range(TABLE_SIZE)]

EFFECT_PEAK = 0.5    # -6 dBFS
EFFECT_RMS = 0.126   # -18 dBFS
VOICE_PEAK = 0.45
MUSIC_PEAK = 0.32    # about -10 dBFS; the music sits under the effects

A4 = 440.0


def seed_of(name):
    return int.from_bytes(hashlib.sha256(name.encode("utf-8")).digest()[:8], "big")


def midi(note):
    return A4 * 2 ** ((note - 69) / 12)


class Track:
    """A buffer of samples that sounds are added into; `loop` wraps what runs past the end."""

    def __init__(self, seconds, loop=False):
        self.n = max(1, int(round(seconds * RATE)))
        self.data = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples):
        s = int(round(start * RATE))
        data, n = self.data, self.n
        if self.loop:
            for i, v in enumerate(samples):
                data[(s + i) % n] += v
        else:
            for i, v in enumerate(samples[:max(0, n - s)]):
                data[s + i] += v

    def fade(self, fade_in=0.003, fade_out=0.012):
        a, b = int(fade_in * RATE), int(fade_out * RATE)
        for i in range(min(a, self.n)):
            self.data[i] *= i / a
        for i in range(min(b, self.n)):
            self.data[self.n - 1 - i] *= i / b

    def pcm(self, peak, rms=None):
        """16-bit little-endian samples, scaled so the loudest one reaches `peak`, or less
        where the whole would be louder than `rms` (a held tone is heard louder than a tap)."""
        top = max(1e-9, max(abs(v) for v in self.data))
        scale = peak / top
        if rms:
            power = math.sqrt(sum(v * v for v in self.data) / self.n)
            scale = min(scale, rms / max(1e-9, power))
        scale *= 32767
        out = array.array("h", (max(-32767, min(32767, int(round(v * scale)))) for v in self.data))
        if sys.byteorder == "big":
            out.byteswap()
        return out.tobytes()


def tone(seconds, f0, f1=None, amp=1.0, attack=0.005, decay=None, partials=((1, 1.0),), vibrato=(0, 0)):
    """A note gliding from f0 to f1 (exponentially), with an attack and an exponential decay
    (time constant `decay`, none: held), released over the last 10 ms."""
    n = int(seconds * RATE)
    if n <= 0:
        return []
    f1 = f0 if f1 is None else f1
    # A partial above what the rate can carry would fold back as a false, harsh tone.
    partials = [p for p in partials if max(f0, f1) * p[0] < RATE * 0.45] or partials[:1]
    glide = (f1 / f0) ** (1 / n)
    fall = math.exp(-1 / (decay * RATE)) if decay else 1.0
    att = max(1, int(attack * RATE))
    rel = min(n, int(0.010 * RATE))
    vib_rate, vib_depth = vibrato
    vib_step = vib_rate / RATE
    out = [0.0] * n
    phases = [0.0] * len(partials)
    f, env, vib = f0, amp, 0.0
    size = TABLE_SIZE
    table = SINE
    for i in range(n):
        freq = f * (1 + vib_depth * table[int(vib * size) % size]) if vib_depth else f
        v = 0.0
        for k, (mult, weight) in enumerate(partials):
            p = phases[k] + freq * mult / RATE
            p -= int(p)
            phases[k] = p
            v += weight * table[int(p * size)]
        e = env * (i / att if i < att else 1.0)
        if i >= n - rel:
            e *= (n - i) / rel
        out[i] = v * e
        f *= glide
        env *= fall
        vib += vib_step
    return out


def noise(seconds, rng, amp=1.0, attack=0.002, decay=None, low=1.0, high=0.0, sweep=None):
    """Filtered noise: a one-pole low pass (`low`: 1 lets all through) then a high pass
    (`high`: 0 keeps all); `sweep` moves the low pass's coefficient to a second value."""
    n = int(seconds * RATE)
    if n <= 0:
        return []
    fall = math.exp(-1 / (decay * RATE)) if decay else 1.0
    att = max(1, int(attack * RATE))
    rel = min(n, int(0.010 * RATE))
    out = [0.0] * n
    lp = hp_in = hp = 0.0
    env = amp
    a = low
    step = (sweep - low) / n if sweep is not None else 0.0
    for i in range(n):
        x = rng.random() * 2 - 1
        lp += a * (x - lp)
        hp = (1 - high) * (hp + lp - hp_in) if high else lp
        hp_in = lp
        e = env * (i / att if i < att else 1.0)
        if i >= n - rel:
            e *= (n - i) / rel
        out[i] = hp * e
        env *= fall
        a += step
    return out


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
SOFT = ((1, 1.0), (2, 0.25), (3, 0.08))
REED = ((1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05))
METAL = ((1, 1.0), (2.41, 0.6), (3.93, 0.4), (5.7, 0.25))


# ---------------------------------------------------------------------- effects

def _arpeggio(track, start, notes, gap, length, partials=BELL, decay=0.25, amp=1.0):
    for i, note in enumerate(notes):
        track.add(start + i * gap, tone(length, midi(note), amp=amp, decay=decay, partials=partials))


def effect(kind, name):
    """The samples of an effect of `kind`; None for a kind not made here."""
    rng = random.Random(seed_of(name))
    shift = rng.choice((0, 2, -2, 3, -3))  # sounds of one kind differ a little by name
    make = EFFECTS.get(kind)
    if make is None:
        return None
    track = make(rng, shift)
    track.fade()
    return track.pcm(VOICE_PEAK if kind == "voice" else EFFECT_PEAK, EFFECT_RMS)


def _tap(rng, shift):
    t = Track(0.07)
    t.add(0, tone(0.07, midi(86 + shift), midi(79 + shift), decay=0.018, partials=SOFT))
    t.add(0, noise(0.01, rng, amp=0.3, decay=0.003, high=0.6))
    return t


def _toggle(rng, shift):
    t = Track(0.13)
    t.add(0, tone(0.06, midi(79 + shift), decay=0.02, partials=SOFT))
    t.add(0.055, tone(0.07, midi(84 + shift), decay=0.025, partials=SOFT))
    return t


def _confirm(rng, shift):
    t = Track(0.3)
    _arpeggio(t, 0, [76 + shift, 83 + shift], 0.07, 0.22, partials=SOFT, decay=0.08)
    return t


def _tap_battle(rng, shift):
    t = Track(0.16)
    t.add(0, tone(0.16, 170, 70, decay=0.05, partials=SOFT))
    t.add(0, noise(0.05, rng, amp=0.5, decay=0.012, low=0.5))
    t.add(0, tone(0.05, midi(81 + shift), decay=0.015))
    return t


def _tick(rng, shift):
    t = Track(0.035)
    t.add(0, tone(0.035, midi(96 + shift), decay=0.006))
    return t


def _slide(rng, shift):
    t = Track(0.2)
    t.add(0, noise(0.2, rng, attack=0.06, decay=0.07, low=0.08, sweep=0.45, high=0.3))
    return t


def _open(rng, shift):
    t = Track(0.26)
    t.add(0, tone(0.24, midi(67 + shift), midi(79 + shift), attack=0.02, decay=0.1, partials=SOFT))
    t.add(0, noise(0.22, rng, amp=0.25, attack=0.05, decay=0.08, low=0.05, sweep=0.3, high=0.2))
    return t


def _close(rng, shift):
    t = Track(0.22)
    t.add(0, tone(0.2, midi(77 + shift), midi(65 + shift), attack=0.005, decay=0.07, partials=SOFT))
    t.add(0, noise(0.16, rng, amp=0.2, decay=0.05, low=0.3, sweep=0.04, high=0.2))
    return t


def _notice(rng, shift):
    t = Track(0.7)
    _arpeggio(t, 0, [88 + shift, 83 + shift], 0.16, 0.5, decay=0.18)
    return t


def _unlock(rng, shift):
    t = Track(0.8)
    _arpeggio(t, 0, [67 + shift, 71 + shift, 74 + shift], 0.09, 0.35, partials=SOFT, decay=0.12)
    t.add(0.27, tone(0.5, midi(79 + shift), decay=0.2, partials=BELL))
    return t


def _reward(rng, shift):
    t = Track(0.8)
    _arpeggio(t, 0, [n + shift for n in (72, 76, 79, 84)], 0.07, 0.45, decay=0.16)
    for i in range(4):
        t.add(0.3 + i * 0.06, tone(0.15, midi(rng.choice((91, 95, 96, 100)) + shift), decay=0.04, amp=0.25))
    return t


def _summon(rng, shift, big=False):
    length = 1.5 if big else 1.0
    t = Track(length)
    t.add(0, tone(0.45, midi(55 + shift), midi(79 + shift), attack=0.1, decay=0.3, partials=SOFT, amp=0.5))
    t.add(0, noise(0.45, rng, amp=0.25, attack=0.2, low=0.03, sweep=0.4, high=0.3))
    chord = (72, 76, 79, 84, 88) if big else (72, 76, 79)
    for i, n in enumerate(chord):
        t.add(0.42 + i * 0.03, tone(length - 0.45, midi(n + shift), decay=0.35 if big else 0.25, amp=0.6))
    if big:
        for i in range(8):
            t.add(0.5 + i * 0.08, tone(0.12, midi(rng.choice((96, 100, 103, 108)) + shift), decay=0.03, amp=0.2))
    return t


def _star(rng, shift):
    t = Track(0.5)
    t.add(0, tone(0.5, midi(93 + shift), decay=0.12, partials=BELL))
    t.add(0.04, tone(0.3, midi(100 + shift), decay=0.06, amp=0.3))
    return t


def _sparkle(rng, shift):
    t = Track(0.9)
    for i in range(10):
        t.add(i * 0.06 + rng.random() * 0.02, tone(0.25, midi(rng.choice((88, 91, 95, 98, 100)) + shift),
                                                decay=0.05, amp=0.5))
    return t


def _levelup(rng, shift):
    t = Track(1.1)
    _arpeggio(t, 0, [n + shift for n in (60, 64, 67, 72, 76, 79)], 0.06, 0.3, partials=SOFT, decay=0.1, amp=0.8)
    for n in (72, 76, 79, 84):
        t.add(0.36, tone(0.7, midi(n + shift), attack=0.01, decay=0.25, amp=0.45))
    return t


def _upgrade(rng, shift):
    t = Track(0.7)
    t.add(0, tone(0.3, midi(69 + shift), midi(81 + shift), attack=0.03, decay=0.12, partials=SOFT, amp=0.6))
    _arpeggio(t, 0.18, [n + shift for n in (79, 84)], 0.08, 0.45, decay=0.14)
    return t


def _forge(rng, shift):
    t = Track(0.6)
    t.add(0, tone(0.5, midi(76 + shift), decay=0.1, partials=METAL))
    t.add(0, noise(0.04, rng, amp=0.6, decay=0.01, high=0.5))
    t.add(0.16, tone(0.4, midi(83 + shift), decay=0.12, partials=BELL, amp=0.5))
    return t


def _equip(rng, shift):
    t = Track(0.3)
    t.add(0, tone(0.28, midi(69 + shift), decay=0.05, partials=METAL))
    t.add(0.05, tone(0.22, midi(74 + shift), decay=0.04, partials=METAL, amp=0.6))
    t.add(0, noise(0.05, rng, amp=0.4, decay=0.012, high=0.4))
    return t


def _break(rng, shift):
    t = Track(0.45)
    t.add(0, noise(0.45, rng, amp=0.8, decay=0.09, low=0.5, sweep=0.05))
    t.add(0, tone(0.3, midi(64 + shift), midi(48 + shift), decay=0.08, partials=SOFT, amp=0.5))
    return t


def _error(rng, shift):
    t = Track(0.32)
    t.add(0, tone(0.12, midi(58), decay=0.08, partials=REED, amp=0.7))
    t.add(0.14, tone(0.18, midi(53), decay=0.1, partials=REED, amp=0.7))
    return t


def _win(rng, shift):
    t = Track(1.6)
    _arpeggio(t, 0, [n + shift for n in (67, 72, 76)], 0.12, 0.3, partials=REED, decay=0.12, amp=0.6)
    for n in (60, 67, 72, 76, 79):
        t.add(0.38, tone(1.2, midi(n + shift), attack=0.02, decay=0.5, partials=SOFT, amp=0.35))
    return t


def _fail(rng, shift):
    t = Track(1.3)
    _arpeggio(t, 0, [n + shift for n in (67, 63, 60)], 0.22, 0.4, partials=SOFT, decay=0.2, amp=0.6)
    for n in (48, 55, 58):
        t.add(0.66, tone(0.64, midi(n + shift), attack=0.03, decay=0.3, partials=SOFT, amp=0.35))
    return t


def _cast(rng, shift):
    t = Track(0.5)
    t.add(0, noise(0.5, rng, attack=0.25, decay=0.3, low=0.02, sweep=0.5, high=0.2))
    t.add(0, tone(0.45, midi(60 + shift), midi(84 + shift), attack=0.2, decay=0.25, partials=SOFT, amp=0.4))
    return t


def _hit(rng, shift):
    t = Track(0.35)
    t.add(0, tone(0.3, 140, 45, decay=0.07, partials=SOFT))
    t.add(0, noise(0.2, rng, amp=0.7, decay=0.03, low=0.6, sweep=0.1))
    return t


def _voice(rng, shift):
    """A creature's call: two or three syllables of a buzzing voice moving between vowels."""
    syllables = rng.choice((2, 3))
    t = Track(0.22 * syllables + 0.15)
    base = midi(rng.choice((64, 67, 70, 74)))
    vowels = (((1, 1.0), (2, 0.7), (3, 0.2), (4, 0.1)),
              ((1, 1.0), (2, 0.2), (3, 0.5), (4, 0.35), (5, 0.15)),
              ((1, 0.8), (2, 0.9), (3, 0.6), (5, 0.2)))
    for s in range(syllables):
        rise = rng.choice((1.12, 1.25, 0.85, 1.33))
        f0 = base * rng.choice((1.0, 1.12, 0.94))
        t.add(s * 0.22, tone(0.2, f0, f0 * rise, attack=0.02, decay=0.12, partials=rng.choice(vowels),
                             vibrato=(7, 0.015)))
    return t


EFFECTS = {
    "tap": _tap, "toggle": _toggle, "confirm": _confirm, "tap_battle": _tap_battle, "tick": _tick,
    "slide": _slide, "open": _open, "close": _close, "notice": _notice, "unlock": _unlock,
    "reward": _reward, "summon": _summon, "summon_high": lambda rng, shift: _summon(rng, shift, big=True),
    "star": _star, "sparkle": _sparkle, "levelup": _levelup, "upgrade": _upgrade, "forge": _forge,
    "equip": _equip, "break": _break, "error": _error, "win": _win, "fail": _fail,
    "cast": _cast, "hit": _hit, "voice": _voice,
}


# ---------------------------------------------------------------------- music

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10), "phrygian": (0, 1, 3, 5, 7, 8, 10),
}
# bpm, bars, modes to draw from, progressions (scale degrees), drums, melody step in beats
MOODS = {
    "music_login": (72, 4, ("major",), ((0, 5, 3, 4),), "none", 1.0),
    "music_story": (70, 4, ("minor",), ((0, 5, 2, 6),), "none", 1.0),
    "music_city": (104, 6, ("major",), ((0, 4, 5, 3), (0, 3, 4, 4)), "light", 0.5),
    "music_idle": (96, 6, ("mixolydian",), ((0, 6, 3, 0), (0, 3, 6, 4)), "light", 0.5),
    "music_arena": (132, 8, ("minor",), ((0, 5, 6, 4),), "full", 0.5),
    "music_battle": (0, 8, ("minor", "dorian", "phrygian"), ((0, 5, 6, 4), (0, 3, 6, 5), (0, 6, 5, 6)),
                     "full", 0.5),
}


def is_music(kind):
    return kind in MOODS


def music(kind, name):
    rng = random.Random(seed_of(name))
    bpm, bars, modes, progressions, drums, step = MOODS[kind]
    if not bpm:
        bpm = rng.choice((120, 126, 132, 138))
    mode = MODES[rng.choice(modes)]
    progression = rng.choice(progressions)
    key = 50 + rng.choice((0, 2, 3, 5, 7))  # D3 and around
    beat = 60 / bpm
    bar = 4 * beat
    track = Track(bars * bar, loop=True)
    cache = {}

    def note(seconds, freq, **kw):
        k = (seconds, freq, tuple(sorted(kw.items())))
        if k not in cache:
            cache[k] = tone(seconds, freq, **kw)
        return cache[k]

    def degree(d, octave=0):
        return key + 12 * (octave + d // 7) + mode[d % 7]

    # A one-bar motif over the chord, played on every bar, its last notes new every other bar.
    steps = int(4 / step)
    motif = [rng.choice((0, 2, 4, 4, 7, None)) for _ in range(steps)]
    for b in range(bars):
        root = progression[b % len(progression)]
        chord = [degree(root + i) for i in (0, 2, 4)]
        for n in chord:
            track.add(b * bar, note(bar + 0.4, midi(n), amp=0.09, attack=0.25, decay=bar * 1.5, partials=SOFT))
        bass_step = beat if drums == "full" else 2 * beat
        for k in range(int(bar / bass_step + 0.5)):
            track.add(b * bar + k * bass_step, note(bass_step * 0.95, midi(degree(root, -1)), amp=0.28,
                                                      decay=0.35, partials=SOFT))
        line = list(motif)
        if b % 2:
            line[-2:] = [rng.choice((1, 3, 5, None)) for _ in range(2)]
        for k, d in enumerate(line):
            if d is None:
                continue
            track.add(b * bar + k * step * beat, note(step * beat * 1.6, midi(degree(root + d, 1)), amp=0.13,
                                                      decay=0.22, partials=REED if drums == "full" else SOFT))
        if drums != "none":
            _drums(track, rng, b * bar, beat, drums, cache)
    return track.pcm(MUSIC_PEAK)


def _drums(track, rng, start, beat, style, cache):
    if "kick" not in cache:
        cache["kick"] = tone(0.18, 120, 45, amp=0.4, decay=0.07)
        cache["snare"] = [a + b for a, b in zip(noise(0.15, rng, amp=0.16, decay=0.05, high=0.5),
                                                 tone(0.15, 190, amp=0.1, decay=0.04))]
        cache["hat"] = noise(0.04, rng, amp=0.06, decay=0.012, high=0.85)
    kicks = (0, 1, 2, 3) if style == "full" else (0, 2)
    for k in kicks:
        track.add(start + k * beat, cache["kick"])
    if style == "full":
        for k in (1, 3):
            track.add(start + k * beat, cache["snare"])
    for k in range(8):
        track.add(start + k * beat / 2, cache["hat"])
