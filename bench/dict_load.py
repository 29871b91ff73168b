#!/usr/bin/env python3
"""Load test of a DICT server (RFC 2229): CLIENTS concurrent connections, each sending
REQUESTS DEFINE commands one after another (the next when the answer is whole), the words
taken in turn from a word list, each client starting at another place in it.

Every answer is compared with the answer of a single client asked the same word first, so
that a wrong or mixed-up answer under load counts as an error. Prints the requests per second,
the latency percentiles, the errors and refused connections, and, given the server's pid, its
resident memory before and after (and after a second round, to show it stays flat).

    dict_load.py --port N --db DB --words FILE [--clients 100] [--requests 100]
                 [--procs 4] [--pid PID] [--rounds 2] [--quickack] [--json]
"""
import argparse
import asyncio
import json
import multiprocessing
import os
import re
import socket
import statistics
import sys
import time

FINAL = (b"250", b"552", b"550", b"500", b"501", b"420", b"421")
# dictd ends an answer with its timing ("250 ok [d/m/c = 1/0/20; 0.000r 0.000u 0.000s]"), which
# differs from one request to the next; it is left out of the comparison.
TIMING = re.compile(rb" \[d/m/c = [^\]]*\]")


def same(answer, expected):
    return TIMING.sub(b"", answer) == TIMING.sub(b"", expected)


async def read_answer(reader, sock=None):
    """The lines of one answer, up to its final status line. With `sock`, each line read is
    acknowledged at once (TCP_QUICKACK): a server that writes an answer in pieces with Nagle's
    algorithm on otherwise waits for the client's delayed acknowledgement between them."""
    lines = []
    while True:
        line = await reader.readline()
        if not line:
            raise ConnectionError("closed mid-answer")
        if sock is not None:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
        lines.append(line)
        code = line[:3]
        if len(line) >= 4 and line[3:4] == b" " and code in FINAL:
            # A 250 inside a text cannot occur: text lines of an answer end with "." first.
            if code != b"250" or len(lines) == 1 or lines[-2] == b".\r\n" or lines[0][:3] not in (b"150", b"152"):
                return b"".join(lines)


async def client(host, port, db, words, start, requests, expected, latencies, errors, quickack):
    try:
        reader, writer = await asyncio.open_connection(host, port)
    except OSError as e:
        errors["refused"] += 1
        return
    sock = writer.get_extra_info("socket")
    try:
        banner = await reader.readline()
        if not banner.startswith(b"220"):
            errors["banner"] += 1
            return
        for i in range(requests):
            word = words[(start + i) % len(words)]
            t = time.perf_counter()
            writer.write(f'DEFINE {db} "{word}"\r\n'.encode())
            answer = await read_answer(reader, sock if quickack else None)
            latencies.append(time.perf_counter() - t)
            if expected is not None and not same(answer, expected[word]):
                errors["wrong"] += 1
        writer.write(b"QUIT\r\n")
        await writer.drain()
    except (OSError, ConnectionError):
        errors["broken"] += 1
    finally:
        writer.close()


def run_part(args, part, clients, expected, queue):
    latencies = []
    errors = {"refused": 0, "banner": 0, "wrong": 0, "broken": 0}

    async def main():
        await asyncio.gather(*(client(args.host, args.port, args.db, args.word_list, (part * 1000 + c) * 7,
                                      args.requests, expected, latencies, errors, args.quickack)
                               for c in range(clients)))

    asyncio.run(main())
    queue.put((latencies, errors))


def reference(args):
    """The answer of every word, asked by one client alone."""
    async def main():
        reader, writer = await asyncio.open_connection(args.host, args.port)
        await reader.readline()
        out = {}
        for w in args.word_list:
            writer.write(f'DEFINE {args.db} "{w}"\r\n'.encode())
            out[w] = await read_answer(reader)
        writer.write(b"QUIT\r\n")
        writer.close()
        return out
    return asyncio.run(main())


def rss_kb(pid):
    if not pid:
        return None
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return None


def one_round(args, expected):
    queue = multiprocessing.Queue()
    per = [args.clients // args.procs + (1 if p < args.clients % args.procs else 0) for p in range(args.procs)]
    procs = [multiprocessing.Process(target=run_part, args=(args, p, per[p], expected, queue))
             for p in range(args.procs) if per[p]]
    t = time.perf_counter()
    for p in procs:
        p.start()
    results = [queue.get() for _ in procs]
    for p in procs:
        p.join()
    elapsed = time.perf_counter() - t
    latencies = sorted(x for r in results for x in r[0])
    errors = {k: sum(r[1][k] for r in results) for k in results[0][1]}
    def pct(q):
        return latencies[min(len(latencies) - 1, int(q * len(latencies)))] * 1000 if latencies else None
    return {
        "requests": len(latencies), "seconds": round(elapsed, 3),
        "requests_per_second": round(len(latencies) / elapsed, 1),
        "p50_ms": round(pct(0.50), 3), "p99_ms": round(pct(0.99), 3), "max_ms": round(latencies[-1] * 1000, 3),
        "mean_ms": round(statistics.mean(latencies) * 1000, 3), "errors": errors,
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, required=True)
    ap.add_argument("--db", required=True)
    ap.add_argument("--words", required=True)
    ap.add_argument("--clients", type=int, default=100)
    ap.add_argument("--requests", type=int, default=100)
    ap.add_argument("--procs", type=int, default=4)
    ap.add_argument("--rounds", type=int, default=2)
    ap.add_argument("--pid", type=int, default=0)
    ap.add_argument("--json", action="store_true")
    ap.add_argument("--quickack", action="store_true", help="acknowledge each piece of an answer at once")
    args = ap.parse_args()
    with open(args.words, encoding="utf-8") as f:
        args.word_list = [w.strip() for w in f if w.strip() and '"' not in w and "\\" not in w]
    expected = reference(args)
    found = sum(1 for a in expected.values() if a.startswith(b"150"))
    report = {"server_port": args.port, "db": args.db, "words": len(args.word_list), "words_defined": found,
              "rss_kb_before": rss_kb(args.pid), "rounds": []}
    for _ in range(args.rounds):
        r = one_round(args, expected)
        r["rss_kb_after"] = rss_kb(args.pid)
        report["rounds"].append(r)
    if args.json:
        print(json.dumps(report))
        return
    print(f"{args.db} on port {args.port}: {report['words']} words, {found} with definitions; "
          f"RSS before {report['rss_kb_before']} kB")
    for i, r in enumerate(report["rounds"], 1):
        print(f"  round {i}: {r['requests']} requests in {r['seconds']} s = {r['requests_per_second']} req/s; "
              f"p50 {r['p50_ms']} ms, p99 {r['p99_ms']} ms, max {r['max_ms']} ms; errors {r['errors']}; "
              f"RSS after {r['rss_kb_after']} kB")


if __name__ == "__main__":
    main()
