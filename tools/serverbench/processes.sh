#!/usr/bin/env bash
# Requests/s of one bridge-server process and of two side by side on one PostgreSQL, the bench's
# members split between them in turn: a throw-away cluster in a temporary folder (run as an
# unprivileged user when started as root), loopback only, everything stopped and removed after.
# Usage: tools/serverbench/processes.sh SERVER BENCH [bench options, such as --clients 200 --seconds 20]
set -euo pipefail
server=$1 bench=$2
shift 2
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
work=$(mktemp -d)
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work"
  as=(runuser -u nobody --)
fi
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  "${as[@]}" "$bin/pg_ctl" -D "$work/db" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$work/db" -A trust -U bridge >/dev/null
pgport=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as[@]}" "$bin/pg_ctl" -D "$work/db" -l "$work/db/server.log" -w \
  -o "-p $pgport -k $work -c listen_addresses=127.0.0.1" start >/dev/null
"${as[@]}" "$bin/createdb" -h 127.0.0.1 -p "$pgport" -U bridge bridge
database="postgresql://bridge@127.0.0.1:$pgport/bridge"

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
