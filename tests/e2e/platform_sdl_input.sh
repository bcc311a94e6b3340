#!/usr/bin/env bash
# Runs the SDL2 presenter's end-to-end test in a real X server (Xvfb): xdotool types keys
# and moves the mouse, the test checks the messages that arrive. Args: program, build dir.
set -euo pipefail
build_dir=$2
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing: skipped"
  exit 0
fi
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
export MIROVANT_BACKEND=sdl MIROVANT_SCREEN=320x240 MIROVANT_CLOCK=real MIROVANT_E2E=1
# Not exec: the trap removes the runtime folder once the server has gone.
status=0
xvfb-run -a -s "-screen 0 640x480x24" "$build_dir/test_platform" --gtest_filter='SdlInput.*' || status=$?
exit "$status"
