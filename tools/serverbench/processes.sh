#!/usr/bin/env bash
# Requests/s of one bridge-server process and of two side by side on one PostgreSQL, the bench's
# members split between them in turn, on a throw-away cluster (scripts/throwaway-postgres.sh),
# loopback only, everything stopped and removed after.
# Usage: tools/serverbench/processes.sh SERVER BENCH [bench options, such as --clients 200 --seconds 20]
set -euo pipefail
server=$1 bench=$2
shift 2
source "$(dirname "$0")/../../scripts/throwaway-postgres.sh"
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  pg_stop
}
trap stop EXIT
pg_start
work=$pg_dir
database=$pg_url

# Starts one more process of the club (the first runs the tables); its web port in $port. The
# bench's members all come from 127.0.0.1, so the cap per address is lifted past their number.
start_process() {
  local n=${#pids[@]} tables=(--tables on --table-port 0)
  [ "$n" -eq 0 ] || tables=(--tables off)
  "$server" --database "$database" --data "$work/data$n" --http-port 0 --listen 127.0.0.1 --threads 16 \
    "${tables[@]}" --connections-per-address 4096 >"$work/out$n" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 300); do
    port=$(sed -n 's/^listening http=\([0-9]*\) .*/\1/p' "$work/out$n")
    [ -n "$port" ] && return
    sleep 0.1
  done
  echo "bridge-server did not start" >&2
  exit 1
}

start_process
first=$port
echo "one process:"
"$bench" --server "http://127.0.0.1:$first" "$@" | tail -3
start_process
echo "two processes, the members split between them:"
"$bench" --server "http://127.0.0.1:$first" --server "http://127.0.0.1:$port" "$@" | tail -3
