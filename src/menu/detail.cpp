// The card detail panel of the menu: the page count of a card, the page
// arrows, the page dispatch, the main page of each card kind, the card's own
// type and resistance lookups, and the picture digits.
#include <string_view>

#include "data/codes.h"
#include "data/labels.h"
#include "menu/deckmain.h"
#include "platform/palette.h"
#include "runtime/text.h"

namespace menu {

using namespace data::codes;
using namespace platform::palette;

namespace {

// A number printed as an item: its sign place before it and a blank after it.
std::string numitem(int n) { return rt::Str(n) + " "; }

// An empty result means the subtype has no tag here; usepage then prints the text buffer in its
// place.
std::string_view usetag(int sub) {
    if (sub == 0 || (sub >= 20 && sub <= 22)) return " (Ｉ)";
    if (sub >= 1 && sub <= 13) return "(魔)";
    if (sub == 14 || sub == 15) return "(剣技)";
    switch (sub) {
        case 16: return "(格闘)";
        case 17: return "(機械)";
        case 18: return "(銃)";
        case 19: return "(獣技)";
        default: return {};
    }
}

std::string_view equiptag(int slot) {
    switch (slot) {
        case 1: return "(武)";
        case 2: return "(防)";
        case 3: return "(飾)";
        case 4: return "(job)";  // the job slot, named as the text rows name it
        default: return {};
    }
}

// The equip level required, in the menu's own words: two blanks before the
// letter where data::equiplevellabel, shown on the unit page, has one.
std::string_view menuequiplevel(int level) {
    switch (level) {
        case 0: return "装備　×";
        case 1: return "装備ＬＶ  Ｃ";
        case 2: return "装備ＬＶ  Ｂ";
        case 3: return "装備ＬＶ  Ａ";
        default: return {};
    }
}

// The sign is written by hand, and a negative value is negated first so that rt::Str adds no
// second minus. Zero gives an empty text, which lets the caller join the AT and HP parts without
// testing them.
std::string bonus(const char* name, int value) {
    if (value > 0) return std::string(name) + "+" + rt::Str(value) + "　";
    if (value < 0) return std::string(name) + "-" + rt::Str(-value) + "　";
    return {};
}

}  // namespace

// A negative right stands for the box's last column. The colour is left white and the text
// position after the text, and the printline calls that follow build on both.
void deckmain::printat(platform::PictureBox& p, int x, int y, const std::string& text, int right) {
    // The pen moves invisibly: the dot is drawn in the panel's own blue.
    p.ForeColor(kNavy);
    p.PSet(x, y);
    p.ForeColor(kWhite);
    p.PrintIn(text, right >= 0 ? right : p.ScaleWidth() - 1, p.ScaleHeight() - 1);
}

void deckmain::printline(platform::PictureBox& p, const std::string& text) {
    p.PrintIn(text, p.ScaleWidth() - 1, p.ScaleHeight() - 1);
}

// The result is the number of the last page, not how many there are, since page 0 is the main
// page. A unit with one ability gives 2: page 0 main, page 1 the ability, page 2 the rarity page.
// The second ability counts only when the first is set, and an unknown kind has page 0 alone.
int deckmain::pagecount(int c) const {
    const int kind = m_.carddata(c, ckind);
    switch (kind) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer:
            if (m_.carddata(c, cability1) == 0) return 1;
            return m_.carddata(c, cability2) == 0 ? 2 : 3;
        case data::KindUse: return 1;
        case data::KindEquip:
            if (m_.carddata(c, cgrant1) == 0) return 1;
            return m_.carddata(c, cgrant2) == 0 ? 2 : 3;
        default: return 0;
    }
}

