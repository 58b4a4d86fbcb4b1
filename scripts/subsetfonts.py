#!/usr/bin/env python3
"""Makes the fonts that draw the languages Ubuntu has no letters for, cut down to what we show.

subsetfonts.py OUT_DIR CATALOGUE_DIR SOURCE_ROOT NOTO_DIR [FACE...]

From Debian's Noto fonts (fonts-noto-cjk and fonts-noto-core, which scripts/fonts.sh unpacks into
NOTO_DIR): Noto Sans CJK SC, TC and KR for the two Chinese and the Korean interface, Noto Sans
Arabic (its regular and its bold cut) for Arabic and Noto Sans for Vietnamese, whose tone marks
Ubuntu's published subsets lack. Given FACE names, only those output files are made.
Each keeps the letters its language's catalogue uses, every letter outside ASCII that the
interface's own sources and the local services' demo content write (the language names of the
language box, for one), and the punctuation and digits text around them needs. A whole CJK face
weighs some 16 MiB; cut down, the five together stay near 2 MiB of the binary.
"""
import sys
from pathlib import Path
from xml.etree import ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont



def span(first, last):
    return set(range(first, last + 1))


PUNCTUATION = span(0x20, 0x7E) | span(0xA0, 0xFF) | span(0x2000, 0x206F) | {0x20AC, 0x2122}
CJK_MARKS = span(0x3000, 0x303F) | span(0xFF00, 0xFFEF)
ARABIC = span(0x0600, 0x06FF) | span(0xFE70, 0xFEFF)

# Output file, source face (file, face name in a collection or None), catalogue, extra code points.
FACES = [
    ("NotoSansCJKsc-Regular.otf", ("NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"), "zh_CN", CJK_MARKS),
    ("NotoSansCJKtc-Regular.otf", ("NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"), "zh_TW", CJK_MARKS),
    ("NotoSansCJKkr-Regular.otf", ("NotoSansCJK-Regular.ttc", "Noto Sans CJK KR"), "ko_KR",
     CJK_MARKS | span(0x3130, 0x318F)),
    ("NotoSansArabic-Regular.ttf", ("NotoSansArabic-Regular.ttf", None), "ar_SA", ARABIC),
    ("NotoSansArabic-Bold.ttf", ("NotoSansArabic-Bold.ttf", None), "ar_SA", ARABIC),
    ("NotoSans-Regular.ttf", ("NotoSans-Regular.ttf", None), "vi_VN",
     span(0x0100, 0x024F) | span(0x0300, 0x036F) | span(0x1E00, 0x1EFF)),
]

# The local services' demo content is ours too: what they serve in every language draws in our faces.
SOURCE_SUFFIXES = {".qml", ".js", ".cpp", ".h", ".json"}
SOURCE_FOLDERS = ["qml", "app", "controllers", "core", "models", "diagnostics", "network", "system", "devservices/data"]


def catalogue_text(path: Path) -> str:
    parts = []
    for translation in ElementTree.parse(path).getroot().iter("translation"):
        parts.append("".join(translation.itertext()))
    return "".join(parts)


def source_letters(root: Path) -> set:
    letters = set()
    for folder in SOURCE_FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                letters.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F)
    return letters


def open_face(noto: Path, source):
    file, name = source
    path = noto / file
    if name is None:
        return TTFont(path)
    for font in TTCollection(path).fonts:
        if font["name"].getDebugName(1) == name:
            return font
    raise SystemExit(f"{path} has no face named {name}")


def main() -> None:
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    out, catalogues, root, noto = (Path(a) for a in sys.argv[1:5])
    chosen = set(sys.argv[5:])
    out.mkdir(parents=True, exist_ok=True)
    shared = source_letters(root)
    for file, source, locale, extra in FACES:
        if chosen and file not in chosen:
            continue
        font = open_face(noto, source)
        wanted = PUNCTUATION | extra | shared
        wanted.update(ord(c) for c in catalogue_text(catalogues / f"quorvan_{locale}.ts"))
        drawn = wanted & set(font.getBestCmap())
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.glyph_names = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(drawn))
        subsetter.subset(font)
        font.save(out / file)


if __name__ == "__main__":
    main()
