#!/usr/bin/env python3
"""Draws, as SVG, the scanner selection page's banner in the ten languages (268 x 460): a gauge
and four result bars over a dark red ground, and the page's two-line caption under them. The
build renders them to PNG (quorvan_svgtopng). makescannerbanners.py OUT_DIR; rerun after
changing the drawing or a caption; the SVG files are kept in the repository. The Han and Hangul
letters are spaced by their drawn ink, which the build's renderer measures: QUORVAN_SVGTOPNG
names it (build/qml/quorvan/quorvan_svgtopng by default)."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path
from xml.sax.saxutils import escape

W, H = 268, 460
LIGHT = "#EBECED"
LATIN = "Ubuntu, DejaVu Sans"
HAN = "WenQuanYi Micro Hei, DejaVu Sans"
SIZE = 24

CAPTIONS = {
    "en_US": ("Scan your", "connection"),
    "pt_BR": ("Analise sua", "conexão"),
    "es_ES": ("Analiza tu", "conexión"),
    "vi_VN": ("Quét kết nối", "của bạn"),
    "ru_RU": ("Проверьте", "соединение"),
    "zh_CN": ("扫描你的", "网络连接"),
    "zh_TW": ("掃描你的", "網路連線"),
    "ko_KR": ("내 연결을", "스캔하세요"),
    "de_DE": ("Prüfe deine", "Verbindung"),
    "ar_SA": ("افحص", "اتصالك"),
}
HAN_LOCALES = {"zh_CN", "zh_TW", "ko_KR"}

GROUND = """<defs>
  <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1A0C0E"/><stop offset="1" stop-color="#0B0C0F"/>
  </linearGradient>
  <radialGradient id="glow" cx="200" cy="60" r="240" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#F52929" stop-opacity="0.45"/><stop offset="1" stop-color="#F52929" stop-opacity="0"/>
  </radialGradient>
