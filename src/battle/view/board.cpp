#include "battle/view/board.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/controls.h"
#include "battle/view/drawnbox.h"
#include "battle/view/picnum.h"
#include "data/labels.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace battle {

namespace {

using platform::Color;
using platform::PictureBox;
using namespace platform::palette;

// The control as the picture box it is (null for another kind): asked by
// its kind, as a picture box is of no other class.
PictureBox* box(platform::Control* c) {
    return c && c->kind() == platform::Kind::PictureBox ? static_cast<PictureBox*>(c) : nullptr;
}

void filled(PictureBox& p, int x1, int y1, int x2, int y2, Color c) { p.Line(x1, y1, x2, y2, c, platform::BF); }

// The two nested outlines round a field or hand picture (95 x 78).
void frame(PictureBox& p, Color c) {
    p.Line(0, 0, 94, 77, c, platform::B);
    p.Line(1, 1, 93, 76, c, platform::B);
}
// The same round a set slot (95 x 46).
void setframe(PictureBox& p, Color c) {
    p.Line(0, 0, 94, 45, c, platform::B);
    p.Line(1, 1, 93, 44, c, platform::B);
}

// Text in black with its top left at (x, y), kept within the box drawn for
// it, whose bottom right corner is (right, bottom): smaller when it would not
// fit.
void label(PictureBox& p, int x, int y, const std::string& text, int right, int bottom) {
    p.ForeColor(kBlack);
    p.CurrentX(x);
    p.CurrentY(y);
    p.PrintIn(text, right, bottom);
}

namespace {

// The card's slot picture, or null when its file is missing or damaged (the
// card's name is drawn instead); folder is the program folder's name.
platform::StdPicture slotpictureof(Battle& b, int card, const std::string& folder) {
    const std::string file = folder + slotpicture(b, b.carddata(card, cpicture));
    try {
        return platform::LoadPicture(file);
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
        return nullptr;
    }
}

}  // namespace

// Loads the card's small slot picture as the box's picture.  A picture file
// that is missing or damaged leaves the box as it was and answers false, so
// that the caller draws the card's name instead.
bool slotpictureof(Battle& b, PictureBox& p, int card) {
    platform::StdPicture pic = slotpictureof(b, card, platform::programfolder().string());
    if (!pic) return false;
    p.Picture(pic);
    return true;
}

// A card shown by its name: the dark grey box with a white bar across it.
void namebox(Battle& b, PictureBox& p, int card, int bottom) {
    filled(p, 0, 0, 94, bottom, kDarkGrey);
    filled(p, 2, 20, 92, 35, kWhite);
    // From the bar's first column: the frame drawn later covers column 1.
    label(p, 2, 21, b.g->cardtext(card, 0), 92, 35);
}

// The kind tag before a hand card's name (the hand's own words for use cards
// and equipment; a player card is never in the hand and has none).
std::string_view kindtag(const Battle& b, int card) {
    const int kind = b.carddata(card, ckind);
    if (kind == data::KindCharacter || kind == data::KindMonster) return data::kindtag(kind);
    if (kind == data::KindUse) {
        const int sub = b.carddata(card, csubtype);
        if (sub == 0 || (sub >= 20 && sub <= 22)) return "(Ｉ)";
        return data::usehandtag(sub);
    }
    if (kind == data::KindEquip) {
        switch (b.carddata(card, cslot)) {
            case 1: return "(武器)";
            case 2: return "(防具)";
            case 3: return "(飾)";
            case 4: return "(ジョブ)";
            default: return "";
        }
    }
    return "";
}

// The first empty cell of a pile row, or -1 when all 100 hold a card.
template <class Row>
int count(Row&& cell) {
    // The index of the first empty cell is the number of cards only while a row is packed from
    // cell 0: with cells 0 to 4 filled the answer is 5, but a gap at cell 2 would give 2.
    for (int n = 0; n <= 99; ++n)
        if (cell(n) == 0) return n;
    return -1;
}

}  // namespace

