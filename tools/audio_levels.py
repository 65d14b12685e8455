#!/usr/bin/env python3
"""Measures what the game sent to the sound card: reads the raw 16-bit stereo stream that
SDL's disk audio driver writes (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=FILE) and prints
its peak, the samples at full scale (clipped), the RMS level and the integrated loudness
(K-weighted and gated, in LUFS), over the whole file or from --start to --end seconds.

    tools/audio_levels.py FILE [--rate 44100] [--start S] [--end S]
"""
import argparse
import array
import math


def biquad(b, a, xs):
    x1 = x2 = y1 = y2 = 0.0
    b0, b1, b2 = b
    _, a1, a2 = a
    out = []
    for x in xs:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighting(rate):
    # The two stages of the loudness weighting, made for any sample rate.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0), \
        (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high = (1.0, -2.0, 1.0), (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, high


def loudness(left, right, rate):
    shelf, high = k_weighting(rate)
    chans = [biquad(*high, biquad(*shelf, c)) for c in (left, right)]
    block, hop = int(0.4 * rate), int(0.1 * rate)
    powers = []
    for start in range(0, len(left) - block + 1, hop):
        p = sum(sum(v * v for v in c[start:start + block]) / block for c in chans)
        powers.append(p)
    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -200.0
    gated = [p for p in powers if lufs(p) > -70]
    if not gated:
        return -200.0
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--rate", type=int, default=44100)
    parser.add_argument("--start", type=float, default=0.0)
    parser.add_argument("--end", type=float, default=None)
    args = parser.parse_args()
    pcm = array.array("h")
    with open(args.file, "rb") as f:
        pcm.frombytes(f.read())
    first = int(args.start * args.rate) * 2
    last = len(pcm) if args.end is None else min(len(pcm), int(args.end * args.rate) * 2)
    pcm = pcm[first:last]
    if not pcm:
        raise SystemExit("no samples in that range")
    peak = max(abs(s) for s in pcm)
    clipped = sum(1 for s in pcm if s >= 32767 or s <= -32767)
    rms = math.sqrt(sum(s * s for s in pcm) / len(pcm)) / 32768
    left = [s / 32768 for s in pcm[0::2]]
    right = [s / 32768 for s in pcm[1::2]]
    print(f"seconds {len(pcm) / 2 / args.rate:.1f}")
    print(f"peak {20 * math.log10(max(peak, 1) / 32768):.2f} dBFS")
    print(f"clipped samples {clipped}")
    print(f"rms {20 * math.log10(max(rms, 1e-9)):.2f} dBFS")
    print(f"loudness {loudness(left, right, args.rate):.2f} LUFS")


if __name__ == "__main__":
    main()
