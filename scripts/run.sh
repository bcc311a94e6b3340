#!/usr/bin/env bash
# Installs what is missing, builds, and runs the saver with the given command line. Without
# a display the saver runs on the headless screen on the virtual clock for a set time and
# writes PNG snapshots; such a run keeps its settings in a folder of its own under the
# build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build_dir=${BUILD_DIR:-build}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/mirovant" "$@"
fi

export MIROVANT_BACKEND=headless
export MIROVANT_CLOCK=${MIROVANT_CLOCK:-virtual}
export MIROVANT_RUN_FOR=${MIROVANT_RUN_FOR:-30}
export MIROVANT_SNAPSHOT_EVERY=${MIROVANT_SNAPSHOT_EVERY:-1000}
export MIROVANT_SNAPSHOT_DIR=${MIROVANT_SNAPSHOT_DIR:-$PWD/$build_dir/snapshots}
if [ -z "${MIROVANT_WINDOWS_DIR:-}" ]; then
  # The version of this build and no safe mode, so that every design draws.
  export MIROVANT_WINDOWS_DIR=$PWD/$build_dir/headless-windows
  if [ ! -f "$MIROVANT_WINDOWS_DIR/control.ini" ]; then
    mkdir -p "$MIROVANT_WINDOWS_DIR"
    version=$(sed -n 's/^project(Mirovant VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    printf '[Screen Saver.Mirovant]\r\nversion=%s\r\nimage stretch=yes\r\n' "$version" \
      >"$MIROVANT_WINDOWS_DIR/control.ini"
  fi
fi
mkdir -p "$MIROVANT_SNAPSHOT_DIR"
echo "No display: a headless run of $MIROVANT_RUN_FOR s of clock time, a snapshot every $MIROVANT_SNAPSHOT_EVERY ms."
code=0
"$build_dir/mirovant" "$@" || code=$?
echo "PNG snapshots in $MIROVANT_SNAPSHOT_DIR"
exit $code