void markrefuse(Battle& b, int slot, IntRef code) {
    if (b.cputurn == 1) return;
    if (b.unit(slot, ucard) == 0) {
        code = 99;
        return;
    }
    const char* word = nullptr;
    int right = 77;
    switch (static_cast<int>(code)) {
        case refuseequiplv: word = "×装備ＬＶ"; break;
        case refuseequipheld: word = "×装備重複"; break;
        case refusecrystalsfull:
            word = "×土地LVMAX";
            right = 90;
            break;
        case refusecrystalgiven: word = "×LVUP完了"; break;
        case refusewt:
            word = "×ＷＴ";
            right = 55;
            break;
        case refusejump:
            word = "×ジャンプ中";
            right = 90;
            break;
        case refuseinvisible: word = "×インビジ"; break;
        case refuserestricted: word = "×装備制限"; break;
        default: return;
    }
    PictureBox* p = box(ctl(b).card[slot]);
    if (!p) return;
    filled(*p, 2, 50, right, 62, kGreen);
    label(*p, 2, 50, word, right, 62);
}

void clearslotpicture(Battle& b, int slot) {
    if (!b.screen) return;  // no screen, no pictures
    if (PictureBox* p = box(ctl(b).card[static_cast<std::size_t>(slot)])) p->Picture(nullptr);
}

namespace {

// What a side's panel is drawn with: the figures of its lines and the
// panel's looks they follow (its Cls paints it whole first).
// (drawplayerdata compares each of them in place.)
struct PanelLooks {
    int wt = 0, sacrifice = 0;
    int hand = 0, deck = 0;  // -1: the pile is full, its line is left out
    Color back = 0, fore = 0;
    platform::StdPicture picture;
    platform::Font font;
    bool operator==(const PanelLooks&) const = default;
};
DrawnBox<PanelLooks> panelsdrawn[2];

}  // namespace

void drawplayerdata(Battle& b) {
    const char* const names[2] = {"プレイヤー", "コンピューター"};
    for (int p = 0; p <= 1; ++p) {
        PictureBox* panel = ctl(b).playerdata[p];
        if (!panel) continue;
        const int wt = b.wt(p), sacrifice = b.sacrifice(p);
        const int hand = count([&](int c) { return b.hand(p, c); });
        const int deck = count([&](int c) { return b.battledeck(p, c); });
        DrawnBox<PanelLooks>& last = panelsdrawn[p];
        // Compared with the panel's own looks in place (the picture kept with
        // the looks drawn stays the one it was).
        if (last.unchangedif(*panel, [&](const PanelLooks& was) {
                return was.wt == wt && was.sacrifice == sacrifice && was.hand == hand && was.deck == deck &&
                       was.back == panel->BackColor() && was.fore == panel->ForeColor() &&
                       was.picture == panel->Picture() && was.font == panel->font();
            }))
            continue;
        PanelLooks looks{wt,           sacrifice, hand, deck, panel->BackColor(), panel->ForeColor(), panel->Picture(),
                         panel->font()};
        panel->Cls();
        panel->Print(names[p]);
        panel->Print("所持ＷＴ" + rt::Str(looks.wt));
        panel->Print("サクリファイス" + rt::Str(looks.sacrifice));
        if (looks.hand >= 0) panel->Print("手札" + rt::Str(looks.hand) + "枚");
        if (looks.deck >= 0) panel->Print("デッキ" + rt::Str(looks.deck) + "枚");
        last.drawn(*panel, std::move(looks));
    }
}

