#!/usr/bin/env bash
# Runs the club server's tests once more against a real PostgreSQL: a throw-away cluster in a
# temporary folder, run as an unprivileged user, stopped and removed afterwards.
# Usage: scripts/with-postgres.sh [build folder]
set -euo pipefail
build=${1:-build}
tests="$build/tests/server/server_tests"
[ -x "$tests" ] || { echo "no $tests: build first" >&2; exit 1; }
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
dir=$(mktemp -d)
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$dir"
  as=(runuser -u nobody --)
fi
stop() {
  "${as[@]}" "$bin/pg_ctl" -D "$dir/db" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$dir/db" -A trust -U bridge >/dev/null
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as[@]}" "$bin/pg_ctl" -D "$dir/db" -l "$dir/db/server.log" -w \
  -o "-p $port -k $dir -c listen_addresses=127.0.0.1" start >/dev/null
"${as[@]}" "$bin/createdb" -h 127.0.0.1 -p "$port" -U bridge bridge
# The healing test restarts this cluster under a running server.
export BRIDGE_TEST_PG_RESTART="${as[*]} $bin/pg_ctl -D $dir/db -l $dir/db/server.log -m fast -w restart"
export BRIDGE_TEST_DATABASE_URL="postgresql://bridge@127.0.0.1:$port/bridge"
"$tests" --gtest_brief=1
# The storage's batches of writes, on its own.
"$build/tests/server/server_form_tests" --gtest_brief=1 --gtest_filter='GroupCommit.*'
