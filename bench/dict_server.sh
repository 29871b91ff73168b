#!/usr/bin/env bash
# Load on the DICT server, side by side with dictd: `wendra serve` on the data installation
# the build put beside the program (database es-en) and dictd serving FreeDict's
# Esperanto-English dictionary (dict-freedict-epo-eng), each on a port of its own on
# 127.0.0.1, each under 100 concurrent clients sending 100 DEFINEs of Esperanto headwords
# (drawn at random with a fixed seed by wendra_headwords). bench/dict_load.py checks every
# answer against a lone client's and reports requests per second, p50 and p99 latency, errors
# and refused connections, and the server's resident memory before and after each round.
# dictd runs in the foreground with a configuration in a temporary folder; it forks a process
# per connection, so its memory is not compared. dictd writes an answer in pieces with
# Nagle's algorithm on, so that each answer waits for the client's delayed acknowledgement
# (some 40 ms), as the dict client sees it too; each server is therefore measured twice, as is
# and with the load client acknowledging every line at once (--quickack), dictd's best case.
#
#   bench/dict_server.sh [BUILD_DIR] [SEED]        (defaults: build, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seed=${2:-1}
clients=${CLIENTS:-100}
requests=${REQUESTS:-100}
for f in "$build/bin/wendra" "$build/wendra_headwords"; do
    [ -x "$f" ] || { echo "dict_server: $f is missing; build first" >&2; exit 2; }
done

tmp=$(mktemp -d)
# dictd, started as root, reads its configuration as the user it turns into.
chmod 755 "$tmp"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# A free port on 127.0.0.1.
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() {
    for _ in $(seq 100); do
        python3 -c "import socket,sys; socket.create_connection(('127.0.0.1',$1)).close()" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "dict_server: nothing listens on port $1" >&2
    return 1
}

"$build/wendra_headwords" "$build/bin" English 100 "$seed" >"$tmp/words"
echo "== $(wc -l <"$tmp/words") Esperanto headwords, $clients clients x $requests DEFINEs each"

wport=$(free_port)
"$build/bin/wendra" serve --port "$wport" 2>"$tmp/wendra.log" &
pids+=($!)
wpid=$!
wait_port "$wport"
echo "== wendra serve (pid $wpid)"
for ack in "" --quickack; do
    echo "-- ${ack:-as the dict client reads}"
    python3 bench/dict_load.py --port "$wport" --db es-en --words "$tmp/words" --clients "$clients" \
        --requests "$requests" --pid "$wpid" --rounds "${ROUNDS:-3}" $ack
done

if command -v dictd >/dev/null && [ -f /usr/share/dictd/freedict-epo-eng.index ]; then
    dport=$(free_port)
    cat >"$tmp/dictd.conf" <<CONF
global {
    listen_to 127.0.0.1
}
database fd-epo-eng {
    data  "/usr/share/dictd/freedict-epo-eng.dict.dz"
    index "/usr/share/dictd/freedict-epo-eng.index"
}
CONF
    dictd -c "$tmp/dictd.conf" -p "$dport" --listen-to 127.0.0.1 --limit 400 --depth 256 --locale C.UTF-8 \
        --pid-file "$tmp/dictd.pid" -d nodetach -f 2>"$tmp/dictd.log" &
    pids+=($!)
    wait_port "$dport"
    echo "== dictd $(dictd -V 2>&1 | head -1 | awk '{print $2}') on FreeDict epo-eng"
    for ack in "" --quickack; do
        echo "-- ${ack:-as the dict client reads}"
        python3 bench/dict_load.py --port "$dport" --db fd-epo-eng --words "$tmp/words" --clients "$clients" \
            --requests "$requests" --rounds "${ROUNDS:-3}" $ack
    done
else
    echo "== dictd or dict-freedict-epo-eng is not installed: no comparison"
fi
