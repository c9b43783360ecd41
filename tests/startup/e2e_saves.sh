#!/bin/sh
# The saves as a player meets them, through brimlock-script on a program
# folder of its own: a game with progress, deck.dat deleted, the new game that
# follows keeps usecard.dat as usecard.dat.bak (and never overwrites an older
# backup), the backup put back is the game again; a read-only folder and a
# full disk stop with their errors and leave the saves as they were.  The
# start removes the temporaries of a save killed while it wrote, and no other
# file.  In a folder without hard links the backup is a whole copy with the
# save's permissions, or none when the copy is killed; a save's name held by a
# pipe or a link to a device stops the start with nothing copied.
#
#   e2e_saves.sh CHECK SCRIPT GAMEDIR CONFINE
#
# CHECK is brimlock-check, SCRIPT brimlock-script, GAMEDIR the built program
# folder, CONFINE the test's confine (no hard links, a file size limit).  Runs
# in the current folder.  The read-only and full-disk parts need a mount
# namespace (unshare); without one they are skipped (exit 77).
set -eu
check=$1 driver=$2 game=$3 confine=$4
here=$(pwd)
fail() { echo "FAILED: $*"; exit 1; }

# A program folder: the data files, and the pictures and tunes of the build.
makefolder() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$game/card0.dat" "$game/unit.dat" "$1/"
    ln -s "$game/image" "$1/image"
    ln -s "$game/midi" "$1/midi"
}

# run NAME: brimlock-check on the script read from standard input.
run() {
    cat > "$here/$1.txt"
    "$check" "$driver" "$here/$1.txt" || fail "$1"
}

prog=$here/prog
makefolder "$prog"

# A game under way: records and a card, saved by the settings dialog.
run progress <<EOF
folder $prog
seed 1
start
click titlemain
click titlemain.titlepic
set battlerecord(0,0) 2
set battlerecord(0,1) 1
set battlerecord(0,2) 1
set usecard(3) 5
show configmain
click configmain.Command1(0)
dump progress.json
#expect battlerecord[0] = [2,1,1]
EOF
cp "$prog/usecard.dat" "$here/progress.dat"

# deck.dat deleted: a new game, which keeps the collection as a backup.
rm "$prog/deck.dat"
run newgame <<EOF
folder $prog
seed 2
start
dump newgame.json
#expect battlerecord[0] = [0,0,0]
#expect usecard[3] = 0
EOF
cmp "$prog/usecard.dat.bak" "$here/progress.dat" || fail "usecard.dat.bak is not the saved game"
[ ! -e "$prog/deck.dat.bak" ] || fail "a deck.dat.bak with no deck.dat before"

# Once more: the older backup stays, the new one is numbered.
rm "$prog/deck.dat"
cp "$prog/usecard.dat" "$here/newgame.dat"
run again <<EOF
folder $prog
seed 3
start
EOF
cmp "$prog/usecard.dat.bak" "$here/progress.dat" || fail "usecard.dat.bak was overwritten"
cmp "$prog/usecard.dat.bak.2" "$here/newgame.dat" || fail "usecard.dat.bak.2 is not the second game"

# The backup put back in place, as the README says: the game with its progress.
mv "$prog/usecard.dat.bak" "$prog/usecard.dat"
cp "$prog/usecard.dat" "$here/restored.dat"
# A save killed while it writes (the settings dialog's, by a file size limit)
# leaves its temporary file and the save as it was.
cat > "$here/killed.txt" <<EOF
folder $prog
start
click titlemain
click titlemain.titlepic
show configmain
click configmain.Command1(0)
EOF
if "$confine" --fsize 1000 "$driver" "$here/killed.txt" >/dev/null 2>&1; then fail "the save was not killed"; fi
cmp "$prog/usecard.dat" "$here/restored.dat" || fail "a killed save changed usecard.dat"
temporaries() { ls -A "$1" | grep -c '^\.[a-z]*\.dat\.brimlock-temp\.' || true; }
[ "$(temporaries "$prog")" = 1 ] || fail "no temporary of the killed save: $(ls -A "$prog")"
# Beside it copies the player made and files named as the saves' temporaries
# once were: the start removes the killed save's temporary and nothing else.
mine="usecard.dat.backup deck.dat.backup usecard.dat.before deck.dat.copy01 usecard.dat.Ab12Cd deck.dat.ZZ99zz"
for f in $mine; do echo "the player's $f" > "$prog/$f"; done
run restored <<EOF
folder $prog
seed 4
start
dump restored.json
#expect battlerecord[0] = [2,1,1]
#expect usecard[3] = 5
EOF
[ "$(temporaries "$prog")" = 0 ] || fail "the killed save's temporary is left: $(ls -A "$prog")"
for f in $mine; do
    [ "$(cat "$prog/$f")" = "the player's $f" ] || fail "the start removed or changed $f"
done
[ -e "$prog/usecard.dat.bak.2" ] || fail "a backup was removed"

# A usecard.dat of 200,000 bytes on one line is no save: error 9 at once.
big=$here/big
makefolder "$big"
cp "$prog/deck.dat" "$big/"
head -c 200000 /dev/zero | tr '\0' 1 > "$big/usecard.dat"
run big <<EOF
folder $big
start
#exit 3
#output stopped: 9 インデックスが有効範囲にありません。
EOF

