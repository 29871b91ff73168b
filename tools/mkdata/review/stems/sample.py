#!/usr/bin/env python3
"""A seeded random sample of the form tables of the stems folder: each line is a written form
and the first base form that the lookup tries for it, a TAB, and a column for the verdict.

    tools/mkdata/review/stems/sample.py build/data/stems/NL.forms [COUNT] [SEED]
"""
import random
import sys

path = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 15
seed = int(sys.argv[3]) if len(sys.argv) > 3 else 28
with open(path, encoding="utf-8") as f:
    lines = [line.rstrip("\n").split("\t") for line in f if "\t" in line]
random.seed(seed)
for fields in random.sample(lines, min(count, len(lines))):
    print(f"{fields[0]}\t{fields[1]}\t")
