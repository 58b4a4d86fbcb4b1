#!/usr/bin/env python3
"""Draws the six 28 x 28 rating faces of the last session card (a face per score, in colour and
in grey) as PNG files into the folder given: draw-faces.py qml/quorvan/content/assets/images/icons
With --survey it draws the survey pop-over's nine 40 x 40 faces instead (a face per score at rest,
under the pointer and chosen): draw-faces.py --survey qml/quorvan/content/assets/images/popOverCSAT"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE, SCALE = 28, 4  # drawn four times larger, then averaged down for smooth edges
COLOURS = {"bad": (0xEC, 0x40, 0x46), "regular": (0xFF, 0x80, 0x0B), "great": (0x22, 0xEB, 0xA3)}
GREY = (0x55, 0x5C, 0x68)
FEATURES = (0x11, 0x13, 0x17)


def mouth_distance(kind, x, y):
    """Distance from the point to the face's mouth, in face units (radius 1)."""
    if kind == "regular":
        cx = min(max(x, -0.4), 0.4)
        return math.hypot(x - cx, y - 0.35)
    # An arc of a circle: bending up for a smile, down for a frown.
    centre, radius = (0.05, 0.5) if kind == "great" else (0.75, 0.45)
    d = abs(math.hypot(x, y - centre) - radius)
    inside = (y > centre) if kind == "great" else (y < centre)
    return d if inside and abs(x) < 0.42 else 9


def pixel(kind, colour, x, y):
    r = math.hypot(x, y)
    if r > 1:
        return None
    eye = min(math.hypot(x - sx, y + 0.25) for sx in (-0.35, 0.35)) < 0.13
    if eye or mouth_distance(kind, x, y) < 0.08:
        return FEATURES
    return colour


def draw(kind, colour, size=SIZE):
    rows = []
    big = size * SCALE
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc, alpha = [0, 0, 0], 0
            for sy in range(SCALE):
                for sx in range(SCALE):
                    x = ((px * SCALE + sx + 0.5) / big) * 2 - 1
                    y = ((py * SCALE + sy + 0.5) / big) * 2 - 1
                    c = pixel(kind, colour, x * 1.04, y * 1.04)
                    if c:
                        alpha += 1
                        for i in range(3):
                            acc[i] += c[i]
            if alpha:
                row += bytes(a // alpha for a in acc) + bytes([alpha * 255 // (SCALE * SCALE)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# The survey's faces: yellow at rest and under the pointer, "Great" in its own warm colours; the
# chosen face is a shade deeper.
SURVEY = {
    "bad": {"": (0xF5, 0xC5, 0x18), "_hover": (0xFF, 0xD6, 0x3A), "_selected": (0xF0, 0xA8, 0x10)},
    "regular": {"": (0xF5, 0xC5, 0x18), "_hover": (0xFF, 0xD6, 0x3A), "_selected": (0xF0, 0xA8, 0x10)},
    "great": {"": (0xE8, 0x3A, 0x3A), "_hover": (0xF2, 0x7A, 0x5A), "_selected": (0xB0, 0x4A, 0xC8)},
}

if sys.argv[1] == "--survey":
    out = Path(sys.argv[2])
    for kind, looks in SURVEY.items():
        for suffix, colour in looks.items():
            (out / f"{kind}{suffix}.png").write_bytes(draw(kind, colour, 40))
    sys.exit(0)

out = Path(sys.argv[1])
for kind, colour in COLOURS.items():
    (out / f"{kind}_selected.png").write_bytes(draw(kind, colour))
    (out / f"{kind}_gray.png").write_bytes(draw(kind, GREY))
