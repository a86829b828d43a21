#!/usr/bin/env bash
# A short bench run against a fresh bridge-server on free ports: one whole tournament match must
# complete, and the run must print its last line. No speed is judged.
set -euo pipefail
server=$1 bench=$2
work=$(mktemp -d)
"$server" --data "$work/data" --http-port 0 --table-port 0 --listen 127.0.0.1 --seats-per-address 4 >"$work/out" 2>"$work/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
port="" tables=""
for _ in $(seq 300); do
  read -r port tables < <(sed -n 's/^listening http=\([0-9]*\) tables=\([0-9-]*\)$/\1 \2/p' "$work/out") || true
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "bridge-server did not start"; cat "$work/log"; exit 1; }
"$bench" --server "http://127.0.0.1:$port" --table-port "$tables" --clients 3 --seconds 2 --pause-ms 100 \
  --tables 1 | tee "$work/bench"
grep -Eq '^tables: 1 completed: 1 frames: [0-9]+ ' "$work/bench"
tail -1 "$work/bench" | grep -Eq '^server p99 ms: [0-9.]+ requests/s: [0-9.]+$'
# Kept connections as the game keeps them, reading and posting, and huge bodies beside one
# normal client.
"$bench" --server "http://127.0.0.1:$port" --mode game --clients 20 --seconds 2 --pause-ms 200 | tee "$work/game"
grep -Eq ' failed: 0 unanswered clients: 0$' "$work/game"
tail -1 "$work/game" | grep -Eq '^server p99 ms: [0-9.]+ requests/s: [0-9.]+$'
"$bench" --server "http://127.0.0.1:$port" --mode records --clients 20 --seconds 2 --pause-ms 200 | tee "$work/records"
grep -Eq ' failed: 0 unanswered clients: 0$' "$work/records"
"$bench" --server "http://127.0.0.1:$port" --mode bodies --clients 2 --seconds 3 | tee "$work/bodies"
grep -Eq '^huge bodies: 12 refused: 12 ' "$work/bodies"
