#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang into build-fuzz/ (or BUILD_DIR) and runs
# them all at once, each for the given number of seconds (default 60), starting from its
# seeds in tests/fuzz/corpus/<target>. Inputs that reach new code gather in
# build-fuzz/corpus/<target>, so that a later run goes on from them. A crash, a sanitizer
# report, a leak or a failed property stops that target, keeps the input as
# build-fuzz/artifacts/<target>-crash-... and fails the run.
#   scripts/fuzz.sh [seconds] [target ...]      e.g. scripts/fuzz.sh 3600 ini
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build_dir=${BUILD_DIR:-build-fuzz}
CC=clang-14 CXX=clang++-14 BUILD_DIR=$build_dir CMAKE_ARGS="-DMIROVANT_FUZZ=ON -DMIROVANT_BENCH=OFF ${CMAKE_ARGS:-}" \
  BUILD_TARGET=fuzz scripts/build.sh
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
mkdir -p "$build_dir/artifacts"
# The targets write their files under TMPDIR: a folder in memory keeps them fast.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
TMPDIR=$(mktemp -d "$shm/mirovant-fuzz-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t"
  "$build_dir/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/$t-" "$build_dir/corpus/$t" "tests/fuzz/corpus/$t" \
    >"$build_dir/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $t: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$build_dir/fuzz_$t.log" || echo done)"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FAILED (log: $build_dir/fuzz_$t.log)"
    tail -n 60 "$build_dir/fuzz_$t.log"
  fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
