#!/usr/bin/env python3
"""Makes the interface's fonts from the npm packages that scripts/fonts.sh installs.

makefonts.py NODE_MODULES OUT_DIR

Ubuntu Regular and Light: the Latin, Latin-ext and Cyrillic subsets of @fontsource/ubuntu merged
into one TrueType file each. The icon font: Font Awesome Free Solid under our own family name,
"Quorvan Icons" (the OFL reserves the name "Font Awesome" for the unmodified font), its Regular
face (the outlined icons) as "Quorvan Icons Regular", and Font Awesome Free Brands as published. The licences go along.
"""
import shutil
import sys
from pathlib import Path

from fontTools.merge import Merger
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SUBSETS = ["latin", "latin-ext", "cyrillic"]

# Code points the interface draws that Font Awesome Free lacks, and our own U+E007: each gets a
# glyph of ours, a framed square with a mark that tells them apart (1 to 4 bars, in one of
# nine patterns).
OWN_GLYPHS = [0xE007, 0xE027, 0xE099, 0xE0FE, 0xE12E, 0xE17C, 0xE18B, 0xE196, 0xE1E9, 0xE250, 0xE36A,
              0xE3D6, 0xE479, 0xE59B, 0xE59E, 0xE5B9, 0xE5DF, 0xE5E3, 0xE60E, 0xE630, 0xE67D, 0xE685,
              0xF2EC, 0xF33D, 0xF376, 0xF475, 0xF476, 0xF4B6, 0xF626, 0xF690, 0xF737, 0xF854, 0xF883,
              0xF8DA, 0xF8DD]


def merged_ubuntu(files: Path, weight: int, out: Path) -> None:
    parts = []
    for subset in SUBSETS:
        source = files / f"ubuntu-{subset}-{weight}-normal.woff"
        font = TTFont(source)
        font.flavor = None
        plain = out.parent / f".{source.stem}.ttf"
        font.save(plain)
        parts.append(str(plain))
    merged = Merger().merge(parts)
    merged.save(out)
    for part in parts:
        Path(part).unlink()


def rectangle(pen, x0, y0, x1, y1, clockwise=True):
    points = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    if not clockwise:
        points.reverse()
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()


def own_glyph(index: int):
    pen = TTGlyphPen(None)
    # Frame: outer square, inner square the other way round (a hole).
    rectangle(pen, 32, -32, 480, 416)
    rectangle(pen, 80, 16, 432, 368, clockwise=False)
    bars = index % 4 + 1
    pattern = (index // 4) % 9
    left = 120 + (pattern % 3) * 20
    right = 392 - (pattern // 3) * 20
    step = 300 // (bars + 1)
    for bar in range(bars):
        y = 40 + step * (bar + 1)
        rectangle(pen, left, y - 14, right, y + 14)
    return pen.glyph()


def add_own_glyphs(font: TTFont) -> None:
    order = font.getGlyphOrder()
    for index, code in enumerate(OWN_GLYPHS):
        name = f"quorvan{code:04X}"
        if name in order:
            continue
        font["glyf"][name] = own_glyph(index)
        font["hmtx"][name] = (512, 32)
        if name not in order:
            order.append(name)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
    font.setGlyphOrder(order)
    font["maxp"].numGlyphs = len(order)


def renamed(source: Path, family: str, out: Path, style: str = "Solid", own_glyphs: bool = True) -> None:
    font = TTFont(source)
    if own_glyphs:
        add_own_glyphs(font)
    postscript = family.replace(" ", "") + "-" + style
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family + " " + style
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID == 17:
            record.string = style
        elif record.nameID == 3:
            record.string = postscript
    font.save(out)


def main() -> int:
    modules, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    ubuntu = modules / "@fontsource" / "ubuntu"
    awesome = modules / "@fortawesome" / "fontawesome-free"
    merged_ubuntu(ubuntu / "files", 400, out / "Ubuntu-Regular.ttf")
    merged_ubuntu(ubuntu / "files", 300, out / "Ubuntu-Light.ttf")
    shutil.copyfile(ubuntu / "LICENSE", out / "Ubuntu-LICENSE.txt")
    renamed(awesome / "webfonts" / "fa-solid-900.ttf", "Quorvan Icons", out / "Quorvan-Icons.ttf")
    renamed(awesome / "webfonts" / "fa-regular-400.ttf", "Quorvan Icons Regular", out / "Quorvan-Icons-Regular.ttf",
            style="Regular", own_glyphs=False)
    shutil.copyfile(awesome / "webfonts" / "fa-brands-400.ttf", out / "Font-Awesome-Free-Brands.ttf")
    shutil.copyfile(awesome / "LICENSE.txt", out / "Font-Awesome-LICENSE.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
