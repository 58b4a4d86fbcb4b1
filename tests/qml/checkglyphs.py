#!/usr/bin/env python3
"""Every private-use character written in the interface's QML exists in the icon font it draws
with. checkglyphs.py CONTENT_DIR ICON_FONT BRANDS_FONT; exits 77 (skipped) when the fonts are
the build's stand-in, i.e. scripts/fonts.sh did not run."""
import re
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

content, icons, brands = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
icon_font = TTFont(icons)
if "Quorvan Icons" not in {record.toUnicode() for record in icon_font["name"].names if record.nameID == 1}:
    print(f"{icons} is a stand-in: run scripts/fonts.sh")
    sys.exit(77)
available = set(icon_font.getBestCmap()) | set(TTFont(brands).getBestCmap())
escape = re.compile(r"\\u([0-9a-fA-F]{4})")
missing = []
for path in sorted(content.rglob("*.qml")) + sorted(content.rglob("*.js")):
    text = path.read_text(encoding="utf-8")
    points = {int(code, 16) for code in escape.findall(text)}
    points |= {ord(char) for char in text}
    for point in sorted(points):
        if 0xE000 <= point <= 0xF8FF and point not in available:
            missing.append(f"{path.relative_to(content)}: U+{point:04X}")
if missing:
    print("Glyphs missing from the icon fonts:\n  " + "\n  ".join(missing))
    sys.exit(1)
print("every private-use character of the interface has its glyph")
