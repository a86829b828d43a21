#!/usr/bin/env bash
# Runs the club server's tests once more against a real PostgreSQL: a throw-away cluster, stopped
# and removed afterwards.
# Usage: scripts/with-postgres.sh [build folder]
set -euo pipefail
build=${1:-build}
tests="$build/tests/server/server_tests"
[ -x "$tests" ] || { echo "no $tests: build first" >&2; exit 1; }
source "$(dirname "$0")/throwaway-postgres.sh"
trap pg_stop EXIT
pg_start
# The healing test restarts this cluster under a running server.
BRIDGE_TEST_PG_RESTART=$(pg_restart_command)
export BRIDGE_TEST_PG_RESTART
export BRIDGE_TEST_DATABASE_URL=$pg_url
"$tests" --gtest_brief=1
# The storage's batches of writes, on its own.
"$build/tests/server/server_form_tests" --gtest_brief=1 --gtest_filter='GroupCommit.*'
