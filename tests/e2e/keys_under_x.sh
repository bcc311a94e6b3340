#!/usr/bin/env bash
# The saver's keys, mouse and dialogs under a real X server (Xvfb), driven by xdotool:
#  1. "mirovant /s": F4 votes for the picture, "3" sets the speed, a move of 25 pixels ends
#     the run; the votes file holds the vote and control.ini the speed.
#  2. "mirovant" (configure mode): OPTIONS alone on the screen; the fast speed and safe mode
#     chosen with their mnemonics and saved with Enter.
#     From OPTIONS, "Password..." and a message box of SETUP_PASSWORD: each dialog and the
#     box in a window of its own, none of the screen's size, the box wholly on the screen.
#  3. "mirovant /a" sets a password; "mirovant /s" then asks for it on a key: a wrong one
#     lets the saver run on, the right one ends the run.
# The screenshots stay in $MIROVANT_E2E_SNAPSHOTS/e2e-keys-under-x when that names a folder,
# else they go with the run's temporary folder. Args: program, build dir.
set -euo pipefail
program=$(readlink -f "$1")
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing: skipped"
  exit 0
fi

if [[ -z ${KEYS_UNDER_X:-} ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export KEYS_UNDER_X=1 KEYS_WORK=$work
  # Not exec: the trap removes the work folder once the server has gone.
  status=0
  xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$@" || status=$?
  exit "$status"
fi

work=$KEYS_WORK
shots=${MIROVANT_E2E_SNAPSHOTS:-$work}/e2e-keys-under-x
rm -rf "$shots"
export MIROVANT_BACKEND=sdl MIROVANT_CLOCK=real
unset MIROVANT_SCREEN MIROVANT_DEPTH
export MIROVANT_WINDOWS_DIR=$work/windows TEMP=$work/temp
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/run}
mkdir -p "$MIROVANT_WINDOWS_DIR" "$TEMP" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ini=$MIROVANT_WINDOWS_DIR/control.ini
votes=$MIROVANT_WINDOWS_DIR/mirovant.ini

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

shot() {
  mkdir -p "$shots"
  import -window root "$shots/$1.png" 2>/dev/null || true
}

# Starts the program with the arguments and waits until its window is up and focused.
start() {
  "$program" "$@" &
  pid=$!
  xdotool search --sync --name '^Mirovant$' windowfocus --sync >/dev/null 2>&1 ||
    fail "no window for mirovant $*"
  sleep 1  # the first pictures or the dialog are drawn
}

# Waits up to ten seconds for the program to end with status 0.
ended() {
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "mirovant exited with $?"
      return 0
    fi
    sleep 0.1
  done
  kill "$pid"
  fail "$1: mirovant still runs"
}

running() {
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "$1: mirovant ended"
}

# Waits up to five seconds for a line in a file.
has_line() {
  for _ in $(seq 50); do
    grep -qx -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no line '$2' in $1: $(cat "$1" 2>/dev/null | tr '\r\n' '  ')"
}

settings() { printf '[Screen Saver.Mirovant]\r\nversion=4.0.3.7\r\n%s' "$1" >"$ini"; }

# 1. Vote, speed, wake by the mouse.
settings $'speed=2\r\n'
xdotool mousemove 100 100
start /s
shot saver
xdotool key F4
xdotool key 3
has_line "$ini" $'speed=3\r'
xdotool mousemove_relative 25 0
ended "the 25-pixel move"
grep -q '^\[votes\]' "$votes" || fail "no votes section: $(cat "$votes" 2>/dev/null)"
grep -q '^sv=' "$votes" || fail "no design votes"
grep -q '^bv=' "$votes" || fail "no start-mode votes"
# The start counts of the start modes are 100;5;1;1; the vote raised one of them.
bv=$(grep '^bv=' "$votes" | tr -d '\r')
[[ $bv != "bv=100;5;1;1" ]] || fail "the start-mode counts did not change: $bv"

# 2. OPTIONS in configure mode.
settings $'speed=2\r\n'
start
shot options
xdotool key alt+3 alt+f Return
ended "OPTIONS"
has_line "$ini" $'speed=3\r'
has_line "$ini" $'image stretch=no\r'

# The program's visible windows: "x y width height" a line.
windows() {
  for w in $(xdotool search --onlyvisible --name '^Mirovant$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$X $Y $WIDTH $HEIGHT"
  done
}

# Waits up to five seconds for the number of visible windows; each must be smaller than the
# screen and lie wholly on it.
shows_windows() {
  local n=$1 got
  for _ in $(seq 50); do
    got=$(windows)
    [ "$(grep -c . <<<"$got")" = "$n" ] && break
    sleep 0.1
  done
  [ "$(grep -c . <<<"$got")" = "$n" ] || fail "$2: $n windows wanted, shown: $(tr '\n' ';' <<<"$got")"
  read -r sw sh < <(xdotool getdisplaygeometry)
  while read -r x y w h; do
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
      fail "$2: a window reaches off the screen: $x $y $w $h"
    [ "$w" -lt "$sw" ] || [ "$h" -lt "$sh" ] || fail "$2: a window of the screen's size"
  done <<<"$got"
}

# 2b. The password set-up and its message box over OPTIONS, each in a window of its own.
start
shows_windows 1 "OPTIONS"
xdotool key alt+p
shows_windows 2 "SETUP_PASSWORD over OPTIONS"
xdotool key alt+p Return  # protected, with no new password: "Enter new password"
shows_windows 3 "the message box over both"
shot message_box
xdotool key Return
shows_windows 2 "the message box closed"
xdotool key Escape
shows_windows 1 "SETUP_PASSWORD cancelled"
xdotool key Escape
ended "OPTIONS cancelled"

# 3. A password set in password mode, then asked for by the running saver.
settings ''
start /a
shot set_password
xdotool key alt+p
xdotool key alt+n
xdotool type tiger
xdotool key alt+r
xdotool type tiger
xdotool key Return
ended "SETUP_PASSWORD"
grep -q '^password=\$argon2id\$' "$ini" || fail "no hashed password: $(tr '\r\n' '  ' <"$ini")"
grep -q tiger "$ini" && fail "the password is stored in the clear"

start /s
xdotool key x
sleep 1
shot password
xdotool type lion
xdotool key Return
running "a wrong password"
xdotool key x
sleep 1
xdotool type tiger
xdotool key Return
ended "the right password"
echo "keys under X: passed"