// The page count is taken from selectedcard but the kind and abilities from c, so c has to be the
// selected card. With no card selected nothing is drawn and the arrows are left as they are.
void deckmain::showdetail(int c) {
    Menu& s = *s_;
    if (s.selectedcard == 0) return;
    maincard6[0]->Visible(true);
    maincard6[1]->Visible(true);
    const int n = pagecount(s.selectedcard);
    // A panel left on its last page stays on the last page of the next card, whatever its number:
    // after page 3 of a unit with two abilities, a use card opens on page 1.
    if (s.lastdetail == 1) s.detailpage = n;
    const int kind = m_.carddata(c, ckind);
    const bool unit = kind == data::KindCharacter || kind == data::KindMonster || kind == data::KindPlayer;
    const bool equip = kind == data::KindEquip;
    switch (s.detailpage) {
        case 0: detailmain(c); break;
        case 1:
            if (unit || equip) {
                // The rarity page comes right after the abilities, so page 1 is an ability only
                // when a later page exists. With n = 1 the card has no ability and page 1 is
                // already the rarity page.
                if (n > 1) detailability(m_.carddata(c, unit ? cability1 : cgrant1));
                else if (n == 1) detailrarity(c);
            } else if (kind == data::KindUse) {
                detailrarity(c);
            }
            break;
        case 2:
            if (unit || equip) {
                if (n > 2) detailability(m_.carddata(c, unit ? cability2 : cgrant2));
                else if (n == 2) detailrarity(c);
            }
            break;
        case 3:
            if (unit || equip) detailrarity(c);
            break;
        default: break;
    }
}

// Index 0 goes back, 1 goes forward, and another index redraws the same page. The pages wrap at
// both ends: with n = 2, forward from 2 gives 3 and then 0, back from 0 gives -1 and then 2. The
// flag lastdetail is set after the wrap, so it describes the page really shown.
void deckmain::maincard6_Click(int index) {
    Menu& s = *s_;
    const int n = pagecount(s.selectedcard);
    if (index == 0) s.detailpage -= 1;
    if (index == 1) s.detailpage += 1;
    if (s.detailpage < 0) s.detailpage = n;
    if (s.detailpage > n) s.detailpage = 0;
    s.lastdetail = s.detailpage == n ? 1 : 0;
    showdetail(s.selectedcard);
}

// Index 2 moves no page. The redraw is what makes detailability switch a long description between
// its two parts.
void deckmain::maincard4_Click() { maincard6_Click(2); }

void deckmain::bigpicture(int c) {
    // A missing or damaged picture leaves a dark grey box, as in the battle.
    if (!loadcard(*maincard, "c", c)) maincard->Line(0, 0, 199, 199, kDarkGrey, platform::BF);
    // The two nested outlines make a border two pixels wide; they come after the picture so that
    // they lie over its edge.
    maincard->Line(0, 0, 199, 199, kWhite, platform::B);
    maincard->Line(1, 1, 198, 198, kWhite, platform::B);
}

// The caption and the box are emptied before the kind's own page runs, because a unit or equipment
// page writes no caption and the unit page prints its first line without setting a position.
void deckmain::detailmain(int c) {
    maincard->Visible(true);
    maincard5->Visible(true);
    maincard4->Caption("");
    maincard5->Cls();
    bigpicture(c);
    // The use page and the later pages lower the height of this box, so the full 162 has to be set
    // again here before each main page.
    maincard5->Move(550, 205, 200, 162);
    maincard5->BackColor(kNavy);
    maincard4->BackColor(kNavy);
    switch (static_cast<int>(m_.carddata(c, ckind))) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer: unitpage(c); break;
        case data::KindUse: usepage(c); break;
        case data::KindEquip: equippage(c); break;
        default: break;  // the picture above an empty panel
    }
}

// Zero in an ability column means none, and the return comes before the ability table is read. A
// cost of 0 is left out of the line.
void deckmain::abilityline(int a) {
    if (a <= 0) return;
    std::string text =
        "<" + m_.abilitytext(a, 0) + ">" + std::string(data::timingtag(m_.abilitydata(a, abtiming), true));
    const int cost = m_.abilitydata(a, abwt);
    if (cost != 0) text += rt::Str(cost);
    printline(*maincard5, text);
}

