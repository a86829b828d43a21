#!/usr/bin/env bash
# A short bench run against a fresh bridge-server on a free port: it must finish and print its
# last line. No figure is judged.
set -euo pipefail
server=$1 bench=$2
work=$(mktemp -d)
"$server" --data "$work/data" --http-port 0 --listen 127.0.0.1 >"$work/out" 2>"$work/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
port=""
for _ in $(seq 300); do
  port=$(sed -n 's/^listening http=\([0-9]*\) .*/\1/p' "$work/out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "bridge-server did not start"; cat "$work/log"; exit 1; }
"$bench" --server "http://127.0.0.1:$port" --clients 3 --seconds 2 --tables 1 | tee "$work/bench"
grep -Eq "^(table server not available|tables: [0-9]+ frames: .*)$" "$work/bench"
tail -1 "$work/bench" | grep -Eq '^server p99 ms: [0-9.]+ requests/s: [0-9.]+$'
