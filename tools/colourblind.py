#!/usr/bin/env python3
"""Shows a screenshot as red-green colour-blind players see it, using only the standard
library: reads an 8-bit RGB or RGBA PNG, applies a full-strength deuteranopia or
protanopia simulation (Machado, Oliveira and Fernandes' matrices, in linear light) and
writes the result, optionally shrunk by a whole factor or cropped.

    tools/colourblind.py IN.png OUT.png --view deuteranopia|protanopia|normal
                         [--shrink N] [--crop X,Y,W,H]
"""
import argparse
import struct
import sys
import zlib

MATRICES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB/RGBA non-interlaced PNGs are read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if channels == 3 else bytes(
            v for px in range(width) for v in line[px * 4:px * 4 + 3]))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def to_linear(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def to_srgb(v):
    v = min(max(v, 0.0), 1.0)
    v = v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return int(round(v * 255))


def simulate(rows, width, matrix):
    lin = [to_linear(i) for i in range(256)]
    memo, out = {}, []
    for row in rows:
        line = bytearray(len(row))
        for x in range(width):
            px = row[x * 3:x * 3 + 3]
            got = memo.get(px)
            if got is None:
                r, g, b = lin[px[0]], lin[px[1]], lin[px[2]]
                got = bytes(to_srgb(m[0] * r + m[1] * g + m[2] * b) for m in matrix)
                memo[px] = got
            line[x * 3:x * 3 + 3] = got
        out.append(bytes(line))
    return out


def shrink(rows, width, height, n):
    w, h, out = width // n, height // n, []
    for y in range(h):
        line = bytearray(w * 3)
        for x in range(w):
            for c in range(3):
                s = sum(rows[y * n + dy][(x * n + dx) * 3 + c] for dy in range(n) for dx in range(n))
                line[x * 3 + c] = s // (n * n)
        out.append(bytes(line))
    return w, h, out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--view", choices=["normal", *MATRICES], default="deuteranopia")
    parser.add_argument("--shrink", type=int, default=1)
    parser.add_argument("--crop", help="X,Y,W,H in the input's pixels")
    args = parser.parse_args()
    width, height, rows = read_png(args.input)
    if args.crop:
        x, y, w, h = (int(v) for v in args.crop.split(","))
        rows = [r[x * 3:(x + w) * 3] for r in rows[y:y + h]]
        width, height = w, h
    if args.shrink > 1:
        width, height, rows = shrink(rows, width, height, args.shrink)
    if args.view != "normal":
        rows = simulate(rows, width, MATRICES[args.view])
    write_png(args.output, width, height, rows)


if __name__ == "__main__":
    main()
