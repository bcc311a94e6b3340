#!/usr/bin/env bash
# Configures and builds Mirovant into build/ (or the directory given as BUILD_DIR): the
# build type BUILD_TYPE (default RelWithDebInfo), CMAKE_ARGS added to the configuration,
# every target or only BUILD_TARGET, with JOBS jobs (default: one per core). CC and CXX
# choose the compilers of a new build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh"
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
