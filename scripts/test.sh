#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layers of src/, then builds and runs every test twice: a
# normal build (its club server tests once more on PostgreSQL), and one under AddressSanitizer
# and UndefinedBehaviorSanitizer; last, every reader of outside input under the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIDGE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
# Every test runs once: a test that fails once is a fault to find, never a retry.
ctest --test-dir build --output-on-failure -j "$jobs"
# The club server's tests once more, on a real PostgreSQL.
bash scripts/with-postgres.sh build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIDGE_WERROR=ON -DBRIDGE_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
# Qt and fontconfig keep caches for the life of the process; their allocations are suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
# GCC 12's sanitizer runtime misreads some dynamic TLS blocks in its __tls_get_addr interceptor
# (it takes them for an old glibc's header), and LeakSanitizer's tracer then dies at exit with
# signal 11 in whichever test happens to hit it. The interceptor only adds those blocks to the
# scan; without it every leak below is still found, as the leak check shows.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# A program that leaks on purpose must fail under these options, or leaks go unseen.
if build-asan/tests/bridge-leakcheck >build-asan/leakcheck.log 2>&1 ||
    ! grep -q "detected memory leaks" build-asan/leakcheck.log; then
  cat build-asan/leakcheck.log
  echo "LeakSanitizer no longer reports a deliberate leak" >&2
  exit 1
fi

ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Every reader of outside input under the fuzzer for a short while; longer runs are for people.
bash scripts/fuzz.sh 20
