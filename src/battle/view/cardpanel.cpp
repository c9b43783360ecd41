/*
 * Draws the card information panel: page 1 for each kind of card, the ability pages, the abilities
 * view and the last page with rarity and text. showinfo resets the view and the page numbers and
 * hands over to cardpanel, which records selslot and selcard, restores the full layout and picks
 * the page routine by the card's kind. The later pages read selslot, so cardpanel has to run
 * before them. Everything is written through small strip and label helpers that do nothing when
 * their control is null. Strip prints without a position continue where the last one ended, so
 * their order is the layout.
 */
#include "battle/view/cardpanel.h"

#include <cstdint>
#include <utility>

#include "battle/rules/codes.h"
#include "battle/rules/preview.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "battle/view/commandbuttons.h"
#include "battle/view/controls.h"
#include "battle/view/details.h"
#include "battle/view/drawnbox.h"
#include "battle/view/picnum.h"
#include "battle/view/statusnames.h"
#include "data/labels.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace battle {

namespace {

using namespace platform::palette;

// The strip as the picture box it is (asked by its kind, as a picture box is
// of no other class), or null.
platform::PictureBox* strip(const Battle& b) {
    platform::Control* c = ctl(b).maincard5;
    return c && c->kind() == platform::Kind::PictureBox ? static_cast<platform::PictureBox*>(c) : nullptr;
}
// Null both when the screen has no such control and when the control is not a Label. Captions are
// then dropped, while place, colour and visibility still work through the plain Control pointer.
platform::Label* label(const Battle& b) { return dynamic_cast<platform::Label*>(ctl(b).maincard4); }
platform::PictureBox* picture(const Battle& b) { return dynamic_cast<platform::PictureBox*>(ctl(b).maincard); }

void visible(platform::Control* c, bool on) {
    if (c) c->Visible(on);
}

// --- The words of the pages --------------------------------------------------

const char* resistmark(int code) {
    switch (code) {
        case 1: return "×";
        case 2: return "◎";
        case 3: return "▼";
        case 4: return "○";
        default: return "";
    }
}

// Classes 2 and 3 share one tag; every other class, 0 included, adds nothing to the subtype line.
const char* magicsword(int cls) {
    if (cls == 1) return "　(魔法剣Ａ)";
    if (cls == 2 || cls == 3) return "　(魔法剣Ｂ)";
    return "";
}

// A job (slot 4) has no tag of its own.
const char* equipslottag(int slot) {
    switch (slot) {
        case 1: return "(武)";
        case 2: return "(防)";
        case 3: return "(飾)";
        default: return "";
    }
}

const char* setkindtag(int kind) {
    switch (kind) {
        case 1: return "(土地)";
        case 2: return "(配置)";
        case 3: return "(反撃)";
        default: return "";
    }
}

// The rarity padded with blanks to ten characters ("" for none).
std::string rarity(int r) {
    std::string name(data::rarityname(r));
    // Only shorter names are changed: a size of 6 gains four blanks and a size of 12 stays as it
    // is, so resize never cuts a name.
    if (!name.empty() && name.size() < 10) name.resize(10, ' ');
    return name;
}

// --- Pieces of page 1 ----------------------------------------------------------

// The strip's prints of a page; with print false they are left out and the
// rest of the page is worked out as ever (its rule queries may draw a random
// number), for a drawing of the page that follows at once.
struct Strip {
    Battle& b;
    bool print;
    void operator()(const std::string& text) const {
        if (print) stripprint(b, text);
    }
    void operator()(int x, int y, const std::string& text, int right = 199) const {
        if (print) stripprint(b, x, y, text, right);
    }
};

// "<name>" with the timing tag and, when it costs WT, the cost.  Timing 2 (a
// response, "RE") is tagged only on set-card pages.
void abilitytag(Battle& b, int ability, bool setcard, bool print = true) {
    const int timing = b.abilitydata(ability, abtiming);  // an ability outside the table stops here either way
    if (!print) return;
    const std::string_view tag = data::timingtag(timing, /*menu=*/!setcard);
    std::string text = "<" + b.g->abilitytext(ability, 0) + ">" + std::string(tag);
    const int cost = b.abilitydata(ability, abwt);
    if (cost != 0) text += rt::Str(cost);
    stripprint(b, text);
}

// Without print only the rule queries of the page are asked, in their order;
// its texts are not put together.
void unitpage(Battle& b, int slot, int card, bool print) {
    // With print false each put does nothing, but getlv, unithastype, getmaxhp, getat, getequiplv
    // and unitresist still run equally often and in the same order. A new rule query belongs
    // outside the print tests, or a random draw in it would make the two ways differ.
    const Strip put{b, print};
    const int kind = b.carddata(card, ckind);
    const std::string& name = b.g->cardtext(card, 0);

    if (print) {
        put(std::string(data::kindtag(kind)));
        // Room for the name is traded against the level's label: 8 characters stop at 159 with
        // "LV" from 160, 9 stop at 169 with "L" from 170, and 10 or more run to 176 with the bare
        // number at 177.
        const long long length = rt::Len(name);
        // The name ends before the level's "LV", "L" or number.
        put(30, 1, name, length < 9 ? 159 : length == 9 ? 169 : 176);
        if (length < 9) {
            put(160, 1, "LV");
        } else if (length == 9) {
            put(170, 1, "L");
        }
    }
    int lv = 0;
    getlv(b, slot, lv);
    if (print) put(177, 1, printitem(lv));

    std::string types = "属性 ";
    // All 31 codes are asked although only typefire to typereptile can be printed; narrowing the
    // loop would change the number of rule queries.
    for (int code = 0; code <= 30; ++code) {
        int has = 0;
        unithastype(b, slot, code, has);
        if (print && has == 1 && code >= typefire && code <= typereptile)
            types += std::string(data::typelabel(code)) + " ";
    }
    put(types);

    if (!print) {
    } else if (kind == data::KindPlayer) {
        // The empty print still ends a line, so the HP line of a player card stands where it does
        // on the other unit pages.
        put("");
    } else {
        // The face-up units needed by type, then the sacrifice points.
        std::string condition;
        // The columns from cneedfire to csacrifice must stay consecutive and in the order of the
        // type codes, because the offset from cneedfire picks the label. A 2 in the column after
        // cneedfire gives the label of typefire + 1 followed by "2"; zero or negative needs are
        // left out.
        for (int col = cneedfire; col <= csacrifice; ++col) {
            const int need = b.carddata(card, col);
            if (need <= 0) continue;
            condition +=
                col == csacrifice ? std::string(" 捨") : " " + std::string(data::typelabel(typefire + col - cneedfire));
            condition += rt::Str(need);
        }
        // Matched by the card's name text, so renaming this card in the data would lose the extra
        // words. They follow any needs already listed and keep the dashes of the next line away.
        if (name == "オメガ") condition += "通常召喚";
        if (condition.empty()) condition = "――";
        put("召喚条件" + condition);
    }

    int maxhp = 0;
    getmaxhp(b, slot, maxhp);
    if (print) put("ＨＰ " + printitem(b.unit(slot, uhp)) + "/" + printitem(maxhp));

    // Neither attack nor equipment level is asked for a player card, with or without print.
    if (kind != data::KindPlayer) {
        int at = 0;
        getat(b, slot, at);
        if (print) put("ＡＴ " + printitem(at));
        int level = 0;
        getequiplv(b, slot, level);
        if (print) put(100, 65, std::string(data::equiplevellabel(level)));
    }

    // These are the two abilities printed on the card, not those the unit has at the moment, which
    // showabilities lists.
    for (int col = cability1; col <= cability2; ++col)
        if (b.carddata(card, col) > 0) abilitytag(b, b.carddata(card, col), false, print);

    // Each pair is an inclusive range of element codes that shares one line. A pair without marks
    // prints no line at all, so the lines after it move up.
    static constexpr int groups[3][2] = {{elfire, elwater}, {elearth, eldeath}, {elailment, eleffect}};
    for (const auto& g : groups) {
        std::string marks;
        for (int element = g[0]; element <= g[1]; ++element) {
            int code = 0;
            unitresist(b, slot, element, code);
            if (print && code >= 1 && code <= 4)
                marks += std::string(resistmark(code)) + std::string(data::elementname(element)) + " ";
        }
        if (!marks.empty()) put(marks);
    }
}

void usepage(Battle& b, int card) {
    // Tab 0 is left as it is here, while the equipment and set pages hide all five.
    for (int k = 1; k <= 4; ++k) showtab(b, k, false);
    showstrip(b, true);
    showlabel(b, true);
    // The strip's top is 205, so a height of 49 puts the label at 254, and 254 + 113 = 367 is the
    // bottom of the full strip (205 + 162). The other pages with a label keep the same sum; when a
    // strip height changes, the label's top and height must follow.
    stripheight(b, 49);
    labelplace(b, 254, 113);

    const int sub = b.carddata(card, csubtype);
    stripprint(b, 1, 1, std::string(data::usesubtypetag(sub)) + " " + b.g->cardtext(card, 0));
    stripprint(b, std::string(data::usesubtypelabel(sub)) + magicsword(b.carddata(card, cswordclass)));
    // Cost and description come from the ability named in ceffect, not from the card's own ccost
    // as on the equipment and set pages.
    const int effect = b.carddata(card, ceffect);
    stripprint(b, "消費ＷＴ " + printitem(b.abilitydata(effect, abwt)));
    labelcaption(b, b.g->abilitytext(effect, 1));
}

void equippage(Battle& b, int card) {
    for (int k = 0; k <= 4; ++k) showtab(b, k, false);
    // The strip keeps the full height of 162 given by cardpanel, as this page sets no description
    // text.
    stripprint(b, 1, 1, std::string(equipslottag(b.carddata(card, cslot))) + " " + b.g->cardtext(card, 0));
    stripprint(b, "消費ＷＴ " + printitem(b.carddata(card, ccost)));
    stripprint(b, 120, 16, std::string(data::equiplevellabel(b.carddata(card, cequipreq))));

    // Negative values are printed as a magnitude behind a fixed sign: at -3 and hp 5 give "AT-3"
    // and then "HP+5". With both zero the line is still printed, empty, so the lines below keep
    // their place.
    std::string bonus;
    const int at = b.carddata(card, catbonus);
    const int hp = b.carddata(card, chpbonus);
    if (at > 0) bonus += "AT+" + rt::Str(at) + "　";
    if (at < 0) bonus += "AT-" + rt::Str(-at) + "　";
    if (hp > 0) bonus += "HP+" + rt::Str(hp) + "　";
    if (hp < 0) bonus += "HP-" + rt::Str(-hp) + "　";
    stripprint(b, bonus);
    stripprint(b, "");

    for (int col = cgrant1; col <= cgrant2; ++col)
        if (b.carddata(card, col) > 0) abilitytag(b, b.carddata(card, col), false);
    // The panel shows the first three restrictions.
    for (int col = crestrict1; col <= crestrict3; ++col)
        if (b.carddata(card, col) > 0)
            stripprint(b, "制限:" + std::string(data::restrictionlabel(b.carddata(card, col))));
}

void setpage(Battle& b, int card) {
    for (int k = 0; k <= 4; ++k) showtab(b, k, false);
    showstrip(b, true);
    showlabel(b, true);
    // The same split as on the use page with a taller strip: 205 + 105 = 310, and 310 + 57 = 367.
    stripheight(b, 105);
    labelplace(b, 310, 57);
    stripprint(b, 1, 1, std::string(setkindtag(b.carddata(card, csetkind))) + " " + b.g->cardtext(card, 0));
    stripprint(b, "消費ＷＴ " + printitem(b.carddata(card, ccost)));
    for (int col = cgrant1; col <= cgrant2; ++col)
        if (b.carddata(card, col) > 0) abilitytag(b, b.carddata(card, col), true);
}

}  // namespace

