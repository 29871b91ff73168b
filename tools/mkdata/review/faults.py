#!/usr/bin/env python3
"""Counts the fault classes of the review in exported word lists.

    for L in EN FR SP CA DU NL NG RU IG JA; do wendra export ES $L --format tsv DIR/$L.tsv; done
    tools/mkdata/review/faults.py DIR [PAIRS_DIR]

PAIRS_DIR holds the Apertium pairs as "input TAB output" lines (eo-en.bil, fr-eo.bil,
es-eo.bil, ca-eo.bil), one path of the transducer a line; with it the feminine words found
under their base word are counted.

Counted per language: feminine words under the base word, internal lemmas ("prpers", "_"),
example sentences, pronunciations and tags, words with the ligature ĳ, names copied as
Esperanto headwords (a capitalised headword whose only translation is itself), and Russian
translations of Esperanto verbs that are no infinitive.
"""
import os
import re
import sys

IPA = re.compile("[ˈˌːəɪʊɐɜɔʃʒŋɹɾ]")
INFINITIVE = re.compile(r"(ть|ти|чь)(ся|сь)?$")
PAIRS = {"EN": ("eo-en.bil", True), "FR": ("fr-eo.bil", False), "SP": ("es-eo.bil", False), "CA": ("ca-eo.bil", False)}


def debris(w):
    if "<" in w or ">" in w:
        return "tag"
    if w.startswith("/") or w.endswith("/") or IPA.search(w):
        return "pronunciation"
    if '"' in w or "“" in w or "„" in w or " - " in w:
        return "sentence"
    if w.endswith("…") or w.endswith("..."):
        return "fragment"
    return None


def read(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            head, _, words = line.rstrip("\n").partition("\t")
            words = words.split("\t")[0]  # a third column holds the remarks
            entries[head] = [w.strip() for w in words.split(";") if w.strip()]
    return entries


def feminine_under_base(code, entries, pairs_dir):
    """Feminine words under the base word: a pair tagged <f> on the Esperanto side whose
    national word the base word has, where no other pair gives that word to the base word
    (époux is the masculine of edzo as well)."""
    name, eo_first = PAIRS[code]
    path = os.path.join(pairs_dir, name)
    if not os.path.exists(path):
        return None
    feminine, other = set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            a, _, b = line.rstrip("\n").partition("\t")
            eo, x = (a, b) if eo_first else (b, a)
            base = eo.split("<")[0].replace("#", " ").strip()
            word = x.split("<")[0].replace("#", " ").strip()
            if "<n>" in eo and "<f>" in eo and base.endswith("o") and not base.endswith("ino"):
                feminine.add((base, word))
            else:
                other.add((base, word))
    return sum(word in entries.get(base, []) for base, word in feminine - other)


def main():
    folder = sys.argv[1]
    pairs_dir = sys.argv[2] if len(sys.argv) > 2 else None
    for code in ["EN", "FR", "SP", "CA", "DU", "NL", "NG", "RU", "IG", "JA"]:
        path = os.path.join(folder, code + ".tsv")
        if not os.path.exists(path):
            continue
        entries = read(path)
        counts = dict.fromkeys(["sentence", "pronunciation", "tag", "fragment"], 0)
        internal = ligature = names = clashes = 0
        for head, words in entries.items():
            internal += "prpers" in head or "_" in head or any("_" in w or w == "prpers" for w in words)
            names += head[:1].isupper() and words == [head]
            for w in words:
                if (k := debris(w)) is not None:
                    counts[k] += 1
                ligature += "ĳ" in w or "Ĳ" in w
                if code == "RU" and head.endswith("i") and len(head) > 3 and " " not in head:
                    clashes += not INFINITIVE.search(w.split(" ")[0])
        fem = feminine_under_base(code, entries, pairs_dir) if pairs_dir and code in PAIRS else None
        print(f"{code}: {len(entries)} headwords; feminine under the base word {fem if fem is not None else '-'}, "
              f"internal lemmas {internal}, sentences {counts['sentence']}, pronunciations {counts['pronunciation']}, "
              f"tags {counts['tag']}, parts of compounds {counts['fragment']}, ligature words {ligature}, "
              f"names copied as headwords {names}" + (f", Russian verbs without an infinitive {clashes}" if code == "RU" else ""))


if __name__ == "__main__":
    main()
