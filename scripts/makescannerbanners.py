#!/usr/bin/env python3
"""Draws, as SVG, the scanner selection page's banner in the ten languages (268 x 460): a gauge
and four result bars over a dark red ground, and the page's two-line caption under them. The
build renders them to PNG (quorvan_svgtopng). makescannerbanners.py OUT_DIR; rerun after
changing the drawing or a caption; the SVG files are kept in the repository."""
import sys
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


def han_line(words: str, y: int) -> str:
    """A Han or Hangul line, each letter centred in a cell of its own: the face's own advances
    leave uneven gaps between Hangul syllables. The face has no bold cut and the renderer makes
    none, so each letter is laid three times, a 48th of the size apart, as the demo banners'
    titles are; a blank is a third of a cell."""
    cell, blank, step = SIZE, SIZE / 3, round(SIZE / 48, 2)
    widths = [blank if letter == " " else cell for letter in words]
    left = W / 2 - sum(widths) / 2 - step
    out = []
    for letter, width in zip(words, widths):
        if letter != " ":
            middle = left + width / 2
            out.extend(f'<text x="{middle + i * step:g}" y="{y}" font-family="{HAN}" font-size="{SIZE}" '
                       f'fill="{LIGHT}" text-anchor="middle">{escape(letter)}</text>' for i in range(3))
        left += width
    return "<g>" + "".join(out) + "</g>"


def banner(language: str) -> str:
    first, second = CAPTIONS[language]
    drawing = DRAWING
    if language == "ar_SA":
        # The mirrored window reads from the right: the gauge turns and the bars fill from the
        # right, as the analyzer introduction's pictures do there; the words stay as written.
        drawing = f'<g transform="matrix(-1 0 0 1 {W} 0)">\n{DRAWING}</g>\n'
    if language in HAN_LOCALES:
        words = han_line(first, 404) + "\n" + han_line(second, 434)
    else:
        words = line(first, 404, LATIN) + "\n" + line(second, 434, LATIN)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n{GROUND}{drawing}{words}\n</svg>\n')


def main() -> int:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for language in CAPTIONS:
        (out / f"bannerscanner_{language.lower()}.svg").write_text(banner(language), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