</defs>
"""

DRAWING = """<rect width="268" height="460" rx="6" fill="url(#shade)"/>
<rect width="268" height="460" rx="6" fill="url(#glow)"/>
<circle cx="134" cy="150" r="62" fill="none" stroke="#313741" stroke-width="10"/>
<path d="M134 88 A62 62 0 0 1 196 150" fill="none" stroke="#F52929" stroke-width="10" stroke-linecap="round"/>
<line x1="134" y1="150" x2="172" y2="118" stroke="#EBECED" stroke-width="6" stroke-linecap="round"/>
<circle cx="134" cy="150" r="9" fill="#EBECED"/>
<rect x="40" y="250" width="188" height="14" rx="7" fill="#878D97" fill-opacity="0.15"/>
<rect x="40" y="250" width="150" height="14" rx="7" fill="#EC4046" fill-opacity="0.6"/>
<rect x="40" y="282" width="188" height="14" rx="7" fill="#878D97" fill-opacity="0.15"/>
<rect x="40" y="282" width="103" height="14" rx="7" fill="#EC4046" fill-opacity="0.6"/>
<rect x="40" y="314" width="188" height="14" rx="7" fill="#878D97" fill-opacity="0.15"/>
<rect x="40" y="314" width="65" height="14" rx="7" fill="#EC4046" fill-opacity="0.6"/>
<rect x="40" y="346" width="188" height="14" rx="7" fill="#878D97" fill-opacity="0.15"/>
<rect x="40" y="346" width="131" height="14" rx="7" fill="#EC4046" fill-opacity="0.6"/>
"""


def line(words: str, y: int, family: str) -> str:
    return (f'<text x="{W // 2}" y="{y}" font-family="{family}" font-size="{SIZE}" font-weight="bold" '
            f'fill="{LIGHT}" text-anchor="middle">{escape(words)}</text>')


def png_rows(path: Path) -> list:
    """The rows of an 8-bit RGBA PNG as the renderer writes them, each a bytes of R, G, B, A."""
    data = path.read_bytes()
    width = height = 0
    packed = b""
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour != 6:
                raise SystemExit(f"{path}: not an 8-bit RGBA picture")
        elif kind == b"IDAT":
            packed += chunk
        at += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - corner), corner))[1]
                line[x] = (line[x] + near) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def ink_extents(letters: set) -> dict:
    """Each letter's drawn ink, from its pen position, as the renderer draws it laid bold: (left,
    right) in pixels."""
    renderer = os.environ.get("QUORVAN_SVGTOPNG") or str(
        Path(__file__).resolve().parent.parent / "build/qml/quorvan/quorvan_svgtopng")
    if not Path(renderer).exists():
        raise SystemExit(f"{renderer} is missing: build first (scripts/build.sh), or set QUORVAN_SVGTOPNG")
    extents = {}
    with tempfile.TemporaryDirectory() as folder:
        names = []
        for i, letter in enumerate(sorted(letters)):
            name = f"letter{i}"
            names.append((name, letter))
            laid = "".join(f'<text x="{20 + dx:g}" y="{40 + dy:g}" font-family="{HAN}" font-size="{SIZE}" '
                           f'fill="#FFFFFF">{escape(letter)}</text>' for dx, dy in LAYS)
            Path(folder, name + ".svg").write_text(
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="80" '
                f'height="60" viewBox="0 0 80 60">{laid}</svg>', encoding="utf-8")
        subprocess.run([renderer, "80", "60", folder, folder] + [name for name, _ in names], check=True,
                       capture_output=True)
        for name, letter in names:
            rows = png_rows(Path(folder, name + ".png"))
            columns = [x for x in range(80) if any(row[x * 4 + 3] > 60 for row in rows)]
            extents[letter] = (columns[0] - 20, columns[-1] + 1 - 20)
    return extents


# Where each Han or Hangul letter is laid again to draw it bold: the face's strokes are about 2
# px at this size, the Latin bold's 4 across and 3 down, so the copies reach 1.5 px to the right
# and half a pixel down; each is half a pixel from the next, so no stroke shows doubled. Further
# down, the dense Traditional letters (網, 線) clog.
LAYS = [(dx * SIZE / 48, dy * SIZE / 48) for dy in range(2) for dx in range(4)]


def han_line(words: str, y: int, extents: dict) -> str:
    """A Han or Hangul line, its letters a tenth of the size apart ink to ink: the face's own
    advances leave uneven gaps between Hangul syllables. The face has no bold cut and the
    renderer makes none, so each letter is laid again at each of LAYS, across and down, as heavy
    as the Latin captions' bold; a blank adds a third of the size."""
    gap, blank = SIZE / 10, SIZE / 3
    placed, pen, ink_end = [], 0.0, None
    for letter in words:
        if letter == " ":
            pen += blank
            continue
        left, right = extents[letter]
        start = 0.0 if ink_end is None else ink_end + gap + pen
        placed.append((letter, start - left))
        ink_end, pen = start + (right - left), 0.0
    shift = W / 2 - ink_end / 2
    out = []
    for letter, x in placed:
        out.extend(f'<text x="{round(shift + x + dx, 2):g}" y="{y + dy:g}" font-family="{HAN}" font-size="{SIZE}" '
                   f'fill="{LIGHT}">{escape(letter)}</text>' for dx, dy in LAYS)
    return "<g>" + "".join(out) + "</g>"


def banner(language: str, extents: dict) -> str:
    first, second = CAPTIONS[language]
    drawing = DRAWING
    if language == "ar_SA":
        # The mirrored window reads from the right: the gauge turns and the bars fill from the
        # right, as the analyzer introduction's pictures do there; the words stay as written.
        drawing = f'<g transform="matrix(-1 0 0 1 {W} 0)">\n{DRAWING}</g>\n'
    if language in HAN_LOCALES:
        words = han_line(first, 404, extents) + "\n" + han_line(second, 434, extents)
    else:
        words = line(first, 404, LATIN) + "\n" + line(second, 434, LATIN)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n{GROUND}{drawing}{words}\n</svg>\n')


def main() -> int:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    extents = ink_extents({letter for language in HAN_LOCALES for letter in "".join(CAPTIONS[language])} - {" "})
    for language in CAPTIONS:
        (out / f"bannerscanner_{language.lower()}.svg").write_text(banner(language, extents), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
