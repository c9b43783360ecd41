/*
 * Draws the five views of the card details panel and turns their pages. A tab click stores the
 * view in infopage, sets the strip and arrows in its colour and calls the routine that fills it;
 * an arrow click reads infopage back, moves that view's page counter and redraws. The status and
 * equipment counters are brought into range while their page is laid out, not by the click. The
 * equipment view borrows the preview slot to draw a held card, so selslot, the shared counter i
 * and the shared text line must be read and restored in the order used here.
 */
#include "battle/view/details.h"

#include "battle/rules/codes.h"
#include "battle/view/cardpanel.h"
#include "battle/view/controls.h"
#include "battle/view/statusnames.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace battle {

namespace {

using namespace platform::palette;

struct Tab {
    int left;
    int width;
    const char* caption;
};

// Tab positions and captions of each view: the active tab wide with its whole
// caption, the others narrow with a piece of theirs.
constexpr Tab kTabs[5][5] = {
    {{550, 100, " カード解説"}, {630, 35, "タス"}, {665, 35, "ード"}, {697, 33, "ティ"}, {730, 20, "填"}},
    {{550, 33, " カー"}, {582, 87, " ステータス"}, {665, 35, "ード"}, {697, 33, "ティ"}, {730, 20, "填"}},
    {{550, 33, " カー"}, {582, 33, " ステ"}, {615, 85, " 装備カード"}, {697, 33, "ティ"}, {730, 20, "填"}},
    {{550, 32, " カー"}, {582, 33, " ステ"}, {615, 40, " 装備"}, {652, 78, " アビリティ"}, {730, 20, "填"}},
    {{550, 35, " カー"}, {582, 33, " ステ"}, {615, 40, " 装備"}, {652, 70, " アビリテ"}, {709, 41, " 充填"}},
};

// The first index of kTabs is the view and the second the tab, so the active tab lies on the
// diagonal: view 2 gives tab 2 a width of 85. A control that is missing or not a Label is skipped.
void tabs(Battle& b, int view) {
    for (int k = 0; k <= 4; ++k) {
        auto* t = dynamic_cast<platform::Label*>(ctl(b).maincard3[k]);
        if (!t) continue;
        t->Left(kTabs[view][k].left);
        t->Width(kTabs[view][k].width);
        t->Caption(kTabs[view][k].caption);
        // The tabs' 12 points, a little smaller where a narrow tab's piece
        // would not fit on its one line.
        platform::Font f = t->font();
        // Size and stretch start afresh on each call, because the label may still carry the font
        // fitted to a narrower caption. The width is set before this, since the fit measures
        // against it.
        f.size = 12;
        f.stretch = 1;
        t->font(platform::fitfont(f, kTabs[view][k].caption, t->Width(), t->Height(), 9));
    }
}

// The strip and the label of a view with a short strip and a tall label.
void shortstrip(Battle& b) {
    stripheight(b, 50);
    labelplace(b, 255, 112);
}

// Strip, label and arrows in the view's colour, shown.
void colours(Battle& b, int view, bool arrows) {
    // Only the charge view passes arrows as false: showcharge reads no page number, so there is
    // nothing to turn.
    const unsigned c = viewcolour(view);
    showarrows(b, arrows, c);
    labelcolour(b, c);
    showlabel(b, true);
    stripcolour(b, c);
    showstrip(b, true);
}

const char* rowprefix(int row) {
    switch (row) {
        case uweapon: return "武器：";
        case uarmour: return "防具：";
        case uaccessory: return "装飾：";
        case ujob: return "ジョブ：";
        case uspecial: return "特殊：";
        default: return "";
    }
}

// The page element of a view: 0 status, 1 equipment, 2 abilities, 3 charge,
// 4 description.
int pageof(int view) { return (view + 4) % 5; }

}  // namespace

