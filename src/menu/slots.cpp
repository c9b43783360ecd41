// Painting of the sixteen slots per menu mode (card pictures with their
// counts, text rows with the cards' figures, coloured deck rows) and the deck
// summary panel.
#include <string_view>

#include "data/codes.h"
#include "menu/deckmain.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace menu {

using namespace data::codes;
using namespace platform::palette;

namespace {

using platform::B;
using platform::BF;

// An index outside the list gives an empty view, so a figure without a mark leaves its column
// blank: kindletter(1) is "M", kindletter(2) is nothing. The views point at string literals, which
// outlive the call.
std::string_view pick(std::initializer_list<std::string_view> t, int i) {
    if (i < 0 || i >= static_cast<int>(t.size())) return {};
    return t.begin()[i];
}

// The marks of a text row.
std::string_view kindletter(int kind) { return pick({"C", "M"}, kind); }
std::string_view slotmark(int slot) { return pick({"", "武", "防", "飾", "job"}, slot); }
// The ranges leave gaps: 9 and 14 to 19 get no mark. useclassmark tests the same ranges, so a
// change here belongs there too.
std::string_view usegroupmark(int sub) {
    if (sub == 0 || (sub >= 20 && sub <= 22)) return "I";
    if (sub >= 1 && sub <= 4) return "黒";
    if (sub >= 5 && sub <= 8) return "白";
    if (sub >= 10 && sub <= 13) return "時";
    return {};
}
std::string_view equipmark(int level) { return pick({" ×", " Ｃ", " Ｂ", " Ａ"}, level); }
// Differs from equipmark only in the mark for level 0.
std::string_view requiredmark(int level) { return pick({" －", " Ｃ", " Ｂ", " Ａ"}, level); }
// The level counts from 1 within each group of subtypes: 6 gives "白Lv2" and 13 gives "時Lv4".
std::string useclassmark(int sub) {
    if (sub == 0 || (sub >= 20 && sub <= 22)) return "消費";
    if (sub >= 1 && sub <= 4) return "黒Lv" + std::to_string(sub);
    if (sub >= 5 && sub <= 8) return "白Lv" + std::to_string(sub - 4);
    if (sub >= 10 && sub <= 13) return "時Lv" + std::to_string(sub - 9);
    return {};
}

// The group of the summary panel a card counts in, -1 none.
int summarygroup(int kind, int sub) {
    // The numbers index the heads and sums in decksummary. The ranges are wider than those of the
    // row marks: 9, 14, 15 and 19 count in group 3 and 17 in group 2, though none of them has a
    // mark in a text row. 16 counts nowhere.
    switch (kind) {
        case data::KindCharacter: return 0;
        case data::KindMonster: return 1;
        case data::KindEquip: return 4;
        case data::KindUse:
            if (sub == 0 || sub == 17 || (sub >= 20 && sub <= 22)) return 2;
            if ((sub >= 1 && sub <= 15) || sub == 19) return 3;
            if (sub == 18) return 4;
            return -1;
        default: return -1;
    }
}

}  // namespace

// Takes the size of the box, not its last column and row: 95 by 78 draws outlines from (0, 0) to
// (94, 77) and from (1, 1) to (93, 76).
void deckmain::frame(platform::PictureBox& p, int w, int h, platform::Color colour) {
    p.Line(0, 0, w - 1, h - 1, colour, B);
    p.Line(1, 1, w - 2, h - 2, colour, B);
}

// The name is taken from s_->line, not from a return value, so the Num2 call with this card's
// picture number has to come first.
std::filesystem::path deckmain::picture(const char* prefix, int c) {
    Num2(m_.carddata(c, cpicture));
    return folder_ / "image" / (prefix + s_->line + ".dat");
}

// Tells by its result whether the box now has the card's picture, so that slotpicture can draw a
// substitute.
bool deckmain::loadcard(platform::PictureBox& p, const char* prefix, int c) {
    try {
        p.LoadPicture(picture(prefix, c));
    } catch (const rt::RuntimeError& e) {
        // Any other runtime error is passed on to the caller instead of being treated as a card
        // without a picture.
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
        p.Picture(nullptr);
        return false;
    }
    return true;
}

