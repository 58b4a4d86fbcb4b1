#!/usr/bin/env python3
"""Draws the page banners (our own plain artwork): for each of the nine pages that show one, a
dark band with a soft glow and a few rings, at the two window sizes the pages pick between.
makeheros.py CONTENT_DIR; rerun after changing a drawing."""
import math
import struct
import sys
import zlib
from pathlib import Path

PAGES = {
    # page: (glow centre as a fraction of the width, glow colour)
    "Profile": (0.80, (150, 24, 30)),
    "Connections": (0.72, (170, 30, 36)),
    "GeneralSettings": (0.86, (110, 40, 44)),
    "CommunityServers": (0.66, (60, 70, 170)),
    "PerformanceBoost": (0.78, (190, 60, 20)),
    "Library": (0.70, (140, 20, 60)),
    "MultiInternet": (0.84, (30, 110, 150)),
    "TrafficShaper": (0.74, (40, 130, 90)),
    "NetworkAnalyzer": (0.82, (90, 50, 160)),
}
SIZES = {"1080x608": (1022, 195), "1440x810": (1362, 195)}
BASE = (22, 24, 29)


def write_png(path: Path, width: int, height: int, rows_of_pixels) -> None:
    raw = bytearray()
    for row in rows_of_pixels:
        raw.append(0)
        raw.extend(row)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def draw(width, height, centre, glow):
    cx, cy = centre * width, height * 0.55
    reach = width * 0.35
    for y in range(height):
        row = bytearray()
        for x in range(width):
            dx, dy = x - cx, (y - cy) * 1.8
            d = math.hypot(dx, dy)
            strength = max(0.0, 1.0 - d / reach) ** 2
            # Thin rings around the glow, fading with distance.
            ring = 0.0
            for radius in (reach * 0.35, reach * 0.6, reach * 0.85):
                ring += max(0.0, 1.0 - abs(d - radius) / 2.0) * 0.25 * max(0.0, 1.0 - d / (reach * 1.2))
            row.extend(max(0, min(255, int(BASE[i] + (glow[i] - BASE[i]) * strength + 120 * ring))) for i in range(3))
        yield row


def main():
    content = Path(sys.argv[1] if len(sys.argv) > 1 else "qml/quorvan/content")
    for folder, (width, height) in SIZES.items():
        for page, (centre, glow) in PAGES.items():
            write_png(content / "assets/images/pageHeros" / folder / f"{page}.png", width, height,
                      draw(width, height, centre, glow))


if __name__ == "__main__":
    main()
