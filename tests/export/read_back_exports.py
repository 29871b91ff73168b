#!/usr/bin/env python3
"""Exports language pairs as StarDict, dictd and CSV dictionaries and reads them back with the
programs that use them: sdcv for StarDict, dictd (on a free port with a configuration in a
temporary directory) queried by the dict client, and Python's csv module. The entries of
1,000 random words of each pair must read back exactly as `wendra lookup` gives them.

    read_back_exports.py WENDRA [FROM TO]...      (default pairs: NL EN, ES EN, RU EN)
"""

import concurrent.futures
import csv
import json
import os
import random
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

SAMPLE = 1000
BATCH = 200
# Inflected forms and the word each leads to, in both readers.
FORMS = {
    ("NL", "EN"): [("huizen", "huis"), ("liep", "lopen"), ("rende", "rennen")],
    ("ES", "EN"): [("domojn", "domo"), ("iris", "iri"), ("grandajn", "granda")],
}
# The readers print in the encoding of the locale.
os.environ["LC_ALL"] = "C.UTF-8"


def run(args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def idx_words(path):
    data = open(path, "rb").read()
    words, p = [], 0
    while p < len(data):
        nul = data.index(b"\0", p)
        words.append(data[p:nul].decode("utf-8"))
        p = nul + 9
    return words


def remark_suffix(remark):
    if not remark:
        return ""
    return " " + remark if remark[0] in "([" else " (" + remark + ")"


def expected_entries(wendra, src, dst, words):
    """The text of each word and its CSV rows, rebuilt from `wendra lookup --json`."""
    texts, rows = {}, {}
    for i in range(0, len(words), BATCH):
        batch = words[i : i + BATCH]
        proc = subprocess.run([wendra, "lookup", "--json", src, dst, "--"] + batch, capture_output=True, text=True)
        if proc.returncode not in (0, 1):
            raise SystemExit("wendra lookup failed: " + proc.stderr)
        for w in json.loads(proc.stdout):
            lines, word_rows = [], []
            for r in w["results"]:
                line = r["headword"] + (" (" + r["partOfSpeech"] + ")" if r["partOfSpeech"] else "") + ":"
                if not r["inTarget"]:
                    line += " ?"
                remarks = r["remarks"] if len(r["remarks"]) == len(r["translations"]) else [""] * len(r["translations"])
                parts = [t + remark_suffix(m) for t, m in zip(r["translations"], remarks)]
                if parts:
                    line += " " + "; ".join(parts)
                lines.append(line + "\n")
                word_rows += [[w["word"], t, r["headword"], r["partOfSpeech"], m] for t, m in zip(r["translations"], remarks)]
            texts[w["word"]] = "".join(lines)
            rows[w["word"]] = word_rows
    return texts, rows


def check_stardict(out_dir, words, texts, failures):
    for i in range(0, len(words), BATCH):
        batch = words[i : i + BATCH]
        output = run(["sdcv", "-n", "-j", "-e", "--data-dir", out_dir, "--"] + batch).splitlines()
        answers = [json.loads(line) for line in output if line.startswith("[")]
        if len(answers) != len(batch):
            failures.append("sdcv gave %d answers for %d words" % (len(answers), len(batch)))
            return
        for word, found in zip(batch, answers):
            definitions = [a["definition"].lstrip("\n") for a in found if a["word"] == word]
            if texts[word] not in definitions:
                failures.append("sdcv %r: %r, expected %r" % (word, definitions, texts[word]))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_dictd(work, name):
    conf = os.path.join(work, "dictd.conf")
    with open(conf, "w") as f:
        f.write("global {\n  listen_to 127.0.0.1\n  pid_file %s\n}\n" % os.path.join(work, "dictd.pid"))
        f.write("access { allow * }\n")
        f.write('database %s {\n  data "%s.dict.dz"\n  index "%s.index"\n}\n' % (name, os.path.join(work, name), os.path.join(work, name)))
    port = free_port()
    server = subprocess.Popen(["dictd", "--config", conf, "--port", str(port), "-d", "nodetach"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for _ in range(100):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.2):
                return server, port
        except OSError:
            if server.poll() is not None:
                raise SystemExit("dictd did not start: " + server.stderr.read().decode())
            time.sleep(0.05)
    server.kill()
    raise SystemExit("dictd did not listen on port %d" % port)


def dict_definitions(output):
    """The definitions of the dict client's output, each without the client's indent."""
    blocks, current = [], None
    for line in output.splitlines():
        if line.startswith("From "):
            current = []
            blocks.append(current)
        elif re.match(r"^\d+ definitions? found$", line):
            current = None
        elif current is not None and (current or line):
            current.append(line[2:] if line.startswith("  ") else line)
    return ["\n".join(b).rstrip("\n") + "\n" for b in blocks]


def check_dictd(work, name, words, texts, failures):
    server, port = start_dictd(work, name)
    try:
        shown = run(["dict", "-h", "127.0.0.1", "-p", str(port), "-D"])
        if name not in shown:
            failures.append("dict -D does not list %s: %r" % (name, shown))
        # One client for a batch of words, the batches side by side (the client waits for
        # each answer): each definition opens with its word, so every word's text can be
        # found among its batch's definitions.
        def query(batch):
            proc = subprocess.run(["dict", "-h", "127.0.0.1", "-p", str(port), "-d", name, "--"] + batch,
                                  capture_output=True, text=True)
            return batch, set(dict_definitions(proc.stdout))

        batches = [words[i : i + BATCH] for i in range(0, len(words), BATCH)]
        with concurrent.futures.ThreadPoolExecutor(len(batches)) as pool:
            for batch, definitions in pool.map(query, batches):
                for word in batch:
                    expected = word + "\n" + "".join("   " + line + "\n" for line in texts[word].splitlines())
                    if expected not in definitions:
                        failures.append("dict %r: expected %r among the definitions" % (word, expected))
    finally:
        server.terminate()
        server.wait(timeout=10)


def check_forms(stardict, dictd, name, forms, failures):
    if not forms:
        return
    output = run(["sdcv", "-n", "-j", "-e", "--data-dir", stardict, "--"] + [f for f, _ in forms]).splitlines()
    for (form, word), line in zip(forms, [l for l in output if l.startswith("[")]):
        if word not in [a["word"] for a in json.loads(line)]:
            failures.append("sdcv %r: %r, expected the entry of %r" % (form, line, word))
    server, port = start_dictd(dictd, name)
    try:
        for form, word in forms:
            shown = run(["dict", "-h", "127.0.0.1", "-p", str(port), "-d", name, "--", form])
            if not any(d.startswith(word + "\n") for d in dict_definitions(shown)):
                failures.append("dict %r: %r, expected the entry of %r" % (form, shown, word))
    finally:
        server.terminate()
        server.wait(timeout=10)


def check_csv(path, words, rows, failures):
    raw = open(path, "rb").read()
    if raw and (not raw.endswith(b"\r\n") or raw.count(b"\n") != raw.count(b"\r\n")):
        # A line feed inside a quoted field would be legal; none of our fields has one.
        failures.append("CSV records are not ended by CR LF")
    by_word = {}
    with open(path, newline="", encoding="utf-8") as f:
        for record in csv.reader(f, strict=True):
            if len(record) != 5:
                failures.append("CSV record of %d fields: %r" % (len(record), record))
                continue
            by_word.setdefault(record[0], []).append(record)
    for word in words:
        if by_word.get(word, []) != rows[word]:
            failures.append("CSV %r: %r, expected %r" % (word, by_word.get(word), rows[word]))


def check_pair(wendra, src, dst, work, failures):
    name = "wendra-%s-%s" % (src.lower(), dst.lower())
    # Each format in a directory of its own: both name their text NAME.dict.dz.
    stardict, dictd = os.path.join(work, "stardict"), os.path.join(work, "dictd")
    for fmt, out in (("stardict", stardict), ("dictd", dictd), ("csv", os.path.join(work, name + ".csv"))):
        run([wendra, "export", src, dst, "--format", fmt, out])
    os.chmod(dictd, 0o755)
    words = idx_words(os.path.join(stardict, name + ".idx"))
    if len(words) < SAMPLE:
        failures.append("%s-%s: only %d words exported" % (src, dst, len(words)))
        return
    rng = random.Random(src + dst)
    sample = rng.sample(words, SAMPLE)
    texts, rows = expected_entries(wendra, src, dst, sample)
    missing = [w for w in sample if w not in texts]
    if missing:
        failures.append("%s-%s: wendra lookup did not answer %r" % (src, dst, missing[:5]))
        return
    before = len(failures)
    check_stardict(stardict, sample, texts, failures)
    check_dictd(dictd, name, sample, texts, failures)
    check_csv(os.path.join(work, name + ".csv"), sample, rows, failures)
    check_forms(stardict, dictd, name, FORMS.get((src, dst)), failures)
    print("%s-%s: %d words exported, %d sampled, %d differences" % (src, dst, len(words), SAMPLE, len(failures) - before))


def main():
    wendra = sys.argv[1]
    rest = sys.argv[2:] or ["NL", "EN", "ES", "EN", "RU", "EN"]
    pairs = list(zip(rest[0::2], rest[1::2]))
    for tool in ("sdcv", "dictd", "dict"):
        if not shutil.which(tool):
            raise SystemExit("%s is not installed (scripts/setup installs it)" % tool)
    failures = []
    for src, dst in pairs:
        work = tempfile.mkdtemp(prefix="wendra-export-")
        os.chmod(work, 0o755)  # dictd started as root reads its files as its own user
        try:
            check_pair(wendra, src, dst, work, failures)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    for f in failures[:30]:
        print(f)
    if failures:
        print("%d differences" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