void deckmain::unitpage(int c) {
    Menu& s = *s_;
    platform::PictureBox& p = *maincard5;
    const int kind = m_.carddata(c, ckind);
    const std::string& name = m_.cardtext(c, 0);

    // Line 1: kind, name, level.
    printline(p, std::string(data::kindtag(kind)));
    // Each limit is one column left of the text that follows: 159 before "LV" at 160, 169 before
    // "L" at 170, 176 before the bare number. The number itself stays at column 177, and a longer
    // name only shortens its marker.
    const long long len = rt::Len(name);
    // The name ends before the level's "LV", "L" or number.
    printat(p, 30, 1, name, len < 9 ? 159 : len == 9 ? 169 : 176);
    if (len < 9) printat(p, 160, 1, "LV");
    else if (len == 9) printat(p, 170, 1, "L");
    printat(p, 177, 1, numitem(m_.carddata(c, clv)));

    // Line 2: the types.
    std::string types = "属性 ";
    // The loop needs the type codes from typefire to typereptile to be consecutive. The answer of
    // cardhastype is in s.hastype and must be read before the next call overwrites it.
    for (int t = typefire; t <= typereptile; ++t) {
        cardhastype(c, t);
        if (s.hastype == 1) types += std::string(data::typelabel(t)) + " ";
    }
    printline(p, types);

    // Line 3: the summon conditions.
    if (kind == data::KindPlayer) {
        // The empty line keeps the HP on the same row as on the other units.
        printline(p, "");
    } else {
        std::string cond;
        const char* elements[6] = {" 火", " 水", " 風", " 土", " 光", " 闇"};
        // The labels are picked by distance from cneedfire, so the six columns must stay adjacent
        // and in the order of the array. A fire need of 2 with a sacrifice of 1 gives " 火2 捨1".
        for (int col = cneedfire; col <= cneeddark; ++col)
            if (m_.carddata(c, col) > 0) cond += elements[col - cneedfire] + rt::CStr(m_.carddata(c, col));
        if (m_.carddata(c, csacrifice) > 0) cond += " 捨" + rt::CStr(m_.carddata(c, csacrifice));
        // This card is recognised by its name, so a change to the name in the card table must be
        // made here too.
        if (name == "オメガ") cond += "通常召喚";
        if (cond.empty()) cond = "――";
        printline(p, "召喚条件" + cond);
    }

    // Lines 4 to 6: HP twice (the card as printed), AT, equip level.
    const int hp = m_.carddata(c, chp);
    printline(p, "ＨＰ" + numitem(hp) + "/" + numitem(hp));
    const std::string equip(data::equiplevellabel(m_.carddata(c, cequiplv)));
    if (kind == data::KindPlayer) {
        printline(p, equip);
    } else {
        printline(p, "ＡＴ" + numitem(m_.carddata(c, cat)));
        printat(p, 100, 65, equip);
    }

    // The abilities, then the resistances.
    abilityline(m_.carddata(c, cability1));
    abilityline(m_.carddata(c, cability2));
    // The marks are indexed by resistlevel, which cardresist keeps within 0 to 3. Level 0 is
    // skipped below, and a group with no resistance takes up no line.
    const char* marks[4] = {"", "×", "◎", "▼"};
    const int groups[3][2] = {{1, 5}, {6, 10}, {11, 12}};
    for (const auto& g : groups) {
        std::string text;
        for (int e = g[0]; e <= g[1]; ++e) {
            cardresist(c, e);
            if (s.resistlevel > 0) text += std::string(marks[s.resistlevel]) + std::string(data::elementname(e)) + " ";
        }
        if (!text.empty()) printline(p, text);
    }
}

void deckmain::usepage(int c) {
    Menu& s = *s_;
    platform::PictureBox& p = *maincard5;
    maincard4->Visible(true);
    maincard5->Visible(true);
    // The title box starts at 205, so a height of 49 ends it at 254, where the description begins;
    // 254 + 113 = 367 is also the bottom of the full box, 205 + 162.
    maincard5->Height(49);
    maincard4->Top(254);
    maincard4->Height(113);
    const int sub = m_.carddata(c, csubtype);
    std::string tag(usetag(sub));
    if (tag.empty()) tag = s.line;  // no tag of its own: the text buffer as it stands
    printat(p, 1, 1, tag + " " + m_.cardtext(c, 0));
    std::string kindline(data::usesubtypelabel(sub));
    const int sword = m_.carddata(c, cswordclass);
    if (sword == 1) kindline += "　(魔法剣Ａ)";
    if (sword == 2 || sword == 3) kindline += "　(魔法剣Ｂ)";
    printline(p, kindline);
    // A use card's cost and description belong to the ability named in its effect column, while an
    // equipment card has a cost column of its own.
    const int effect = m_.carddata(c, ceffect);
    printline(p, "消費ＷＴ " + numitem(m_.abilitydata(effect, abwt)));
    maincard4->Caption(m_.abilitytext(effect, 1));
}