// Both ends count, so the player's own place belongs to the side. The preview slot lies outside
// the field slots and is on neither side.
bool sideslot(int slot, int side) { return slot >= slotof(side, 0) && slot <= slotof(side, playerplace); }

// --- Drawing ---------------------------------------------------------------------

unsigned viewcolour(int view) { return view >= 0 && view <= 4 ? kTabColours[view] : kTabColours[0]; }

void stripclear(Battle& b) {
    if (auto* s = strip(b)) s->Cls();
}

void stripprint(Battle& b, int x, int y, const std::string& text, int right) {
    // The lower limit is read from the strip at each print, so text printed before a change of
    // height was fitted to the old height.
    if (auto* s = strip(b)) {
        s->CurrentX(x);
        s->CurrentY(y);
        s->ForeColor(kWhite);
        s->PrintIn(text, right, s->ScaleHeight() - 1);
    }
}

void stripprint(Battle& b, const std::string& text) {
    // Goes on at the position the strip holds. The unit page begins with such a print and relies
    // on stripclear to have put the position back to the top left.
    if (auto* s = strip(b)) {
        s->ForeColor(kWhite);
        s->PrintIn(text, s->ScaleWidth() - 1, s->ScaleHeight() - 1);
    }
}

void stripheight(Battle& b, int height) {
    if (ctl(b).maincard5) ctl(b).maincard5->Height(height);
}