namespace {

void disableslots(Battle& b) {
    for (platform::Control* c : ctl(b).card)
        if (c) c->Enabled(false);
    for (platform::Control* c : ctl(b).SetCard)
        if (c) c->Enabled(false);
}

// The looks of a box that its drawing follows besides what is drawn.
struct BoxLooks {
    BoxLooks() = default;
    explicit BoxLooks(const PictureBox& p)
        : back(p.BackColor()), font(p.font()), width(p.canvaswidth()), height(p.canvasheight()) {}
    Color back = 0;
    platform::Font font;
    int width = 0, height = 0;
    bool operator==(const BoxLooks&) const = default;
    // The same as BoxLooks(p) == *this, without a copy of p's font.
    bool same(const PictureBox& p) const {
        return back == p.BackColor() && font == p.font() && width == p.canvaswidth() && height == p.canvasheight();
    }
};

// What the hand draws in one of its boxes, and what each box was last drawn
// with.
struct HandLook {
    int card = 0;
    platform::StdPicture picture;
    std::string text;
    BoxLooks box;
    bool operator==(const HandLook&) const = default;
};
DrawnBox<HandLook> handsdrawn[8];

// What the board draws in one field slot.  Every way of drawing it starts by
// painting the whole box (its grey, the card's picture, its name box, or the
// orange of a unit away with both outlines round it), so the box ends the
// same whatever it held before.
struct SlotLook {
    int card = 0;
    int away = 0;  // slotstate column 1
    platform::StdPicture picture;
    Color frame = kBlack;
    int at = 0;
    int hp = 0;
    bool declared = false;
    std::string declaredtext;
    int crystals = 0;
    // The box's own looks that the drawing follows.
    Color back = 0;
    double fontsize = 0;
    bool bold = false;
    int width = 0, height = 0;
    bool operator==(const SlotLook&) const = default;
};

// What each slot's box was last drawn with.
DrawnBox<SlotLook> slotsdrawn[12];

void drawslot(Battle& b, PictureBox& p, int s, SlotLook look) {
    look.back = p.BackColor();
    look.fontsize = p.FontSize();
    look.bold = p.FontBold();
    look.width = p.canvaswidth();
    look.height = p.canvasheight();
    const bool labels = (look.card != 0 && look.away == 0) || look.declared || look.crystals > 0;
    const bool pictured = look.card != 0 && look.away != 1 && look.picture;
    DrawnBox<SlotLook>& last = slotsdrawn[s];
    if ((!pictured || p.Picture() == look.picture) && last.unchanged(p, look)) {
        if (labels) p.ForeColor(kBlack);
        return;
    }
    if (look.card == 0) {
        filled(p, 0, 0, 94, 77, kDarkGrey);
    } else {
        if (look.away == 1) {
            filled(p, 2, 2, 92, 75, kOrange);
        } else if (look.picture) {
            p.Picture(look.picture);
        } else {
            namebox(b, p, look.card, 77);
        }
        frame(p, look.frame);
        if (look.away == 0) {
            filled(p, 2, 63, 55, 75, kWhite);
            label(p, 2, 63, rt::Str(look.at) + "/" + rt::Str(look.hp), 55, 75);
        }
    }
    if (look.declared) {
        filled(p, 20, 2, 92, 15, kWhite);
        label(p, 20, 3, look.declaredtext, 92, 15);
    }
    if (look.crystals > 0) {
        filled(p, 2, 2, 15, 15, kWhite);
        label(p, 2, 3, rt::Str(look.crystals), 15, 15);
    }
    last.drawn(p, std::move(look));
}

}  // namespace

void drawfield(Battle& b) {
    if (b.nodraw != 0) return;
    drawplayerdata(b);

    Color framecolour = kBlack;
    const std::string folder = platform::programfolder().string();
    for (int s = 0; s <= 11; ++s) {
        PictureBox* p = box(ctl(b).card[s]);
        const int card = b.unit(s, ucard);
        if (b.unit(s, uwait) == 0) framecolour = kWhite;
        else if (b.unit(s, uwait) == 1) framecolour = kBlack;

        if (!p) {
            // Nothing to draw on: the AT is still asked, as it may draw a random number.
            if (card != 0 && b.slotstate(s, ssaway) == 0) {
                int at = 0;
                getat(b, s, at);
            }
            continue;
        }

        SlotLook look;
        look.card = card;
        // In the computer's turn every slot ends disabled (below).
        p->Enabled(card != 0 && b.cputurn != 1);
        if (card != 0) {
            look.away = b.slotstate(s, ssaway);
            if (look.away != 1 && b.g->config(cfgfieldnames) == 0) look.picture = slotpictureof(b, card, folder);
        }
        if (card != 0) {
            look.frame = framecolour;
            // The AT is asked even when nothing is drawn again: it may draw a random number.
            if (look.away == 0) getat(b, s, look.at);
            look.hp = b.unit(s, uhp);
        }
        const int place = s - slotof(b.actplayer, 0);
        look.declared = card != 0 && place >= 0 && place <= 5 && b.declared(place) > 0;
        if (look.declared) look.declaredtext = b.g->abilitytext(b.declared(place), 0);
        look.crystals = b.slotstate(s, sscrystals);
        drawslot(b, *p, s, std::move(look));
    }
    // The computer's turn leaves no slot to click.
    if (b.cputurn == 1) disableslots(b);

    if (b.mode == modecrystal) {
        for (int i = 0; i <= 5; ++i) {
            const int s = slotof(b.turn, i);
            PictureBox* p = box(ctl(b).card[s]);
            // The marks are the marking's (markcrystal); the board paints
            // what the rule says of each place.
            if (maytakecrystal(b, s) && p) {
                p->Visible(true);
                frame(*p, kYellow);
            }
            int code = crystalrefusal(b, s);
            if (code >= 0) markrefuse(b, s, code);
        }
    } else if (b.mode == modeattack) {
        for (int i = 0; i <= 5; ++i)
            if (b.attacker(i) == 1)
                if (PictureBox* p = box(ctl(b).card[slotof(b.turn, i)])) frame(*p, kPlaceColours[i]);
    } else if (b.mode == modeblock) {
        for (int i = 0; i <= 5; ++i)
            if (b.attacker(i) == 1)
                if (PictureBox* p = box(ctl(b).card[slotof(1 - b.turn, i)])) frame(*p, kPlaceColours[i]);
        for (int i = 0; i <= 5; ++i) {
            const int blocked = b.blocker(i);
            if (blocked > 0)
                if (PictureBox* p = box(ctl(b).card[slotof(b.turn, i)])) frame(*p, kPlaceColours[blocked - 1]);
        }
    }
}

