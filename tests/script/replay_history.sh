#!/bin/sh
# An earlier random run stands in a later random run's log as its own line
# (randomclicks N SEED), not as its actions: the log replays the whole run to
# the very same state, as the dumps at its end show.
#
#   replay_history.sh DRIVER
#
# Runs in the current folder (the driver's temporary program folders too).
set -eu
driver=$1
here=$(pwd)
fail() { echo "FAILED: $*"; exit 1; }
TMPDIR=$here
export TMPDIR
rm -rf "$here"/brimlock-script-*

cat > "$here/first.txt" <<EOF
seed 7
start
randomclicks 400 7
randomclicks 40 8 $here/log.txt
dump $here/first.json
EOF
"$driver" --strict "$here/first.txt" || fail "the first run"
[ "$(sed -n 4p "$here/log.txt")" = "randomclicks 400 7" ] || fail "the log: $(head -5 "$here/log.txt")"
[ "$(grep -vc '^#' "$here/log.txt")" = 43 ] || fail "the log holds $(grep -vc '^#' "$here/log.txt") lines"

{ cat "$here/log.txt"; echo "dump $here/again.json"; } > "$here/again.txt"
"$driver" --strict "$here/again.txt" || fail "the replay"
# The program folders differ by name.
for f in first again; do sed 's#brimlock-script-[A-Za-z0-9]*#FOLDER#g' "$here/$f.json" > "$here/$f.plain"; done
cmp "$here/first.plain" "$here/again.plain" || fail "the replay ends elsewhere"
echo "replayed"
