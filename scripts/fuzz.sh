#!/usr/bin/env bash
# Builds the fuzz targets of the core with clang and runs each for a while
# on a copy of its corpus (the runs never grow fuzz/corpus).
#   scripts/fuzz.sh [seconds per target, default 10]
# CORKLE_FUZZ_BUILD (default /tmp/fuzz-build) is the build folder,
# CORKLE_FUZZ_JOBS (default: all cores) the build's parallel jobs.
# Exits non-zero when a target finds a crash, a hang or a leak; the inputs
# are kept in $CORKLE_FUZZ_BUILD/artifacts.
set -euo pipefail
secs=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORKLE_FUZZ_BUILD:-/tmp/fuzz-build}
jobs=${CORKLE_FUZZ_JOBS:-$(nproc)}

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCORKLE_FUZZ=ON -DCORKLE_CORE_ONLY=ON \
  -DCORKLE_BUILD_TESTS=OFF -DCORKLE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j"$jobs" corkle_fuzzers

# A RAM disk when there is one: fuzz_workspace writes a folder per input.
base=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/corkle-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

# target  max_len  extra options
targets=(
  "fuzz_inifile        4096 -dict=$root/fuzz/workspace.dict"
  "fuzz_splitfields 4096"
  "fuzz_tabledecode    4096"
  "fuzz_codec          4096"
  "fuzz_workspace      4096 -dict=$root/fuzz/workspace.dict"
  "fuzz_attributes     4096"
  "fuzz_embeddedobject 4096"
  "fuzz_bookmarks      4096"
  "fuzz_picture        8192"
)
failed=()
for target_spec in "${targets[@]}"; do
  read -r t maxlen extra <<<"$target_spec"
  mkdir -p "$work/$t"
  cp -r "$root/fuzz/corpus/$t" "$work/$t/corpus"
  log="$work/$t/log"
  # shellcheck disable=SC2086
  if TMPDIR="$work/$t" "$build/fuzz/$t" -max_total_time="$secs" -max_len="$maxlen" -timeout=5 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$t-" $extra \
      "$work/$t/corpus" >"$log" 2>&1; then
    echo "$t: ok, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs"
  else
    echo "$t: FAILED"
    grep -E 'check failed|ERROR|runtime error|SUMMARY|Test unit written' -A2 "$log" | head -40
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: failed: ${failed[*]} (inputs in $artifacts)" >&2
  exit 1
fi
