/*
 * Builds the list of abilities a unit may use now, shows a window of three on the command buttons
 * and turns a press into the ability in use. abilitymenu packs abilitylist from entry 0 with zeros
 * behind it, and abilityshown holds the three entries on the buttons. pageability moves that
 * window around the list. chooseability copies the pressed entry into actability(turn), then has
 * checkability mark the targets and showability write the texts. The cost notice on the label is
 * also state: costnotice reads it back to decide whether an ability without a target may open its
 * prompt.
 */
#include "battle/commands/abilitymenu.h"

#include <string>

#include "battle/commands/checkability.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/view/board.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "platform/controls.h"
#include "runtime/text.h"

namespace battle {

namespace {

// costnotice compares the label with these two texts, so they mark a state as well as inform the
// player. Any other wording written to the label counts as no notice.
constexpr const char* kShortWT = "ＷＴが足りません";
constexpr const char* kShortSacrifice = "サクリファイスが足りません";

// The two trailing blanks part the word from the cost that showability appends. A timing without a
// case, such as 2, gives an empty word.
const char* timingword(int timing) {
    switch (timing) {
        case 0: return "ACTION  ";
        case 1:
        case 8: return "QUICK  ";
        case 3:
        case 7: return "SUPPORT  ";
        case 4: return "ATTACK  ";
        case 5: return "FIELD  ";
        case 6: return "ETCETRA  ";
        default: return "";
    }
}

void captionbutton(Battle& b, int k, int ability) {
    if (auto* l = dynamic_cast<platform::Label*>(ctl(b).command[k])) l->Caption(b.g->abilitytext(ability, 0));
}

}  // namespace

void abilitymenu(Battle& b, int slot) {
    // All 50 entries are cleared first, because pageability counts up to the first zero and old
    // entries behind the new ones would be counted too.
    for (int e = 0; e <= 49; ++e) b.abilitylist(e) = 0;
    int n = 0;
    auto append = [&](int a) {
        if (n > 49) return;
        b.abilitylist(n) = a;
        ++n;
    };
    const UnitAbilities abilities(b, slot);
    for (int a = 10; a <= 999; ++a) {
        if (b.abilitydata(a, abtiming) == timingetc) continue;
        if (!abilities.has(a)) continue;
        int r = 0;
        canuse(b, slot, a, r);
        if (r == 1) append(a);
    }
    // Values 0 and 1 of abilityswap count as no ability. A real one must pass canuse like the
    // abilities above.
    if (abilities.has(ab::mimic)) {
        int r = 0;
        canuse(b, slot, b.abilityswap, r);
        if (r == 1 && b.abilityswap > 1) append(b.abilityswap);
    }
    if (slot == playerslot(b.turn)) {
        int r = 0;
        canuse(b, slot, ab::viewgraveyard, r);
        if (r == 1) append(ab::viewgraveyard);
    }

    for (int k = 0; k <= 2; ++k) {
        if (b.abilitylist(k) != 0) {
            if (ctl(b).command[k]) ctl(b).command[k]->Visible(true);
            b.abilityshown(k) = b.abilitylist(k);
        }
    }
    // The list has no gaps, so a filled entry 3 alone proves there are four or more abilities.
    if (b.abilitylist(3) != 0) {
        showbutton(b, 3, capprev);
        showbutton(b, 4, capnext);
    }
    for (int k = 0; k <= 2; ++k)
        if (b.abilityshown(k) > 0) captionbutton(b, k, b.abilityshown(k));
}

void pageability(Battle& b, int direction) {
    int count = 0;
    while (count <= 49 && b.abilitylist(count) != 0) ++count;
    const int last = count - 1;
    // An empty list has no window to move.
    if (last < 0) return;
    // The window is found again by its first ability. One that is no longer in the list leaves p
    // at 0, so paging starts from the front.
    int p = 0;
    for (int k = 1; k <= 49; ++k)
        if (b.abilitylist(k) == b.abilityshown(0)) p = k;
    if (p > last) p = last;
    if (direction == 0) {
        p = p == 0 ? last : p - 1;
    } else {
        p = p == last ? 0 : p + 1;
    }
    int window[3];
    // The window wraps past the end. With five abilities (last = 4), p = 1 shows entries 1, 2, 3;
    // p = 3 shows 3, 4, 0; p = 4 shows 4, 0, 1.
    if (p == last - 1) {
        window[0] = last - 1;
        window[1] = last;
        window[2] = 0;
    } else if (p == last) {
        window[0] = last;
        window[1] = 0;
        window[2] = 1;
    } else {
        window[0] = p;
        window[1] = p + 1;
        window[2] = p + 2;
    }
    for (int k = 0; k <= 2; ++k) b.abilityshown(k) = b.abilitylist(window[k]);
    for (int k = 0; k <= 2; ++k)
        if (b.abilityshown(k) > 0) captionbutton(b, k, b.abilityshown(k));
}

void showability(Battle& b, int slot, int ability) {
    const int cost = b.abilitydata(ability, abwt);
    std::string costpart;
    if (cost > 0)
        costpart = b.abilitydata(ability, abcostdisplay) == 0 ? "消費ＷＴ (" + rt::Str(cost) + ")"
                                                              : "消費ＷＴ" + rt::Str(cost);
    b.line = "<" + b.g->abilitytext(ability, 0) + "> " + timingword(b.abilitydata(ability, abtiming)) + costpart;
    showmessage(b, b.line);
    shortenmessage(b);
    abilitycaption(b, b.g->abilitytext(ability, 1));
    if (ctl(b).ability) ctl(b).ability->Visible(true);

    // WT is tested first, so a side short of both sees only the WT notice. The notice replaces the
    // description just written.
    const int inuse = b.actability(b.turn);
    if (b.wt(b.turn) < b.abilitydata(inuse, abwt)) {
        abilitycaption(b, kShortWT);
    } else if (b.sacrifice(b.turn) < b.abilitydata(inuse, absacrifice)) {
        abilitycaption(b, kShortSacrifice);
    }
}

bool costnotice(const Battle& b) {
    if (ctl(b).ability) {
        const std::string c = abilitycaption(b);
        return c == kShortWT || c == kShortSacrifice;
    }
    // Without the label, the notice showability would have written.
    const int inuse = b.actability(b.turn);
    return b.wt(b.turn) < b.abilitydata(inuse, abwt) || b.sacrifice(b.turn) < b.abilitydata(inuse, absacrifice);
}

void chooseability(Battle& b, int index) {
    drawfield(b);
    // The mode, actability and useability must be set before checkability: target code 90 branches
    // on the mode, the costs are read from actability, and queued hits are stamped with
    // useability.
    b.mode = modeability;
    b.actplayer = b.turn;
    b.actslot(b.turn) = b.selslot;
    b.actability(b.turn) = b.abilityshown(index);
    b.useability = b.actability(b.turn);
    const int code = b.abilitydata(b.actability(b.turn), abtarget);
    checkability(b, b.selslot, code);
    shortenmessage(b);
    showability(b, b.actslot(b.turn), b.actability(b.turn));
    buttoncolour(b, index, kFrameYellow);
    // Code 30 marks just the acting slot, so the click on that card is made here for the player.
    // costnotice relies on showability having run first.
    if (code == 30 && !costnotice(b)) card_Click(b, b.selslot);
}

}  // namespace battle
