#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds Finnish left in a text that should be English.

    finnish-left.py [--allow NAME]... CATALOGUE.po DATA_DIR FILE...

A Finnish word is a word of the catalogue's Finnish texts (its msgids) that none of its English
texts (msgstrs) uses: "kilpailu" is one, "on" and "Monaco" are not. The names of the game's data
files (people, teams, tracks, makers) are allowed even where Finnish, but not the data files'
words the catalogue translates (countries), and so are the words of each --allow NAME (a name the
game was given, such as a manager's). Prints each line of the files that holds a Finnish
word, with the words, and exits 1 when there was any.
"""

import pathlib
import re
import sys

WORD = re.compile(r"[^\W\d_]{2,}")


def words(text):
    return {w.lower() for w in WORD.findall(text)}


def unquote(s):
    escapes = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(1)), s)


def read_catalogue(path):
    """The Finnish texts of each entry of the catalogue with its English ones, plurals as two."""
    pairs = []
    for block in pathlib.Path(path).read_text(encoding="utf-8").split("\n\n"):
        fields, current, fuzzy = {}, None, False
        for line in block.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            if line.startswith("#"):
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) "(.*)"$', line)
            if m:
                current = m.group(1)
                fields[current] = unquote(m.group(2))
            elif line.startswith('"') and current:
                fields[current] += unquote(line[1:-1])
        if not fields.get("msgid"):
            continue  # the header
        finnish = [fields["msgid"]] + ([fields["msgid_plural"]] if "msgid_plural" in fields else [])
        # A fuzzy translation is not used: the program shows the Finnish.
        english = [] if fuzzy else [v for k, v in fields.items() if k.startswith("msgstr") and v]
        pairs.append((finnish, english))
    return pairs


def data_names(data_dir, translated):
    """Every word of the data files' quoted strings that the catalogue does not translate."""
    names = set()
    for f in sorted(pathlib.Path(data_dir).glob("*.444")):
        for s in re.findall(r'"([^"]*)"', f.read_bytes().decode("cp1252")):
            if s not in translated:
                names |= words(s)
    return names


def main(argv):
    allowed = set()
    while len(argv) > 2 and argv[1] == "--allow":
        allowed |= words(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pairs = read_catalogue(argv[1])
    if not pairs:
        print(f"finnish-left: no texts in {argv[1]}", file=sys.stderr)
        return 2
    finnish, english = set(), set()
    for fi, en in pairs:
        for text in fi:
            finnish |= words(text)
        for text in en:
            english |= words(text)
    translated = {text for fi, _ in pairs for text in fi}
    finnish -= english | data_names(argv[2], translated) | allowed

    found = False
    for name in argv[3:]:
        for number, line in enumerate(pathlib.Path(name).read_text(encoding="utf-8").splitlines(), 1):
            left = sorted(words(line) & finnish)
            if left:
                found = True
                print(f"{name}:{number}: {' '.join(left)}: {line}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
