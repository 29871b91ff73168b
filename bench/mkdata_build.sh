#!/usr/bin/env bash
# Times the whole data installation build: mkdata over installation/ into a fresh folder,
# with the packaged dictionaries (FreeDict, the four Apertium pairs) that are installed.
#   bench/mkdata_build.sh [BUILD_DIR]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for run in 1 2 3; do
    /usr/bin/time -v "$build/bin/mkdata" installation "$out/run$run" 2>&1 >/dev/null |
        awk -v run="$run" '/Elapsed \(wall clock\)/ { t = $NF } /Maximum resident/ { m = $NF }
                           END { printf "run %d: %s wall clock, %d MB peak memory\n", run, t, m / 1024 }'
done
