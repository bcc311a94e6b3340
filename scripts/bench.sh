#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs each one; every program prints
# its paths beside their yardsticks and goals ("ok" or "short") at the end. Arguments are
# passed to every benchmark program (e.g. --benchmark_filter=FillRect).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-bench} BUILD_TYPE=Release scripts/build.sh
for b in "${BUILD_DIR:-build-bench}"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
for s in bench/*.sh; do
  [ -f "$s" ] || continue
  echo "== $(basename "$s")"
  bash "$s" "${BUILD_DIR:-build-bench}/mirovant"
done
