#!/usr/bin/env python3
"""Synthesises Mavu's eight sound effects into resources/sounds/.

    python3 tools/makesounds.py

Writes sound1.wav ... sound8.wav as plain PCM WAVE files (mono, 16 bit)
that QSoundEffect plays directly. Only the standard library is used, and
the only randomness comes from a generator with a fixed seed, so running
the script again gives byte-identical files; the results are committed
and the build never runs this script.

Role of each sound in the game:
    sound1  dealing finished / exercise task solved   two-note "ding-ding"
    sound2  a new exercise task is shown              soft woodblock pop
    sound3  warning after repeated wrong moves        low two-tone buzzer
    sound4  end of the game (played twice in a row)   brassy major arpeggio
    sound5  wrong move                                dull falling "bonk"
    sound6  praise after a run of right moves         rising chime, sparkle
    sound7  tick of the game clock, once a second     short soft tick
    sound8  jingle when the program starts            short melody over pad
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources", "sounds")

TWO_PI = 2.0 * math.pi
SEED = 20240517

# Loudness handling: every sound is scaled so that its loudest 50 ms
# (measured after a gentle high-pass, so that bass counts for less, as it
# does for the ear) reaches TARGET_LOUDNESS_DB; the resulting peak is then
# kept between PEAK_MIN_DB and PEAK_MAX_DB.
TARGET_LOUDNESS_DB = -12.5
PEAK_MIN_DB = -6.0
PEAK_MAX_DB = -3.0


def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def amp_to_db(amp):
    return 20.0 * math.log10(amp) if amp > 0.0 else float("-inf")


def note_hz(name):
    """Frequency of a note such as "C5" or "F#4" (equal temperament, A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    n += 12 * (int(rest) - 4)
    return 440.0 * 2.0 ** (n / 12.0)


class Track:
    """A mono mix bus of floating-point samples."""

    def __init__(self, rate, length_ms):
        self.rate = rate
        self.frames = int(round(length_ms * rate / 1000.0))
        self.data = [0.0] * self.frames

    def index(self, seconds):
        return int(round(seconds * self.rate))

    def partial(self, start, freq, amp, attack, decay, hold=None,
                release=0.02, glide_to=None, glide_time=None, phase=0.0):
        """Adds one sine partial.

        The amplitude rises linearly over `attack` seconds and then falls
        exponentially with time constant `decay` (None: stays level). If
        `hold` is given, the partial ends with a linear release of
        `release` seconds after `hold` seconds. With `glide_to` the pitch
        moves exponentially from `freq` towards `glide_to` over
        `glide_time` seconds.
        """
        nyquist = 0.45 * self.rate
        if freq >= nyquist or (glide_to is not None and glide_to >= nyquist):
            return
        first = self.index(start)
        if hold is None:
            last = self.frames
        else:
            last = min(self.frames, first + self.index(hold + release))
        rate = self.rate
        ph = phase
        data = self.data
        for i in range(max(first, 0), last):
            t = (i - first) / rate
            if t < attack:
                env = t / attack
            elif decay is None:
                env = 1.0
            else:
                env = math.exp(-(t - attack) / decay)
            if hold is not None and t > hold:
                env *= max(0.0, 1.0 - (t - hold) / release)
            if env < 1e-5 and t > attack:
                if hold is None or t > hold:
                    break
            if glide_to is None or t >= glide_time:
                f = glide_to if glide_to is not None else freq
            else:
                f = freq * (glide_to / freq) ** (t / glide_time)
            data[i] += amp * env * math.sin(ph)
            ph += TWO_PI * f / rate

    def noise_burst(self, rng, start, amp, decay, length, smooth=0.0):
        """Adds a short burst of white noise with an exponential decay.

        `smooth` (0..1) is a one-pole low-pass coefficient that takes the
        edge off the noise; 0 leaves it untouched.
        """
        first = self.index(start)
        last = min(self.frames, first + self.index(length))
        y = 0.0
        for i in range(max(first, 0), last):
            t = (i - first) / self.rate
            x = rng.random() * 2.0 - 1.0
            y = smooth * y + (1.0 - smooth) * x
            self.data[i] += amp * y * math.exp(-t / decay)

    def fade(self, fade_in, fade_out):
        """Raised-cosine fades at both ends, so the file starts and ends at zero."""
        n_in = max(1, self.index(fade_in))
        n_out = max(1, self.index(fade_out))
        for i in range(min(n_in, self.frames)):
            self.data[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
        for k in range(min(n_out, self.frames)):
            i = self.frames - 1 - k
            self.data[i] *= 0.5 - 0.5 * math.cos(math.pi * k / n_out)

    def soft_clip(self, drive):
        """Gentle saturation, adds grit to sustained tones."""
        norm = math.tanh(drive)
        self.data = [math.tanh(drive * x) / norm for x in self.data]


def loudness(data, rate):
    """RMS of the loudest 50 ms window after a first-order 300 Hz high-pass."""
    a = math.exp(-TWO_PI * 300.0 / rate)
    hp = []
    prev_x = 0.0
    prev_y = 0.0
    for x in data:
        y = a * (prev_y + x - prev_x)
        hp.append(y)
        prev_x, prev_y = x, y
    win = int(0.05 * rate)
    step = max(1, int(0.005 * rate))
    best = 0.0
    for s in range(0, max(1, len(hp) - win), step):
        e = sum(v * v for v in hp[s:s + win]) / win
        best = max(best, e)
    return math.sqrt(best)


def normalise(track, peak_db=None):
    """Scales the track as described at TARGET_LOUDNESS_DB.

    With `peak_db` the loudness rule is skipped and the peak is set
    directly.
    """
    peak = max(abs(v) for v in track.data)
    if peak_db is None:
        gain = db_to_amp(TARGET_LOUDNESS_DB) / loudness(track.data, track.rate)
        gain = min(gain, db_to_amp(PEAK_MAX_DB) / peak)
        gain = max(gain, db_to_amp(PEAK_MIN_DB) / peak)
    else:
        gain = db_to_amp(peak_db) / peak
    track.data = [v * gain for v in track.data]


def write_wav(track, name):
    samples = []
    for v in track.data:
        s = int(round(v * 32767.0))
        samples.append(max(-32768, min(32767, s)))
    path = os.path.join(OUT_DIR, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(track.rate)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return path


# --- the sounds -----------------------------------------------------------

def bell(track, start, freq, amp, decay):
    """A small bright bell: fundamental plus a few quickly fading partials."""
    track.partial(start, freq, amp, 0.002, decay)
    track.partial(start, freq * 2.0, amp * 0.30, 0.002, decay * 0.45)
    track.partial(start, freq * 3.0, amp * 0.12, 0.001, decay * 0.25)
    track.partial(start, freq * 4.2, amp * 0.06, 0.001, decay * 0.15)


def sound_done(rng):
    """Two quick bell notes a fourth apart, upwards."""
    t = Track(44100, 271)
    bell(t, 0.000, note_hz("B5"), 0.6, 0.09)
    bell(t, 0.085, note_hz("E6"), 0.7, 0.11)
    t.fade(0.002, 0.025)
    return t


def sound_new_task(rng):
    """A neutral woodblock-like pop with a tiny pitch drop at the start."""
    t = Track(22050, 322)
    f = 820.0
    t.partial(0.0, f * 1.06, 0.8, 0.0015, 0.040, glide_to=f, glide_time=0.012)
    t.partial(0.0, f * 2.58, 0.25, 0.0008, 0.012)
    t.partial(0.0, f * 0.5, 0.15, 0.003, 0.030)
    t.noise_burst(rng, 0.0, 0.08, 0.0015, 0.006, smooth=0.75)
    t.fade(0.002, 0.030)
    return t


def buzz(track, start, freq, amp, hold):
    """A harsh buzzer tone: two slightly detuned band-limited sawtooths."""
    limit = 4500.0
    for detune in (0.994, 1.006):
        f = freq * detune
        n = 1
        while f * n < limit:
            # Odd harmonics a little stronger: halfway between saw and square.
            weight = 1.0 if n % 2 else 0.6
            track.partial(start, f * n, amp * weight / n, 0.008, None,
                          hold=hold, release=0.025, phase=0.0)
            n += 1


def sound_warning(rng):
    """Low buzzer, two falling tones."""
    t = Track(22050, 694)
    buzz(t, 0.004, note_hz("Bb3"), 0.25, 0.285)
    buzz(t, 0.350, note_hz("F3"), 0.25, 0.300)
    t.soft_clip(1.8)
    t.fade(0.003, 0.020)
    return t


def brass(track, start, freq, amp, hold, release):
    """A brass-like note: strong harmonics that open up during the attack."""
    n = 1
    while freq * n < 9000.0 and n <= 12:
        # Upper harmonics start later and sit lower, as with a real horn.
        attack = 0.006 + 0.004 * n
        level = amp / (n ** 0.9)
        if n == 1:
            level *= 0.8
        track.partial(start, freq * n, level, attack, 0.6 - 0.03 * n,
                      hold=hold, release=release)
        n += 1


def sound_fanfare(rng):
    """Quick C major arpeggio, brassy, landing on the upper C."""
    t = Track(44100, 346)
    brass(t, 0.000, note_hz("C5"), 0.30, 0.060, 0.030)
    brass(t, 0.055, note_hz("E5"), 0.30, 0.060, 0.030)
    brass(t, 0.110, note_hz("G5"), 0.30, 0.060, 0.030)
    brass(t, 0.165, note_hz("C6"), 0.34, 0.120, 0.055)
    t.soft_clip(1.2)
    t.fade(0.002, 0.020)
    return t


def sound_wrong(rng):
    """A dull, low, falling bonk."""
    t = Track(22050, 319)
    f0, f1 = 300.0, 140.0
    t.partial(0.0, f0, 0.8, 0.003, 0.085, glide_to=f1, glide_time=0.22)
    t.partial(0.0, f0 * 2, 0.22, 0.003, 0.040, glide_to=f1 * 2, glide_time=0.22)
    t.partial(0.0, f0 * 3, 0.08, 0.002, 0.025, glide_to=f1 * 3, glide_time=0.22)
    t.noise_burst(rng, 0.0, 0.12, 0.004, 0.015, smooth=0.85)
    t.fade(0.002, 0.030)
    return t


def chime(track, start, freq, amp, decay):
    """A glassy chime: fundamental with inharmonic bell partials."""
    track.partial(start, freq, amp, 0.002, decay)
    track.partial(start, freq * 2.76, amp * 0.22, 0.001, decay * 0.35)
    track.partial(start, freq * 5.40, amp * 0.08, 0.001, decay * 0.18)
    track.partial(start, freq * 2.0, amp * 0.15, 0.002, decay * 0.6)


def sound_praise(rng):
    """Four rising chime notes (G C E G) with a sprinkle of high sparkles."""
    t = Track(44100, 599)
    for k, name in enumerate(("G5", "C6", "E6", "G6")):
        chime(t, 0.075 * k, note_hz(name), 0.45, 0.16 + 0.05 * k)
    # Sparkles: very short high pings on notes of the C major pentatonic.
    sparkle = [note_hz(n) for n in ("C8", "D8", "E8", "G7", "A7", "G8")]
    for _ in range(9):
        start = 0.20 + rng.random() * 0.28
        freq = sparkle[int(rng.random() * len(sparkle))]
        amp = 0.05 + rng.random() * 0.06
        t.partial(start, freq, amp, 0.001, 0.025)
    t.fade(0.002, 0.040)
    return t


def sound_tick(rng):
    """A crisp clock tick: a one-millisecond click ringing briefly."""
    t = Track(44100, 361)
    s = 0.002
    t.partial(s, 3150.0, 0.55, 0.0002, 0.0025)
    t.partial(s, 5300.0, 0.30, 0.0001, 0.0012)
    t.partial(s, 1450.0, 0.25, 0.0004, 0.0060)
    t.noise_burst(rng, s, 0.35, 0.0004, 0.002, smooth=0.2)
    t.fade(0.001, 0.020)
    return t


def keys(track, start, freq, amp, decay):
    """A soft mallet/electric-piano note for the start-up melody."""
    track.partial(start, freq, amp, 0.006, decay)
    track.partial(start, freq * 2.0, amp * 0.28, 0.004, decay * 0.5)
    track.partial(start, freq * 3.0, amp * 0.07, 0.003, decay * 0.3)
    track.partial(start, freq * 4.0, amp * 0.04, 0.002, decay * 0.2)


def pad(track, freq, amp, attack, hold, release):
    """A warm pad voice: a pair of gently detuned sines."""
    for detune in (0.996, 1.004):
        track.partial(0.0, freq * detune, amp, attack, None, hold=hold,
                      release=release)
        track.partial(0.0, freq * 2.0 * detune, amp * 0.15, attack, None,
                      hold=hold, release=release)


def sound_startup(rng):
    """Welcome jingle: C E G E - C over a soft C major pad."""
    t = Track(22050, 1477)
    melody = (("C5", 0.02, 0.30), ("E5", 0.19, 0.30), ("G5", 0.36, 0.30),
              ("E5", 0.53, 0.25), ("C6", 0.72, 0.45))
    for name, start, decay in melody:
        keys(t, start, note_hz(name), 0.42, decay)
    for name in ("C4", "G4", "E4"):
        pad(t, note_hz(name), 0.055, 0.35, 0.95, 0.50)
    t.fade(0.005, 0.120)
    return t


SOUNDS = (
    ("sound1.wav", sound_done, None),
    ("sound2.wav", sound_new_task, None),
    ("sound3.wav", sound_warning, None),
    ("sound4.wav", sound_fanfare, None),
    ("sound5.wav", sound_wrong, None),
    ("sound6.wav", sound_praise, None),
    # The tick repeats every second, so it is kept at the quiet end.
    ("sound7.wav", sound_tick, PEAK_MIN_DB),
    ("sound8.wav", sound_startup, None),
)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for index, (name, make, peak_db) in enumerate(SOUNDS):
        # Each sound gets its own generator, so changing one sound never
        # changes the others.
        rng = random.Random(SEED + index)
        track = make(rng)
        normalise(track, peak_db)
        path = write_wav(track, name)
        peak = max(abs(v) for v in track.data)
        print("%-10s %5d Hz %6.0f ms  peak %5.1f dBFS  loudness %5.1f dB  %s"
              % (name, track.rate, 1000.0 * track.frames / track.rate,
                 amp_to_db(peak), amp_to_db(loudness(track.data, track.rate)),
                 os.path.relpath(path, ROOT)))


if __name__ == "__main__":
    main()