// Mode 9 and unlisted modes give an empty name, so equipline's heading is then the row prefix
// alone.
std::string equipmodename(int mode) {
    switch (mode) {
        case 0: return "通常装備";
        case 1: return "ストック装備";
        case 2: return "ラーニング装備";
        case 3: return "ユニットコピー";
        case 4: return "習得ユニット";
        case 5: return "きぐるみ装備";
        case 6: return "ジャンクション";
        case 7: return "魔法剣";
        case 8: return "保管アイテム";
        case 10: return "魔石装備";
        default: return "";
    }
}

// For a card that is not a unit, infopage and the drawing stay as they are; only the hiding of the
// tabs at the end still applies.
void maincard3_Click(Battle& b, int index, bool panelfollows) {
    const int card = b.unit(b.selslot, ucard);
    const int kind = b.carddata(card, ckind);
    if (kind == data::KindCharacter || kind == data::KindMonster || kind == data::KindPlayer) {
        b.infopage = index;
        switch (index) {
            case 0:
                showstrip(b, true);
                stripcolour(b, viewcolour(0));
                showarrows(b, true, viewcolour(0));
                showlabel(b, false);
                if (card > 0) cardpanel(b, b.selslot, card, !panelfollows);
                tabs(b, 0);
                break;
            case 1:
                colours(b, 1, true);
                shortstrip(b);
                bigcard(b, card);
                tabs(b, 1);
                showstatus(b);
                break;
            case 2:
                colours(b, 2, true);
                tabs(b, 2);
                showequip(b);
                break;
            case 3:
                colours(b, 3, true);
                shortstrip(b);
                bigcard(b, card);
                tabs(b, 3);
                showabilities(b);
                break;
            case 4:
                colours(b, 4, false);
                shortstrip(b);
                bigcard(b, card);
                tabs(b, 4);
                showcharge(b);
                break;
            default: break;
        }
    }
    // Comes after the views are drawn, because equipline switches the tabs on again.
    if (b.selslot == previewslot)
        for (int k = 0; k <= 4; ++k) showtab(b, k, false);
}

void maincard6_Click(Battle& b, int index) {
    const int view = b.infopage;
    if (view < 0 || view > 4) return;
    // A reference, so the step stays in the battle state. View 0 turns pageno((0 + 4) % 5) =
    // pageno(4), view 1 pageno(0). Index 2 changes nothing and just redraws.
    rt::I16& page = b.pageno(pageof(view));
    if (index == 0) page -= 1;
    if (index == 1) page += 1;

    switch (view) {
        case 0: {
            const int card = b.selcard;
            const int count = descriptionpages(b, card);
            // With 4 pages, forward from 4 gives 5 and wraps to 1; back from 1 gives 0 and wraps
            // to 4.
            if (page > count) page = 1;
            if (page < 1) page = count;
            const int kind = b.carddata(card, ckind);
            const int firstcol = kind == data::KindEquip || kind == data::KindSet ? cgrant1 : cability1;
            if (page == 1) {
                cardpanel(b, b.selslot, card);
            } else if (page == count) {
                showrarity(b, card);
            } else {
                // Page 2 shows the first ability column, hence the - 2. Page 3 of a unit reads 6 +
                // 3 - 2 = 7 (cability2), page 3 of an equipment card 11 + 3 - 2 = 12 (cgrant2).
                cardability(b, b.carddata(card, firstcol + page - 2));
            }
            break;
        }
        case 1: showstatus(b); break;
        case 2: showequip(b); break;
        case 3: showabilities(b); break;
        default: showcharge(b); break;
    }
}