void stripcolour(Battle& b, unsigned colour) {
    if (ctl(b).maincard5) ctl(b).maincard5->BackColor(colour);
}

std::string labelcaption(const Battle& b) {
    const platform::Label* l = label(b);
    return l ? l->Caption() : std::string();
}

void labelcaption(Battle& b, const std::string& text) {
    if (auto* l = label(b)) l->Caption(text);
}

void labelplace(Battle& b, int top, int height) {
    if (platform::Control* l = ctl(b).maincard4) {
        l->Top(top);
        l->Height(height);
    }
}

void labelcolour(Battle& b, unsigned colour) {
    if (ctl(b).maincard4) ctl(b).maincard4->BackColor(colour);
}

void showstrip(Battle& b, bool on) { visible(ctl(b).maincard5, on); }

void showlabel(Battle& b, bool on) { visible(ctl(b).maincard4, on); }

void showarrows(Battle& b, bool on, unsigned colour) {
    for (platform::Control* a : ctl(b).maincard6) {
        if (!a) continue;
        a->Visible(on);
        a->BackColor(colour);
    }
}

// k is not checked against the five tabs, so callers must keep it within 0..4.
void showtab(Battle& b, int k, bool on) { visible(ctl(b).maincard3[k], on); }

namespace {

// What the big picture box is drawn with (the picture, or its grey, paints it
// whole first), and what it was last drawn with.
struct BigLooks {
    platform::StdPicture picture;
    platform::Color back = 0;
    int width = 0, height = 0;
    bool operator==(const BigLooks&) const = default;
};
// One record for the whole program, not one per Battle.
DrawnBox<BigLooks> bigdrawn;

}  // namespace

