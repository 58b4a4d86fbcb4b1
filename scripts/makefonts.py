#!/usr/bin/env python3
"""Makes the interface's fonts from the npm packages that scripts/fonts.sh installs.

makefonts.py NODE_MODULES OUT_DIR

Ubuntu Regular, Light and Bold: the Latin, Latin-ext and Cyrillic subsets of @fontsource/ubuntu merged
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

sys.path.insert(0, str(Path(__file__).resolve().parent))
import iconglyphs  # noqa: E402

SUBSETS = ["latin", "latin-ext", "cyrillic"]

# Code points the interface draws that Font Awesome Free lacks, and our own U+E007: each gets a
# glyph of ours, a small picture of what it stands for (scripts/iconglyphs.py draws them).
OWN_GLYPHS = sorted(iconglyphs.DRAWINGS)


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


def own_glyph(code: int):
    pen = TTGlyphPen(None)
    iconglyphs.glyph(code, pen)
    return pen.glyph()


def add_own_glyphs(font: TTFont) -> None:
    order = font.getGlyphOrder()
    for code in OWN_GLYPHS:
        name = f"quorvan{code:04X}"
        if name in order:
            continue
        drawn = own_glyph(code)
        font["glyf"][name] = drawn
        drawn.recalcBounds(font["glyf"])
        font["hmtx"][name] = (512, drawn.xMin)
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
    merged_ubuntu(ubuntu / "files", 700, out / "Ubuntu-Bold.ttf")
    shutil.copyfile(ubuntu / "LICENSE", out / "Ubuntu-LICENSE.txt")
    renamed(awesome / "webfonts" / "fa-solid-900.ttf", "Quorvan Icons", out / "Quorvan-Icons.ttf")
    renamed(awesome / "webfonts" / "fa-regular-400.ttf", "Quorvan Icons Regular", out / "Quorvan-Icons-Regular.ttf",
            style="Regular", own_glyphs=False)
    shutil.copyfile(awesome / "webfonts" / "fa-brands-400.ttf", out / "Font-Awesome-Free-Brands.ttf")
    shutil.copyfile(awesome / "LICENSE.txt", out / "Font-Awesome-LICENSE.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
