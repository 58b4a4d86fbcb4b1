#!/usr/bin/env python3
"""Draws the shared dialogs' pictures into qml/quorvan/content/assets/images/: the Discord
welcome's hero (discord/hero-discord.png, 1805 x 508, no Discord art), the provider dialog's
background, badges and glow (isp/), and the game page notices' looping animations (GIF):
modalProxyDisabled/proxyoff.gif (the proxy's switch coming on, 800 x 242, 53 frames of 100 ms) and
modalOverlay/DisableWPC_<locale>.gif (the FPS boost card's switch going off, about 800 x 250, a
loop of 5.1 to 6.3 s; the card's text lines are drawn as bars, so one drawing serves every
language, each with its own timing). Run again after changing a drawing; the pictures are kept in
the repository. Frames after the first store only the rectangle that changed."""
import math
import struct
import sys
import zlib
from pathlib import Path

# The house palette: index -> RGB.
PALETTE = [
    (0x11, 0x13, 0x17),  # 0 dialog background
    (0x19, 0x1D, 0x24),  # 1 card
    (0x31, 0x37, 0x41),  # 2 border, switch track off
    (0x55, 0x5C, 0x68),  # 3 dim text bars
    (0x87, 0x8D, 0x97),  # 4 grey text bars
    (0xEB, 0xEC, 0xED),  # 5 bright text, knob
    (0x22, 0xEB, 0xA3),  # 6 switch on
    (0xF5, 0x29, 0x29),  # 7 accent
]


def lzw(indices, min_code_size=3):
    """GIF's variable-length LZW, with a clear code whenever the table fills."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {}  # (prefix code, next index) -> code
    next_code = end + 1
    emit(clear)
    prefix = None
    for value in indices:
        if prefix is None:
            prefix = value
            continue
        code = table.get((prefix, value))
        if code is not None:
            prefix = code
            continue
        emit(prefix)
        if next_code < 4096:
            table[(prefix, value)] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {}
            next_code = end + 1
            size = min_code_size + 1
        prefix = value
    if prefix is not None:
        emit(prefix)
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray([min_code_size])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\0")


def write_gif(path, width, height, frames):
    """frames: list of (pixels as a list of rows of palette indices, delay in 1/100 s)."""
    data = bytearray(b"GIF89a")
    data += width.to_bytes(2, "little") + height.to_bytes(2, "little") + bytes([0xF2, 0, 0])
    for rgb in PALETTE:
        data += bytes(rgb)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop without end
    previous = None
    for pixels, delay in frames:
        if previous is None:
            x0, y0, x1, y1 = 0, 0, width, height
        else:
            rows = [y for y in range(height) if pixels[y] != previous[y]]
            if not rows:
                rows = [0]
            y0, y1 = rows[0], rows[-1] + 1
            cols = [x for x in range(width) if any(pixels[y][x] != previous[y][x] for y in range(y0, y1))] or [0]
            x0, x1 = cols[0], cols[-1] + 1
        data += b"\x21\xF9\x04\x04" + delay.to_bytes(2, "little") + b"\0\0"
        data += b"\x2C" + x0.to_bytes(2, "little") + y0.to_bytes(2, "little")
        data += (x1 - x0).to_bytes(2, "little") + (y1 - y0).to_bytes(2, "little") + b"\0"
        data += lzw([pixels[y][x] for y in range(y0, y1) for x in range(x0, x1)])
        previous = pixels
    data += b";"
    Path(path).write_bytes(bytes(data))


class Canvas:
    def __init__(self, width, height, colour=0):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def rect(self, x, y, w, h, colour, radius=0):
        for py in range(max(0, int(y)), min(self.height, int(y + h))):
            for px in range(max(0, int(x)), min(self.width, int(x + w))):
                if radius:
                    cx = min(max(px + 0.5, x + radius), x + w - radius)
                    cy = min(max(py + 0.5, y + radius), y + h - radius)
                    if (px + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2 > radius * radius:
                        continue
                self.rows[py][px] = colour

    def copy(self):
        made = Canvas(self.width, self.height)
        made.rows = [row[:] for row in self.rows]
        return made


def switch(canvas, x, y, scale, on_amount):
    """A toggle switch; on_amount from 0 (off) to 1 (on)."""
    w, h = 44 * scale, 24 * scale
    canvas.rect(x, y, w, h, 6 if on_amount >= 0.5 else 2, radius=h / 2)
    knob = 18 * scale
    kx = x + 3 * scale + (w - knob - 6 * scale) * on_amount
    canvas.rect(kx, y + 3 * scale, knob, knob, 5, radius=knob / 2)


def proxy_off():
    width, height = 800, 242
    frames = []
    base = Canvas(width, height)
    base.rect(200, 46, 400, 150, 1, radius=12)
    base.rect(232, 84, 180, 14, 5, radius=4)   # the proxy's name
    base.rect(232, 112, 240, 10, 4, radius=4)  # its state line
    base.rect(232, 136, 150, 10, 3, radius=4)
    for i in range(53):
        frame = base.copy()
        # Off for a second, on over a second, on for the rest, with the state dot blinking.
        on = 0.0 if i < 10 else min(1.0, (i - 10) / 10)
        switch(frame, 470, 100, 2, on)
        if on >= 1 and (i // 5) % 2 == 0:
            frame.rect(232, 160, 10, 10, 6, radius=5)
        frames.append((frame.rows, 10))
    return width, height, frames


def disable_counters(width, height, seconds):
    """The FPS boost card with its switch on, zoomed in, switched off, zoomed out."""
    # Frames of 100 ms, as many as the loop's length holds: a loop of 24 frames rounded each
    # frame's delay and fell short of the length (5.04 s for 5.1).
    count = round(seconds * 10)
    step = 10
    frames = []
    for i in range(count):
        # Zoom in over the first third, switch at the middle, zoom out over the last third.
        t = i / (count - 1)
        zoom = 1 + 0.35 * min(1.0, min(t, 1 - t) * 3)
        on = 1.0 if t < 0.45 else max(0.0, 1 - (t - 0.45) / 0.1)
        canvas = Canvas(width, height)
        cw, ch = 560 * zoom * width / 800, 150 * zoom * height / 250
        cx, cy = (width - cw) / 2, (height - ch) / 2
        canvas.rect(cx, cy, cw, ch, 2, radius=10)
        canvas.rect(cx + 2, cy + 2, cw - 4, ch - 4, 1, radius=9)
        canvas.rect(cx + 0.06 * cw, cy + 0.25 * ch, 0.5 * cw, 0.1 * ch, 5, radius=4)
        canvas.rect(cx + 0.06 * cw, cy + 0.5 * ch, 0.6 * cw, 0.07 * ch, 4, radius=3)
        canvas.rect(cx + 0.06 * cw, cy + 0.67 * ch, 0.45 * cw, 0.07 * ch, 3, radius=3)
        switch(canvas, cx + 0.8 * cw, cy + 0.3 * ch, 1.4 * zoom, on)
        frames.append((canvas.rows, step))
    return width, height, frames


def write_png(path, width, height, shade):
    """shade(x, y) -> (r, g, b, a) at the pixel's centre."""
    rows = []
    for py in range(height):
        row = bytearray(b"\0")
        for px in range(width):
            row += bytes(shade(px + 0.5, py + 0.5))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def hero(x, y):
    """Dark blue-violet night with soft light bands and a grid of route dots."""
    w, h = 1805, 508
    base = mix((0x11, 0x13, 0x17), (0x2A, 0x22, 0x5C), x / w * 0.8 + (1 - y / h) * 0.2)
    band = math.exp(-((y - h * 0.55 - 90 * math.sin(x / 260)) / 60) ** 2)
    colour = mix(base, (0x58, 0x65, 0xF2), band * 0.45)
    if x % 64 < 3 and y % 64 < 3 and band > 0.2:
        colour = (0xEB, 0xEC, 0xED)
    return colour + (255,)


