#!/usr/bin/env bash
# The game started with no display, and on an off-screen display chosen by
# SDL_VIDEODRIVER:
#   start.sh GAME_FOLDER WORK_FOLDER
# 1. No display (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SDL_VIDEODRIVER
#    unset): one line "brimlock: no display: ...", a non-zero exit, no save.
# 2. SDL_VIDEODRIVER=offscreen, asked for: the game runs (it is stopped once
#    it has opened its sound, or after a while), and every line it prints is
#    its own ("brimlock: ..."), none of the sound library's.
set -uo pipefail
game=$1
work=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

fresh() {
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$game" "$work/game"
  rm -f "$work/game/usecard.dat" "$work/game/deck.dat"
}

# 1. No display.
fresh
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  timeout 20 "$work/game/brimlock" >"$work/out1" 2>"$work/err1" </dev/null
rc=$?
[ "$rc" -ne 0 ] || fail "no display: exit status 0"
[ "$rc" -ne 124 ] || fail "no display: still running after 20 s"
if [ "$(wc -l <"$work/err1")" -ne 1 ] || ! grep -q '^brimlock: no display: ' "$work/err1"; then
  fail "no display: standard error is not the one line 'brimlock: no display: ...':"
  cat "$work/err1"
fi
[ ! -e "$work/game/usecard.dat" ] || fail "no display: a save was written"

# 2. The off-screen driver, asked for.
fresh
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen \
  "$work/game/brimlock" >"$work/out2" 2>"$work/err2" </dev/null &
pid=$!
for _ in $(seq 1 100); do
  grep -q '^brimlock: no sound' "$work/err2" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null
else
  wait "$pid"
  fail "off-screen: the game ended by itself (status $?)"
fi
if grep -v '^brimlock: ' "$work/err2" | grep -q .; then
  fail "off-screen: lines that are not the game's own on standard error:"
  cat "$work/err2"
fi
grep -q '^brimlock: no display' "$work/err2" && fail "off-screen: refused although asked for"

exit "$failed"
