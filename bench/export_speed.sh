#!/bin/sh
# The time of a whole sorted word-list export of the Esperanto-English dictionary (about 70,000
# entries) through `wendra export`, in Unicode and in Latin-1, and of tab-separated lists with
# their remarks column (Esperanto-German, whose translations nearly all have a remark,
# Esperanto-English, and English-German through Esperanto), with /usr/bin/time.
#
#   bench/export_speed.sh [BUILD_BIN_DIR]
set -eu
bin=${1:-build/bin}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for set in ALLCHAR LATIN1 UTF8; do
    /usr/bin/time -f "$set: %e s, %M KiB" "$bin/wendra" export ES EN --charset "$set" --sorted "$out/list.txt" 2>&1 |
        grep -v '^wendra:'
    wc -l <"$out/list.txt" | sed 's/^/  lines: /'
done
for pair in "ES DU" "ES EN" "EN DU"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f "tsv $pair: %e s, %M KiB" "$bin/wendra" export $pair --format tsv "$out/list.tsv" 2>&1 |
        grep -v '^wendra:'
    wc -l <"$out/list.tsv" | sed 's/^/  lines: /'
done
