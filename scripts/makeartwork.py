#!/usr/bin/env python3
"""Draws the sign-in, loading and banner pictures of the interface (our own plain artwork at the
sizes the views expect). makeartwork.py CONTENT_DIR; rerun after changing a drawing."""
import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path: Path, width: int, height: int, pixel) -> None:
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def clamp(v):
    return max(0, min(255, int(v)))


def glow_field(width, height, cx, cy, reach, base=(11, 12, 15), glow=(150, 24, 30)):
    def pixel(x, y):
        d = math.hypot((x - cx) / reach, (y - cy) / reach)
        k = max(0.0, 1.0 - d) ** 2
        # a faint diagonal texture
        t = 3 if (x + y) // 6 % 2 else 0
        return bytes([clamp(base[0] + t + glow[0] * k), clamp(base[1] + t + glow[1] * k),
                      clamp(base[2] + t + glow[2] * k), 255])
    return pixel


def ring(size, outer, inner, arc_colour, rest_colour, gap=None, arc=None):
    c = (size - 1) / 2
    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > outer + 0.5 or d < inner - 0.5:
            return b"\0\0\0\0"
        alpha = min(1.0, outer + 0.5 - d, d - inner + 0.5)
        angle = (math.degrees(math.atan2(y - c, x - c)) + 360) % 360
        if gap and gap[0] <= angle <= gap[1]:
            return b"\0\0\0\0"
        colour = arc_colour if arc is None or arc[0] <= angle <= arc[1] else rest_colour
        if colour is None:
            return b"\0\0\0\0"
        return bytes([colour[0], colour[1], colour[2], clamp(255 * alpha)])
    return pixel


def logo(width, height):
    # A red chevron and a light word-mark of blocks.
    def pixel(x, y):
        if x < height and abs((y - height / 2)) < height / 2 - abs(x - height / 2) / 1.5 and x % 9 < 6:
            return bytes([236, 64, 70, 255])
        if x > height + 4 and 6 <= y < height - 6 and (x - height) % 14 < 11:
            return bytes([235, 236, 237, 255])
        return b"\0\0\0\0"
    return pixel


def banner(width, height, hue):
    def pixel(x, y):
        k = x / width
        return bytes([clamp(20 + hue[0] * k), clamp(22 + hue[1] * k), clamp(30 + hue[2] * k), 255])
    return pixel


def main():
    images = Path(sys.argv[1]) / "assets" / "images"
    write_png(images / "login" / "bg-image-login.png", 1920, 1080, glow_field(1920, 1080, 200, 1000, 900))
    write_png(images / "loading-bday.png", 1440, 810, glow_field(1440, 810, 100, 760, 700))
    write_png(images / "logo-quorvan.png", 117, 27, logo(117, 27))
    write_png(images / "loading-red-circle.png", 56, 56, ring(56, 27, 22, (236, 64, 70), (49, 55, 65), arc=(270, 360)))
    write_png(images / "red-loader.png", 271, 272, ring(271, 130, 118, (236, 64, 70), None, gap=(300, 340)))
    for locale in ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW"]:
        write_png(images / "home" / f"getting-started-{locale}.png", 640, 250, banner(640, 250, (40, 60, 200)))
    write_png(images / "home" / "tournament-pt_BR.png", 640, 250, banner(640, 250, (200, 140, 20)))


if __name__ == "__main__":
    main()
