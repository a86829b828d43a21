#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz and runs each for SECONDS, one job
# per core, on a copy of its seed corpus. Prints "TARGET runs=N crashes=N" per target, keeps
# every crashing, leaking or hanging input in fuzz/crashes/ and fails when there was one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
bash scripts/install-deps.sh
jobs=${FUZZ_JOBS:-$(nproc)} # FUZZ_JOBS: fewer on a shared machine

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIDGE_FUZZ=ON -DBRIDGE_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs"

# Every run works in a folder of its own, in memory where there is one: the record targets
# replace several files per input (without syncs, fuzz/support.cpp), which a disk slows.
scratch_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
work=$(mktemp -d "$scratch_root/bridge-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

# Qt and fontconfig keep caches for the life of the process; their allocations are suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

run_target() {
  local name=$1
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/$name/corpus/"
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$name/artifacts/" \
    "$work/$name/corpus" >"$work/$name/log" 2>&1 || echo $? >"$work/$name/status"
}

targets=()
for exe in build-fuzz/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] && targets+=("${exe#build-fuzz/fuzz/fuzz_}")
done
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
  log=$work/$name/log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
  crashes=$(find "$work/$name/artifacts" -type f | wc -l)
  if [ "$crashes" -gt 0 ] || [ -e "$work/$name/status" ]; then
    failed=1
    [ "$crashes" -gt 0 ] || crashes=1 # a failure that left no input behind
    mkdir -p fuzz/crashes
    for input in "$work/$name/artifacts"/*; do
      [ -e "$input" ] && cp "$input" "fuzz/crashes/$name-$(basename "$input")"
    done
    cp "$log" "fuzz/crashes/$name.log"
  fi
  echo "$name runs=${runs:-0} crashes=$crashes"
done
exit "$failed"
