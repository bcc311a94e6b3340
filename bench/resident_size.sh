#!/usr/bin/env bash
# The saver's resident size over a headless run at 1920x1080, depth 24, every design in
# turn ("-i") with safe mode off and a folder of bitmaps: VmRSS sampled every second. Goal:
# after the first minute the resident size stays within one screen bitmap (1920 x 1080 x 4
# bytes) of the first minute's highest.
#
#   bench/resident_size.sh MIROVANT [--minutes N] [--seed N]
#
# By default 3 minutes on the real clock; --minutes 10 is the full measurement.
set -euo pipefail
mirovant=${1:?usage: resident_size.sh MIROVANT [--minutes N] [--seed N]}
shift
minutes=3
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "resident_size.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/windows" "$work/bitmaps" "$work/snapshots"
# One bitmap of 640 x 480 in colour bands (24 bits, rows bottom up) for the bitmap show;
# without python3 the show is left out.
python3 - "$work/bitmaps/bands.bmp" <<'EOF' 2>/dev/null || true
import struct, sys
w, h = 640, 480
row = (w * 3 + 3) & ~3
pixels = bytearray()
for y in range(h):
    line = bytearray()
    for x in range(w):
        line += bytes((y * 255 // h, x * 255 // w, 128))
    pixels += line + bytes(row - len(line))
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], 'wb').write(header + info + pixels)
EOF
version=$(sed -n 's/^project(Mirovant VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
{
  printf '[Screen Saver.Mirovant]\r\nversion=%s\r\nimage stretch=yes\r\n' "$version"
  if [ -f "$work/bitmaps/bands.bmp" ]; then printf 'bitmaps dir=%s\r\n' "$work/bitmaps"; fi
} >"$work/windows/control.ini"

seconds=$((minutes * 60))
env MIROVANT_BACKEND=headless MIROVANT_SCREEN=1920x1080 MIROVANT_DEPTH=24 MIROVANT_CLOCK=real \
  MIROVANT_RUN_FOR="$seconds" MIROVANT_WINDOWS_DIR="$work/windows" TEMP="$work" \
  MIROVANT_SNAPSHOT_DIR="$work/snapshots" MIROVANT_SNAPSHOT_EVERY=$((seconds * 2000)) \
  "$mirovant" /s -i -r "$seed" >/dev/null 2>&1 &
pid=$!
# VmRSS in KiB, every second.
samples=()
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && samples+=("$rss")
  sleep 1
done
wait "$pid" || true
pid=

# Live bitmaps come and go; what must not happen is a rise that stays: the resident size after
# the first minute may exceed the first minute's highest by one screen bitmap at most.
bitmap_kib=$((1920 * 1080 * 4 / 1024))
printf '%s\n' "${samples[@]}" | awk -v bitmap="$bitmap_kib" -v minutes="$minutes" '
  { rss[NR] = $1 }
  END {
    printf "\nResident size (1920x1080, depth 24, every design, %s minutes):\n", minutes
    first = 60
    if (NR <= first) { print "  the run ended within its first minute: nothing to judge"; exit }
    for (i = 1; i <= first; i++) if (rss[i] > early) early = rss[i]
    lo = hi = rss[first + 1]
    for (i = first + 1; i <= NR; i++) { if (rss[i] < lo) lo = rss[i]; if (rss[i] > hi) hi = rss[i] }
    printf "  highest of each minute (MB):"
    for (m = 0; m * 60 < NR; m++) {
      top = 0
      for (i = m * 60 + 1; i <= NR && i <= (m + 1) * 60; i++) if (rss[i] > top) top = rss[i]
      printf " %.1f", top / 1024
    }
    printf "\n  after the first minute lowest %.1f MB, highest %.1f MB, at the end %.1f MB\n", lo / 1024, hi / 1024, rss[NR] / 1024
    rise = (hi - early) / 1024
    printf "  %-58s %9.3f MB (goal <= %.1f, one screen bitmap) %s\n", "rise above the first minute", rise, bitmap / 1024, rise <= bitmap / 1024 ? "ok" : "short"
  }'
