#!/usr/bin/env bash
# Speed of the command-line lookup and of the program's start, on the data installation that
# the build put beside the program:
#   1. the whole process `wendra lookup ES EN hundo`, and the pattern `wendra lookup ES EN 'ab*'`
#      side by side with `sdcv -n 'ab*'` on the same FreeDict data;
#   2. one call that looks up 1,000 Esperanto headwords of the English dictionary files drawn
#      at random with a fixed seed (listed by wendra_headwords), timed in the same run as sdcv
#      looking up the same words in the same FreeDict Esperanto-English data;
#   3. the desktop program from its start to the first painting of the main window
#      (WENDRA_EXIT_WHEN_SHOWN=1 makes it quit then), under the offscreen platform.
# Each figure is the median of several runs, timed by hyperfine when it is installed and by a
# loop over bash's microsecond clock (EPOCHREALTIME) otherwise.
#
# sdcv reads StarDict files, and Debian has the FreeDict data in the dictd format: the script
# turns it into a tab-separated list (the index with each entry's text) and that into StarDict
# files with stardict-tools' tabfile, once, into BUILD_DIR/sdcv-freedict. The dictd2dic of
# stardict-tools writes a broken index for this dictionary, hence the way through tabfile.
# Needs sdcv, stardict-tools and dict-freedict-epo-eng; without them sdcv is left out.
#
#   bench/lookup_speed.sh [BUILD_DIR] [SEED]        (defaults: build, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seed=${2:-1}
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

# loop_ms RUNS WARMUP PROGRAM ARG...: the median wall time of the process in ms, by bash's clock.
loop_ms() {
    local runs=$1 warmup=$2 i t0 t1
    shift 2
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

# medians_ms RUNS WARMUP COMMAND...: the median wall time in ms of each command (a command line
# as one string, its words quoted), one per line; hyperfine runs them side by side.
medians_ms() {
    local runs=$1 warmup=$2 c
    shift 2
    if command -v hyperfine >/dev/null; then
        # Exit statuses are not checked: a lookup that finds nothing exits with 1.
        hyperfine -N -i --style none --runs "$runs" --warmup "$warmup" --export-csv "$tmp/t.csv" "$@" \
            >/dev/null 2>"$tmp/hyperfine.err" || { cat "$tmp/hyperfine.err" >&2; return 1; }
        awk -F, 'NR > 1 { printf "%.2f\n", $4 * 1000 }' "$tmp/t.csv"
        return
    fi
    for c in "$@"; do
        eval "set -- $c"
        loop_ms "$runs" "$warmup" "$@"
        echo
    done
}

# The FreeDict Esperanto-English dictionary as StarDict files for sdcv; the directory, or
# nothing when a tool or the data is missing.
sdcv_data() {
    local dictd=/usr/share/dictd/freedict-epo-eng tabfile=/usr/lib/stardict-tools/tabfile
    local out=$build/sdcv-freedict
    command -v sdcv >/dev/null && [ -x "$tabfile" ] && [ -f "$dictd.index" ] && [ -f "$dictd.dict.dz" ] || return 0
    if [ ! -f "$out/freedict-epo-eng.ifo" ]; then
        mkdir -p "$out"
        gzip -dc "$dictd.dict.dz" >"$tmp/dict"
        # Index lines are "word TAB offset TAB length" in dictd's base 64; the entries are
        # written once each, with their line ends as \n, leaving out the 00database entries.
        perl -e '
            my %v; @v{split //, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"} = 0..63;
            sub num { my $n = 0; $n = $n * 64 + $v{$_} for split //, shift; $n }
            open my $d, "<:raw", $ARGV[0] or die; my $text = do { local $/; <$d> };
            open my $i, "<:raw", $ARGV[1] or die;
            my %seen;
            while (<$i>) {
                chomp; my ($w, $o, $n) = split /\t/;
                next if $w =~ /^00database/;
                my $t = substr($text, num($o), num($n));
                $t =~ s/\\/\\\\/g; $t =~ s/\n+$//; $t =~ s/\n/\\n/g;
                print "$w\t$t\n" unless $seen{"$w\t$t"}++;
            }' "$tmp/dict" "$dictd.index" >"$out/freedict-epo-eng.txt"
        (cd "$out" && "$tabfile" freedict-epo-eng.txt >/dev/null 2>&1) || { rm -rf "$out"; return 0; }
        rm -f "$out/freedict-epo-eng.txt"
    fi
    echo "$out"
}

wendra=$(realpath "$bin/wendra")
"$build/wendra_headwords" "$bin" English 1000 "$seed" >"$tmp/words"
mapfile -t words <"$tmp/words"
sdcv_dir=$(sdcv_data)

one=$(medians_ms 200 20 "$(quoted "$wendra" lookup ES EN hundo)")
echo "wendra lookup ES EN hundo              median $one ms"

if [ -n "$sdcv_dir" ]; then
    mapfile -t pattern < <(medians_ms 100 10 "$(quoted "$wendra" lookup ES EN 'ab*')" \
        "$(quoted sdcv -n --data-dir "$sdcv_dir" 'ab*')")
    echo "wendra lookup ES EN 'ab*'              median ${pattern[0]} ms" \
        "($("$wendra" lookup ES EN 'ab*' 2>/dev/null | grep -c .) results)"
    echo "sdcv -n 'ab*' on the same data         median ${pattern[1]} ms"
else
    pattern=$(medians_ms 100 10 "$(quoted "$wendra" lookup ES EN 'ab*')")
    echo "wendra lookup ES EN 'ab*'              median $pattern ms (sdcv skipped)"
fi

wendra_many=$(quoted "$wendra" lookup ES EN "${words[@]}")
found=$("$wendra" lookup ES EN "${words[@]}" 2>&1 >/dev/null | grep -c . || true)
found=$((${#words[@]} - found))
if [ -n "$sdcv_dir" ]; then
    sdcv_many=$(quoted sdcv -n -x -e --data-dir "$sdcv_dir" "${words[@]}")
    sdcv_found=$(sdcv -n -x -e --data-dir "$sdcv_dir" "${words[@]}" 2>/dev/null | grep -c '^Found ' || true)
    mapfile -t many < <(medians_ms 30 3 "$wendra_many" "$sdcv_many")
    echo "wendra lookup ES EN (${#words[@]} random words)  median ${many[0]} ms in all ($found found; seed $seed)"
    echo "sdcv on the same words                 median ${many[1]} ms in all ($sdcv_found found)"
else
    many=$(medians_ms 30 3 "$wendra_many")
    echo "wendra lookup ES EN (${#words[@]} random words)  median $many ms in all ($found found; seed $seed)"
    echo "sdcv on the same words                 skipped: needs sdcv, stardict-tools and dict-freedict-epo-eng"
fi

if [ -x "$bin/wendra-desktop" ]; then
    export QT_QPA_PLATFORM=offscreen WENDRA_EXIT_WHEN_SHOWN=1
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp/run}
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    shown=$(medians_ms 20 2 "$(quoted "$wendra")")
    inside=$("$wendra" 2>/dev/null | sed -n 's/main window shown after \(.*\) ms/\1/p')
    echo "start to shown main window             median $shown ms" \
        "(whole process; $inside ms inside the desktop program)"
else
    echo "start to shown main window             skipped: no $bin/wendra-desktop (built without the Qt front end)"
fi
