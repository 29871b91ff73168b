#!/usr/bin/env python3
"""Measures how well the built installation knows the common words of every language.

1. Coverage: of the N commonest Esperanto lemmas of installation/lexicon/core/frequency.txt
   (default 500), the share that `wendra lookup ES XX` translates.
2. Everyday words: of the words of bench/vocabulary/everyday/XX.txt ("word = esperanto" a
   line, the word as people type it), the share whose lookup XX -> ES gives that Esperanto
   headword (a numbered homonym counts as its headword).

Usage: bench/vocabulary_coverage.py [--wendra build/bin/wendra] [--top 500] [--missing] [CODE...]
"""

import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
LANGUAGES = ["EN", "FR", "SP", "CA", "DU", "NL", "NG", "RU", "IG", "JA", "HE", "PE", "TH", "LO", "SA"]
TARGETS = {"EN": 97, "FR": 97, "SP": 97, "CA": 97, "DU": 90, "NL": 90, "NG": 90, "RU": 90, "IG": 90, "JA": 90,
           "HE": 75, "PE": 75, "TH": 75, "LO": 75, "SA": 75}


def lookup(wendra, source, target, words):
    """The JSON results of a lookup of every word, in chunks."""
    out = []
    for i in range(0, len(words), 200):
        chunk = words[i:i + 200]
        res = subprocess.run([wendra, "lookup", "--json", source, target] + chunk, capture_output=True, text=True)
        text = res.stdout
        out.extend(json.loads(text[: text.rindex("]") + 1]))
    return out


def frequency(top):
    words = []
    with open(os.path.join(ROOT, "installation/lexicon/core/frequency.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                words.append(line)
    return words[:top]


def everyday(code):
    path = os.path.join(HERE, "vocabulary/everyday", code + ".txt")
    if not os.path.exists(path):
        return []
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            word, esperanto = (p.strip() for p in line.split("=", 1))
            pairs.append((word, [e.strip() for e in esperanto.split("|")]))
    return pairs


def headword(h):
    return re.sub(r"[1-9]$", "", h)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wendra", default=os.path.join(ROOT, "build/bin/wendra"))
    ap.add_argument("--top", type=int, default=500)
    ap.add_argument("--missing", action="store_true", help="list the words not found")
    ap.add_argument("codes", nargs="*")
    args = ap.parse_args()
    codes = args.codes or LANGUAGES
    lemmas = frequency(args.top)
    print("%-4s %9s %7s %11s" % ("lang", "coverage", "target", "everyday"))
    failed = False
    for code in codes:
        results = lookup(args.wendra, "ES", code, lemmas)
        found = [r["word"] for r in results if r.get("found")]
        missing = [r["word"] for r in results if not r.get("found")]
        cov = 100.0 * len(found) / len(lemmas)
        pairs = everyday(code)
        right, wrong = 0, []
        if pairs:
            res = lookup(args.wendra, code, "ES", [w for w, _ in pairs])
            for (word, expected), r in zip(pairs, res):
                heads = {headword(x["headword"]) for x in r.get("results", [])}
                if heads & set(expected):
                    right += 1
                else:
                    wrong.append("%s (%s)" % (word, ", ".join(sorted(heads)) or "-"))
        day = "%5.1f%% of %d" % (100.0 * right / len(pairs), len(pairs)) if pairs else "-"
        print("%-4s %8.1f%% %6d%% %11s" % (code, cov, TARGETS.get(code, 0), day))
        failed = failed or cov < TARGETS.get(code, 0)
        if args.missing:
            print("  not translated: " + " ".join(missing))
            if wrong:
                print("  everyday words not leading to their headword: " + "; ".join(wrong))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
