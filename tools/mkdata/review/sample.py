#!/usr/bin/env python3
"""Draws the review sample of one language: 100 (Esperanto, translation) pairs, seeded.

    wendra export ES EN --format tsv en.tsv
    tools/mkdata/review/sample.py en.tsv > sample.tsv

Each line of the export is a headword, a tab and the translations separated by ";"; every
translation is one pair. The same seed draws the same sample from the same list.
"""
import random
import sys

SEED = 23
SIZE = 100


def pairs(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            head, _, words = line.rstrip("\n").partition("\t")
            words = words.split("\t")[0]  # a third column holds the remarks
            for w in words.split(";"):
                w = w.strip()
                if w:
                    out.append((head, w))
    return out


def main():
    all_pairs = pairs(sys.argv[1])
    for eo, x in random.Random(SEED).sample(all_pairs, min(SIZE, len(all_pairs))):
        print(f"{eo}\t{x}")


if __name__ == "__main__":
    main()
