#!/bin/sh
# A picture file of 35 bytes that claims 65535 x 65535 pixels, put in the
# place of the title picture and of the battle's sprite sheet, with the
# address space limited to 2 GB (a twentieth of what such a picture takes):
# the title stops with the error of a spoilt picture, the battle opens
# without its sprite sheet.  Neither runs out of memory.
#
#   e2e_huge_pictures.sh CHECK SCRIPT GAMEDIR SANITIZED
#
# CHECK is brimlock-check, SCRIPT brimlock-script, GAMEDIR the built program
# folder; SANITIZED 1 for a sanitizer build, which cannot run under an
# address space limit (then the test is skipped, exit 77).
set -eu
check=$1 driver=$2 game=$3 sanitized=$4
here=$(pwd)
fail() { echo "FAILED: $*"; exit 1; }
[ "$sanitized" != 1 ] || { echo "a sanitizer build needs more address space: skipped"; exit 77; }

# The GIF: screen and image 65535 x 65535, two colours, one code.
huge() {
    printf 'GIF89a\377\377\377\377\200\000\000\000\000\000\377\377\377,\000\000\000\000\377\377\377\377\000\002\002\104\001\000;' > "$1"
}
makefolder() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$game/card0.dat" "$game/unit.dat" "$1/"
    cp -r "$game/image" "$1/image"
    ln -s "$game/midi" "$1/midi"
}
limited() { (ulimit -v 2000000 && "$check" "$driver" "$1"); }

title=$here/title
makefolder "$title"
huge "$title/image/title07.bmp"
cat > "$here/title.txt" <<EOF
folder $title
start
#exit 3
#output stopped: 481 ピクチャが無効です。
EOF
limited "$here/title.txt" || fail "the title picture"

battle=$here/battle
makefolder "$battle"
huge "$battle/image/backpicture.gif"
cat > "$here/battle.txt" <<EOF
folder $battle
seed 1
start
click titlemain
click titlemain.titlepic
click deckmain.command(0)
click deckmain.card(0)
click deckmain.command(0)
wait 5000
dump battle.json
#expect forms has "vexmain"
EOF
limited "$here/battle.txt" || fail "the battle's sprite sheet"
echo "huge pictures: refused"
