#!/usr/bin/env bash
# The game started with no display, and on an off-screen display chosen by
# SDL_VIDEODRIVER:
#   start.sh GAME_FOLDER WORK_FOLDER
# 1. No display (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SDL_VIDEODRIVER
#    unset): one line "brimlock: no display: ...", a non-zero exit, no save.
# 2. SDL_VIDEODRIVER=offscreen, asked for, and 3. a virtual X display (when
#    Xvfb is installed): the game runs (it is stopped once it has tried its
#    sound, or after ten seconds), and every line it prints is its own
#    ("brimlock: ..."), none of the sound library's.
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

# Runs the game (the environment given first) until it has tried its sound,
# or for ten seconds, then stops it; every line on standard error must be the
# game's own, and the game must not have refused the display.
plays() {
  local what=$1 err=$2
  shift 2
  fresh
  env "$@" "$work/game/brimlock" >/dev/null 2>"$err" </dev/null &
  local pid=$!
  for _ in $(seq 1 100); do
    grep -q '^brimlock: no sound' "$err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    fail "$what: the game ended by itself (status $?)"
  fi
  if grep -v '^brimlock: ' "$err" | grep -q .; then
    fail "$what: lines that are not the game's own on standard error:"
    cat "$err"
  fi
  grep -q '^brimlock: no display' "$err" && fail "$what: the display was refused"
}

# 2. The off-screen driver, asked for.
plays off-screen "$work/err2" -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen

# 3. A real X display (a virtual one), when Xvfb is there.
if command -v Xvfb >/dev/null; then
  number=$work-display
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  display=
  for _ in $(seq 1 50); do
    display=$(head -n 1 "$number" 2>/dev/null)
    [ -n "$display" ] && break
    sleep 0.1
  done
  if [ -n "$display" ]; then
    plays "X display :$display" "$work/err3" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$display"
  else
    fail "Xvfb gave no display"
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -f "$number"
fi

exit "$failed"
