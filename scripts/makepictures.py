#!/usr/bin/env python3
"""Draws the interface's own small pictures (PNG, antialiased by supersampling) into
qml/quorvan/content/assets/images/: the default game icon, the busy ring, the new-feature
badge, the multi-internet spinner's dots, the user's placeholder picture of the route diagram and the Discord card's background
(resting and hovered). Run again after changing a drawing; the pictures are kept in the
repository."""
import math
import os
import struct
import sys
import zlib

S = 4  # samples per pixel and axis


def png(path, width, height, shade):
    """shade(x, y) -> (r, g, b, a) or None, at sub-pixel positions."""
    rows = []
    for py in range(height):
        row = bytearray(b"\0")
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(S):
                for sx in range(S):
                    c = shade(px + (sx + 0.5) / S, py + (sy + 0.5) / S)
                    if c:
                        alpha = c[3] / 255
                        r += c[0] * alpha; g += c[1] * alpha; b += c[2] * alpha; a += alpha
            n = S * S
            if a:
                row += bytes([round(r / a), round(g / a), round(b / a), round(255 * a / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


TILE = (0x19, 0x1D, 0x24, 255)
MUTED = (0x87, 0x8D, 0x97, 255)
RED = (0xEC, 0x40, 0x46, 255)
GREEN = (0x22, 0xEB, 0xA3, 255)
DARK = (0x0B, 0x0C, 0x0F, 255)


def game_icon(x, y):
    """A pad on a dark rounded tile, 72 x 72."""
    if not rounded(x, y, 0, 0, 72, 72, 14):
        return None
    if not (rounded(x, y, 12, 24, 60, 50, 12) or inside(x, y, 22, 50, 8) or inside(x, y, 50, 50, 8)):
        return TILE
    if (18 <= x <= 30 and 34 <= y <= 38) or (22 <= x <= 26 and 30 <= y <= 42):
        return TILE
    if inside(x, y, 47, 33, 3) or inside(x, y, 53, 39, 3):
        return RED
    return MUTED


def busy_ring(x, y):
    """A red ring, 56 x 56, open over a quarter and fading towards the opening: it reads as turning."""
    d = math.hypot(x - 28, y - 28)
    if not 21 <= d <= 27:
        return None
    angle = (math.degrees(math.atan2(y - 28, x - 28)) + 360) % 360
    if angle > 270:
        return None
    return (RED[0], RED[1], RED[2], round(255 * (0.25 + 0.75 * angle / 270)))


def new_feature(x, y):
    """A green badge with a dark star, 40 x 40 (drawn at 20 x 20)."""
    if not inside(x, y, 20, 20, 19):
        return None
    # A five-pointed star: the union of five thin triangles from the centre.
    for k in range(5):
        tip = -math.pi / 2 + k * 2 * math.pi / 5
        tx, ty = 20 + 11 * math.cos(tip), 21 + 11 * math.sin(tip)
        for side in (-1, 1):
            base = tip + side * math.pi / 5
            bx, by = 20 + 4.4 * math.cos(base), 21 + 4.4 * math.sin(base)
            if triangle(x, y, (20, 21), (tx, ty), (bx, by)):
                return DARK
    return GREEN


def spinner_dots(x, y):
    """The multi-internet spinner, 48 x 48: eight red dots on a circle of radius 20, one every 45
    degrees; the one at the lower left is opaque and the two after it (clockwise from the right:
    the bottom, then the lower right) fade, so the bright dot leads when the picture turns
    clockwise."""
    for k in range(8):
        angle = math.radians(45 * k)  # clockwise from the right, y pointing down
        if inside(x, y, 24 + 20 * math.cos(angle), 24 + 20 * math.sin(angle), 4):
            opacity = {135: 1.0, 90: 0.8, 45: 0.6}.get(45 * k, 0.4)
            return (RED[0], RED[1], RED[2], round(255 * opacity))
    return None


LIGHT = (0xEB, 0xEC, 0xED, 255)
DISC = (0x19, 0x1D, 0x24, 255)


def profile_pic(x, y):
    """The user's placeholder, 62 x 62: a light outline of a head and shoulders on a dark disc."""
    if not inside(x, y, 31, 31, 31):
        return None
    # The head: a ring.
    if 9.5 <= math.hypot(x - 31, y - 23) <= 12:
        return LIGHT
    # The shoulders: the rim of a half disc under the head, cut by the disc's edge.
    d = math.hypot(x - 31, y - 54)
    if y <= 54 and 17.5 <= d <= 20:
        return LIGHT
    if 52.75 <= y <= 54 and d <= 20:
        return LIGHT
    return DISC


def discord_background(hovered):
    """305 x 90, rounded: the card's dark ground turning blue-violet towards the left edge, with
    faint rings; the hovered one lighter."""
    base = (0x11, 0x13, 0x17)
    violet = (0x6A, 0x5C, 0xF0) if hovered else (0x4B, 0x44, 0xC8)
    lift = 14 if hovered else 0
    rings = ((52, 20, 34), (96, 78, 22), (28, 84, 16), (150, 8, 18))

    def shade(x, y):
        if not rounded(x, y, 0, 0, 305, 90, 6):
            return None
        t = max(0.0, 1 - x / 190) ** 1.6
        c = [base[i] + lift + (violet[i] - base[i] - lift) * t for i in range(3)]
        for cx, cy, r in rings:
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) < 1.0:
                c = [v + (255 - v) * 0.12 * t for v in c]
        return (round(c[0]), round(c[1]), round(c[2]), 255)
    return shade


def triangle(x, y, p0, p1, p2):
    def sign(a, b, c):
        return (a[0] - c[0]) * (b[1] - c[1]) - (b[0] - c[0]) * (a[1] - c[1])
    p = (x, y)
    d1, d2, d3 = sign(p, p0, p1), sign(p, p1, p2), sign(p, p2, p0)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "qml", "quorvan",
                                                              "content", "assets", "images")
    png(os.path.join(root, "default-game-icon.png"), 72, 72, game_icon)
    png(os.path.join(root, "loading-red-circle.png"), 56, 56, busy_ring)
    png(os.path.join(root, "newfeatureicon.png"), 40, 40, new_feature)
    png(os.path.join(root, "spinner-dots.png"), 48, 48, spinner_dots)
    png(os.path.join(root, "profile-pic-diagram.png"), 62, 62, profile_pic)
    png(os.path.join(root, "connectionsDiscordBackground.png"), 305, 90, discord_background(False))
    png(os.path.join(root, "connectionsDiscordBackgroundHovered.png"), 305, 90, discord_background(True))