// With or without a picture file the whole box is covered, so callers draw the frame, the counts
// and the marks after this call.
void deckmain::slotpicture(platform::PictureBox& p, int c) {
    if (loadcard(p, "d", c)) return;
    // A missing or damaged picture: the card's name on a white bar across a
    // dark grey box, as the battle shows it.
    p.Line(0, 0, 94, 77, kDarkGrey, BF);
    p.Line(2, 20, 92, 35, kWhite, BF);
    p.ForeColor(kBlack);
    // From the bar's first column: the frame drawn later covers column 1.
    p.CurrentX(2);
    p.CurrentY(21);
    p.PrintIn(m_.cardtext(c, 0), 92, 35);
}

// drawslot returns before its own decksummary in a mode it does not paint; the call here renews
// the panel in those modes too.
void deckmain::drawslots() {
    for (int k = 0; k <= 15; ++k) drawslot(k);
    decksummary();
}

// Paints what slotcard(k) holds, so fillpage or clearslotcards has to run before it. ModeTextRows
// has no case here: textrows() sets the mode back to ModeMainList with liststyle 1 before it
// draws.
void deckmain::drawslot(int k) {
    const Menu& s = *s_;
    platform::PictureBox& p = *card.at(static_cast<std::size_t>(k));
    const int c = s.slotcard(k);
    // A text at (x, y) kept within its box, whose bottom right corner is
    // (right, bottom): smaller when it would not fit.
    auto text = [&](int x, int y, const std::string& t, int right, int bottom) {
        p.CurrentX(x);
        p.CurrentY(y);
        p.PrintIn(t, right, bottom);
    };
    // A text of a text row, between x and the next column (the row's outline
    // round it).
    auto column = [&](int x, const std::string& t, int next) { text(x, 2, t, next - 1, 17); };
    // Leaves the text colour red; whatever is printed after it has to set its own.
    auto newmark = [&] {
        p.Line(50, 2, 92, 18, kWhite, BF);
        p.ForeColor(kRed);
        text(50, 2, "ＮＥＷ", 92, 18);
    };

    switch (s.menumode) {
        case ModePlayerList:
        case ModeMainList:
            // The player list is drawn as pictures whatever liststyle the main list has left
            // behind, since playerlist() does not reset it and layoutslots gives that mode
            // picture-sized slots.
            if (s.menumode == ModePlayerList || s.liststyle == 0) {
                if (c == 0) {
                    p.Visible(false);
                    p.Line(0, 0, 94, 77, kDarkGrey, BF);
                    break;
                }
                p.Visible(true);
                p.Enabled(true);
                slotpicture(p, c);
                const bool indeck = s.deckcounts(c) > 0;
                frame(p, 95, 78, kWhite);
                // Drawn over the picture but inside the frame: the box starts at column 2 and ends
                // at row 75, while the frame takes columns 0 and 1 and rows 76 and 77.
                p.Line(2, 60, 55, 75, indeck ? kWhite : kDarkGrey, BF);
                p.ForeColor(indeck ? kBlack : kWhite);
                text(2, 60, rt::Str(s.deckcounts(c)) + "/" + rt::Str(m_.usecard(c)), 55, 75);
                if (m_.newcard(c) > 0) newmark();
            } else {
                // A text row.
                p.Line(0, 0, 399, 20, kDarkGrey, BF);
                if (c == 0) {
                    p.Visible(false);
                    break;
                }
                p.Visible(true);
                p.Enabled(true);
                p.ForeColor(kWhite);
                // The name drawn smaller where it would reach the level at 155.
                column(32, m_.cardtext(c, 0), 153);
                // Has to stand between the name and the level, whose text starts at 155 inside the
                // wiped part.
                p.Line(153, 2, 200, 19, kDarkGrey, BF);  // cuts a long name off
                column(338, rt::Str(s.deckcounts(c)), 363);
                column(363, "/" + rt::Str(m_.usecard(c)), 399);
                const int kind = m_.carddata(c, ckind);
                if (kind == data::KindCharacter || kind == data::KindMonster) {
                    column(2, std::string(kindletter(kind)), 32);
                    column(155, "LV" + rt::Str(m_.carddata(c, clv)), 215);
                    column(215, rt::Str(m_.carddata(c, cat)), 245);
                    column(245, "/" + rt::Str(m_.carddata(c, chp)), 275);
                    column(275, std::string(equipmark(m_.carddata(c, cequiplv))), 338);
                } else if (kind == data::KindEquip) {
                    column(2, std::string(slotmark(m_.carddata(c, cslot))), 32);
                    column(155, "WT" + rt::Str(m_.carddata(c, ccost)), 275);
                    // Shares the column at 275 with equipmark above, so both kinds of level stand
                    // under each other in the list.
                    column(275, std::string(requiredmark(m_.carddata(c, cequipreq))), 338);
                } else if (kind == data::KindUse) {
                    const int sub = m_.carddata(c, csubtype);
                    column(2, std::string(usegroupmark(sub)), 32);
                    // Equipment carries its WT itself; a use card's is looked up in the ability
                    // that its ceffect names.
                    column(155, "WT" + rt::Str(m_.abilitydata(m_.carddata(c, ceffect), abwt)), 245);
                    column(245, useclassmark(sub), 338);
                }
                // The outline comes last because the wipe behind the name reaches row 19 and so
                // runs over the outline's bottom row, 18.
                p.Line(0, 0, 399, 18, kWhite, B);
            }
            break;
        case ModeDeckList: {
            p.Visible(true);
            platform::Color colour = m_.deck(k, 0) == 0 ? kMaroon : kBlue;
            // Overrides both colours above. usedeck counts from 1 and the slots from 0, so usedeck
            // 3 colours slot 2.
            if (m_.usedeck == k + 1) colour = kPurple;
            p.Line(0, 0, 200, 40, colour, BF);
            p.ForeColor(kWhite);
            text(2, 2, m_.deckname(k), 157, 27);
            // In this mode card_Click stores the slot number plus one, unlike in the player and
            // main lists, where it stores the slot number itself.
            if (s.selectedslot == k + 1) frame(p, 160, 30, kGreen);
            break;
        }
        case ModeOpponents:
        case ModeNewCards:
            if (c == 0) {
                p.Visible(false);
                p.Line(0, 0, 94, 77, kDarkGrey, BF);
                break;
            }
            p.Visible(true);
            p.Enabled(true);
            slotpicture(p, c);
            frame(p, 95, 78, kWhite);
            if (s.menumode == ModeNewCards) {
                if (m_.newcard(c) > 0) newmark();
                // A single new card shows just the mark; from two on the number stands right below
                // it, from row 19, as the mark ends at row 18.
                if (m_.newcard(c) > 1) {
                    p.Line(75, 19, 92, 34, kWhite, BF);
                    p.ForeColor(kRed);
                    text(75, 19, rt::Str(m_.newcard(c)), 92, 34);
                }
            }
            break;
        default: return;  // nothing is painted in the other modes
    }
    // The empty-slot cases above leave by break, not return, so they reach this line as well.
    decksummary();
}

