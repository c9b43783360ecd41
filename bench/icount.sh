#!/usr/bin/env bash
# Instruction counts of the game's costly cases under valgrind's callgrind
# (the same on every machine and from run to run), each with its ratio to the
# start-up run (the driver's "start" alone):
#   bench/icount.sh [--timings] [BUILD]
# BUILD is the build folder (default ./build; build it first).  --timings
# also runs the Google Benchmark figures of the same cases beside them.
# Cases (bench/icount/icount.cpp):
#   fight    one look-ahead fight of the worst block search, restores left out
#   block    the worst block decision, and its ratio to its floor: one restore
#            of the board a scored assignment plus every fight that draws a
#            random number at 3,000 instructions
#   battle   a whole headless battle beyond the menu (a human who only ends
#            phases and sacrifices, against the second opponent)
# Set ICOUNT_KEEP=DIR to keep the callgrind files there (callgrind_annotate).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
timings=0
if [ "${1:-}" = "--timings" ]; then
  timings=1
  shift
fi
build=$(cd "${1:-$here/build}" && pwd)
prog=$build/bench/bench_icount
if ! command -v valgrind >/dev/null; then
  echo "valgrind is missing: scripts/setup.sh installs it" >&2
  exit 1
fi
if [ ! -x "$prog" ]; then
  echo "$prog is missing: build first" >&2
  exit 1
fi
out=${ICOUNT_KEEP:-$(mktemp -d)}
mkdir -p "$out"
[ -n "${ICOUNT_KEEP:-}" ] || trap 'rm -rf "$out"' EXIT

# count CASE: runs the case under callgrind; its counted part's instructions.
# The headless program's wait for the driver's turn spins on the clock: it is
# left out, as what it counts depends on the machine.
count() {
  (cd "$out" && valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" \
    --toggle-collect='platform::Headless::yield()' --collect-atstart=yes \
    "$prog" "$1" >"$out/$1.txt" 2>"$out/$1.log") || {
    echo "bench_icount $1 failed: $out/$1.log" >&2
    exit 1
  }
  local dump
  # The dump the case made where its counted part ends (the one before it
  # holds what ran before the part).
  dump=$(grep -l "^desc: Trigger: Client Request: $1\$" "$out/$1.out".* 2>/dev/null | head -1)
  [ -n "$dump" ] || { echo "no counted part in $1" >&2; exit 1; }
  sed -n 's/^summary: *\([0-9]*\).*/\1/p; s/^totals: *\([0-9]*\).*/\1/p' "$dump" | head -1
}
# value CASE NAME: a figure the case printed.
value() { sed -n "s/^$2 //p" "$out/$1.txt"; }

startup=$(count startup)
fight=$(count fight)
restore=$(count restore)
block=$(count block)
battle=$(count battle)

awk -v su="$startup" -v fi="$fight" -v fn="$(value fight fights)" \
    -v re="$restore" -v rn="$(value restore restores)" \
    -v bl="$block" -v bdf="$(value block drawingfights)" -v ba="$(value block assignments)" \
    -v bt="$battle" -v turns="$(value battle turns)" '
function row(what, n, extra) { printf "%-52s %14.0f %9.2f  %s\n", what, n, n / su, extra }
BEGIN {
  printf "%-52s %14s %9s\n", "case", "instructions", "start-ups"
  row("start-up run (the driver'\''s start alone)", su, "")
  perfight = fi / fn
  printf "%-52s %14.0f %9s  goal <= 3000\n", "one look-ahead fight of the worst block search", perfight, "-"
  perrestore = re / rn
  floor = ba * perrestore + bdf * 3000
  row("the worst block decision", bl, sprintf("%.2fx its floor (%d restores of %.0f + %d fights at 3000 = %.0f), goal <= 1.5x", bl / floor, ba, perrestore, bdf, floor))
  row("a whole headless battle beyond the menu", bt, sprintf("%d turns, goal <= 4 start-ups", turns))
}'

if [ $timings = 1 ]; then
  echo
  "$build/bench/bench_cpu_bench" --benchmark_filter='BM_boardcopy|BM_planblock|BM_lookaheadfight|BM_battle_headless'
fi
