#!/usr/bin/env python3
"""Every catalogue is whole and safe to show, and the interface's fonts can draw it.

checkcatalogues.py CATALOGUE_DIR FONT...

For each quorvan_<locale>.ts: every message is finished and not empty, keeps the placeholders
(%1, %n, %L1) and the rich-text tags of its source, and every letter it writes is in one of the
given fonts, so that no text of any language shows as boxes.
"""
import re
import sys
from collections import Counter
from pathlib import Path
from xml.etree import ElementTree

from fontTools.ttLib import TTFont

PLACEHOLDER = re.compile(r"%L?[0-9n]")
TAG = re.compile(r"<\s*(/?)\s*([a-zA-Z]+)[^>]*>")
# In Korean a particle is written onto its word: a blank that a coloured or linked span closes on,
# right before the particle that follows it ("도구 </font>로"), draws the particle apart ("도구 로").
PARTICLE_APART = re.compile(r"\s</\s*[a-zA-Z]+\s*>[\uAC00-\uD7A3]")
# Chinese closes a sentence with the full-width marks; a half-width one after a Han letter
# stands narrow and low beside it.
HALF_WIDTH_MARK = re.compile(r"[\u4E00-\u9FFF](?:<[^>]*>)*[?!,:;]")
# Letters no font needs to draw: controls, spaces and the marks that only steer layout.
INVISIBLE = {0x0A, 0x0D, 0x09, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF}


def shape(text):
    return Counter(PLACEHOLDER.findall(text)), Counter((c, t.lower()) for c, t in TAG.findall(text))


def main() -> int:
    catalogues = Path(sys.argv[1])
    drawn = set()
    fonts = [Path(font) for font in sys.argv[2:]]
    # A build with stand-in fonts has no faces to check the letters against.
    check_letters = all(font.exists() for font in fonts)
    if not check_letters:
        print("Some fonts are missing (a build with stand-in fonts): letters not checked")
    for font in fonts if check_letters else []:
        drawn.update(TTFont(font).getBestCmap())
    problems = []
    files = sorted(catalogues.glob("quorvan_*.ts"))
    if len(files) != 10:
        problems.append(f"expected the ten catalogues of the language table, found {len(files)}")
    for path in files:
        missing_letters = Counter()
        for message in ElementTree.parse(path).getroot().iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "".join(translation.itertext())
            where = f"{path.name}: {source[:60]!r}"
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: not finished")
                continue
            if source.strip() and not text.strip():
                problems.append(f"{where}: empty translation")
                continue
            if path.name == "quorvan_ko_KR.ts" and PARTICLE_APART.search(text):
                problems.append(f"{where}: a particle drawn apart from its word in {text[:60]!r}")
            if path.name.startswith("quorvan_zh_") and HALF_WIDTH_MARK.search(text):
                problems.append(f"{where}: a half-width mark after a Han letter in {text[:60]!r}")
            if shape(text) != shape(source):
                problems.append(f"{where}: placeholders or tags differ in {text[:60]!r}")
            for letter in text:
                code = ord(letter)
                if check_letters and code >= 0x20 and code not in INVISIBLE and code not in drawn:
                    missing_letters[letter] += 1
        if missing_letters:
            letters = "".join(sorted(missing_letters))
            problems.append(f"{path.name}: no font draws {letters!r}")
    for problem in problems:
        print(problem)
    print(f"{len(files)} catalogues checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