void bigcard(Battle& b, int card) {
    platform::PictureBox* p = picture(b);
    // The file name is worked out before the box is tested, so whatever these lookups change or
    // raise happens with and without a screen.
    const int number = b.carddata(card, cpicture);
    const std::string folder = platform::programfolder().string();
    const std::string name = bigpicture(b, number);
    if (!p) return;
    platform::StdPicture pic;
    // Only a missing or damaged file is absorbed, leaving pic empty for the grey box below; other
    // errors go on to the caller.
    try {
        pic = platform::LoadPicture(folder + name);
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
    }
    const int width = p->canvaswidth(), height = p->canvasheight();
    // Skipped only when the box still holds this picture and the recorded picture, back colour and
    // size all match. A new size or colour therefore draws again even for the same card.
    if (p->Picture() == pic && bigdrawn.unchanged(*p, {pic, p->BackColor(), width, height})) return;
    p->Picture(pic);
    if (!pic) p->Line(0, 0, 199, 199, kDarkGrey, platform::BF);
    // Two nested one-pixel rectangles make a frame two pixels wide, drawn after the picture or the
    // grey fill so that neither covers it.
    p->Line(0, 0, 199, 199, kWhite, platform::B);
    p->Line(1, 1, 198, 198, kWhite, platform::B);
    // Recorded last, so a drawing broken off by an error is not taken for a finished one.
    bigdrawn.drawn(*p, {pic, p->BackColor(), width, height});
}

