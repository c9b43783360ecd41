#!/bin/sh
# The saves as a player meets them, through brimlock-script on a program
# folder of its own: a game with progress, deck.dat deleted, the new game that
# follows keeps usecard.dat as usecard.dat.bak (and never overwrites an older
# backup), the backup put back is the game again; a read-only folder and a
# full disk stop with their errors and leave the saves as they were.
#
#   e2e_saves.sh CHECK SCRIPT GAMEDIR
#
# CHECK is brimlock-check, SCRIPT brimlock-script, GAMEDIR the built program
# folder.  Runs in the current folder.  The read-only and full-disk parts
# need a mount namespace (unshare); without one they are skipped (exit 77).
set -eu
check=$1 driver=$2 game=$3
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
# Beside it the temporary files of saves killed before their end, which the
# start removes.
mv "$prog/usecard.dat.bak" "$prog/usecard.dat"
echo 12 > "$prog/usecard.dat.Ab12Cd"
echo 12 > "$prog/deck.dat.ZZ99zz"
run restored <<EOF
folder $prog
seed 4
start
dump restored.json
#expect battlerecord[0] = [2,1,1]
#expect usecard[3] = 5
EOF
[ ! -e "$prog/usecard.dat.Ab12Cd" ] && [ ! -e "$prog/deck.dat.ZZ99zz" ] || fail "temporary files left"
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
[ "$(ls "$ro")" = "card0.dat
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
    left=$(ls "$1" | grep -c "\.dat\." || true)
    [ "$left" = 0 ]
' sh "$full" "$check" "$driver" "$here/full.txt" "$game" "$prog" || fail "full disk"
echo "saves: all held"
