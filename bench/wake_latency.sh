#!/usr/bin/env bash
# The wake: from a key press or a mouse move to the end of the process, with "mirovant /s"
# running under Xvfb at 1920x1080, depths 8 and 24. Each try starts the saver, lets it draw
# for a second, sends the input with xdotool and times the process's end; xdotool's own
# time (the same call, just before, with an input the saver ignores) is taken off. Prints
# the median and the worst of the tries beside the goal, "ok" or "short", in the form of the
# benchmark programs' goal lines. Args: program [tries, default 20].
set -euo pipefail
program=$(readlink -f "$1")
tries=${2:-20}
goal_ms=30
if [ "${WAKE_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool missing: the wake latency is not measured"
      exit 0
    fi
  done
  WAKE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$tries"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows" "$work/temp"
# A known version: no first run, so no safe mode, and every design may draw.
printf '[Screen Saver.Mirovant]\r\nversion=4.0.3.7\r\nimage stretch=yes\r\n' >"$work/windows/control.ini"
export XDG_RUNTIME_DIR=$work MIROVANT_BACKEND=sdl MIROVANT_CLOCK=real
export MIROVANT_WINDOWS_DIR=$work/windows TEMP=$work/temp
unset MIROVANT_SCREEN

# Microseconds of the wall clock, read without starting a process.
now_us() { local t=${EPOCHREALTIME/[.,]/}; echo $((10#$t)); }

# The median and the largest of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
worst() { sort -n | tail -1; }

# The input of a wake: a key, or a move of 40 pixels (more than the 19 a wake needs).
send() {
  case $1 in
    key) xdotool key --delay 0 x ;;
    mouse) xdotool mousemove_relative 40 0 ;;
  esac
}

# The same xdotool call with an input the saver ignores ("o" does nothing, a move of no
# pixels makes no event): its time, in microseconds, is xdotool's own.
calibrate() {
  local t0
  t0=$(now_us)
  case $1 in
    key) xdotool key --delay 0 o ;;
    mouse) xdotool mousemove_relative 0 0 ;;
  esac
  echo $(($(now_us) - t0))
}

# One wake; prints the microseconds from the input's arrival to the end of the process, or
# says on standard error why it could not be measured.
wake_once() {
  local input=$1 seed=$2 own t0 t1
  xdotool mousemove 600 500
  "$program" /s -r "$seed" &
  local pid=$!
  xdotool search --sync --name '^Mirovant$' >/dev/null 2>&1 || true
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    local code=0
    wait "$pid" || code=$?
    echo "seed $seed: the saver ended before its wake, with $code" >&2
    return
  fi
  own=$(calibrate "$input")
  # A saver that the input does not end is ended after ten seconds.
  (
    for _ in $(seq 100); do
      sleep 0.1
      kill -0 "$pid" 2>/dev/null || exit 0
    done
    echo "seed $seed: the $input did not end the saver" >&2
    kill "$pid"
  ) &
  local watchdog=$!
  t0=$(now_us)
  send "$input"
  local code=0
  wait "$pid" || code=$?
  t1=$(now_us)
  wait "$watchdog"
  [ "$code" = 0 ] || { echo "seed $seed: the saver ended with $code" >&2; return; }
  local us=$((t1 - t0 - own))
  echo $((us > 0 ? us : 0))
}

line() { printf '  %-58s %9.3f %-2s (goal %s %g) %s\n' "$1" "$2" ms "<" "$goal_ms" "$3"; }

report() {
  local what=$1 us=$2 ms
  ms=$(awk -v u="$us" 'BEGIN { printf "%.3f", u / 1000 }')
  if awk -v m="$ms" -v g="$goal_ms" 'BEGIN { exit !(m < g) }'; then line "$what" "$ms" ok; else line "$what" "$ms" short; fi
}

results=()
for depth in 8 24; do
  export MIROVANT_DEPTH=$depth
  for input in key mouse; do
    times=$(for seed in $(seq "$tries"); do wake_once "$input" "$seed"; done)
    name=$([ "$input" = key ] && echo "key press" || echo "mouse move")
    [ -n "$times" ] || continue
    results+=("$name to exit, depth $depth, median|$(median <<<"$times")")
    results+=("$name to exit, depth $depth, worst of $(wc -l <<<"$times")|$(worst <<<"$times")")
  done
done

printf '\nWake latency under Xvfb, xdotool'"'"'s own time taken off (1920x1080):\n'
for r in "${results[@]}"; do report "${r%|*}" "${r##*|}"; done
