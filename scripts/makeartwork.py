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


# The product's mark, drawn once: a red ring, the letter Q, whose tail is a light arrow leaving it
# (the route out of the ring). In a 64 x 64 box; the word-mark places it at its own scale.
MARK = """<circle cx="29" cy="29" r="19" fill="none" stroke="{red}" stroke-width="8"/>
<path d="M36 36 L50 50" stroke="{dark}" stroke-width="12" stroke-linecap="round"/>
<path d="M35 35 L49 49" stroke="{light}" stroke-width="6.5" stroke-linecap="round"/>
<path d="M42 54 L56 56 L54 42 Z" fill="{light}" stroke="{light}" stroke-width="2" stroke-linejoin="round"/>"""


def theme_colours() -> dict:
    import re
    theme = Path(__file__).resolve().parent.parent / "qml/quorvan/content/Theme.qml"
    return dict(re.findall(r'readonly property color (\w+): "(#[0-9A-Fa-f]{6,8})"', theme.read_text()))


def mark_svg(colours) -> str:
    body = MARK.format(red=colours["accent"], light=colours["textLight"], dark=colours["bar"])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
{body}
</svg>
"""


def wordmark_svg(colours) -> str:
    # The mark and the name in the interface's type face, on one line, 117 x 27 as the views
    # lay it out (they draw it larger through sourceSize).
    body = MARK.format(red=colours["accent"], light=colours["textLight"], dark=colours["panel"])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 117 27" width="117" height="27">
<g transform="scale(0.4219)">
{body}
</g>
<text x="31" y="20.5" font-family="Ubuntu" font-weight="700" font-size="20" fill="{colours["textLight"]}">Quorvan</text>
</svg>
"""


def banner(width, height, hue):
    def pixel(x, y):
        k = x / width
        return bytes([clamp(20 + hue[0] * k), clamp(22 + hue[1] * k), clamp(30 + hue[2] * k), 255])
    return pixel


def main():
    images = Path(sys.argv[1]) / "assets" / "images"
    write_png(images / "login" / "bg-image-login.png", 1920, 1080, glow_field(1920, 1080, 200, 1000, 900))
    write_png(images / "loading-bday.png", 1440, 810, glow_field(1440, 810, 100, 760, 700))
    colours = theme_colours()
    (images / "icons" / "logo.svg").write_text(mark_svg(colours))
    (images / "logo-quorvan.svg").write_text(wordmark_svg(colours))
    write_png(images / "loading-red-circle.png", 56, 56, ring(56, 27, 22, (236, 64, 70), (49, 55, 65), arc=(270, 360)))
    write_png(images / "red-loader.png", 271, 272, ring(271, 130, 118, (236, 64, 70), None, gap=(300, 340)))
    for locale in ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW"]:
        write_png(images / "home" / f"getting-started-{locale}.png", 640, 250, banner(640, 250, (40, 60, 200)))
    write_png(images / "home" / "tournament-pt_BR.png", 640, 250, banner(640, 250, (200, 140, 20)))


if __name__ == "__main__":
    main()