def isp_background(x, y):
    w, h = 615, 408
    glow = math.exp(-(((x - w / 2) / 220) ** 2 + ((y - h * 0.45) / 150) ** 2))
    return mix((0x11, 0x13, 0x17), (0x0C, 0x3A, 0x2E), glow * 0.8) + (255,)


def isp_badge(x, y):
    """A wide ribbon: green edge, dark middle."""
    w, h = 456, 137
    dx, dy = abs(x - w / 2) / (w / 2), abs(y - h / 2) / (h / 2)
    if dx > 1 - 0.12 * (1 - dy) or dy > 0.98:
        return (0, 0, 0, 0)
    edge = dx > 0.93 - 0.12 * (1 - dy) or dy > 0.86
    return ((0x22, 0xEB, 0xA3) if edge else mix((0x0C, 0x21, 0x1D), (0x19, 0x1D, 0x24), dy)) + (255,)


def initial_badge(x, y):
    """A closed hexagonal box with a question mark's dot and bar."""
    c, r = 77, 72
    angle = math.atan2(y - c, x - c)
    edge = r * math.cos(math.pi / 6) / math.cos((angle % (math.pi / 3)) - math.pi / 6)
    d = math.hypot(x - c, y - c)
    if d > edge:
        return (0, 0, 0, 0)
    if d > edge - 6:
        return (0x22, 0xEB, 0xA3, 255)
    if (abs(x - c) < 6 and 52 < y < 88) or math.hypot(x - c, y - 104) < 7:
        return (0xEB, 0xEC, 0xED, 255)
    return (0x19, 0x1D, 0x24, 255)


def glow(x, y):
    d = math.hypot(x - 147, y - 147) / 147
    return (0x22, 0xEB, 0xA3, round(255 * max(0.0, 1 - d) ** 2 * 0.8))


def main():
    images = Path(next((a for a in sys.argv[1:] if not a.startswith("--")), "qml/quorvan/content/assets/images"))
    (images / "discord").mkdir(parents=True, exist_ok=True)
    (images / "isp").mkdir(parents=True, exist_ok=True)
    write_png(images / "discord" / "hero-discord.png", 1805, 508, hero)
    write_png(images / "isp" / "bg-modal-isp.png", 615, 408, isp_background)
    write_png(images / "isp" / "isp-badge.png", 456, 137, isp_badge)
    write_png(images / "isp" / "isp-bagde-initial.png", 154, 154, initial_badge)
    write_png(images / "isp" / "background-initial.png", 294, 294, glow)
    if "--png-only" in sys.argv:
        return
    (images / "modalProxyDisabled").mkdir(parents=True, exist_ok=True)
    (images / "modalOverlay").mkdir(parents=True, exist_ok=True)
    write_gif(images / "modalProxyDisabled" / "proxyoff.gif", *proxy_off())
    sizes = {"en_US": (800, 250, 5.4), "pt_BR": (800, 250, 5.8), "es_ES": (761, 239, 5.1),
             "ru_RU": (800, 250, 6.3), "zh_CN": (800, 250, 5.6), "zh_TW": (800, 250, 5.6)}
    for locale, (width, height, seconds) in sizes.items():
        write_gif(images / "modalOverlay" / f"DisableWPC_{locale}.gif", *disable_counters(width, height, seconds))


if __name__ == "__main__":
    main()
