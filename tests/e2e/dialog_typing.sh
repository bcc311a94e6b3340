#!/usr/bin/env bash
# Runs the dialogs' end-to-end test in a real X server (Xvfb): each dialog is alone on the
# screen in an SDL2 window of its size; xdotool types and clicks into it and the test checks
# what the dialog procedure read. Args: program, build dir.
set -euo pipefail
build_dir=$2
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing: skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export MIROVANT_BACKEND=sdl MIROVANT_CLOCK=real MIROVANT_E2E=1 MIROVANT_E2E_DIR=$work
unset MIROVANT_SCREEN
xvfb-run -a -s "-screen 0 800x600x24" "$build_dir/test_platform" --gtest_filter='DialogE2E.*'
