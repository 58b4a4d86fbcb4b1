#!/usr/bin/env python3
"""Every catalogue is whole and safe to show, and the interface's fonts can draw it.

checkcatalogues.py CATALOGUE_DIR FONT...

For each quorvan_<locale>.ts: every message is finished and not empty, keeps the placeholders
(%1, %n, %L1) and the rich-text tags of its source, shows none of the wording faults a reader of
the language sees at once (a blank before a mark, English's article in Chinese, Chinese spacing,
an Arabic number before the noun it counts), and every letter it writes is in one of the given
fonts, so that no text of any language shows as boxes.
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
# English's article carried over: Chinese opens no headline with "one" ("一个 AI 驱动的").
ARTICLE_SOURCE = re.compile(r"^\s*an?\s", re.I)
ARTICLE_CARRIED = re.compile(r"^\s*(?:<[^>]*>\s*)*(?:一个|一個)")
# A blank before a closing mark draws the mark apart from its word ("beizutreten ,"), also where a
# coloured or linked span closes on the blank. A blank the source itself keeps before a mark of
# the same kind (a question's end the view keeps apart) is its design; an ellipsis takes a blank
# in some languages and is left out.
MARK_KINDS = {",": ",", "，": ",", "،": ",", "、": ",", ".": ".", "。": ".", "?": "?", "？": "?",
              "؟": "?", "!": "!", "！": "!", ":": ":", "：": ":", ";": ";", "；": ";", "؛": ";"}
BLANK_BEFORE_MARK = re.compile(r"[ \u00A0\u3000]+(?:<[^>]*>)*([,，،、.。?？؟!！:：;；؛])(?![.\w])")
# Chinese sets no blank after its full-width marks, and spaces a Latin word from the Han letters
# on both sides or on neither ("我们的AI 优化技术" has it on one side only).
HAN = "\u4E00-\u9FFF"
BLANK_AFTER_FULL_WIDTH = re.compile(r"[，。、；：！？][ \u00A0]+(?=[^\s<])")
LATIN_SPACED_ON_ONE_SIDE = re.compile(
    rf"[{HAN}](?:<[^>]*>)*[A-Za-z0-9][\w.+-]*(?:<[^>]*>)* (?:<[^>]*>)*[{HAN}]"
    rf"|[{HAN}](?:<[^>]*>)* (?:<[^>]*>)*[A-Za-z0-9][\w.+-]*(?:<[^>]*>)*[{HAN}]")
# A count label ("%1 available server regions"): Arabic's noun after a number agrees with it
# (one, two, three to ten, more), so a number written straight before its noun reads wrong for
# some counts ("1 مناطق"); the label form ("المناطق المتاحة: %1") reads right for all.
COUNT_LABEL_SOURCE = re.compile(r"^%L?1 (?:[A-Za-z]+ )*[A-Za-z]{3,}s$")
NUMBER_BEFORE_ARABIC_NOUN = re.compile(r"%L?1\s*[\u0621-\u064A]")
# Letters no font needs to draw: controls, spaces and the marks that only steer layout.
INVISIBLE = {0x0A, 0x0D, 0x09, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF}


def shape(text):
    return Counter(PLACEHOLDER.findall(text)), Counter((c, t.lower()) for c, t in TAG.findall(text))


def blanks_before_marks(text):
    visible = re.sub(r"<br\s*/?>", "\n", text)
    return {MARK_KINDS[found.group(1)] for found in BLANK_BEFORE_MARK.finditer(visible)}


def wording_problems(name, source, text):
    """The kinds of fault a reader of the language sees at once, each a line of its own."""
    problems = []
    kept_by_source = blanks_before_marks(source)
    for kind in sorted(blanks_before_marks(text) - kept_by_source):
        problems.append(f"a blank before {kind!r} in {text[:60]!r}")
    if name.startswith("quorvan_zh_"):
        if ARTICLE_SOURCE.search(source) and ARTICLE_CARRIED.search(text):
            problems.append(f"English's article carried over as 一个 in {text[:60]!r}")
        if BLANK_AFTER_FULL_WIDTH.search(re.sub(r"<br\s*/?>", "\n", text)):
            problems.append(f"a blank after a full-width mark in {text[:60]!r}")
        if LATIN_SPACED_ON_ONE_SIDE.search(text):
            problems.append(f"a Latin word spaced from the Han letters on one side only in {text[:60]!r}")
    if name == "quorvan_ar_SA.ts" and COUNT_LABEL_SOURCE.search(source) and NUMBER_BEFORE_ARABIC_NOUN.search(text):
        problems.append(f"a number straight before the noun it counts in {text[:60]!r}: write it as a label")
    return problems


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
            problems.extend(f"{where}: {rule}" for rule in wording_problems(path.name, source, text))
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