// Counts everything anew over cards 1 to 584 on each call, so no running sums have to be kept in
// step with the deck. Cards without a group, such as the player cards, are missing from the totals
// too.
void deckmain::decksummary() {
    const Menu& s = *s_;
    int indeck[5] = {0, 0, 0, 0, 0};
    int owned[5] = {0, 0, 0, 0, 0};
    for (int c = 1; c <= 584; ++c) {
        const int g = summarygroup(m_.carddata(c, ckind), m_.carddata(c, csubtype));
        if (g < 0) continue;
        if (m_.usecard(c) > 0) owned[g] += m_.usecard(c);
        if (s.deckcounts(c) > 0) indeck[g] += s.deckcounts(c);
    }
    int intotal = 0, ownedtotal = 0;
    for (int g = 0; g < 5; ++g) {
        intotal += indeck[g];
        ownedtotal += owned[g];
    }
    platform::PictureBox& p = *playerdata;
    p.Cls();
    // Each line within the panel's width: smaller where it would not fit.
    auto line = [&](const std::string& t) { p.PrintIn(t, p.ScaleWidth() - 1, p.ScaleHeight() - 1); };
    line("デッキプレイヤー");
    // Without a player card an empty text is printed instead of the line being left out.
    line(s.playercard != 0 ? m_.cardtext(s.playercard, 0) : std::string());
    const char* heads[5] = {"(Ｃ) ", "(Ｍ) ", "(消費)", "(魔法)", "(装備)"};
    for (int g = 0; g < 5; ++g) line(heads[g] + rt::Str(indeck[g]) + "/" + rt::Str(owned[g]));
    line("(計)―――――――");
    line(rt::Str(intotal) + "/" + rt::Str(ownedtotal));
}

}  // namespace menu
