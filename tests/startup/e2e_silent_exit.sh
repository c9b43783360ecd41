#!/bin/sh
# The game itself (no script driver) on a save whose stored copies disagree:
# no window, the files untouched, but a non-zero exit status and one line on
# standard error naming the file.
#
#   e2e_silent_exit.sh GAME FOLDER
#
# GAME is the built executable, FOLDER the program folder to run it in (the
# executable's folder is its program folder, so both are copied here).
set -eu
game=$1 folder=$2
prog=$(pwd)/prog
rm -rf "$prog"
cp -r "$folder" "$prog"
cp "$game" "$prog/brimlock"
sums=$(cd "$prog" && md5sum *.dat)
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prog/brimlock" 2> "$prog/stderr.txt" || status=$?
cat "$prog/stderr.txt"
[ "$status" -ne 0 ] || { echo "FAILED: exit status 0"; exit 1; }
[ "$(grep -c "usecard.dat" "$prog/stderr.txt")" = 1 ] || { echo "FAILED: no line naming usecard.dat"; exit 1; }
[ "$(cd "$prog" && md5sum *.dat)" = "$sums" ] || { echo "FAILED: a file changed"; exit 1; }
echo "exit status $status"
