#!/usr/bin/env bash
# Speed of the command-line lookup and of the program's start, on the data installation that
# the build put beside the program:
#   1. the whole process `wendra lookup ES EN hundo`;
#   2. one call that looks up 1,000 words (the first 1,000 Esperanto headwords of the English
#      dictionary files, listed by wendra_headwords);
#   3. the desktop program from its start to the first painting of the main window
#      (WENDRA_EXIT_WHEN_SHOWN=1 makes it quit then), under the offscreen platform.
# Each figure is the median of several runs, timed by hyperfine when it is installed and by a
# loop over bash's microsecond clock (EPOCHREALTIME) otherwise.
#
#   bench/lookup_speed.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$build/bin
for f in "$bin/wendra" "$build/wendra_headwords"; do
    [ -x "$f" ] || { echo "lookup_speed: $f is missing; build first" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# quoted WORD...: the words as one command line, each in single quotes.
quoted() {
    local out="" w
    for w in "$@"; do out+=" '${w//\'/\'\\\'\'}'"; done
    echo "${out# }"
}

# median_ms RUNS WARMUP PROGRAM ARG...: the median wall time of the process in ms.
median_ms() {
    local runs=$1 warmup=$2
    shift 2
    if command -v hyperfine >/dev/null; then
        hyperfine -N --style none --runs "$runs" --warmup "$warmup" --export-csv "$tmp/t.csv" \
            "$(quoted "$@")" >/dev/null 2>"$tmp/hyperfine.err" || { cat "$tmp/hyperfine.err" >&2; return 1; }
        awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' "$tmp/t.csv"
        return
    fi
    local i t0 t1
    for ((i = 0; i < warmup; i++)); do "$@" >/dev/null 2>&1 || true; done
    : >"$tmp/times"
    for ((i = 0; i < runs; i++)); do
        t0=${EPOCHREALTIME/[.,]/}
        "$@" >/dev/null 2>&1 || true
        t1=${EPOCHREALTIME/[.,]/}
        echo $((t1 - t0)) >>"$tmp/times"
    done
    sort -n "$tmp/times" | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m / 1000 }'
}

wendra=$(realpath "$bin/wendra")
"$build/wendra_headwords" "$bin" English 1000 >"$tmp/words"
mapfile -t words <"$tmp/words"

one=$(median_ms 200 20 "$wendra" lookup ES EN hundo)
many=$(median_ms 30 3 "$wendra" lookup ES EN "${words[@]}")
echo "wendra lookup ES EN hundo           median $one ms"
echo "wendra lookup ES EN (${#words[@]} words)  median $many ms in all"

if [ -x "$bin/wendra-desktop" ]; then
    export QT_QPA_PLATFORM=offscreen WENDRA_EXIT_WHEN_SHOWN=1
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp/run}
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    shown=$(median_ms 20 2 "$wendra")
    inside=$("$wendra" 2>/dev/null | sed -n 's/main window shown after \(.*\) ms/\1/p')
    echo "start to shown main window          median $shown ms (whole process; $inside ms inside the desktop program)"
else
    echo "start to shown main window          skipped: no $bin/wendra-desktop (built without the Qt front end)"
fi
