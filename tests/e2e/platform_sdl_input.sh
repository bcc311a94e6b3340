#!/usr/bin/env bash
# Runs the SDL2 presenter's end-to-end test in a real X server (Xvfb): xdotool types keys
# and moves the mouse, the test checks the messages that arrive. Args: program, build dir.
set -euo pipefail
build_dir=$2
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing: skipped"
  exit 0
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export MIROVANT_BACKEND=sdl MIROVANT_SCREEN=320x240 MIROVANT_CLOCK=real MIROVANT_E2E=1
exec xvfb-run -a -s "-screen 0 640x480x24" "$build_dir/test_platform" --gtest_filter='SdlInput.*'
