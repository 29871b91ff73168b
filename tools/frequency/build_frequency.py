#!/usr/bin/env python3
"""Builds installation/lexicon/core/frequency.txt, the most frequent Esperanto lemmas.

The counts are taken over two kinds of Esperanto text packaged in Debian:

1. Zamenhof's Proverbaro Esperanta (1910, public domain), package fortunes-eo:
   about 2,600 proverbs of everyday language, weight 1.
2. The Esperanto translations of the messages of common Debian programs (the packages in
   MESSAGE_PACKAGES; GPL and LGPL), weight MESSAGE_WEIGHT: they add the modern everyday
   words the proverbs lack, but the programs' own vocabulary would push words like
   "dosiero" (file) above "patro" (father). Two rules keep it in check, both applied here:
   the messages count a quarter as much as the proverbs (per word of text), and a lemma on
   the list in jargon.txt (computing terms, one a line) takes no count from the messages.

The text is split into words and every word is lemmatised with the Esperanto analyser of
Apertium (apertium-eo-en, GPL): nouns and adjectives to the singular nominative (-o, -a),
verbs and participles to the infinitive (-i, unless the dictionary has the participle as an
adjective), pronouns and correlatives without -n and -j, directional -en to -e. Words the
analyser does not know are kept only when their lemma is a headword of the FreeDict
Esperanto-English dictionary or one of the function words below; proper names are left out.

Usage: build_frequency.py [--work DIR] [--count N] OUTPUT
The packages are fetched with apt-get download into DIR (default: a temporary folder).
"""

import argparse
import bisect
import collections
import gettext
import glob
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

PROVERB_PACKAGE = "fortunes-eo"
MESSAGE_PACKAGES = [
    "bash", "coreutils", "diffutils", "dpkg", "findutils", "gettext-base", "gnupg-l10n", "grep",
    "libc-l10n", "man-db", "psmisc", "sed", "tar", "wget", "xz-utils", "libgtk2.0-common",
    "libglib2.0-data", "packagekit", "software-properties-common", "appstream", "libpam-runtime",
]
MESSAGE_WEIGHT = 0.25
ANALYSER = "/usr/share/apertium/apertium-eo-en/eo-en.automorf.bin"
FREEDICT_INDEX = "/usr/share/dictd/freedict-epo-eng.index"
HERE = os.path.dirname(os.path.abspath(__file__))

# Function words that the analyser may not know; they are lemmas as they stand.
FUNCTION_WORDS = set("""
la kaj aŭ sed nek ke se ĉar kvankam ol ĉu ja ajn ies kies ties ĉies nenies ĉi ne jes nu ho ha
preter ekster apud ĉe el en de al da per pri por pro sen sub sur super tra trans inter kontraŭ
laŭ malgraŭ anstataŭ antaŭ post ĉirkaŭ krom dum ĝis kun je
mi vi li ŝi ĝi ni ili oni si ci
""".split())
# The closed classes are in the list whatever their count in this small corpus: pronouns,
# correlatives, numbers, prepositions, conjunctions and the commonest particles.
ALWAYS = (["mi", "vi", "li", "ŝi", "ĝi", "ni", "ili", "oni", "si", "mia", "via", "lia", "ŝia", "ĝia", "nia", "ilia", "sia"]
          + [a + b for a in ("ki", "ti", "i", "ĉi", "neni") for b in ("u", "o", "a", "e", "am", "el", "al", "om", "es")]
          + "nul unu du tri kvar kvin ses sep ok naŭ dek cent mil".split()
          + """al anstataŭ antaŭ apud ĉe ĉirkaŭ da de dum ekster el en ĝis inter je kontraŭ krom kun laŭ malgraŭ per
               po por post preter pri pro sen sub super sur tra trans""".split()
          + "kaj aŭ sed nek ke se ĉar kvankam ol do ĉu la".split()
          + "ne jes ankaŭ nur eĉ ja jen ajn ĉi plu pli plej tre tro nun jam ankoraŭ baldaŭ hodiaŭ hieraŭ morgaŭ for".split())