void drawhand(Battle& b) {
    if (b.cputurn == 1 && b.turn == 1) return;
    if (b.nodraw == 1) return;
    const int side = b.turn;
    const std::string folder = platform::programfolder().string();
    for (int k = 0; k <= 7; ++k) {
        const int c = b.hand(side, k);
        const std::string_view tag = kindtag(b, c);
        PictureBox* p = box(ctl(b).mycard[k]);
        if (c == 0) {
            if (p) p->Visible(false);
            continue;
        }
        if (!p) continue;
        platform::StdPicture picture;
        if (b.g->config(cfghandnames) == 0) picture = slotpictureof(b, c, folder);
        const std::string& name = b.g->cardtext(c, 0);
        p->Visible(true);
        DrawnBox<HandLook>& last = handsdrawn[k];
        // Compared with what the box was drawn with in place: the text is the
        // tag and the name.
        if ((!picture || p->Picture() == picture) && last.unchangedif(*p, [&](const HandLook& was) {
                return was.card == c && was.picture == picture && was.text.size() == tag.size() + name.size() &&
                       was.text.starts_with(tag) && was.text.ends_with(name) && was.box.same(*p);
            })) {
            p->ForeColor(kBlack);
            continue;
        }
        HandLook look{c, std::move(picture), std::string(tag) + name, BoxLooks(*p)};
        // Every way of drawing it paints the whole box first: the picture or the grey.
        if (look.picture) {
            p->Picture(look.picture);
        } else {
            filled(*p, 0, 0, 94, 77, kDarkGrey);
        }
        frame(*p, kWhite);
        filled(*p, 2, 2, 92, 15, kWhite);
        label(*p, 2, 2, look.text, 92, 15);
        last.drawn(*p, std::move(look));
    }

    int n = count([&](int c) { return b.hand(side, c); });
    if (n < 0) n = 0;
    if (b.hand(side, 8) != 0) {
        if (PictureBox* p = box(ctl(b).mycard[7])) {
            const std::string file = platform::programfolder().string() + "\\image\\click.bmp";
            try {
                p->Picture(platform::LoadPicture(file));
            } catch (const rt::RuntimeError& e) {
                if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
                filled(*p, 0, 0, 94, 77, kDarkGrey);
            }
            frame(*p, kWhite);
            p->Visible(true);
            filled(*p, 2, 2, 92, 15, kWhite);
            label(*p, 2, 2, "手札の数" + rt::Str(n), 92, 15);
        }
    }

    if ((b.mode == modeability || b.mode == modepick || b.mode == modetarget) && b.fromhand > 0 && b.selhand >= 0 &&
        b.selhand <= 7)
        if (PictureBox* p = box(ctl(b).mycard[b.selhand])) frame(*p, kGreen);
}

void drawsetcards(Battle& b) {
    if (b.nodraw == 1) return;
    for (int k = 0; k <= 6; ++k) {
        PictureBox* p = box(ctl(b).SetCard[k]);
        const int c = b.setzone(k, szcard);
        if (!p) continue;
        if (c == 0) {
            p->Visible(false);
            continue;
        }
        p->Enabled(true);
        p->Visible(true);
        if (b.setzone(k, szfacedown) == 0) {
            if (!slotpictureof(b, *p, c)) namebox(b, *p, c, 45);
        } else {
            filled(*p, 2, 2, 92, 43, kOrange);
        }
        setframe(*p, kWhite);
    }
}

}  // namespace battle
