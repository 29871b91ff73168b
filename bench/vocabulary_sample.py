#!/usr/bin/env python3
"""Draws and scores the precision samples of the built installation's dictionaries.

For every language, 100 pairs (Esperanto headword, translation) are drawn with a fixed seed
from `wendra export ES XX` (the pairs whose seeded hash is smallest, so that a pair stays in the
sample while the data around it changes) and written to bench/vocabulary/samples/XX.tsv with their remark
(the source: "via English" ...). The last column is the verdict, written by hand: c correct,
a acceptable (right but not the usual word, or a narrower sense), w wrong. A redrawn sample
keeps the verdicts of the pairs it had.

Usage: bench/vocabulary_sample.py [--draw] [--wendra build/bin/wendra] [CODE...]
Without --draw the samples are only scored: correct or acceptable must be >= 90%, wrong <= 3%.
"""

import argparse
import json
import os
import hashlib
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SAMPLES = os.path.join(HERE, "vocabulary/samples")
LANGUAGES = ["EN", "FR", "SP", "CA", "DU", "NL", "NG", "RU", "IG", "JA", "HE", "PE", "TH", "LO", "SA"]
SIZE = 100
SEED = 2024


def pairs_of(wendra, code):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "list.tsv")
        subprocess.run([wendra, "export", "ES", code, "--format", "tsv", out], check=True, capture_output=True)
        pairs = []
        with open(out, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if "\t" not in line:
                    continue
                eo, xs = line.split("\t", 2)[:2]  # a third column holds the remarks
                for x in xs.split(";"):
                    if x.strip():
                        pairs.append((eo, x.strip()))
    return pairs


def remarks(wendra, code, words):
    """Esperanto headword -> translation -> remark, from the JSON lookup."""
    out = {}
    words = sorted(set(words))
    for i in range(0, len(words), 100):
        res = subprocess.run([wendra, "lookup", "--json", "ES", code] + words[i:i + 100], capture_output=True,
                             text=True)
        text = res.stdout
        for r in json.loads(text[: text.rindex("]") + 1]):
            for h in r.get("results", []):
                for t, m in zip(h.get("translations", []), h.get("remarks", [])):
                    out.setdefault(h["headword"], {})[t] = m
    return out


def read_sample(path):
    rows = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                while len(cols) < 4:
                    cols.append("")
                rows.append(cols[:4])
    return rows


def draw(wendra, code):
    path = os.path.join(SAMPLES, code + ".tsv")
    old = {(r[0], r[1]): r[3] for r in read_sample(path)}
    pairs = pairs_of(wendra, code)
    def rank(pair):
        return hashlib.sha256(("%d-%s\t%s\t%s" % (SEED, code, pair[0], pair[1])).encode("utf-8")).hexdigest()

    chosen = sorted(set(pairs), key=rank)[:SIZE]
    notes = remarks(wendra, code, [eo for eo, _ in chosen])
    os.makedirs(SAMPLES, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("# %d pairs drawn from %d (seed %d-%s): Esperanto, translation, source remark, verdict\n"
                % (len(chosen), len(pairs), SEED, code))
        f.write("# verdict: c correct, a acceptable, w wrong\n")
        for eo, x in chosen:
            f.write("%s\t%s\t%s\t%s\n" % (eo, x, notes.get(eo, {}).get(x, ""), old.get((eo, x), "")))


def score(code):
    rows = read_sample(os.path.join(SAMPLES, code + ".tsv"))
    if not rows:
        return None
    n = {k: sum(1 for r in rows if r[3] == k) for k in "caw"}
    judged = n["c"] + n["a"] + n["w"]
    return len(rows), judged, n


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--draw", action="store_true")
    ap.add_argument("--wendra", default=os.path.join(ROOT, "build/bin/wendra"))
    ap.add_argument("codes", nargs="*")
    args = ap.parse_args()
    codes = args.codes or LANGUAGES
    failed = False
    print("%-4s %6s %8s %10s %9s %7s" % ("lang", "pairs", "correct", "acceptable", "c or a", "wrong"))
    for code in codes:
        if args.draw:
            draw(args.wendra, code)
        s = score(code)
        if not s:
            continue
        rows, judged, n = s
        if judged < rows:
            print("%-4s %6d  %d not judged" % (code, rows, rows - judged))
            failed = True
            continue
        ok = 100.0 * (n["c"] + n["a"]) / judged
        wrong = 100.0 * n["w"] / judged
        print("%-4s %6d %8d %10d %8.1f%% %6.1f%%" % (code, rows, n["c"], n["a"], ok, wrong))
        failed = failed or ok < 90 or wrong > 3
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