CLOSED_CLASSES = {"adv", "pr", "cnjcoo", "cnjsub", "cnjadv", "prn", "det", "predet", "num", "ij", "preadv", "rel", "gen"}
PERSONAL = {"mi", "vi", "li", "ŝi", "ĝi", "ni", "ili", "oni", "si", "ci"}
CORRELATIVE = re.compile(r"^(ki|ti|i|ĉi|neni)(u|o|a|e|al|am|el|es|om)$")
WORD = re.compile(r"[a-zĉĝĥĵŝŭA-ZĈĜĤĴŜŬ]+(?:-[a-zĉĝĥĵŝŭA-ZĈĜĤĴŜŬ]+)*")
FORMAT = re.compile(r"%[-#0 +'I]*[0-9*]*(?:\.[0-9*]+)?[hlLqjzt]*[a-zA-Z%]|\$\{?\w+\}?|--?[\w-]+|<[^>]*>|\S+://\S+"
                    r"|\S*[_/\\=@]\S*|`[^']*'|\b\w*\d\w*\b")


def fetch(packages, work):
    """Downloads and unpacks the packages; returns the folder they are unpacked into."""
    root = os.path.join(work, "root")
    os.makedirs(root, exist_ok=True)
    for p in packages:
        debs = glob.glob(os.path.join(work, p + "_*.deb"))
        if not debs:
            subprocess.run(["apt-get", "download", p], cwd=work, check=True, stdout=subprocess.DEVNULL)
            debs = glob.glob(os.path.join(work, p + "_*.deb"))
        for deb in debs:
            subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    return root


def versions(work, packages):
    out = []
    for p in packages:
        for deb in sorted(glob.glob(os.path.join(work, p + "_*.deb"))):
            out.append(urllib.parse.unquote(os.path.basename(deb).rsplit("_", 1)[0]).replace("_", " "))
    return out


def proverb_text(root):
    with open(os.path.join(root, "usr/share/games/fortunes/eo/proverbaro"), encoding="utf-8") as f:
        return [line for line in f.read().splitlines() if line.strip() != "%"]


def message_text(root):
    lines = []
    for mo in sorted(glob.glob(os.path.join(root, "usr/share/locale/eo/LC_MESSAGES/*.mo"))):
        if os.path.basename(mo).startswith("iso_"):
            continue  # lists of names, not text
        with open(mo, "rb") as f:
            catalog = gettext.GNUTranslations(f)._catalog
        for key, value in catalog.items():
            if key == "" or not isinstance(value, str):
                continue
            lines.extend(FORMAT.sub(" ", value).splitlines())
    return lines


def words(lines):
    out = []
    for line in lines:
        for i, m in enumerate(WORD.finditer(line)):
            for part in m.group(0).split("-"):
                out.append((part, i == 0))
    return out


def analyse(tokens):
    """Runs the analyser over the tokens, one a line; returns the analyses of each token."""
    text = "\n".join(t for t, _ in tokens) + "\n"
    res = subprocess.run(["lt-proc", ANALYSER], input=text, capture_output=True, text=True, check=True)
    units = re.findall(r"\^(.*?)\$", res.stdout)
    if len(units) != len(tokens):
        # A token the analyser reads as several words (a multiword number): analyse one by one.
        units = []
        for t, _ in tokens:
            r = subprocess.run(["lt-proc", ANALYSER], input=t + "\n", capture_output=True, text=True, check=True)
            units.append(re.findall(r"\^(.*?)\$", r.stdout)[0])
    return [u.split("/")[1:] for u in units]


def strip_case(w):
    if w.endswith("jn"):
        return w[:-2]
    if w.endswith("j") or w.endswith("n"):
        return w[:-1]
    return w


def by_ending(w):
    """The lemma of a word the analyser does not know, from its ending."""
    if w in FUNCTION_WORDS:
        return w
    m = re.match(r"^(.+?)(as|is|os|us|u)$", w)
    if m and len(m.group(1)) > 1:
        return m.group(1) + "i"
    base = strip_case(w) if re.search(r"[oa](j|n|jn)$", w) or re.search(r"en$", w) else w
    return base


