#!/usr/bin/env python3
"""Writes content/cards.tsv and content/abilities.tsv from the tables in this
folder.  The .tsv files are the sources the build compiles; this script only
helps to remake them after a change of the families below.

    python3 tools/content-gen/gen.py [CONTENT-FOLDER]
"""
import os
import sys

import abilities
import cards

UNIT = ["lv", "hp", "at", "equip_lv", "ability1", "ability2", "special_ability",
        "type1", "type2", "type3", "type4",
        "need_fire", "need_water", "need_wind", "need_earth", "need_light", "need_dark", "sacrifice"] + cards.RES
USE = ["effect", "subtype", "no_player", "sword_class", "sword_at", "sword_ability"]
EQUIP = ["slot", "cost", "equip_req", "at_bonus", "hp_bonus", "restrict1", "restrict2", "restrict3",
         "restrict4", "grant1", "grant2"]
SET = ["setkind"]
SHARED = ["throwable", "treasure"]
CARD_COLUMNS = ["no", "kind", "picture", "name", "text", "rarity", "series"] + UNIT + USE + EQUIP + SET + SHARED
GROUP = {0: "unit", 1: "unit", 9: "unit", 2: "use", 3: "equip", 4: "set"}
BELONGS = {
    "unit": set(UNIT),
    "use": set(USE) | {"throwable", "treasure"},
    "equip": set(EQUIP) | {"throwable", "treasure"},
    "set": {"setkind", "cost", "grant1", "grant2"},
}
ABILITY_COLUMNS = ["no", "name", "description", "timing", "wt", "costdisplay", "response_wt", "cutin",
                   "target", "sacrifice", "counter", "scope", "kind", "cpu_restrict", "unused"]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    left = cards.build()
    if left:
        print("abilities on no card:", left, file=sys.stderr)
    with open(os.path.join(out, "cards.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(CARD_COLUMNS) + "\n")
        for n in range(1, 585):
            r = cards.CARDS[n]
            g = BELONGS[GROUP[r["kind"]]]
            cells = []
            for c in CARD_COLUMNS:
                if c in ("no", "kind", "picture", "name", "text", "rarity", "series"):
                    cells.append(str(r[c]))
                elif c in g:
                    cells.append(str(r.get(c, 0)))
                else:
                    assert not r.get(c), (n, c)
                    cells.append("")
            f.write("\t".join(cells) + "\n")
    with open(os.path.join(out, "abilities.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(ABILITY_COLUMNS) + "\n")
        for n in sorted(abilities.AB):
            r = abilities.AB[n]
            f.write("\t".join(str(r[c]) for c in ABILITY_COLUMNS) + "\n")


if __name__ == "__main__":
    main()