# A folder without hard links: the new game's backup of usecard.dat is a copy,
# as private as the save.  A copy killed half-way leaves no backup (the save
# stays); the next start makes the whole one and removes the cut-short copy.
# A driver that runs where no hard link can be made:
printf '#!/bin/sh\nexec "%s" --nolinks "%s" "$@"\n' "$confine" "$driver" > "$here/nolinks"
chmod +x "$here/nolinks"
nolink=$here/nolink
makefolder "$nolink"
cp "$here/progress.dat" "$nolink/usecard.dat"
chmod 600 "$nolink/usecard.dat"
cat > "$here/nolinkstart.txt" <<EOF
folder $nolink
start
EOF
if "$confine" --nolinks --fsize 1000 "$driver" "$here/nolinkstart.txt" >/dev/null 2>&1; then
    fail "the copy was not killed"
fi
[ ! -e "$nolink/usecard.dat.bak" ] || fail "a copy cut short stands as usecard.dat.bak"
cmp "$nolink/usecard.dat" "$here/progress.dat" || fail "usecard.dat changed by a killed copy"
"$check" "$here/nolinks" "$here/nolinkstart.txt" || fail "nolinkstart"
cmp "$nolink/usecard.dat.bak" "$here/progress.dat" || fail "the copy is not the saved game"
[ "$(stat -c %a "$nolink/usecard.dat.bak")" = 600 ] || fail "the copy of a private save is $(stat -c %a "$nolink/usecard.dat.bak")"
[ "$(temporaries "$nolink")" = 0 ] || fail "the cut-short copy is left: $(ls -A "$nolink")"

# A save's name held by a pipe or a link to an endless device: the start
# stops with error 75 at once and copies, writes and removes nothing (the
# file size limit and the time limit end a start that reads or copies it).
printf '#!/bin/sh\nexec timeout 60 "%s" --nolinks --fsize 1000000 "%s" "$@"\n' "$confine" "$driver" > "$here/confined"
chmod +x "$here/confined"
special=$here/special
for c in "fifo deck" "fifo nodeck" "zero nodeck"; do
    set -- $c
    makefolder "$special"
    if [ "$1" = fifo ]; then mkfifo "$special/usecard.dat"; else ln -s /dev/zero "$special/usecard.dat"; fi
    [ "$2" = nodeck ] || cp "$prog/deck.dat" "$special/"
    before=$(ls -A "$special")
    cat > "$here/special.txt" <<EOF
folder $special
start
#exit 3
#output stopped: 75 パス名が無効です。
EOF
    "$check" "$here/confined" "$here/special.txt" || fail "usecard.dat as $c"
    [ "$(ls -A "$special")" = "$before" ] || fail "files changed beside usecard.dat as $c: $(ls -A "$special")"
done

# The parts below need a folder mounted read-only and a small full disk.
if ! unshare -rm true 2>/dev/null; then
    echo "no mount namespace: read-only folder and full disk skipped"
    exit 77
fi

# A read-only folder: the new game cannot keep its backup or write, and stops
# with error 70; the save that is there stays as it was.
ro=$here/readonly
makefolder "$ro"
cp "$here/progress.dat" "$ro/usecard.dat"
cat > "$here/readonly.txt" <<EOF
folder $ro
start
#exit 3
#output stopped: 70 書き込みできません。
EOF
unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && exec "$2" "$3" "$4"' \
    sh "$ro" "$check" "$driver" "$here/readonly.txt" || fail "readonly"
cmp "$ro/usecard.dat" "$here/progress.dat" || fail "usecard.dat changed in a read-only folder"
[ "$(ls -A "$ro")" = "card0.dat
image
midi
unit.dat
usecard.dat" ] || fail "files left in the read-only folder: $(ls "$ro")"

# A full disk: the settings dialog's save stops with error 61, the saves stay
# as they were and no temporary file is left.
full=$here/full
rm -rf "$full"
mkdir -p "$full"
cat > "$here/full.txt" <<EOF
folder $full
start
click titlemain
click titlemain.titlepic
show configmain
click configmain.Command1(0)
#exit 3
#output stopped: 61 ディスクの空き容量が不足しています。
EOF
unshare -rm sh -c '
    set -e
    mount -t tmpfs -o size=256k tmpfs "$1"
    cp "$5/card0.dat" "$5/unit.dat" "$6/usecard.dat" "$6/deck.dat" "$1/"
    ln -s "$5/image" "$1/image"
    ln -s "$5/midi" "$1/midi"
    dd if=/dev/zero of="$1/filler" bs=1k 2>/dev/null || true
    "$2" "$3" "$4"
    cmp "$1/usecard.dat" "$6/usecard.dat"
    cmp "$1/deck.dat" "$6/deck.dat"
    left=$(ls -A "$1" | grep -c "\.dat\." || true)
    [ "$left" = 0 ]
' sh "$full" "$check" "$driver" "$here/full.txt" "$game" "$prog" || fail "full disk"
echo "saves: all held"
