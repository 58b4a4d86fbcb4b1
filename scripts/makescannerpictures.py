#!/usr/bin/env python3
"""Draws, as SVG, the scanner results' pictures: the bufferbloat grade badges (A+ to F, and a
neutral one without a letter for a missing grade; 170 x 170), the per-probe bars of the
protocol cards (answered 11 x 45, lost 12 x 45), the DNS card's scale (1242 x 20) and its three
markers (20 x 12). The interface loads the SVG files as they are (Qt's SVG renderer).
makescannerpictures.py OUT_DIR; rerun after changing a drawing; the files are kept in the
repository."""
import re
import sys
from pathlib import Path


def theme_colours() -> dict:
    """The interface's palette, read from the one file that holds it."""
    theme = Path(__file__).resolve().parent.parent / "qml/quorvan/content/Theme.qml"
    found = re.findall(r'readonly property color (\w+): "(#[0-9A-Fa-f]{6,8})"', theme.read_text())
    return dict(found)


_theme = theme_colours()
CARD, LIGHT, DIM, TRACK = _theme["bar"], _theme["textLight"], _theme["textDim"], _theme["track"]
GREEN, YELLOW, ORANGE = _theme["green"], _theme["warningFg"], _theme["errorFg"]
# The neutral grey of the badges' empty level has no role in the interface's palette.
GREY = "#646464"


def badge(letter: str) -> str:
    size = 170
    middle = size / 2
    text = ""
    if letter:
        font = 74 if len(letter) == 1 else 64
        text = (f'<text x="{middle}" y="{middle}" dy="0.35em" text-anchor="middle" '
                f'font-family="Ubuntu" font-weight="700" font-size="{font}" fill="{LIGHT}">{letter}</text>')
    else:
        # No grade: a short level bar where the letter would stand.
        text = f'<rect x="{middle - 22}" y="{middle - 4}" width="44" height="8" rx="4" fill="{DIM}"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <defs>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{LIGHT}" stop-opacity="0.9"/>
      <stop offset="1" stop-color="{LIGHT}" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="glow" cx="0.5" cy="0.35" r="0.6">
      <stop offset="0" stop-color="{TRACK}" stop-opacity="0.6"/>
      <stop offset="1" stop-color="{CARD}" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="{middle}" cy="{middle}" r="{middle - 1}" fill="url(#rim)"/>
  <circle cx="{middle}" cy="{middle}" r="{middle - 6}" fill="{CARD}"/>
  <circle cx="{middle}" cy="{middle}" r="{middle - 6}" fill="url(#glow)"/>
  {text}
</svg>
"""


def bar(width: int, colour: str, rim: str, opacity: float) -> str:
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="45" viewBox="0 0 {width} 45">
  <defs>
    <linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>
      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="{width}" height="45" rx="2" fill="url(#fade)"/>
  <rect x="0" y="0" width="{width}" height="2" rx="1" fill="{rim}"/>
</svg>
"""


def scale() -> str:
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="1242" height="20" viewBox="0 0 1242 20">
  <defs>
    <linearGradient id="zones" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="{ORANGE}"/>
      <stop offset="0.5" stop-color="{YELLOW}"/>
      <stop offset="1" stop-color="{GREEN}"/>
    </linearGradient>
    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{CARD}" stop-opacity="0.2"/>
      <stop offset="1" stop-color="{CARD}" stop-opacity="0.8"/>
    </linearGradient>
    <clipPath id="round"><rect x="0" y="0" width="1242" height="20" rx="6"/></clipPath>
  </defs>
  <g clip-path="url(#round)">
    <rect x="0" y="0" width="1242" height="20" fill="{CARD}"/>
    <rect x="0" y="0" width="1242" height="20" fill="url(#zones)" opacity="0.2"/>
    <rect x="0" y="0" width="1242" height="20" fill="url(#shade)"/>
    <rect x="0" y="18" width="1242" height="2" fill="url(#zones)"/>
  </g>
</svg>
"""


def marker(colour: str) -> str:
    # A triangle pointing down with softly rounded corners.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="20" height="12" viewBox="0 0 20 12">
  <path d="M2.2 0.5 H17.8 Q19.6 0.5 18.6 2 L11.2 11 Q10 12.3 8.8 11 L1.4 2 Q0.4 0.5 2.2 0.5 Z" fill="{colour}"/>
</svg>
"""


def main() -> None:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    pictures = {f"grade{name}.svg": badge(letter) for name, letter in
                [("Aplus", "A+"), ("A", "A"), ("B", "B"), ("C", "C"), ("D", "D"), ("F", "F"), ("Neutral", "")]}
    pictures["packetLossEmptyBar.svg"] = bar(11, GREY, DIM, 0.6)
    pictures["packetLossFilledBar.svg"] = bar(12, ORANGE, ORANGE, 0.6)
    pictures["dnsStatusGradientBar.svg"] = scale()
    pictures["unresponsiveIndicator.svg"] = marker(ORANGE)
    pictures["slowestIndicator.svg"] = marker(YELLOW)
    pictures["fastestIndicator.svg"] = marker(GREEN)
    for name, text in pictures.items():
        (out / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