class Lemmatiser:
    def __init__(self, headwords):
        self.headwords = headwords

    def lemma(self, surface, first, analyses):
        w = surface.lower()
        if CORRELATIVE.match(strip_case(w)) and CORRELATIVE.match(strip_case(w)).group(2) in "uoa":
            return strip_case(w)
        if CORRELATIVE.match(w):
            return w
        if w.endswith("en") and len(w) > 3 and w[:-1] in self.headwords:
            return w[:-1]  # direction: hejmen, tien
        if strip_case(w) in PERSONAL or w in PERSONAL:
            return w if w in PERSONAL else strip_case(w)
        if not analyses or analyses[0].startswith("*"):
            if surface[0].isupper() and not first:
                return None  # a name
            lem = by_ending(w)
            if lem in FUNCTION_WORDS:
                return lem
            return lem if lem in self.headwords and self.word_shaped(lem) else None
        parsed = [(a.split("<")[0], re.findall(r"<([^>]+)>", a)) for a in analyses]
        if any("np" in tags for _, tags in parsed):
            return None
        adj = [p for p in parsed if p[1] and p[1][0] == "adj"]
        lem, tags = adj[0] if adj else parsed[0]
        kind = tags[0] if tags else ""
        if kind in ("n", "adj"):
            base = strip_case(w)
            if base.endswith(("o", "a")):
                return base
        if kind == "num":
            return w
        lem = lem.lower()
        if lem == "prpers":
            return strip_case(w)
        if kind not in CLOSED_CLASSES and not self.word_shaped(lem):
            return None
        return lem

    @staticmethod
    def word_shaped(lemma):
        """An open-class lemma has an Esperanto ending and a root: no abbreviations or foreign words."""
        return len(lemma) >= 3 and lemma.endswith(("o", "a", "e", "i", "aŭ"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--work")
    ap.add_argument("--count", type=int, default=2000)
    args = ap.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="frequency-")
    os.makedirs(work, exist_ok=True)
    packages = [PROVERB_PACKAGE] + MESSAGE_PACKAGES
    root = fetch(packages, work)

    headwords = set()
    with open(FREEDICT_INDEX, encoding="utf-8") as f:
        for line in f:
            headwords.add(line.split("\t")[0].lower())
    with open(os.path.join(HERE, "jargon.txt"), encoding="utf-8") as f:
        jargon = {l.strip() for l in f if l.strip() and not l.startswith("#")}

    lem = Lemmatiser(headwords)
    counts = {}
    sizes = {}
    for name, lines in (("proverbs", proverb_text(root)), ("messages", message_text(root))):
        toks = words(lines)
        c = collections.Counter()
        for (surface, first), analyses in zip(toks, analyse(toks)):
            lemma = lem.lemma(surface, first, analyses)
            if lemma and len(lemma) > 1 or lemma in ("a", "e", "i", "o", "u"):
                c[lemma] += 1
        counts[name] = c
        sizes[name] = sum(c.values())

    score = collections.Counter()
    for lemma, n in counts["proverbs"].items():
        score[lemma] += n / sizes["proverbs"]
    for lemma, n in counts["messages"].items():
        if lemma not in jargon:
            score[lemma] += MESSAGE_WEIGHT * n / sizes["messages"]
    # Lemmas of equal count (most of those seen once) are ordered by how many headwords of the
    # dictionary are built on their root, a sign of a common word, then shorter first.
    heads = sorted(headwords)

    def family(lemma):
        root = lemma[:-1] if len(lemma) > 3 and lemma[-1] in "oaei" else lemma
        lo = bisect.bisect_left(heads, root)
        hi = bisect.bisect_left(heads, root + "\uffff")
        return hi - lo

    fam = {k: family(k) for k in score}
    order = sorted(score, key=lambda k: (-round(score[k], 9), -fam[k], len(k), k))
    forced = [w for w in dict.fromkeys(ALWAYS)]
    open_words = [w for w in order if w not in forced][: args.count - len(forced)]
    keep = set(open_words) | set(forced)
    ranked = [w for w in order if w in keep] + [w for w in forced if w not in score]

    with open(args.output, "w", encoding="utf-8") as out:
        out.write("# The %d most frequent Esperanto lemmas, most frequent first.\n" % len(ranked))
        out.write("# Built by tools/frequency/build_frequency.py from counts over Esperanto texts packaged in Debian:\n")
        out.write("#   Proverbaro Esperanta, L. L. Zamenhof, 1910 (public domain; package %s),\n"
                  "#   %d lemmatised words, weight 1;\n" % (versions(work, [PROVERB_PACKAGE])[0], sizes["proverbs"]))
        out.write("#   the Esperanto translations of the messages of these packages (GPL/LGPL), %d words,\n"
                  "#   weight %.2f, computing terms of tools/frequency/jargon.txt not counted:\n"
                  % (sizes["messages"], MESSAGE_WEIGHT))
        vs = versions(work, MESSAGE_PACKAGES)
        for i in range(0, len(vs), 4):
            out.write("#     " + ", ".join(vs[i:i + 4]) + "\n")
        out.write("# Lemmatised with the Esperanto analyser of apertium-eo-en (GPL). This list: GPL-3.0-or-later.\n")
        for w in ranked:
            out.write(w + "\n")
    print("proverbs %d words, messages %d words, %d lemmas" % (sizes["proverbs"], sizes["messages"], len(score)),
          file=sys.stderr)


if __name__ == "__main__":
    main()