// --- The pages -------------------------------------------------------------------

void showinfo(Battle& b, int slot, int card) {
    if (b.nodraw == 1) return;
    // A face-down unit of the other side closes the panels.
    auto hidden = [&] { return slot != previewslot && !sideslot(slot, b.turn) && b.unit(slot, uhidden) == 1; };
    b.infopage = 0;
    // The description view's page 1 is drawn again at once for the card
    // asked for, strip and big picture whole: the first drawing of them
    // would not be seen.  (The tab's click changes neither the turn nor a
    // slot but the preview slot, so whether the card is shown stays.)
    maincard3_Click(b, 0, !hidden());
    // Has to come before cardpanel, since the use, equipment and set pages hide tabs they do
    // without; showing them afterwards would undo that.
    if (slot < previewslot)
        for (int k = 0; k <= 4; ++k) showtab(b, k, true);
    // All five numbers are reset, not just that of view 0, so no view opens on a page left over
    // from the card before.
    for (int k = 0; k <= 4; ++k) b.pageno(k) = 1;
    if (hidden()) {
        resetcommands(b);
        return;
    }
    cardpanel(b, slot, card);
}

void cardpanel(Battle& b, int slot, int card, bool draw) {
    b.selslot = slot;
    b.selcard = card;
    visible(ctl(b).maincard, true);
    showstrip(b, true);
    // An empty caption also makes a long ability text begin with its first half again, since
    // abilityline decides by what the label holds.
    labelcaption(b, "");
    // Undoes the shorter strip heights that other pages leave behind.
    if (platform::Control* s = ctl(b).maincard5) s->Move(550, 205, 200, 162);
    stripcolour(b, viewcolour(0));
    const int kind = b.carddata(card, ckind);
    const bool unit = kind == data::KindCharacter || kind == data::KindMonster || kind == data::KindPlayer;
    // A unit's page sets nothing but the strip's text: with the drawing that
    // follows its prints are left out, and so is the clearing of the strip.
    const bool drawn = draw || !unit;
    // Cards that are not units are drawn in full even with draw false, because their pages also
    // set tabs, label or strip height.
    if (drawn) stripclear(b);
    labelcolour(b, viewcolour(0));
    if (b.infopage == 0) showarrows(b, true, viewcolour(0));

    if (slot == previewslot) previewcard(b, card);

    if (drawn) bigcard(b, card);
    // View 2 replaces the colour of view 0 set above; in other views this page keeps colour 0.
    if (b.infopage == 2) {
        stripcolour(b, viewcolour(2));
        labelcolour(b, viewcolour(2));
    }

    switch (kind) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer: unitpage(b, slot, card, drawn); break;
        case data::KindUse: usepage(b, card); break;
        case data::KindEquip: equippage(b, card); break;
        case data::KindSet: setpage(b, card); break;
        default: break;
    }
}

void cardability(Battle& b, int ability) {
    stripheight(b, 50);
    labelplace(b, 255, 112);
    showlabel(b, true);
    stripclear(b);
    // The name is that of the unit in selslot, whatever ability the caller passes.
    stripprint(b, 1, 1, b.g->cardtext(b.unit(b.selslot, ucard), 0));
    abilityline(b, ability);
}