void deckmain::equippage(int c) {
    Menu& s = *s_;
    platform::PictureBox& p = *maincard5;
    std::string tag(equiptag(m_.carddata(c, cslot)));
    if (tag.empty()) tag = s.line;
    printat(p, 1, 1, tag + " " + m_.cardtext(c, 0));
    printline(p, "消費ＷＴ " + numitem(m_.carddata(c, ccost)));
    printat(p, 115, 16, std::string(menuequiplevel(m_.carddata(c, cequipreq))));
    // With both bonuses at 0 this still prints an empty line, so the lines below keep their place.
    printline(p, bonus("AT", m_.carddata(c, catbonus)) + bonus("HP", m_.carddata(c, chpbonus)));
    // The menu reads the value 1 of the restriction columns 2..4 as flags.
    std::string flags;
    if (m_.carddata(c, crestrict2) == 1) flags += "○両手持 ";
    if (m_.carddata(c, crestrict3) == 1) flags += "○２刀流 ";
    if (m_.carddata(c, crestrict4) == 1) flags += "○魔法剣";
    if (!flags.empty()) printline(p, flags);
    abilityline(m_.carddata(c, cgrant1));
    abilityline(m_.carddata(c, cgrant2));
    for (int col = crestrict1; col <= crestrict3; ++col) {
        const int code = m_.carddata(c, col);
        if (code > 0) printline(p, "制限:" + std::string(data::restrictionlabel(code)));
    }
}

// The answer goes into s.hastype, not a return value, and each call replaces the one before.
void deckmain::cardhastype(int c, int type) {
    Menu& s = *s_;
    s.hastype = 0;
    for (int col = ctype1; col <= ctype4; ++col)
        if (m_.carddata(c, col) == type) s.hastype = 1;
}

// The type rules run after the table value and override it: a flying card with 1 for earth ends at
// 2. The call also changes s.hastype, so a caller must not expect an earlier type answer to
// survive it.
void deckmain::cardresist(int c, int element) {
    Menu& s = *s_;
    int r = 0;
    if (element >= elfire && element <= eleffect) r = m_.carddata(c, cresist + element);
    // A value outside the four levels counts as none, which keeps the index into the marks valid.
    if (r < 0 || r > 3) r = 0;
    if (element == elearth) {
        cardhastype(c, typeflying);
        if (s.hastype == 1) r = 2;  // a flier is not hit by earth
    }
    if (element == elpoison) {
        cardhastype(c, typeundead);
        if (s.hastype == 1) r = 3;  // the undead drink poison
    }
    if (element == elrecovery) {
        cardhastype(c, typeundead);
        if (s.hastype == 1) r = 3;  // and healing
    }
    s.resistlevel = r;
}

// Writes value as three digits into s.line, replacing the buffer: 207 gives 2, then rest 7 gives 0
// and 7, so "207", and 7 gives "007". The value has to be 0 to 999, since from 1000 on the
// hundreds no longer fit one digit.
void deckmain::Num2(int value) {
    Menu& s = *s_;
    s.line = "";
    s.numdigit = 0;
    s.numdigit = rt::Int(value / 100.0);
    digitstr();
    s.line = s.numtext;
    const rt::I16 rest = value - s.numdigit * 100;
    s.numdigit = rt::Int(rest / 10.0);
    digitstr();
    s.line += s.numtext;
    s.numdigit = rest - s.numdigit * 10;
    digitstr();
    s.line += s.numtext;
}

// Outside 0 to 9 the former numtext is kept.
void deckmain::digitstr() {
    Menu& s = *s_;
    if (s.numdigit >= 0 && s.numdigit <= 9) s.numtext = std::string(1, static_cast<char>('0' + s.numdigit));
}

}  // namespace menu