void showequip(Battle& b) {
    // The unit's slot is read through this copy and put back at the end, so that the next arrow
    // click turns the unit's pages and not those of the preview slot.
    const int saved = b.selslot;
    stripclear(b);
    stripprint(b, 1, 1, b.g->cardtext(b.unit(saved, ucard), 0));
    labelcaption(b, "");

    int count = 0;
    for (b.i = uweapon; b.i <= uspecial; ++b.i)
        if (b.unit(saved, b.i) != 0) count += 1;
    rt::I16& page = b.pageno(1);
    if (count == 0) {
        page = 0;
        stripprint(b, "何も装備していません");
        return;
    }
    // Page 0 comes from stepping back from page 1 or from a unit that had held nothing; both open
    // the last card. With 3 cards, 4 becomes 1 and 0 becomes 3.
    if (page == 0) page = count;
    if (page > count) page = 1;

    int rank = 0;
    for (b.i = uweapon; b.i <= uspecial; ++b.i) {
        if (b.unit(saved, b.i) == 0) continue;
        rank += 1;
        if (rank == page) {
            // The mode columns run parallel to the rows, so the same offset from uweapon finds
            // both. The loop must break right after, as the drawing may move the shared counter i.
            equipline(b, b.unit(saved, b.i), b.unit(saved, umode + b.i - uweapon));
            break;
        }
    }

    if (auto* p = dynamic_cast<platform::PictureBox*>(ctl(b).maincard)) {
        p->FontSize(11);
        // The white band goes over the foot of the picture equipline has just drawn, so it has to
        // come second. The heading printed on it ends with the page, as in "( 2 / 3 )".
        p->Line(2, 182, 198, 198, kWhite, platform::BF);
        p->ForeColor(kBlack);
        p->CurrentX(2);
        p->CurrentY(182);
        p->PrintIn(b.line + "　(" + printitem(page) + "/" + printitem(count) + ")", 198, 198);
    }
    b.selslot = saved;
}

void equipline(Battle& b, int card, int mode) {
    // The row being shown is the shared counter i of the equipment page.
    const std::string prefix = rowprefix(b.i);
    b.unit(previewslot, ucard) = card;
    cardpanel(b, previewslot, card);
    // Set after the panel is drawn, because line is a shared buffer that other routines write; the
    // prefix was taken before it for the same reason, as it depends on i.
    b.line = prefix + equipmodename(mode);
    // Tabs and arrows are shown last, so they end visible whatever the panel's draw did with them;
    // the player needs them to turn on to the next card or leave the view.
    for (int k = 0; k <= 4; ++k) showtab(b, k, true);
    for (platform::Control* a : ctl(b).maincard6)
        if (a) a->Visible(true);
}

void showcharge(Battle& b) {
    labelcaption(b, "");
    stripclear(b);
    stripprint(b, 1, 1, b.g->cardtext(b.unit(b.selslot, ucard), 0));
    // The declared actions belong to the side whose turn it is, which is
    // the acting side: in the block phase `turn` is already the defender.
    if (sideslot(b.selslot, b.actplayer)) {
        // Declared actions are indexed by position within the side, so the side's first slot is
        // subtracted. A value below 1 falls through to the message that nothing is charged.
        const int declared = b.declared(b.selslot - slotof(b.actplayer, 0));
        if (declared >= 1) {
            abilityline(b, declared);
            return;
        }
    }
    stripprint(b, "　充填しているアビリティは");
    stripprint(b, "　ありません");
}

void showstatus(Battle& b) {
    StatusPage page;
    if (b.selslot >= 0 && b.selslot <= 11) {
        page = statuspage(b);
    } else {
        // A card that is not on the field (the preview slot) carries no status.
        b.pageno(0) = 0;
        page.prints.push_back({1, 1, b.g->cardtext(b.unit(b.selslot, ucard), 0)});
        page.prints.push_back({-1, -1, "ステータス変化はありません"});
    }
    stripclear(b);
    labelcaption(b, "");
    // The order of the prints matters: one without a position continues below the one before it.
    for (const StatusPrint& p : page.prints) {
        if (p.x >= 0 || p.y >= 0) {
            // The name at (1, 1) ends before the page count at 120.
            stripprint(b, p.x, p.y, p.text, p.x == 1 && p.y == 1 ? 119 : 199);
        } else {
            stripprint(b, p.text);
        }
    }
    labelcaption(b, page.description);
}

}  // namespace battle