void abilityline(Battle& b, int ability) {
    stripprint(b, "<" + b.g->abilitytext(ability, 0) + ">");
    const int cost = b.abilitydata(ability, abwt);
    if (cost > 0) {
        if (b.abilitydata(ability, abtiming) == timingquick) {
            stripprint(b, "消費ＷＴ (" + rt::Str(cost) + ")");
        } else {
            stripprint(b, "消費ＷＴ" + rt::Str(cost));
        }
    }
    const std::string& text = b.g->abilitytext(ability, 1);
    if (rt::Len(text) <= 84) {
        labelcaption(b, text);
        return;
    }
    // The caption itself remembers which half is showing. With 100 characters the first call shows
    // 1 to 84 and the arrow, the next finds exactly that caption and shows 85 to 100, and the one
    // after finds no match and returns to the first half.
    const std::string first = rt::Left(text, 84) + "  ↓";
    labelcaption(b, labelcaption(b) == first ? rt::Mid(text, 85) : first);
}

void showabilities(Battle& b) {
    const int slot = b.selslot;
    stripclear(b);
    // The name ends before the page count at 120.
    stripprint(b, 1, 1, b.g->cardtext(b.unit(slot, ucard), 0), 119);

    // One set of the unit's abilities serves both passes below, so the count and the page picked
    // from it agree.
    const UnitAbilities has(b, slot);
    b.j = 0;
    for (b.i = 1; b.i <= 999; ++b.i)
        if (has.has(b.i)) b.j += 1;
    // Paging wraps at both ends: with 3 abilities page 0 becomes 3 and page 4 becomes 1. With
    // none, page 0 stays and the message below is shown instead.
    if (b.pageno(2) == 0 && b.j > 0) b.pageno(2) = static_cast<int>(b.j);
    if (b.pageno(2) > b.j) b.pageno(2) = 1;

    if (b.j == 0) {
        stripprint(b, "アビリティはありません");
        return;
    }
    stripprint(b, 120, 0, "(" + printitem(b.pageno(2)) + "/" + printitem(b.j) + ")");
    // The page number is a rank among the abilities held, in order of their codes: a unit with 5,
    // 40 and 300 shows 40 on page 2.
    int rank = 0;
    for (b.i = 1; b.i <= 999; ++b.i) {
        if (!has.has(b.i)) continue;
        rank += 1;
        if (rank == b.pageno(2)) {
            abilityline(b, b.i);
            break;
        }
    }
}

void showrarity(Battle& b, int card) {
    stripclear(b);
    stripprint(b, 1, 1, b.g->cardtext(b.unit(b.selslot, ucard), 0));
    stripheight(b, 32);
    labelplace(b, 237, 130);
    showlabel(b, true);
    // Blanked before the early return, so a card whose details are withheld does not keep the text
    // of the page before.
    labelcaption(b, "");
    if (sideslot(b.selslot, 1 - b.turn) || b.mode != modemain) return;

    // b.line is printed two lines further down, so nothing that writes it may be put after this
    // call.
    Num2(b, card);
    const std::string series(data::seriestag(b.carddata(card, cseries)));
    stripprint(b, 1, 15, b.line + "-" + rarity(b.carddata(card, crarity)) + series);
    labelcaption(b, b.g->cardtext(card, 1));
}

// The arrows are 0 and 1; 2 stands for staying on the page. Redrawing an ability page this way is
// what switches the halves of a long description.
void maincard4_Click(Battle& b) { maincard6_Click(b, 2); }

int descriptionpages(const Battle& b, int card) {
    switch (static_cast<int>(b.carddata(card, ckind))) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer: {
            // The 2 counts page 1 and the last page. The second ability counts only behind a first
            // one: both filled give 4 pages, the second alone gives 2.
            const bool first = b.carddata(card, cability1) != 0;
            return 2 + (first ? 1 : 0) + (first && b.carddata(card, cability2) != 0 ? 1 : 0);
        }
        case data::KindUse: return 2;
        case data::KindEquip:
        case data::KindSet: {
            const bool first = b.carddata(card, cgrant1) != 0;
            return 2 + (first ? 1 : 0) + (first && b.carddata(card, cgrant2) != 0 ? 1 : 0);
        }
        default: return 0;
    }
}

}  // namespace battle
