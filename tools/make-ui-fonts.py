#!/usr/bin/env python3
"""Makes the interface's "Noto Sans KR" faces from Debian's Noto Sans CJK collections.

Usage: make-ui-fonts.py face <collection.ttc> <style> <output.otf>
       make-ui-fonts.py licence <Debian copyright file> <output.txt>

face: the collection's Korean face cut down to what the interface writes (Hangul syllables and
jamo, Latin, punctuation and a few symbols) and renamed to the family "Noto Sans KR".
licence: the SIL Open Font License text of the package's copyright file, with its notice.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

KOREAN_FAMILY = "Noto Sans CJK KR"
FAMILY = "Noto Sans KR"

# Inclusive code point ranges the interface needs.
RANGES = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x024F),  # Latin-1 and Latin Extended-A/B (the Latin-script catalogues)
    (0x2000, 0x206F),  # General Punctuation (… · ‘ ’ “ ”)
    (0x20A0, 0x20CF),  # currency signs
    (0x2190, 0x21FF),  # arrows
    (0x2460, 0x24FF),  # enclosed numbers
    (0x25A0, 0x25FF),  # geometric shapes
    (0x2700, 0x27BF),  # dingbats (✓)
    (0x3000, 0x303F),  # CJK punctuation
    (0x3131, 0x318E),  # Hangul compatibility jamo
    (0xAC00, 0xD7A3),  # Hangul syllables
    (0xFF01, 0xFF5E),  # full-width forms
]

def korean_face(collection_path):
    collection = TTCollection(collection_path, lazy=False)
    for font in collection.fonts:
        if font["name"].getDebugName(1) == KOREAN_FAMILY or font["name"].getDebugName(16) == KOREAN_FAMILY:
            return font
    raise SystemExit(f"{collection_path}: no face of the family {KOREAN_FAMILY}")


def rename(font, style):
    ribbi = style in ("Regular", "Bold")
    postscript = f"NotoSansKR-{style}"
    names = {
        1: FAMILY if ribbi else f"{FAMILY} {style}",
        2: style if ribbi else "Regular",
        3: f"{postscript};subset",
        4: f"{FAMILY} {style}",
        6: postscript,
        16: FAMILY,
        17: style,
    }
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names or record.nameID in (18, 21, 22, 25):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for attribute, value in (("FullName", f"{FAMILY} {style}"), ("FamilyName", FAMILY)):
            if hasattr(top, attribute):
                setattr(top, attribute, value)


def check_tabular_digits(font, collection_path):
    """News clocks, dates and scores change digits in place, so every digit must have one advance.

    The Korean faces of Noto Sans CJK draw their default digits at one width and carry no "tnum"
    feature; a face that breaks this stops the build rather than making numbers jump on air."""
    cmap = font.getBestCmap()
    advances = {font["hmtx"][cmap[ord(digit)]][0] for digit in "0123456789"}
    if len(advances) != 1:
        raise SystemExit(f"{collection_path}: the digits of {KOREAN_FAMILY} have several widths {sorted(advances)}")


def make_face(collection_path, style, target):
    font = korean_face(collection_path)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    unicodes = [cp for first, last in RANGES for cp in range(first, last + 1)]
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, style)
    check_tabular_digits(font, collection_path)
    # The cut-down face keeps the collection's bounding boxes and metric maxima, which still hold
    # for fewer glyphs; working them out again would draw every glyph and take most of the time.
    font.recalcBBoxes = False
    write_atomically(target, font.save)


def make_licence(copyright_path, target):
    """The stand-alone "License: SIL-1.1" paragraph of a Debian machine-readable copyright file."""
    with open(copyright_path, encoding="utf-8") as source:
        lines = source.read().splitlines()
    body = []
    for index, line in enumerate(lines):
        # The stand-alone paragraph starts with its License line; the one inside "Files:" has no text.
        if line.strip() == "License: SIL-1.1" and (index == 0 or not lines[index - 1].strip()):
            for text in lines[index + 1:]:
                if not text.startswith(" "):
                    break
                body.append("" if text.strip() == "." else text[1:])
            break
    if not body:
        raise SystemExit(f"{copyright_path}: no SIL-1.1 licence text")
    notice = [
        "Noto Sans KR: the Korean face of Noto Sans CJK (Debian package fonts-noto-cjk),",
        "cut down to the characters of this program and renamed.",
        "Copyright 2010-2012, Google Corporation (as the Debian package records it).",
        "",
    ]
    write_atomically(target, lambda path: open(path, "w", encoding="utf-8").write("\n".join(notice + body) + "\n"))


def write_atomically(target, write):
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    temporary = target + ".part"
    write(temporary)
    os.replace(temporary, target)


def main(argv):
    if len(argv) == 5 and argv[1] == "face":
        make_face(argv[2], argv[3], argv[4])
    elif len(argv) == 4 and argv[1] == "licence":
        make_licence(argv[2], argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
