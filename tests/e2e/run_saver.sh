#!/usr/bin/env bash
# Runs the saver as a user would, in a real X server (Xvfb): `mirovant /s` covers the screen
# and paints pictures (of six screenshots a second apart, some show several colours and
# they change), then a mouse move and, in a second run, a key press wake it and it exits
# with code 0.
# The screenshots stay in $MIROVANT_E2E_SNAPSHOTS/e2e-run-saver when that names a folder,
# else they go with the run's temporary folder. Args: program, build dir.
set -euo pipefail
program=$1
build_dir=$2
if [ "${3:-}" != --inside ]; then
  for tool in xvfb-run xdotool import identify compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool missing: skipped"
      exit 0
    fi
  done
  exec xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$program" "$build_dir" --inside
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${MIROVANT_E2E_SNAPSHOTS:-$work}/e2e-run-saver
rm -rf "$shots"
mkdir -p "$shots"
mkdir -p "$work/windows" "$work/temp"
# A known version (no first run, so no safe mode): every design of the build may draw.
printf '[Screen Saver.Mirovant]\r\nversion=4.0.3.7\r\nimage stretch=yes\r\n' >"$work/windows/control.ini"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export MIROVANT_BACKEND=sdl MIROVANT_CLOCK=real MIROVANT_WINDOWS_DIR="$work/windows" TEMP="$work/temp"
unset MIROVANT_SCREEN MIROVANT_DEPTH

fail() {
  echo "FAIL: $*"
  exit 1
}

# Waits up to 10 s for the process to end; sets code to its exit code, or "running".
ended() {
  local pid=$1
  code=running
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      code=0
      wait "$pid" || code=$?
      return
    fi
    sleep 0.1
  done
}

run() {
  local name=$1 seed=$2 wake=$3
  xdotool mousemove 320 240
  "$program" /s -r "$seed" &
  local pid=$!
  local most=0 changes=0 previous=
  for i in 1 2 3 4 5 6; do
    sleep 1
    local shot="$shots/$name-$i.png"
    import -window root "$shot"
    local c
    c=$(identify -format %k "$shot")
    [ "$c" -gt "$most" ] && most=$c
    if [ -n "$previous" ]; then
      local diff
      diff=$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)
      [ "${diff%% *}" != 0 ] && changes=$((changes + 1))
    fi
    previous=$shot
  done
  kill -0 "$pid" 2>/dev/null || fail "$name: the saver ended before it was woken"
  echo "$name: up to $most colours, $changes of 5 screenshots changed"
  [ "$most" -ge 3 ] || fail "$name: the screen shows no picture"
  [ "$changes" -ge 1 ] || fail "$name: the picture did not change"
  case $wake in
    mouse) xdotool mousemove 360 280 ;;
    key) xdotool key x ;;
  esac
  ended "$pid"
  if [ "$code" = running ]; then
    kill "$pid"
    fail "$name: the $wake did not wake the saver"
  fi
  [ "$code" = 0 ] || fail "$name: exit code $code"
}

run mouse 17 mouse
run key 23 key
if [ -n "${MIROVANT_E2E_SNAPSHOTS:-}" ]; then echo "screenshots in $shots"; fi
